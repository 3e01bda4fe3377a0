/*
 * Prepares and runs the printing of an archive display's lines. The constructor sets a refusal
 * message when there is no line, FormShow builds the report, its printable and the panel on the
 * first show, and Executer builds the rows, prints them and drops them. Executer returns false as
 * long as FormShow has not built the report.
 */
#include "print/outputs/daily/FicheImpArchiveCourrier.h"

#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

TFicheImpArchiveCourrier::TFicheImpArchiveCourrier(TEnvironnementArchiveCourrier environnement, QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  if (Environnement.Archive == nullptr || Environnement.Archive->NombreLignes() <= 0)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpArchiveCourrier* TFicheImpArchiveCourrier::Creer(TEnvironnementArchiveCourrier environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpArchiveCourrier, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpArchiveCourrier>(std::move(environnement));
}

void TFicheImpArchiveCourrier::FormShow() {
  // The display is tested before Affiche is set, so a dialog without one builds nothing and stays
  // without a report.
  if (Affiche || Environnement.Archive == nullptr) return;
  Affiche = true;
  resize(555, 390);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpArchiveCourrierTitreFenetre")));
  RapportColonnes = &CreerRapportColonnes();
  // The namespace is spelled out because plain Creer would find this class's static member.
  ImprimableCourant = brevanor::Creer<TImprimableArchiveCourrier>(*RapportColonnes);
  ImprimableCourant->Couleurs = Environnement.Couleurs;
  ImprimableCourant->Archive = Environnement.Archive;
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpArchiveCourrierTitrePage");
  RapportColonnes->LireOptions(Sac());
  MontrerPanneau();
}

bool TFicheImpArchiveCourrier::Executer(TRapportListeZOK&, std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || Environnement.Archive == nullptr) return false;
  // The rows live for the run only.
  struct TGarde {
    TImprimableArchiveCourrier& Imprimable;
    ~TGarde() { Imprimable.Lignes.clear(); }
  } garde{*ImprimableCourant};
  // The header line count goes in before the column space is calculated, and the lines per page
  // are read after it, so the rows are built from the settled layout.
  RapportColonnes->GetOptionsOldListe().NombreLignesEnTete = 3;
  RapportColonnes->CalculerEspaceColonnes();
  ImprimableCourant->Lignes =
      ConstruireLignesArchive(*Environnement.Archive, RapportColonnes->GetOptionsOldListe().NombreLignesParPage);
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(ImprimableCourant->Lignes.size()), bouton == 1);
}

}  // namespace brevanor
