/*
 * Lets the user print the teachers of the meetings either as a list or as personal record sheets,
 * in one window with two modes. The constructor prepares the data and the refusal message; the
 * controls and the first report are built when the window is first shown. Modes.ChoixImp (0 list,
 * 1 sheets) decides which printable the report gets, which saved options are read and which
 * controls appear. A mode change saves the old options, then rebuilds the report, options and
 * controls in that order. Printing gathers the teachers afresh from the panel's current choice,
 * and closing saves the current mode's options once.
 */
#include "print/outputs/meetings/FicheImpRencontreListeProfesseur.h"

#include <QShowEvent>
#include <algorithm>

#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

// Shared by the code below: window size, caption and font limits come from here in both modes, and
// the people counts and the sheet options are worked out from the same declaration.
const TDeclarationFicheIdentite DeclarationRencontreListeProfesseur{
    ClasseFicheImpRencontreListeProfesseur, ChoixListeImpProfesseurs, 553, 540,
    "FicImpProfesseurFicheIdentTitreFenetre", "FicImpProfesseurFicheIdentTitreFenetre", 6, 10};

namespace {

// Pixels, used by Disposer: with a contents top of 0 the mode box runs from 4 to 48 and the panel
// starts at 4 + 44 + 4 = 52.
constexpr int rlpHauteurChoix = 44, rlpEcart = 4;

QString rlpTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

TFicheImpRencontreListeProfesseur::TFicheImpRencontreListeProfesseur(TEnvironnementFicheIdentite environnement,
                                                                     QWidget* owner)
    : TBVSkinFormImpression(owner), Environnement(std::move(environnement)) {
  // When the caller gives no data source, one is built over the base and owned by the dialog.
  // Environnement.Donnees then points into DonneesPropres, so the rest of the code reads a single
  // pointer in both cases.
  if (Environnement.Donnees == nullptr) {
    DonneesPropres = std::make_unique<TDonneesFicheRenseignementBase>(Environnement.Base);
    Environnement.Donnees = DonneesPropres.get();
  }
  // Both the sources and the meetings are needed to count people. Without them Personnes stays
  // null, which later makes Imprimer return false, and the general "nothing to print" text is
  // used.
  if (Environnement.Sources != nullptr && Environnement.Rencontres != nullptr) {
    Personnes = std::make_unique<TPersonnesFicheIdentite>(DeclarationRencontreListeProfesseur, *Environnement.Sources,
                                                          Environnement.Rencontres);
    NombresChoix = Personnes->Comptes();
    MessageImpressionImpossible = Personnes->TexteRefus();
  } else {
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
  }
}

// Options are saved first, because that needs the report still held by Sortie. The two raw
// pointers are cleared before the output goes, so nothing keeps an address into it.
TFicheImpRencontreListeProfesseur::~TFicheImpRencontreListeProfesseur() {
  BVSkinFormImpressionClose();
  Liste = nullptr;
  ImprimableFiches = nullptr;
  Sortie.reset();  // while the panel and its targets still stand
}

// The constructor function is registered under the class name before the window is created; the
// one used here is that of TFicheImpFicheIdentite.
TFicheImpRencontreListeProfesseur* TFicheImpRencontreListeProfesseur::Creer(TEnvironnementFicheIdentite environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpRencontreListeProfesseur, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpRencontreListeProfesseur>(std::move(environnement));
}

// Without a property bag from outside, a private one is created on first use. Options then survive
// a switch of mode and back, but only as long as this window.
TProprietes& TFicheImpRencontreListeProfesseur::Sac() {
  if (Proprietes != nullptr) return *Proprietes;
  if (!ProprietesPropres) ProprietesPropres = CreerPossede<TProprietes>();
  return *ProprietesPropres;
}

// Runs its body once: Affiche is set at the start, so a later show event keeps the existing
// controls and report. The flag also tells the closing code that there is something to save.
void TFicheImpRencontreListeProfesseur::FormShow() {
  if (Affiche) return;
  Affiche = true;
  resize(DeclarationRencontreListeProfesseur.Largeur, DeclarationRencontreListeProfesseur.Hauteur);
  SetCaption(rlpTexte(DeclarationRencontreListeProfesseur.CleTitreFenetre));
  // The click handler looks up Liste at the time of the click instead of keeping a reference to
  // its options, since each mode change replaces the printable. In sheet mode Liste is null and a
  // click has no effect.
  const auto caseACocher = [this](QWidget* parent, const char* nom, const char* cle, int x, int y,
                                  std::function<void(TOptionsListeRencontreProf&, bool)> effet) {
    auto* c = new TBVSkinCheckBox(parent);
    c->setObjectName(QString::fromUtf8(nom));
    c->SetCaption(rlpTexte(cle));
    c->setGeometry(x, y, 440, 17);
    c->OnClick = [this, c, effet = std::move(effet)](QWidget*) {
      if (Liste != nullptr) effet(Liste->GetOptions(), c->Checked());
    };
    return c;
  };
  GBChoixImpression = new TBVSkinGroupBox(this);
  GBChoixImpression->setObjectName(QStringLiteral("GBChoixImpression"));
  GBChoixImpression->SetCaption(QString::fromStdString(" " + TraduireOuCle("WinImpressionChoisissezVotreImpression") + " "));
  RBChoixListe = new TBVSkinRadioButton(GBChoixImpression);
  RBChoixListe->setObjectName(QStringLiteral("RBChoixListe"));
  RBChoixListe->SetCaption(rlpTexte("WinConstListe"));
  RBChoixListe->setGeometry(16, 18, 160, 17);
  RBChoixListe->OnClick = [this](QWidget*) {
    if (RBChoixListe->Checked()) RBChoixListeClick();
  };
  RBChoixFiche = new TBVSkinRadioButton(GBChoixImpression);
  RBChoixFiche->setObjectName(QStringLiteral("RBChoixFiche"));
  RBChoixFiche->SetCaption(rlpTexte("WinGroupeDeTravilDonneeCoordonnesPersonnelle"));
  RBChoixFiche->setGeometry(200, 18, 300, 17);
  RBChoixFiche->OnClick = [this](QWidget*) {
    if (RBChoixFiche->Checked()) RBChoixFicheClick();
  };
  GroupBoxDisposition = new TBVSkinGroupBox(this);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  GroupBoxDisposition->SetCaption(QString::fromStdString(" " + TraduireOuCle("FicImpPlanningRencontreDisposition") + " "));
  // The handler names CheckBoxUneListeParPage, which is created just after. This works because the
  // member is read through this on a click, not when the handler is built.
  CheckBoxUneListeParSalle = caseACocher(GroupBoxDisposition, "CheckBoxUneListeParSalle",
                                         "FicImpRencontreListeProfesseurClasseeParSalle", 10, 18,
                                         [this](TOptionsListeRencontreProf& o, bool v) {
                                           o.ClasseParSalle = v;
                                           CheckBoxUneListeParPage->setEnabled(v);
                                         });
  CheckBoxUneListeParPage = caseACocher(GroupBoxDisposition, "CheckBoxUneListeParPage",
                                        "FicImpRencontreListeProfesseurUneSalleParPage", 30, 38,
                                        [](TOptionsListeRencontreProf& o, bool v) { o.UneSalleParPage = v; });
  BVSkinPanelPrenomProf = new QWidget(this);
  BVSkinPanelPrenomProf->setObjectName(QStringLiteral("BVSkinPanelPrenomProf"));
  CheckBoxPrenomProf = caseACocher(BVSkinPanelPrenomProf, "CheckBoxPrenomProf",
                                   "FicImpDesiderataParentsElevesImprimerPrenomProf", 10, 6,
                                   [this](TOptionsListeRencontreProf& o, bool v) {
                                     o.AvecPrenom = v;
                                     CBIPrenomProf->setEnabled(v);
                                   });
  CBIPrenomProf = caseACocher(BVSkinPanelPrenomProf, "CBIPrenomProf", "FicImpDesiderataParentsElevesQueInitialePrenomProf",
                              30, 26, [](TOptionsListeRencontreProf& o, bool v) { o.AvecIPrenom = v; });
  QRVCLImprimante1 = new TBVSkinImprimanteListe(this);
  QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
  QRVCLImprimante1->SetTailleFontMin(DeclarationRencontreListeProfesseur.TailleMin);
  QRVCLImprimante1->SetTailleFontMax(DeclarationRencontreListeProfesseur.TailleMax);
  QRVCLImprimante1->Contenu_Affichage = true;
  QRVCLImprimante1->Charger();
  QRVCLImprimante1->PlacerDansOptions(GroupBoxDisposition);
  QRVCLImprimante1->PlacerDansContenu(BVSkinPanelPrenomProf);
  if (TBVSkinTransfert* transfert = QRVCLImprimante1->Transfert(); transfert != nullptr && transfert->parentWidget())
    transfert->parentWidget()->hide();
  // The order matters: the output needs the finished panel, the saved mode must be known before
  // the report is created for it, and the options can only be read into an existing report.
  Sortie = std::make_unique<TSortieFichesIdentite>(Environnement.Impression, *this, *QRVCLImprimante1);
  Modes.LireMode(Sac());
  CreerRapport();
  LireOptions();
  MettreAJourControles();
  QRVCLImprimante1->Modele().OnClickButton = [this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); };
  GBChoixImpression->show();
  QRVCLImprimante1->show();
  Disposer();
}

// Leaves exactly one of Liste and ImprimableFiches set, according to the mode. Other methods test
// these pointers to know what is being printed, so both are cleared before the new report is
// requested.
void TFicheImpRencontreListeProfesseur::CreerRapport() {
  Liste = nullptr;
  ImprimableFiches = nullptr;
  TRapportListeZOK& rapport = Sortie->NouveauRapport();
  if (Modes.ChoixImp == 1) {
    ImprimableFiches = brevanor::Creer<TImprimableFicheRenseignement>(rapport, Environnement.Base, *Environnement.Donnees);
    ImprimableFiches->Image = [this](std::string_view nom) { return Sortie->Image(nom); };
    return;
  }
  Liste = brevanor::Creer<TImprimableListeProf>(rapport, *Environnement.Rencontres);
}

void TFicheImpRencontreListeProfesseur::LireOptions() {
  TRapportListeZOK* rapport = Rapport();
  if (rapport == nullptr) return;
  if (Modes.ChoixImp == 1) {
    // Applied before and again after the saved options are read, so that what the declaration
    // imposes on the sheets has the last word over stored values.
    PreparerOptionsFichesIdentite(*rapport, DeclarationRencontreListeProfesseur);
    Modes.LireOptionsMode(Sac(), *rapport);
    PreparerOptionsFichesIdentite(*rapport, DeclarationRencontreListeProfesseur);
    QRVCLImprimante1->SetTitre(std::string());
    QRVCLImprimante1->SetAvecTitre(false);
  } else {
    // A saved title replaces the list's own.
    rapport->GetOptionsListe().Titre = TraduireOuCle("FicImpRessourceProfesseurListeListe");
    Modes.LireOptionsMode(Sac(), *rapport);
  }
  // The counts were taken in the constructor, in the order selection, extraction, all, and are
  // given to the panel again after each change of report.
  QRVCLImprimante1->SetNombreSelection(NombresChoix[0], true);
  QRVCLImprimante1->SetNombreExtraction(NombresChoix[1], true);
  QRVCLImprimante1->SetNombreTout(NombresChoix[2], true);
}

// Shows the state of the current mode's options. The two dependent boxes follow the same rule as
// in the click handlers: one page per room needs sorting by room, and the initial needs the first
// name.
void TFicheImpRencontreListeProfesseur::MettreAJourControles() {
  const bool liste = Modes.ChoixImp == 0 && Liste != nullptr;
  GroupBoxDisposition->setVisible(liste);
  BVSkinPanelPrenomProf->setVisible(liste);
  QRVCLImprimante1->Options_Affichage = liste;
  QRVCLImprimante1->SetTitreActif(liste);
  QRVCLImprimante1->AffichagePDFUnDocumentParRessource = !liste;
  if (liste) {
    const TOptionsListeRencontreProf& o = Liste->GetOptions();
    CheckBoxUneListeParSalle->SetCoche(o.ClasseParSalle);
    CheckBoxUneListeParPage->SetCoche(o.UneSalleParPage);
    CheckBoxPrenomProf->SetCoche(o.AvecPrenom);
    CBIPrenomProf->SetCoche(o.AvecIPrenom);
    CheckBoxUneListeParPage->setEnabled(o.ClasseParSalle);
    CBIPrenomProf->setEnabled(o.AvecPrenom);
    QRVCLImprimante1->SetTexteOptions(rlpTexte("WinImpressionContenu"));
  }
  RBChoixListe->SetCoche(Modes.ChoixImp == 0);
  RBChoixFiche->SetCoche(Modes.ChoixImp == 1);
  QRVCLImprimante1->ActualiserControles();
}

void TFicheImpRencontreListeProfesseur::ChangerMode(std::int32_t mode) {
  if (!Affiche || Ferme || mode == Modes.ChoixImp) return;
  // Saved while Modes.ChoixImp and the report still belong to the old mode. Going from 0 to 1, the
  // list options are stored first; after the next lines they would be out of reach.
  if (TRapportListeZOK* rapport = Rapport()) Modes.EnregistrerMode(Sac(), *rapport);
  Modes.ChoixImp = mode;
  CreerRapport();
  LireOptions();
  MettreAJourControles();
  Disposer();
}

void TFicheImpRencontreListeProfesseur::RBChoixListeClick() { ChangerMode(0); }
void TFicheImpRencontreListeProfesseur::RBChoixFicheClick() { ChangerMode(1); }

bool TFicheImpRencontreListeProfesseur::Imprimer(std::int32_t bouton) {
  TRapportListeZOK* rapport = Rapport();
  if (rapport == nullptr || Personnes == nullptr) return false;
  // Ends the processing on each way out, including an exception from the launch. It is declared
  // before DebuterTraitement, so the end call also follows a start that throws.
  struct TGarde {
    TRapportListeZOK& Rapport;
    ~TGarde() { Rapport.TerminerTraitement(); }
  } garde{*rapport};
  rapport->DebuterTraitement();
  const std::int32_t choix = QRVCLImprimante1->Modele().ChoixDonnees();
  // Sorting by room exists only for the list; with sheets Liste is null and the teachers are
  // gathered without it.
  const bool parSalle = Liste != nullptr && Liste->GetOptions().ClasseParSalle;
  const TTableRessourcesImp table = ProfesseursListeRencontre(*Environnement.Rencontres, choix, parSalle);
  if (Liste != nullptr)
    Liste->SetRessources(table);
  else if (ImprimableFiches != nullptr)
    ImprimableFiches->DefinirRessources(table);
  return rapport->Lancer(bouton == 1);
}

// The window closes only after a print that reports success; otherwise it stays open with its
// settings for another try. ModalResult is set before close, whose event saves the options.
void TFicheImpRencontreListeProfesseur::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  if (Sortie == nullptr || !ExecuterImpressionIdentite([this, bouton] { return Imprimer(bouton); }, ImprimableFiches,
                                                       Sortie->Afficheur()))
    return;
  ModalResult = 1;
  close();
}

// Reached from both the close event and the destructor; Ferme lets only the first call save. A
// window that was never shown has no options to store.
void TFicheImpRencontreListeProfesseur::BVSkinFormImpressionClose() {
  if (Ferme || !Affiche) return;
  Ferme = true;
  if (TRapportListeZOK* rapport = Rapport()) Modes.EnregistrerMode(Sac(), *rapport);
}

// Resize events can come before the controls exist. The panel is created after the mode box and
// both groups, so testing it alone covers them all. The groups take their width from the panel,
// which is therefore placed first.
void TFicheImpRencontreListeProfesseur::Disposer() {
  if (QRVCLImprimante1 == nullptr) return;
  const QRect r = contentsRect();
  GBChoixImpression->setGeometry(r.left() + 8, r.top() + rlpEcart, std::max(0, r.width() - 16), rlpHauteurChoix);
  const int haut = r.top() + rlpEcart + rlpHauteurChoix + rlpEcart;
  QRVCLImprimante1->setGeometry(r.left(), haut, r.width(), std::max(0, r.top() + r.height() - haut));
  const int largeur = std::max(0, QRVCLImprimante1->width() - 24);
  GroupBoxDisposition->setGeometry(4, 4, largeur, 64);
  BVSkinPanelPrenomProf->setGeometry(4, 4, largeur, 50);
}

void TFicheImpRencontreListeProfesseur::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  ProtegerGestionnaire([this] { FormShow(); });
}

void TFicheImpRencontreListeProfesseur::closeEvent(QCloseEvent* e) {
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

void TFicheImpRencontreListeProfesseur::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  Disposer();
}

}  // namespace brevanor
