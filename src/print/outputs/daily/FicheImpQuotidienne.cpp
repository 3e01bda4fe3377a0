/*
 * Carries the life of a daily print dialog from first showing to closing, around steps its
 * subclasses supply. The first show event runs FormShow, which makes the panel and report through
 * CreerRapport or CreerRapportColonnes and ends with MontrerPanneau. A button then runs Executer
 * between the start and end of the report's processing. Closing, by event or by destructor, writes
 * the options once, under the flags Affiche and Ferme.
 */
#include "print/outputs/daily/FicheImpQuotidienne.h"

#include <QShowEvent>

#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

TFicheImpQuotidienne::TFicheImpQuotidienne(const TEnvironnementImpressionListes& impression, QWidget* owner)
    : TBVSkinFormImpression(owner), Impression(impression) {}

// The subclass part is already gone here, so virtual calls made while closing reach this class's
// versions; after an earlier close, Ferme makes the call do nothing.
TFicheImpQuotidienne::~TFicheImpQuotidienne() {
  BVSkinFormImpressionClose();
  Sortie.reset();  // while the panel and its targets still stand
}

void TFicheImpQuotidienne::CreerPanneau(bool choixDonnees, bool documentParRessource, bool detailRessources) {
  QRVCLImprimante1 = new TBVSkinImprimanteListe(this);
  QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
  QRVCLImprimante1->AvecChoixDonnees = choixDonnees;
  QRVCLImprimante1->SetTailleFontMin(TailleFontMin);
  QRVCLImprimante1->SetTailleFontMax(20);
  QRVCLImprimante1->AffichagePDFUnDocumentParRessource = documentParRessource;
  QRVCLImprimante1->B_DetailRessources = detailRessources;
  QRVCLImprimante1->Charger();
  // Comes last because it is bound to the panel just made.
  Sortie = std::make_unique<TSortieFichesIdentite>(Impression, *this, *QRVCLImprimante1);
}

TRapportListeZOK& TFicheImpQuotidienne::CreerRapport(bool choixDonnees, bool documentParRessource,
                                                     bool detailRessources) {
  CreerPanneau(choixDonnees, documentParRessource, detailRessources);
  return Sortie->NouveauRapport();
}

TRapportOldListeZOK& TFicheImpQuotidienne::CreerRapportColonnes(bool choixDonnees, bool documentParRessource) {
  CreerPanneau(choixDonnees, documentParRessource, false);
  return Sortie->NouveauRapportColonnes();
}

void TFicheImpQuotidienne::MontrerPanneau() {
  QRVCLImprimante1->Modele().OnClickButton = [this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); };
  QRVCLImprimante1->setGeometry(contentsRect());
  QRVCLImprimante1->show();
  QRVCLImprimante1->ActualiserControles();
}

// The dialog's own bag is made on first need and kept, so reading and writing meet in the same
// one.
TProprietes& TFicheImpQuotidienne::Sac() {
  if (Proprietes != nullptr) return *Proprietes;
  if (!ProprietesPropres) ProprietesPropres = CreerPossede<TProprietes>();
  return *ProprietesPropres;
}

void TFicheImpQuotidienne::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  TRapportListeZOK* rapport = Rapport();
  if (rapport == nullptr) return;
  // The guard is built before DebuterTraitement, so TerminerTraitement runs on every way out,
  // exceptions included.
  const auto imprimer = [this, rapport, bouton] {
    struct TGarde {
      TRapportListeZOK& Rapport;
      ~TGarde() { Rapport.TerminerTraitement(); }
    } garde{*rapport};
    rapport->DebuterTraitement();
    return Executer(*rapport, bouton);
  };
  if (!ExecuterImpressionIdentite(imprimer, nullptr, Sortie->Afficheur())) return;
  ModalResult = 1;
  close();
}

// A dialog never shown has no options read, so it must leave the bag as it was.
void TFicheImpQuotidienne::BVSkinFormImpressionClose() {
  if (Ferme || !Affiche || Rapport() == nullptr) return;
  Ferme = true;
  TProprietes& sac = Sac();
  // This empties the bag, so the dialog's own keys must follow it.
  EcrireOptionsRapport(sac);
  EcrireSac(sac);
}

void TFicheImpQuotidienne::EcrireOptionsRapport(TProprietes& sac) {
  sac.Vider();
  (void)Rapport()->EcrireOptions(sac);
}

void TFicheImpQuotidienne::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  ProtegerGestionnaire([this] {
    if (Affiche) return;
    FormShow();
  });
}

void TFicheImpQuotidienne::closeEvent(QCloseEvent* e) {
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

// A resize can arrive before FormShow has made the panel.
void TFicheImpQuotidienne::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->setGeometry(contentsRect());
}

}  // namespace brevanor
