#pragma once
// The main menu's council session commands over the application's main base: change the
// current session's start hour, day length or maximum of councils (the session dialog on that
// field), duplicate it, choose its period, and make the hindering courses of the current
// session (those of the course sheet or all) hindering or not; the participant lists' removal
// and selection of every row, and the retrieval of the participants' unavailabilities. The slot's other council and
// meeting commands stay those installed before (kept inside).
#include <functional>
#include <memory>

#include "app/application/menus/CommandesMenus.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"

namespace brevanor {

class TApplicationClientServeur;
class TNetBase;

class TCommandesConseilsSessions : public ICommandesConseilsRencontres {
 public:
  // The base the source gives at each command (none: not available); the services are the
  // kit's unless given (not owned).
  TCommandesConseilsSessions(std::function<TNetBase*()> base, std::unique_ptr<ICommandesConseilsRencontres> installe,
                             IServicesSessionsConseil* services = nullptr);
  ~TCommandesConseilsSessions() override;

  bool ModifierSessionConseils(const TCommandeMenu& c) override;
  bool DupliquerSessionListe(const TCommandeMenu& c) override;
  bool ModifierPeriodeSessionConseils(const TCommandeMenu& c) override;
  bool ChangerPrioriteCoursGenants(const TCommandeMenu& c, bool selectionSeule, bool prioritaires) override;
  // The participant list hosted in its tab, the participants' unavailability display shown.
  bool RecupererIndisposZoK(const TCommandeMenu& c) override;
  bool SupprimerParticipantsConseil(const TCommandeMenu& c) override;
  bool ToutSelectionnerParticipantsConseil(const TCommandeMenu& c) override;
  // After a Yes to its question: the planning's moving and proposal cards hidden, the council
  // card hidden, its councils published again as the councils selection, the card recomputed
  // and shown for them.
  bool NettoyerRessourcesConvoquees(const TCommandeMenu& c) override;
#define BV_RELAIS_CONSEILS(nom) \
  bool nom(const TCommandeMenu& c) override { return Installe ? Installe->nom(c) : NonDisponible(c); }
  BV_RELAIS_CONSEILS(MettreAJourRencontresSession)
  BV_RELAIS_CONSEILS(SelectionnerToutesRencontres)
  BV_RELAIS_CONSEILS(AjouterClasseSessionRencontre)
  BV_RELAIS_CONSEILS(CreerNouvelleRencontre)
  BV_RELAIS_CONSEILS(AjouterConseilListe)
  BV_RELAIS_CONSEILS(ModifierCouleurListe)
  BV_RELAIS_CONSEILS(ModifierSessionRencontre)
  BV_RELAIS_CONSEILS(ModifierPeriodeSessionRencontre)
  BV_RELAIS_CONSEILS(ModifierMatiereRencontres)
  BV_RELAIS_CONSEILS(ModifierDureeRencontres)
  BV_RELAIS_CONSEILS(ModifierPrioriteRencontres)
  BV_RELAIS_CONSEILS(SupprimerSessionRencontre)
  BV_RELAIS_CONSEILS(SupprimerRencontres)
  BV_RELAIS_CONSEILS(ModifierDureeConseils)
  BV_RELAIS_CONSEILS(ModifierDateClotureConseils)
  BV_RELAIS_CONSEILS(ModifierCouleurConseils)
  BV_RELAIS_CONSEILS(SupprimerConseils)
  BV_RELAIS_CONSEILS(ToutSelectionnerConseils)
  BV_RELAIS_CONSEILS(ExtraireConseils)
  BV_RELAIS_CONSEILS(ExtraireRencontres)
  BV_RELAIS_CONSEILS(ExtraireRencontresDeSelection)
  BV_RELAIS_CONSEILS(ModifierEtatConseils)
  BV_RELAIS_CONSEILS(ModifierEtatRencontres)
#undef BV_RELAIS_CONSEILS
  bool ListeConseilsAOperations() const override { return Installe && Installe->ListeConseilsAOperations(); }
  // The slot installed before.
  std::unique_ptr<ICommandesConseilsRencontres> Installe;

 private:
  IServicesSessionsConseil& Servir(TNetBase* base);
  std::function<TNetBase*()> Base;
  IServicesSessionsConseil* Services;
  std::unique_ptr<IServicesSessionsConseil> ServicesKit;
  TNetBase* BaseKit = nullptr;
};

// Fills the slot over the application's main base, the one installed before kept inside.
void InstallerCommandesConseils(TApplicationClientServeur& application, TCommandesMenus& commandes);

}  // namespace brevanor
