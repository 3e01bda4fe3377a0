#pragma once
// The forecast commands of the menus that the distribution window answers: "Lancer une
// simulation de répartition" opens it over the application's main base with the distribution
// run: the program's own, or the one it was given. The Edit menu's distribution commands act on
// the per-teacher distribution display shown, as its buttons and cells do. The other forecast
// commands answer that they are not available in this version.
#include "app/application/menus/CommandesMenus.h"
#include "forecast/distribution/models/RepartitionServices.h"

namespace brevanor {

class TApplicationClientServeur;
class TFicheRepartitionParProfesseur;

class TCommandesRepartiteur : public ICommandesPrevision {
 public:
  // A run given is not owned and outlives the commands; none: the program's run.
  explicit TCommandesRepartiteur(TApplicationClientServeur& application, IRepartitionServices* traitement = nullptr)
      : Application(application), Traitement(traitement != nullptr ? traitement : &Programme) {}
  bool LancerSimulationRepartition(const TCommandeMenu& c) override;
  bool AffecterDisciplineSelectionRepartition(const TCommandeMenu& c) override;
  bool ModifierProfesseurSouhaite(const TCommandeMenu& c) override;
  bool ReporterProfesseursDansSouhaites(const TCommandeMenu& c) override;
  bool SupprimerProfesseursSouhaites(const TCommandeMenu& c) override;
  bool ModifierProfesseurPropose(const TCommandeMenu& c) override;
  bool VerrouillerProfesseursSelection(const TCommandeMenu& c) override;
  bool RegrouperPourUnProf(const TCommandeMenu& c) override;
  bool RepartirSurPlusieursProfs(const TCommandeMenu& c) override;
  bool EnleverDuRegroupement(const TCommandeMenu& c) override;
  bool AffecterProfsProposesAuxCours(const TCommandeMenu& c) override;

 private:
  // The display's action run on the per-teacher display shown; none shown: not available.
  bool SurFiche(const TCommandeMenu& c, void (TFicheRepartitionParProfesseur::*action)());
  TApplicationClientServeur& Application;
  TRepartitionServices Programme;
  IRepartitionServices* Traitement;
};

// The menus' slot of the forecast commands given to the commands above.
void InstallerCommandesRepartiteur(TApplicationClientServeur& application, TCommandesMenus& commandes);

}  // namespace brevanor
