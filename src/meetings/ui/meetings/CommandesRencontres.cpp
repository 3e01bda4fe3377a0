/*
 * Carries out the menu commands on meeting sessions and meetings by handing each one to a model
 * built for that single call. A command first asks for the current base and checks the menu's
 * parameters; if either fails it returns NonDisponible. Otherwise Servir supplies the services
 * shared by the models, and the model's result is returned as the command's own.
 * InstallerCommandesRencontres puts this object in the menu's slot and gives it the handler that
 * was there before.
 */
#include "meetings/ui/meetings/CommandesRencontres.h"

#include "app/application/ApplicationClientServeur.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/FramePrioriteRencontre.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/ChoixEtClassesSession.h"
#include "meetings/ui/meetings/models/ListeSessionsRencontre.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

// Takes over the handler already installed. The services pointer is not owned and may be null, in
// which case Servir creates its own; a given object must outlive this one.
TCommandesSessionsRencontre::TCommandesSessionsRencontre(std::function<TNetBase*()> base,
                                                         std::unique_ptr<ICommandesConseilsRencontres> installe,
                                                         IServicesRencontres* services)
    : Installe(std::move(installe)), Base(std::move(base)), Services(services) {}

TCommandesSessionsRencontre::~TCommandesSessionsRencontre() = default;

// Services given at construction win over the created ones. Otherwise one set is kept for as long
// as the base stays the same and replaced when it changes, so a returned reference must not be
// held across a call with another base.
IServicesRencontres& TCommandesSessionsRencontre::Servir(TNetBase* base) {
  if (Services != nullptr) return *Services;
  if (ServicesKit == nullptr || BaseKit != base) {
    ServicesKit = CreerServicesRencontresKit(base);
    BaseKit = base;
  }
  return *ServicesKit;
}

bool TCommandesSessionsRencontre::ModifierSessionRencontre(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  // The range is checked before the cast to eight bits, because 257 would otherwise become 1 and
  // pass for a valid mode.
  if (base == nullptr || c.Mode < 1 || c.Mode > 3) return NonDisponible(c);
  TModeleListeSessionsRencontre liste(base, &Servir(base));
  return liste.ModifierSession(static_cast<std::uint8_t>(c.Mode));
}

bool TCommandesSessionsRencontre::ModifierPeriodeSessionRencontre(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TModeleListeSessionsRencontre liste(base, &Servir(base));
  const std::uint32_t s = liste.SessionCourante();
  // Without a current session the command returns false and does not go through NonDisponible.
  return s != 0 && liste.EditerPeriode(s);
}

bool TCommandesSessionsRencontre::SupprimerSessionRencontre(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TModeleListeSessionsRencontre liste(base, &Servir(base));
  const std::uint32_t s = liste.SessionCourante();
  // Number 0 means no current session, so nothing is passed to the deletion.
  return s != 0 && liste.Supprimer(s);
}

bool TCommandesSessionsRencontre::AjouterClasseSessionRencontre(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TModeleClassesSessionRencontre classes(base, &Servir(base));
  return classes.Ajouter();
}

bool TCommandesSessionsRencontre::SupprimerRencontres(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TEditionRencontres e(base, &Servir(base));
  return e.Supprimer(SelectionRencontres(base));
}

bool TCommandesSessionsRencontre::ModifierPrioriteRencontres(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  return ModifierPrioriteRencontresParDialogue(base, Servir(base), SelectionRencontres(base));
}

bool TCommandesSessionsRencontre::ModifierEtatRencontres(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  // Both parameters are checked here, so the choice below can treat any kind other than 1 as 2.
  if (base == nullptr || c.Mode < 1 || c.Mode > 3 || (c.Genre != 1 && c.Genre != 2)) return NonDisponible(c);
  const std::vector<std::uint32_t> rencontres =
      c.Genre == 1 ? SelectionRencontres(base) : ContexteRencontres(base).LignesRencontres.RencontresAjoutees();
  TEditionRencontres e(base, &Servir(base));
  return e.ChangerEtat(rencontres, static_cast<std::uint8_t>(c.Mode),
                       LibellesRencontres(static_cast<std::uint8_t>(c.Genre), GenreRencontres, 0));
}

bool TCommandesSessionsRencontre::CreerNouvelleRencontre(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  IServicesRencontres& s = Servir(base);
  // The kind on display decides both what is created and which selected elements are passed along,
  // so it is read once and used for both.
  const std::uint8_t genre = s.GenreAffichageCourant();
  TEditionRencontres e(base, &s);
  return e.CreerNouvelleRencontre(genre, s.ElementsSelectionnesGenre(genre));
}

bool TCommandesSessionsRencontre::MettreAJourRencontresSession(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TEditionRencontres e(base, &Servir(base));
  return e.MettreAJourSession();
}

bool TCommandesSessionsRencontre::SelectionnerToutesRencontres(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TEditionRencontres e(base, &Servir(base));
  return e.ToutSelectionner();
}

bool TCommandesSessionsRencontre::ExtraireRencontres(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  // Mode 0 is accepted here, unlike in the extraction from selected resources; it works without a
  // selection and gets an empty list.
  if (base == nullptr || c.Mode < 0 || c.Mode > 3) return NonDisponible(c);
  TEditionRencontres e(base, &Servir(base));
  return e.Extraire(static_cast<std::uint8_t>(c.Mode), c.Mode == 0 ? std::vector<std::uint32_t>{} : SelectionRencontres(base));
}

bool TCommandesSessionsRencontre::ExtraireRencontresDeSelection(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr || c.Mode < 1 || c.Mode > 3) return NonDisponible(c);
  IServicesRencontres& s = Servir(base);
  // Any display other than GenreProfesseursRencontre is treated as GenreElevesRencontre, so the
  // selection is always read for one of these two kinds.
  const std::uint8_t genre =
      s.GenreAffichageCourant() == GenreProfesseursRencontre ? GenreProfesseursRencontre : GenreElevesRencontre;
  TEditionRencontres e(base, &s);
  // The meetings tab is shown only after a successful extraction; on failure the user stays on the
  // present display.
  if (!e.Extraire(static_cast<std::uint8_t>(c.Mode),
                  RencontresDesRessourcesSelectionnees(base, genre, s.ElementsSelectionnesGenre(genre))))
    return false;
  s.MontrerOngletRencontres();
  return true;
}

bool TCommandesSessionsRencontre::ModifierMatiereRencontres(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TEditionRencontres e(base, &Servir(base));
  return e.ModifierMatiere(SelectionRencontres(base));
}

bool TCommandesSessionsRencontre::ModifierDureeRencontres(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TEditionRencontres e(base, &Servir(base));
  return e.ModifierDureeSaisie(SelectionRencontres(base));
}

// Wraps the handler already in the slot. The new object is fully built, with the old handler moved
// into it, before the slot is assigned, so the old one is not destroyed.
void InstallerCommandesRencontres(TApplicationClientServeur& application, TCommandesMenus& commandes) {
  TApplicationClientServeur* a = &application;
  commandes.ConseilsRencontres = std::make_unique<TCommandesSessionsRencontre>(
      [a]() -> TNetBase* { return a->Contexte().BaseExistante(a->NumeroBasePrincipale()); },
      std::move(commandes.ConseilsRencontres));
}

}  // namespace brevanor
