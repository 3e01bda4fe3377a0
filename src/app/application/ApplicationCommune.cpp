#include "app/application/ApplicationCommune.h"

#include "kernel/ModuleDeRessources.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TApplicationCommuneBrevanor, TApplicationVarnox)

void TApplicationCommuneBrevanor::Initialiser() {
  TApplicationVarnox::Initialiser();
  if (ProfondeurInitialisation() != 1) return;
  if (!ModuleDeRessourcesDisponible()) {
    const std::string texte = "Installation incorrecte : impossible de charger le module de ressources.";
    AfficherInformation(NomApplication(), texte);
    throw EEchecDemarrage(texte);
  }
}

void TApplicationCommuneBrevanor::SignalerErreurBase(IVerifiable*, TResultat* erreur) {
  AfficherErreur("Erreur Base de données", erreur != nullptr ? erreur->Message() : std::string());
}

bool TApplicationCommuneBrevanor::ModuleDeRessourcesDisponible() const { return VerifierModuleDeRessources(); }

}  // namespace brevanor
