#include "forecast/windows/FicheImpTRMD.h"

#include "forecast/windows/FicheBesoinsMoyens.h"
#include "forecast/windows/models/BesoinsMoyens.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "print/outputs/ModuleImpressionListes.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

TFicheImpTRMD::TFicheImpTRMD(TEnvironnementTRMD environnement, QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  TailleFontMin = 4;
  const TTableTRMD* t = SessionPrevision(Environnement.Base).TableTRMD.get();
  if (Environnement.Base == nullptr || t == nullptr || t->Nombre() == 0)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpTRMD* TFicheImpTRMD::Creer(TEnvironnementTRMD environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpTRMD, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpTRMD>(std::move(environnement));
}

void TFicheImpTRMD::FormShow() {
  if (Affiche) return;
  Affiche = true;
  resize(555, 390);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpStructureTRMDListeTitreFenetre")));
  RapportColonnes = &CreerRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableTRMD>(*RapportColonnes);
  ImprimableCourant->Couleurs = Environnement.Couleurs;
  ImageDetail = std::make_unique<TImageQtImp>(ImageDetailBesoinsMoyens());
  ImprimableCourant->ImageDetail = ImageDetail.get();
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpStructureTRMDListeTitrePage");
  RapportColonnes->LireOptions(Sac());
  MontrerPanneau();
}

bool TFicheImpTRMD::Executer(TRapportListeZOK&, std::int32_t bouton) {
  const TTableTRMD* t = SessionPrevision(Environnement.Base).TableTRMD.get();
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || t == nullptr || t->Nombre() == 0) return false;
  // The lines live for the run only.
  struct TGarde {
    TImprimableTRMD& Imprimable;
    ~TGarde() { Imprimable.Lignes.clear(); }
  } garde{*ImprimableCourant};
  RapportColonnes->GetOptionsOldListe().NombreLignesEnTete = 3;
  RapportColonnes->CalculerEspaceColonnes();
  ImprimableCourant->Lignes = ConstruireLignesTRMD(Environnement.Base, *t, Environnement.ClasseLargeur);
  DernierNombre = ImprimableCourant->Lignes.size();
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(ImprimableCourant->Lignes.size()), bouton == 1);
}

void EnregistrerFicheImpTRMD(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(ClasseFicheImpTRMD, [base]() -> QWidget* {
    TEnvironnementTRMD e;
    e.Impression = EnvironnementImpressionProgramme();
    e.Base = base ? base() : nullptr;
    if (e.Base != nullptr) e.ClasseLargeur = SessionPrevision(e.Base).ClasseLargeurTRMD;
    e.Couleurs = JeuCouleursImpressionProgramme();
    return TFicheImpTRMD::Creer(std::move(e));
  });
}

}  // namespace brevanor
