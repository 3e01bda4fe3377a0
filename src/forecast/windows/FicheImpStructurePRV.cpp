#include "forecast/windows/FicheImpStructurePRV.h"

#include "forecast/windows/models/FenetreStructurePrev.h"
#include "kernel/Traduire.h"
#include "print/outputs/ModuleImpressionListes.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

TFicheImpStructurePRV::TFicheImpStructurePRV(TEnvironnementImpStructurePRV environnement, QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  TModeleStructurePrev modele(Environnement.Base, nullptr);
  modele.ChargerNiveaux();
  modele.Actualiser({});
  if (Environnement.Base == nullptr || modele.Lignes().NombreLignesVisibles() == 0)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpStructurePRV* TFicheImpStructurePRV::Creer(TEnvironnementImpStructurePRV environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpStructurePRV, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpStructurePRV>(std::move(environnement));
}

void TFicheImpStructurePRV::FormShow() {
  if (Environnement.Base == nullptr) return;
  Affiche = true;
  resize(553, 392);
  SetCaption(QString::fromStdString(TraduireOuCle("FicStructurePRVImpressionPrevisionParMatiere")));
  RapportColonnes = &CreerRapportColonnes();
  ImprimableStructure = brevanor::Creer<TImprimableStructurePRV>(*RapportColonnes);
  ImprimableStructure->Couleurs = Environnement.Couleurs;
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpStructurePRVPrevisionParMatiere");
  RapportColonnes->LireOptions(Sac());
  MontrerPanneau();
}

bool TFicheImpStructurePRV::Executer(TRapportListeZOK&, std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableStructure == nullptr || Environnement.Base == nullptr) return false;
  return ImprimerStructurePRV(Environnement.Base, *RapportColonnes, *ImprimableStructure, bouton == 1);
}

void EnregistrerFicheImpStructurePRV(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(ClasseFicheImpStructurePRV, [base]() -> QWidget* {
    TEnvironnementImpStructurePRV e;
    e.Impression = EnvironnementImpressionProgramme();
    e.Couleurs = JeuCouleursImpressionProgramme();
    e.Base = base ? base() : nullptr;
    return TFicheImpStructurePRV::Creer(std::move(e));
  });
}

void RetirerFicheImpStructurePRV() { RetirerClasseFiche(ClasseFicheImpStructurePRV); }

}  // namespace brevanor
