#include "forecast/distribution/CommandesRepartiteur.h"

#include <memory>

#include "app/windows/ApplicationGraphique.h"
#include "app/windows/ApplicationZOK.h"
#include "forecast/distribution/FicheRepartiteur.h"
#include "forecast/distribution/FicheRepartitionParProfesseur.h"

namespace brevanor {

bool TCommandesRepartiteur::LancerSimulationRepartition(const TCommandeMenu& c) {
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  TBVbsSkinData* skin = graphique != nullptr ? graphique->SkinPrincipale() : nullptr;
  if (!ExecuterFicheRepartiteur(Application, Application.Contexte(), Application.NumeroBasePrincipale(), Traitement,
                                skin))
    return NonDisponible(c);
  // The per-teacher display shown takes the run's result.
  if (auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Application))
    if (auto* fiche = dynamic_cast<TFicheRepartitionParProfesseur*>(zok->FicheAffichageCourante())) fiche->Actualiser(0);
  return true;
}

bool TCommandesRepartiteur::SurFiche(const TCommandeMenu& c, void (TFicheRepartitionParProfesseur::*action)()) {
  auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Application);
  auto* fiche = zok != nullptr ? dynamic_cast<TFicheRepartitionParProfesseur*>(zok->FicheAffichageCourante()) : nullptr;
  if (fiche == nullptr) return NonDisponible(c);
  (fiche->*action)();
  return true;
}

using TFrp = TFicheRepartitionParProfesseur;
bool TCommandesRepartiteur::AffecterDisciplineSelectionRepartition(const TCommandeMenu& c) {
  return SurFiche(c, &TFrp::ChoisirDisciplineServices);
}
bool TCommandesRepartiteur::ModifierProfesseurSouhaite(const TCommandeMenu& c) {
  return SurFiche(c, &TFrp::ChoisirSouhaite);
}
bool TCommandesRepartiteur::ReporterProfesseursDansSouhaites(const TCommandeMenu& c) {
  return SurFiche(c, &TFrp::TransfererSouhaites);
}
bool TCommandesRepartiteur::SupprimerProfesseursSouhaites(const TCommandeMenu& c) {
  return SurFiche(c, &TFrp::AnnulerSouhaites);
}
bool TCommandesRepartiteur::ModifierProfesseurPropose(const TCommandeMenu& c) { return SurFiche(c, &TFrp::ChoisirPropose); }
bool TCommandesRepartiteur::VerrouillerProfesseursSelection(const TCommandeMenu& c) {
  return SurFiche(c, &TFrp::Verrouiller);
}
bool TCommandesRepartiteur::RegrouperPourUnProf(const TCommandeMenu& c) { return SurFiche(c, &TFrp::Regrouper); }
bool TCommandesRepartiteur::RepartirSurPlusieursProfs(const TCommandeMenu& c) { return SurFiche(c, &TFrp::Repartir); }
bool TCommandesRepartiteur::EnleverDuRegroupement(const TCommandeMenu& c) { return SurFiche(c, &TFrp::Enlever); }
bool TCommandesRepartiteur::AffecterProfsProposesAuxCours(const TCommandeMenu& c) { return SurFiche(c, &TFrp::Valider); }

void InstallerCommandesRepartiteur(TApplicationClientServeur& application, TCommandesMenus& commandes) {
  commandes.Prevision = std::make_unique<TCommandesRepartiteur>(application);
}

}  // namespace brevanor
