/*
 * Fills its window with a print settings panel and prints monthly DEP rows that are built only
 * when a run starts. The first show makes the panel, then the output, the report and its
 * printable, and reads the saved options over them. A button click runs the print and closes the
 * dialog if it succeeds. Closing or destroying the dialog writes the options back once, into the
 * bag that Sac supplies.
 */
#include "print/outputs/FicheImpStatDEP.h"

#include <QShowEvent>

#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/Kit.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

TFicheImpStatDEP::TFicheImpStatDEP(TEnvironnementStatistiquesDEP environnement, QWidget* owner)
    : TBVSkinFormImpression(owner), Environnement(std::move(environnement)) {
  // Imprimer tests the same pointer and returns false, so a run without a calculation produces
  // nothing.
  if (Environnement.Calcul == nullptr)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

// The options are written while the report still exists. Both raw pointers lead into what Sortie
// owns, so they are cleared before it goes.
TFicheImpStatDEP::~TFicheImpStatDEP() {
  BVSkinFormImpressionClose();
  ImprimableCourant = nullptr;
  RapportColonnes = nullptr;
  Sortie.reset();  // while the panel and its targets still stand
}

TFicheImpStatDEP* TFicheImpStatDEP::Creer(TEnvironnementStatistiquesDEP environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpStatDEP, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpStatDEP>(std::move(environnement));
}

// Prefers the bag given to the dialog and otherwise makes its own on first use, so callers get a
// valid reference either way.
TProprietes& TFicheImpStatDEP::Sac() {
  if (Proprietes != nullptr) return *Proprietes;
  if (!ProprietesPropres) ProprietesPropres = CreerPossede<TProprietes>();
  return *ProprietesPropres;
}

void TFicheImpStatDEP::BVSkinFormImpressionShow() {
  // A window can be shown again; a second pass would build another panel and report.
  if (Affiche) return;
  Affiche = true;
  resize(550, 390);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpStatDEPTitreFenetre")));
  QRVCLImprimante1 = new TBVSkinImprimanteListe(this);
  QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
  QRVCLImprimante1->AvecChoixDonnees = false;
  QRVCLImprimante1->SetTailleFontMin(5);
  QRVCLImprimante1->SetTailleFontMax(20);
  QRVCLImprimante1->Charger();
  Sortie = std::make_unique<TSortieFichesIdentite>(Environnement.Impression, *this, *QRVCLImprimante1);
  RapportColonnes = &Sortie->NouveauRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableStatistiquesDEP>(*RapportColonnes);
  ImprimableCourant->Couleurs = Environnement.Couleurs;
  ImprimableCourant->DemiJournees = Environnement.DemiJournees;
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpStatDEPTitre");
  RapportColonnes->LireOptions(Sac());
  QRVCLImprimante1->Modele().OnClickButton = [this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); };
  QRVCLImprimante1->setGeometry(contentsRect());
  QRVCLImprimante1->show();
  QRVCLImprimante1->ActualiserControles();
}

bool TFicheImpStatDEP::Imprimer(std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || Environnement.Calcul == nullptr) return false;
  // The rows live for the run only.
  struct TGarde {
    TRapportListeZOK& Rapport;
    TImprimableStatistiquesDEP& Imprimable;
    ~TGarde() {
      Rapport.TerminerTraitement();
      Imprimable.Lignes.clear();
    }
  } garde{*RapportColonnes, *ImprimableCourant};
  // The guard already stands, so the treatment is ended on every exit, an exception included.
  RapportColonnes->DebuterTraitement();
  RapportColonnes->GetOptionsOldListe().NombreLignesEnTete = 4;
  ImprimableCourant->Lignes = ConstruireLignesDEP(Environnement.PremiereDate, Environnement.DerniereDate,
                                                  *Environnement.Calcul, platform::ParametresRegionaux()->MoisLongs);
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(ImprimableCourant->Lignes.size()), bouton == 1);
}

void TFicheImpStatDEP::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  // The null test comes first because Afficheur() is reached through Sortie. A failed run leaves
  // the dialog open.
  if (Sortie == nullptr ||
      !ExecuterImpressionIdentite([this, bouton] { return Imprimer(bouton); }, nullptr, Sortie->Afficheur()))
    return;
  ModalResult = 1;
  close();
}

void TFicheImpStatDEP::BVSkinFormImpressionClose() {
  // Both closeEvent and the destructor come here, and Ferme turns the second call into a no-op. A
  // dialog that was not shown has read no options, so it must not empty the bag.
  if (Ferme || !Affiche || RapportColonnes == nullptr) return;
  Ferme = true;
  TProprietes& sac = Sac();
  sac.Vider();
  (void)RapportColonnes->EcrireOptions(sac);
}

void TFicheImpStatDEP::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  ProtegerGestionnaire([this] { BVSkinFormImpressionShow(); });
}

void TFicheImpStatDEP::closeEvent(QCloseEvent* e) {
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

void TFicheImpStatDEP::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  // A resize can arrive before the first show has made the panel.
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->setGeometry(contentsRect());
}

}  // namespace brevanor
