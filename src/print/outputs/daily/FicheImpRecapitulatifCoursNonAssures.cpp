/*
 * Prints the rows of the current summary of courses not held, with the panel's settings as the
 * only choices. The constructor refuses printing when no row is visible. FormShow makes the report
 * and its printable, gives it the images, colours and right to see reasons, then reads the saved
 * options. Executer hands it the display and launches the report.
 */
#include "print/outputs/daily/FicheImpRecapitulatifCoursNonAssures.h"

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_RecapTitreFiche{"FicheImpZOK_RecapitulatifCoursNonAssures_RS_TitreFiche",
                                           "Impression du récapitulatif par motif des cours non assurés"};

}  // namespace

TFicheImpRecapitulatifCoursNonAssures::TFicheImpRecapitulatifCoursNonAssures(
    TEnvironnementRecapCoursNonAssures environnement, QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  // The null test comes first, as the row count is read through the pointer.
  if (Environnement.Affichage == nullptr || Environnement.Affichage->NombreLignesVisibles() <= 0)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpRecapitulatifCoursNonAssures* TFicheImpRecapitulatifCoursNonAssures::Creer(
    TEnvironnementRecapCoursNonAssures environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpRecapitulatifCoursNonAssures,
                                         &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpRecapitulatifCoursNonAssures>(std::move(environnement));
}

void TFicheImpRecapitulatifCoursNonAssures::FormShow() {
  // Leaves Affiche false, so a dialog without a summary saves nothing when it closes.
  if (Environnement.Affichage == nullptr) return;
  Affiche = true;
  TRapportListeZOK& rapport = CreerRapport(false, false);
  Recap = brevanor::Creer<TImprimableRecapCoursNonAssures>(rapport);
  // The function looks up Sortie through the dialog at each call, so it must not be called once
  // the dialog has released Sortie.
  Recap->Image = [this](std::string_view nom) { return Sortie->Image(nom); };
  Recap->Couleurs = Environnement.Couleurs;
  Recap->VoirMotifs = Environnement.VoirMotifs;
  // The page title by genre, then the saved options (a saved title wins).
  rapport.GetOptionsListe().Titre = TitreRecapCoursNonAssures(Environnement.Affichage->Genre());
  rapport.LireOptions(Sac());
  resize(555, 396);
  SetCaption(QString::fromStdString(TexteRessource(RS_RecapTitreFiche)));
  MontrerPanneau();
}

bool TFicheImpRecapitulatifCoursNonAssures::Executer(TRapportListeZOK& rapport, std::int32_t bouton) {
  // Recap is null until FormShow has run; false tells the caller that nothing was printed, and the
  // dialog stays open.
  if (Recap == nullptr || Environnement.Affichage == nullptr) return false;
  Recap->Affichage = Environnement.Affichage;
  return rapport.Lancer(bouton == 1);
}

}  // namespace brevanor
