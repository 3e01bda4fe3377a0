/*
 * Prints absences either as a list or as a grid, the mode being fixed by the environment when the
 * dialog is built. The constructor counts the resources and sets any refusal message, and FormShow
 * then creates the panel, the report and the mode's printable, loads the options and binds the
 * controls to them. Clicks write into the printable's options and refresh which controls are
 * enabled. A button click runs Imprimer on the resources of the chosen data set, and closing saves
 * the mode's options once.
 */
#include "print/outputs/daily/FicheImpListeAbsences.h"

#include <QShowEvent>
#include <algorithm>

#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {

QString fiaTexte(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

TFicheImpListeAbsences::TFicheImpListeAbsences(TEnvironnementListeAbsences environnement, QWidget* owner)
    : TBVSkinFormImpression(owner), Environnement(std::move(environnement)) {
  // The mode must be known before FormShow, because Modes reads and saves its options according to
  // it.
  Modes.ChoixImp = Environnement.Grille ? ModeGrilleAbsences : ModeListeAbsences;
  // Only the display of the chosen mode counts: in grid mode an open list is not enough, and the
  // reverse.
  const bool affichageOuvert =
      Environnement.Grille ? Environnement.Affichages.Grille != nullptr : Environnement.Affichages.Liste != nullptr;
  if (Environnement.Sources != nullptr)
    Nombres = ComptesListeAbsences(*Environnement.Sources, Environnement.GenreAffichage, Environnement.PartiesAPart);
  // Nothing to print without a resource, or without the absences display the mode reads.
  if (Environnement.Sources == nullptr || !affichageOuvert)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
  else
    MessageImpressionImpossible = Nombres.Refus;
}

TFicheImpListeAbsences::~TFicheImpListeAbsences() {
  // The options are saved first, while the report they are read from still exists. After a normal
  // close this call does nothing, thanks to Ferme.
  BVSkinFormImpressionClose();
  ImprimableCourant = nullptr;
  Sortie.reset();  // while the panel and its targets still stand
}

TFicheImpListeAbsences* TFicheImpListeAbsences::Creer(TEnvironnementListeAbsences environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpListeAbsences, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpListeAbsences>(std::move(environnement));
}

// Gives the property bag the options are read from and saved to. Without a bag from outside, one
// is created on first use and kept, so that reading and saving meet in the same bag; its content
// then lasts no longer than the dialog.
TProprietes& TFicheImpListeAbsences::Sac() {
  if (Proprietes != nullptr) return *Proprietes;
  if (!ProprietesPropres) ProprietesPropres = CreerPossede<TProprietes>();
  return *ProprietesPropres;
}

void TFicheImpListeAbsences::FormShow() {
  if (Affiche) return;
  Affiche = true;
  const TDispositionListeAbsences d = DispositionListeAbsences(Environnement.GenreAffichage, Environnement.Grille);
  // 1. The panel, the report and the mode's printable; printer and PDF, no e-mail.
  QRVCLImprimante1 = new TBVSkinImprimanteListe(this);
  QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
  // The resource detail is for classes only, and is set before Charger so that the loading finds
  // it.
  QRVCLImprimante1->B_DetailRessources = Environnement.GenreAffichage == GenreAbsencesClasses;
  QRVCLImprimante1->Charger();
  Sortie = std::make_unique<TSortieFichesIdentite>(Environnement.Impression, *this, *QRVCLImprimante1);
  TRapportListeZOK& rapport = Sortie->NouveauRapport();
  // Both printables are held through one base pointer; Imprimer finds out later by dynamic_cast
  // which one was made.
  if (Environnement.Grille)
    ImprimableCourant = brevanor::Creer<TImprimableListeAbsenceGrille>(rapport, Environnement.GenreAffichage);
  else
    ImprimableCourant = brevanor::Creer<TImprimableListeAbsence>(rapport, Environnement.GenreAffichage);
  ImprimableCourant->Image = [this](std::string_view nom) { return Sortie->Image(nom); };
  ImprimableCourant->VoirMotifs = Environnement.VoirMotifs;
  ImprimableCourant->Couleurs = Environnement.Couleurs;
  // 2. The list title, then the mode's saved options.
  rapport.GetOptionsListe().Titre = d.Titre;
  Modes.LireOptionsMode(Sac(), rapport);
  // 3. Size; the panel fills the client area.
  resize(d.Largeur, d.Hauteur);
  // 4. The counts of the data choices, and for classes their detail texts.
  QRVCLImprimante1->SetNombreSelection(Nombres.Totaux[0], true);
  QRVCLImprimante1->SetNombreExtraction(Nombres.Totaux[1], true);
  QRVCLImprimante1->SetNombreTout(Nombres.Totaux[2], true);
  if (Environnement.GenreAffichage == GenreAbsencesClasses) {
    std::array<std::string, 3> textes;
    for (std::uint8_t c = 0; c < 3; ++c)
      TListeRessourcesImp::TexteDetail(Nombres.Nombres, c, textes[c], "   ", ChoixListeImpClasses);
    QRVCLImprimante1->SetDetails(textes[0], textes[1], textes[2], 7);
  }
  // 5. Caption.
  SetCaption(fiaTexte(d.TitreFenetre));
  // 6. The options group in the panel's options area.
  GroupBoxContenu = new TBVSkinGroupBox();
  GroupBoxContenu->setObjectName(QStringLiteral("GroupBoxContenu"));
  GroupBoxContenu->SetCaption(fiaTexte(" " + TraduireOuCle("WinImpressionContenu") + " "));
  GroupBoxContenu->setGeometry(8, 8, 500, d.HauteurGroupe);
  CBAvecDetails = new TBVSkinCheckBox(GroupBoxContenu);
  CBAvecDetails->setObjectName(QStringLiteral("CBAvecDetails"));
  CBAvecDetails->SetCaption(QString::fromUtf8("Avec le détail des cours"));
  CBAvecDetails->setGeometry(12, 18, 476, 18);
  CBAvecDetails->OnClick = [this](QWidget*) { CBAvecDetailsClick(); };
  RBTousDetails = new TBVSkinRadioButton(GroupBoxContenu);
  RBTousDetails->setObjectName(QStringLiteral("RBTousDetails"));
  RBTousDetails->SetCaption(QString::fromUtf8("Pour toutes les absences"));
  RBTousDetails->setGeometry(32, 38, 456, 18);
  RBTousDetails->OnClick = [this](QWidget*) { RBTypeDetailClick(); };
  RBIdentique = new TBVSkinRadioButton(GroupBoxContenu);
  RBIdentique->setObjectName(QStringLiteral("RBIdentique"));
  RBIdentique->SetCaption(QString::fromUtf8("Pour les absences déployées à l'affichage"));
  RBIdentique->setGeometry(32, 58, 456, 18);
  RBIdentique->OnClick = [this](QWidget*) { RBTypeDetailClick(); };
  CBAvecSeances = new TBVSkinCheckBox(GroupBoxContenu);
  CBAvecSeances->setObjectName(QStringLiteral("CBAvecSeances"));
  CBAvecSeances->SetCaption(QString::fromUtf8("Mentionner le contenu des séances ayant lieu"));
  CBAvecSeances->setGeometry(12, 78, 476, 18);
  CBAvecSeances->OnClick = [this](QWidget*) { CBAvecSeancesClick(); };
  QRVCLImprimante1->PlacerDansOptions(GroupBoxContenu);
  QRVCLImprimante1->Options_Affichage = d.GroupeVisible;
  // 7. What the mode hides.
  GroupBoxContenu->setVisible(d.GroupeVisible);
  CBAvecSeances->setVisible(d.SeancesVisible);
  // 8. The controls show the options without reacting, then their enabling.
  const TDetailsListeAbsence& o = Details();
  CBAvecDetails->SetCoche(o.AvecDetails);
  CBAvecSeances->SetCoche(o.ContenuSeances);
  // One flag drives both radio buttons, so exactly one of them starts checked.
  RBTousDetails->SetCoche(!o.IdentiqueAffichage);
  RBIdentique->SetCoche(o.IdentiqueAffichage);
  TPanneauReglagesImpression& panneau = QRVCLImprimante1->Modele();
  panneau.OnClickButton = [this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); };
  panneau.OnChkSelectionClick = [this] { ActualiserOptions(); };
  panneau.OnChkExtractionClick = [this] { QuitterIdentique(); };
  panneau.OnChkToutClick = [this] { QuitterIdentique(); };
  // The panel is placed here for its first display; resizeEvent keeps it on the client area
  // afterwards.
  QRVCLImprimante1->setGeometry(contentsRect());
  QRVCLImprimante1->show();
  QRVCLImprimante1->ActualiserControles();
  ActualiserOptions();
  // A saved choice other than the selection leaves the display's expansion at once.
  if (panneau.ChoixDonnees() != ChoixImpSelection) QuitterIdentique();
}

void TFicheImpListeAbsences::CBAvecDetailsClick() {
  if (ImprimableCourant == nullptr) return;
  Details().AvecDetails = CBAvecDetails->Checked();
  ActualiserOptions();
}

void TFicheImpListeAbsences::CBAvecSeancesClick() {
  if (ImprimableCourant != nullptr) Details().ContenuSeances = CBAvecSeances->Checked();
}

// Both radio buttons lead here and only RBIdentique is read, which keeps the two flags opposite:
// with it checked, AvecTousDetails is false and IdentiqueAffichage true.
void TFicheImpListeAbsences::RBTypeDetailClick() {
  if (ImprimableCourant == nullptr) return;
  Details().AvecTousDetails = !RBIdentique->Checked();
  Details().IdentiqueAffichage = RBIdentique->Checked();
}

// Works out the enabling from the options and the current data choice together, so it must be
// called after a change to either.
void TFicheImpListeAbsences::ActualiserOptions() {
  if (ImprimableCourant == nullptr || QRVCLImprimante1 == nullptr) return;
  const TActivationsListeAbsences a =
      ActivationsListeAbsences(Details(), static_cast<std::uint8_t>(QRVCLImprimante1->Modele().ChoixDonnees()));
  DefinirActivation(CBAvecSeances, a.Seances);
  DefinirActivation(RBTousDetails, a.TousDetails);
  DefinirActivation(RBIdentique, a.Identique);
}

// Called when the data choice moves away from the selection. If the helper reports a change in the
// options, the radio buttons are moved to match with SetCoche, which does not run their click
// handler. The enabling is refreshed in both cases, since the data choice has changed anyway.
void TFicheImpListeAbsences::QuitterIdentique() {
  if (ImprimableCourant == nullptr) return;
  if (QuitterIdentiqueAbsences(Details())) {
    RBIdentique->SetCoche(false);
    RBTousDetails->SetCoche(true);
  }
  ActualiserOptions();
}

bool TFicheImpListeAbsences::Imprimer(std::int32_t bouton) {
  TRapportListeZOK* rapport = Rapport();
  if (rapport == nullptr || ImprimableCourant == nullptr || Environnement.Sources == nullptr) return false;
  // The guard ends the processing on each way out, including the early returns below and an
  // exception.
  struct TGarde {
    TRapportListeZOK& Rapport;
    ~TGarde() { Rapport.TerminerTraitement(); }
  } garde{*rapport};
  rapport->DebuterTraitement();
  const auto choix = static_cast<std::uint8_t>(QRVCLImprimante1->Modele().ChoixDonnees());
  // The table is filled afresh at each run from the choice made in the panel, so a change between
  // two attempts is taken into account.
  TTableRessourcesImp table(16);
  TListeRessourcesImp::RemplirTable(*Environnement.Sources, GenreListeAbsences(Environnement.GenreAffichage), choix,
                                    &table);
  if (auto* grille = dynamic_cast<TImprimableListeAbsenceGrille*>(ImprimableCourant)) {
    if (Environnement.Affichages.Grille == nullptr) return false;
    // The grid run also receives the data choice, while the list run works from the table alone.
    return ImprimerGrilleAbsences(*rapport, *grille, table, choix, *Environnement.Affichages.Grille, bouton == 1);
  }
  auto* liste = dynamic_cast<TImprimableListeAbsence*>(ImprimableCourant);
  if (liste == nullptr || Environnement.Affichages.Liste == nullptr) return false;
  return ImprimerListeAbsences(*rapport, *liste, table, *Environnement.Affichages.Liste, bouton == 1);
}

// The dialog closes with result 1 only after a successful run; otherwise it stays open and the
// user can change the settings and try again.
void TFicheImpListeAbsences::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  if (Sortie == nullptr ||
      !ExecuterImpressionIdentite([this, bouton] { return Imprimer(bouton); }, nullptr, Sortie->Afficheur()))
    return;
  ModalResult = 1;
  close();
}

// Reached from both closeEvent and the destructor, so Ferme limits the saving to one time. A
// dialog that was never shown has loaded no options and must not write any.
void TFicheImpListeAbsences::BVSkinFormImpressionClose() {
  if (Ferme || !Affiche) return;
  Ferme = true;
  if (TRapportListeZOK* rapport = Rapport()) Modes.EnregistrerMode(Sac(), *rapport);
}

void TFicheImpListeAbsences::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  // Showing the window again comes back here, but Affiche makes FormShow return at once, so the
  // controls are not built twice.
  ProtegerGestionnaire([this] { FormShow(); });
}

void TFicheImpListeAbsences::closeEvent(QCloseEvent* e) {
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

void TFicheImpListeAbsences::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  // Resizing can happen before FormShow has created the panel, hence the test.
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->setGeometry(contentsRect());
}

}  // namespace brevanor
