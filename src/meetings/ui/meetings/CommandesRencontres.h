#pragma once
// The main menu's meeting session commands over the application's main base: the session
// dialog on the current session's start, length or meeting length, its period, its deletion
// and the class chooser of the current session. The slot's other commands stay those
// installed before (kept inside).
#include <functional>
#include <memory>

#include "app/application/menus/CommandesMenus.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"

namespace brevanor {

class TApplicationClientServeur;
class TNetBase;

class TCommandesSessionsRencontre : public ICommandesConseilsRencontres {
 public:
  // The base the source gives at each command (none: not available); the services are the
  // kit's unless given (not owned).
  TCommandesSessionsRencontre(std::function<TNetBase*()> base, std::unique_ptr<ICommandesConseilsRencontres> installe,
                              IServicesRencontres* services = nullptr);
  ~TCommandesSessionsRencontre() override;

  bool ModifierSessionRencontre(const TCommandeMenu& c) override;
  bool ModifierPeriodeSessionRencontre(const TCommandeMenu& c) override;
  bool SupprimerSessionRencontre(const TCommandeMenu& c) override;
  bool AjouterClasseSessionRencontre(const TCommandeMenu& c) override;
  // The selected meetings' commands: deletion, wishes, and the state changes (mode 1 lock, 2
  // unlock, 3 unplace; genre 1 the selection, 2 the listed meetings).
  bool SupprimerRencontres(const TCommandeMenu& c) override;
  bool ModifierPrioriteRencontres(const TCommandeMenu& c) override;
  bool ModifierEtatRencontres(const TCommandeMenu& c) override;
  // The creation over the selection of the teachers', students' or guardians' page shown.
  bool CreerNouvelleRencontre(const TCommandeMenu& c) override;
  // The session's meetings made again; every listed meeting selected; the extraction by the
  // command's tag over the selected meetings, or over the meetings of the selected teachers or
  // students.
  bool MettreAJourRencontresSession(const TCommandeMenu& c) override;
  // The selected meetings' subject and length.
  bool ModifierMatiereRencontres(const TCommandeMenu& c) override;
  bool ModifierDureeRencontres(const TCommandeMenu& c) override;
  bool SelectionnerToutesRencontres(const TCommandeMenu& c) override;
  bool ExtraireRencontres(const TCommandeMenu& c) override;
  bool ExtraireRencontresDeSelection(const TCommandeMenu& c) override;
#define BV_RELAIS_RENCONTRES(nom) \
  bool nom(const TCommandeMenu& c) override { return Installe ? Installe->nom(c) : NonDisponible(c); }
  BV_RELAIS_RENCONTRES(NettoyerRessourcesConvoquees)
  BV_RELAIS_RENCONTRES(AjouterConseilListe)
  BV_RELAIS_RENCONTRES(DupliquerSessionListe)
  BV_RELAIS_RENCONTRES(ModifierCouleurListe)
  BV_RELAIS_RENCONTRES(ModifierSessionConseils)
  BV_RELAIS_RENCONTRES(ModifierPeriodeSessionConseils)
  BV_RELAIS_RENCONTRES(RecupererIndisposZoK)
  BV_RELAIS_RENCONTRES(SupprimerParticipantsConseil)
  BV_RELAIS_RENCONTRES(ModifierDureeConseils)
  BV_RELAIS_RENCONTRES(ModifierDateClotureConseils)
  BV_RELAIS_RENCONTRES(ModifierCouleurConseils)
  BV_RELAIS_RENCONTRES(SupprimerConseils)
  BV_RELAIS_RENCONTRES(ToutSelectionnerConseils)
  BV_RELAIS_RENCONTRES(ToutSelectionnerParticipantsConseil)
  BV_RELAIS_RENCONTRES(ExtraireConseils)
  BV_RELAIS_RENCONTRES(ModifierEtatConseils)
#undef BV_RELAIS_RENCONTRES
  bool ChangerPrioriteCoursGenants(const TCommandeMenu& c, bool selectionSeule, bool prioritaires) override {
    return Installe ? Installe->ChangerPrioriteCoursGenants(c, selectionSeule, prioritaires) : NonDisponible(c);
  }
  bool ListeConseilsAOperations() const override { return Installe && Installe->ListeConseilsAOperations(); }
  // The slot installed before.
  std::unique_ptr<ICommandesConseilsRencontres> Installe;

 private:
  IServicesRencontres& Servir(TNetBase* base);
  std::function<TNetBase*()> Base;
  IServicesRencontres* Services;
  std::unique_ptr<IServicesRencontres> ServicesKit;
  TNetBase* BaseKit = nullptr;
};

// Fills the slot over the application's main base, the one installed before kept inside.
void InstallerCommandesRencontres(TApplicationClientServeur& application, TCommandesMenus& commandes);

}  // namespace brevanor
