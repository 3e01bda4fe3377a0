/*
 * Prints the rows of an absences display as a list whose columns the user chooses and orders. The
 * first show builds a chain: the panel, its transfer lists, the output with its report and
 * printable, then the column managers linking the lists to the catalogue. The catalogue Colonnes
 * is shared by the printable and the managers, so a choice made in the panel is what gets printed.
 * A successful run closes the dialog, and closing writes the report's options and the columns to
 * the bag.
 */
#include "print/outputs/daily/FicheImpAbsencesCoursNonAssures.h"

#include <QShowEvent>

#include "kernel/Traduire.h"
#include "print/framework/LiaisonColonnesImprimees.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "print/outputs/TransfertColonnesSkin.h"
#include "ui/kit/Kit.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

TFicheImpAbsencesCoursNonAssures::TFicheImpAbsencesCoursNonAssures(TEnvironnementAbsencesCoursNonAssures environnement,
                                                                   QWidget* owner)
    : TBVSkinFormImpression(owner), Environnement(std::move(environnement)) {
  // The message covers both a missing display and one without rows; the order of the tests keeps
  // Lignes() from being called through a null pointer.
  if (Environnement.Affichage == nullptr || Environnement.Affichage->Lignes().empty())
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

// Options are written first, while the report still exists. The panel then lets go of its manager
// before that manager is destroyed, and the rest goes in reverse order of dependence:
// GestionnairePanneau refers to GestionnaireColonnes, which refers to TransfertColonnes.
TFicheImpAbsencesCoursNonAssures::~TFicheImpAbsencesCoursNonAssures() {
  BVSkinFormImpressionClose();
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->SetGestionnaireColonnes(nullptr);
  GestionnairePanneau.reset();
  GestionnaireColonnes.reset();
  TransfertColonnes.reset();
  ImprimableCourant = nullptr;
  RapportColonnes = nullptr;
  Sortie.reset();  // while the panel and its targets still stand
}

TFicheImpAbsencesCoursNonAssures* TFicheImpAbsencesCoursNonAssures::Creer(
    TEnvironnementAbsencesCoursNonAssures environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpAbsencesCoursNonAssures, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpAbsencesCoursNonAssures>(std::move(environnement));
}

// Without a bag given to the dialog, one of its own is created on first use, and later calls
// return the same one. Reading and writing therefore work alike in both cases, but options in that
// private bag are lost with the dialog.
TProprietes& TFicheImpAbsencesCoursNonAssures::Sac() {
  if (Proprietes != nullptr) return *Proprietes;
  if (!ProprietesPropres) ProprietesPropres = CreerPossede<TProprietes>();
  return *ProprietesPropres;
}

void TFicheImpAbsencesCoursNonAssures::FormShow() {
  if (Affiche) return;
  Affiche = true;
  // 1. The column catalogue, every column offered and printed.
  Colonnes.Recreer();
  // 2. The panel with its column transfer lists, the report and its printable; printer and
  // PDF, no e-mail; landscape; the title; the saved options, then the columns'.
  QRVCLImprimante1 = new TBVSkinImprimanteListe(this);
  QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
  QRVCLImprimante1->Contenu_Affichage = true;
  // It prints the display's rows as they stand: no data choice.
  QRVCLImprimante1->AvecChoixDonnees = false;
  QRVCLImprimante1->Charger();
  // The transfer lists belong to the panel and are wrapped only once Charger has run.
  TransfertColonnes = std::make_unique<TTransfertColonnesSkin>(*QRVCLImprimante1->Transfert());
  Sortie = std::make_unique<TSortieFichesIdentite>(Environnement.Impression, *this, *QRVCLImprimante1);
  RapportColonnes = &Sortie->NouveauRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableAbsencesCoursNonAssures>(*RapportColonnes, Colonnes);
  ImprimableCourant->Image = [this](std::string_view nom) { return Sortie->Image(nom); };
  // Orientation and title are set before LireOptions; placed after it, these calls would have the
  // last word over the saved options.
  RapportColonnes->SetPortrait(false);
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpAbsencesCoursNonAssuresTitreImpression");
  RapportColonnes->LireOptions(Sac());
  Colonnes.Lire(Sac());
  // 3. The organiser's lists, the size and the caption.
  OffrirColonnesAbsencesCoursNonAssures(Colonnes, Environnement.GestionSites, Environnement.VoirMotifs);
  GestionnaireColonnes = std::make_unique<TGestionnaireCatalogueColonnes>(Colonnes, *TransfertColonnes, nullptr);
  GestionnairePanneau = std::make_unique<TGestionnaireColonnesImp>(*GestionnaireColonnes);
  QRVCLImprimante1->SetGestionnaireColonnes(GestionnairePanneau.get());
  resize(553, 429);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpAbsencesCoursNonAssuresTitreFenetre")));
  QRVCLImprimante1->Modele().OnClickButton = [this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); };
  QRVCLImprimante1->setGeometry(contentsRect());
  QRVCLImprimante1->show();
  QRVCLImprimante1->ActualiserControles();
  // Comes last because it fills the lists from the catalogue, which must by then be read and
  // restricted, and the manager attached to the panel.
  GestionnaireColonnes->InitialiserControles();
}

bool TFicheImpAbsencesCoursNonAssures::Imprimer(std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || Environnement.Affichage == nullptr) return false;
  return ImprimerAbsencesCoursNonAssures(*RapportColonnes, *ImprimableCourant, *Environnement.Affichage,
                                         Environnement.Couleurs, bouton == 1);
}

// A run that returns false leaves the dialog open with its choices intact. On success ModalResult
// is set before close(), whose closeEvent saves the options.
void TFicheImpAbsencesCoursNonAssures::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  if (Sortie == nullptr ||
      !ExecuterImpressionIdentite([this, bouton] { return Imprimer(bouton); }, nullptr, Sortie->Afficheur()))
    return;
  ModalResult = 1;
  close();
}

// Reached from both closeEvent and the destructor, so Ferme makes the writing happen once. A
// dialog never shown, or whose report was not created, leaves the bag untouched.
void TFicheImpAbsencesCoursNonAssures::BVSkinFormImpressionClose() {
  if (Ferme || !Affiche || RapportColonnes == nullptr) return;
  Ferme = true;
  TProprietes& sac = Sac();
  // The bag is emptied before both writes, so no earlier entry survives; anything else to be kept
  // in it has to be written after this point.
  sac.Vider();
  (void)RapportColonnes->EcrireOptions(sac);
  Colonnes.Ecrire(sac);
}

void TFicheImpAbsencesCoursNonAssures::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  ProtegerGestionnaire([this] { FormShow(); });
}

void TFicheImpAbsencesCoursNonAssures::closeEvent(QCloseEvent* e) {
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

void TFicheImpAbsencesCoursNonAssures::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  // A resize can arrive before FormShow has created the panel, hence the null test.
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->setGeometry(contentsRect());
}

}  // namespace brevanor
