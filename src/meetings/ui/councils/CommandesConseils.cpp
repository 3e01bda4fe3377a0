/*
 * Runs the council session commands of the main menu on the base that the source function gives at
 * the moment of each command. The session commands build a short-lived list model over that base
 * and let it do the work, while the participant commands try the displayed list first and then the
 * command slot held inside. A missing base ends in NonDisponible. Everything that needs services
 * gets them through one helper, which keeps a kit instance for the base last used. The installer
 * at the end wraps the slot already present, so it has to run after that slot is filled.
 */
#include "meetings/ui/councils/CommandesConseils.h"

#include "app/application/ApplicationClientServeur.h"
#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/ui/councils/FicheConseils.h"
#include "meetings/ui/councils/FicheListeConseilNonPlace.h"
#include "meetings/ui/councils/FicheListeParticipantsConseil.h"
#include "meetings/ui/councils/PlanningConseils.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/models/ListeSessionsConseil.h"
#include "meetings/ui/councils/models/PrioriteCoursGenants.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

TCommandesConseilsSessions::TCommandesConseilsSessions(std::function<TNetBase*()> base,
                                                       std::unique_ptr<ICommandesConseilsRencontres> installe,
                                                       IServicesSessionsConseil* services)
    : Installe(std::move(installe)), Base(std::move(base)), Services(services) {}

TCommandesConseilsSessions::~TCommandesConseilsSessions() = default;

// Services given at construction win over the kit's. Otherwise one kit instance is kept and
// rebuilt when the base pointer changes, which destroys the former one: a reference obtained here
// must not be held across a call for another base.
IServicesSessionsConseil& TCommandesConseilsSessions::Servir(TNetBase* base) {
  if (Services != nullptr) return *Services;
  if (ServicesKit == nullptr || BaseKit != base) {
    ServicesKit = CreerServicesSessionsConseilKit(base);
    BaseKit = base;
  }
  return *ServicesKit;
}

bool TCommandesConseilsSessions::ModifierSessionConseils(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TModeleListeSessionsConseil liste(base, &Servir(base));
  // The command's mode selects the key handed to the model: 1 gives "4", 2 gives "5", 3 gives "8",
  // and another mode gives an empty key.
  return liste.ModifierSession(c.Mode == 1 ? "4" : c.Mode == 2 ? "5" : c.Mode == 3 ? "8" : "");
}

bool TCommandesConseilsSessions::DupliquerSessionListe(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TModeleListeSessionsConseil liste(base, &Servir(base));
  return liste.DupliquerSession();
}

bool TCommandesConseilsSessions::ModifierPeriodeSessionConseils(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TModeleListeSessionsConseil liste(base, &Servir(base));
  const std::uint32_t s = liste.SessionCourante();
  // 0 stands for no current session; the period editor is then not opened and the command reports
  // false.
  return s != 0 && liste.EditerPeriode(s);
}

bool TCommandesConseilsSessions::ChangerPrioriteCoursGenants(const TCommandeMenu& c, bool selectionSeule,
                                                             bool prioritaires) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr) return NonDisponible(c);
  const std::uint32_t session = ContexteSessionsConseil(base).SessionConseilCourante;
  if (session == 0) return false;
  // The qualification is needed: the unqualified name would find this method, which hides the free
  // function. That function's result becomes true when above 0.
  return brevanor::ChangerPrioriteCoursGenants(base, session, selectionSeule, prioritaires, Servir(base)) > 0;
}

bool TCommandesConseilsSessions::RecupererIndisposZoK(const TCommandeMenu& c) {
  // The short-circuit keeps the two paths exclusive: the inner slot is reached only when the
  // displayed list did not take the command.
  return RecupererIndisponibilitesParticipantsAffichees() || (Installe ? Installe->RecupererIndisposZoK(c) : NonDisponible(c));
}

bool TCommandesConseilsSessions::SupprimerParticipantsConseil(const TCommandeMenu& c) {
  return SupprimerSelectionParticipantsHebergee() ||
         (Installe ? Installe->SupprimerParticipantsConseil(c) : NonDisponible(c));
}

bool TCommandesConseilsSessions::ToutSelectionnerParticipantsConseil(const TCommandeMenu& c) {
  return ToutSelectionnerParticipantsHebergee() ||
         (Installe ? Installe->ToutSelectionnerParticipantsConseil(c) : NonDisponible(c));
}

bool TCommandesConseilsSessions::NettoyerRessourcesConvoquees(const TCommandeMenu& c) {
  TNetBase* base = Base ? Base() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return NonDisponible(c);
  if (!Servir(base).Question(TraduireOuCle("WinAffParticipantConseilNettoyerRessourcesConvoquees"))) return false;
  TInterfaceurAffPlanningConseil* interfaceur = nullptr;
  // The cast and the base comparison restrict the hiding to a council planning that shows this
  // same base; another grid is left alone.
  if (TrouverInterfaceurAffPlanningConseil(interfaceur) && interfaceur != nullptr)
    if (auto* planning = dynamic_cast<TPlanningConseils*>(interfaceur->Grille());
        planning != nullptr && planning->BasePlanning() == base)
      planning->MasquerBlocsFlottants();
  TypeOccupationConseils& occupation = OccupationConseilsDeBase(*base->Contexte(), base->GetNumero());
  // Taken by value, with the session, before Initialiser resets the occupation; a reference would
  // lose the councils that the loop below puts back.
  const std::vector<std::uint32_t> conseils = occupation.Conseils();
  const std::uint32_t session = occupation.Session();
  CacherFicheConseils();
  // The card's contents rebuilt from the copy: the councils selection the lists and the
  // planning read.
  occupation.Initialiser(base, session);
  for (const std::uint32_t k : conseils) occupation.AjouterConseil(k, false);
  // The list is refreshed once the councils are back in the occupation, and the card is shown
  // last, after the recalculation it displays.
  if (const auto& liste = SelectionsParGenre()[GenreSelectionConseils].ListeCourante) liste->Actualiser(0);
  occupation.Recalculer();
  ActualiserFicheConseils(base);
  return true;
}

void InstallerCommandesConseils(TApplicationClientServeur& application, TCommandesMenus& commandes) {
  TApplicationClientServeur* a = &application;
  // The old slot is moved into the new object before the assignment replaces the pointer, so it
  // survives as Installe. The application is captured by address and must outlive the commands.
  commandes.ConseilsRencontres = std::make_unique<TCommandesConseilsSessions>(
      [a]() -> TNetBase* { return a->Contexte().BaseExistante(a->NumeroBasePrincipale()); },
      std::move(commandes.ConseilsRencontres));
}

}  // namespace brevanor
