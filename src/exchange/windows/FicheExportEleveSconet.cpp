/*
 * Shows the outcome of preparing an establishment's pupil export, lets the user open the records
 * of each category of refusals, and writes the file into a chosen folder. The model Etat holds the
 * results and decides the texts and what is allowed; Rafraichir rebuilds the panels from it and
 * ends with Placer, which lays everything out. A panel's button goes through Corriger, which may
 * run Preparer and so Rafraichir again. The controls are built in FormCreate, so nothing that
 * touches them may run before it.
 */
#include "exchange/windows/FicheExportEleveSconet.h"

#include <QFontMetrics>
#include <memory>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include "core/objects/Traduction.h"
#include "exchange/windows/FicheCorrectionInfosSconet.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_Titre{"FicheExportEleveSconet_RS_Titre", "Export des élèves vers SCONET"};
constexpr TChaineDeRessource RS_Fermer{"FicheExportEleveSconet_RS_Fermer", "Fermer"};
constexpr TChaineDeRessource RS_ExporterDans{"FicheExportEleveSconet_RS_ExporterDans", "Exporter dans"};
constexpr TChaineDeRessource RS_Valider{"FicheExportEleveSconet_RS_Valider", "Valider"};

constexpr int fesLargeur = 560, fesMarge = 8, fesHauteurBouton = 25, fesLargeurBouton = 170, fesLargeurBoutonPanneau = 80;
// Orange (red 255, green 165, blue 0) and red, as the kit's colours (blue, green, red).
constexpr TColor fesOrange = 0x00A5FF, fesRouge = 0x0000FF;

QString fesTexte(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

// Only the model and the default dialogs are set here; the control pointers stay null until
// FormCreate. OuvrirCorrection is left empty, which makes Corriger open the real window.
TFicheZOKExportEleveSconet::TFicheZOKExportEleveSconet(TContexteApplication& contexte, TNetBase* base,
                                                       std::uint32_t etablissement,
                                                       TContexteExportElevesSconet& export_, QWidget* owner)
    : TBVSkinFormArrondie(owner), Etat(base, etablissement, export_) {
  // The incoming value is overwritten: the dialog starts from the export's folder as it stands at
  // the click, not at construction.
  ChoisirDossier = [this](std::string& dossier) {
    dossier = Etat.Contexte().DossierExport;
    return ChoisirRepertoire(dossier, TexteRessource(RS_ExporterDans), TexteRessource(RS_Valider), this);
  };
  Informer = [this](const std::string& texte, bool erreur) {
    (void)AfficherMessage(false, texte, TexteRessource(RS_Titre), erreur ? 2 : 0, 0, this);
  };
}

TFicheZOKExportEleveSconet* TFicheZOKExportEleveSconet::Creer(TContexteApplication& contexte, TNetBase* base,
                                                              std::uint32_t etablissement,
                                                              TContexteExportElevesSconet& export_, bool preparer,
                                                              const std::string& dossier) {
  // Registered before CreerFenetreArrondie so that the step which builds the controls is known
  // when the window is made; the cast leaves windows of another class alone.
  EnregistrerConstructeurFenetreArrondie("TFicheZOKExportEleveSconet", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheZOKExportEleveSconet*>(fenetre)) f->FormCreate();
  });
  // An empty folder keeps the one already in the export. As export_ is a reference, the caller's
  // object is changed.
  if (!dossier.empty()) export_.DossierExport = dossier;
  auto* f = CreerFenetreArrondie<TFicheZOKExportEleveSconet>(contexte, base, etablissement, export_);
  if (preparer) f->Preparer();
  return f;
}

void TFicheZOKExportEleveSconet::FormCreate() {
  setObjectName("FicheZOKExportEleveSconet");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fesTexte(TexteRessource(RS_Titre)));
  SetClientWidth(fesLargeur);
  LabelResultat = new TBVLabel(this);
  LabelResultat->setObjectName("LabelResultat");
  LabelResultat->setWordWrap(true);
  LabelResultat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelOrange = new TBVLabel(this);
  LabelOrange->setObjectName("LabelOrange");
  LabelOrange->setWordWrap(true);
  LabelOrange->SetCouleurPolice(fesOrange);
  ScrollBoxResultats = new QScrollArea(this);
  ScrollBoxResultats->setObjectName("ScrollBoxResultats");
  ScrollBoxResultats->setFrameShape(QFrame::NoFrame);
  ScrollBoxResultats->setWidgetResizable(true);
  ContenuResultats = new QWidget;
  ScrollBoxResultats->setWidget(ContenuResultats);
  const auto bouton = [this](const char* objet) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(objet);
    b->UseSkinSize = false;
    return b;
  };
  BtnExporter = bouton("BtnExporter");
  BtnExporter->OnClick = [this](QWidget*) { Exporter(); };
  BtnVoirExportables = bouton("BtnVoirExportables");
  BtnVoirExportables->OnClick = [this](QWidget*) {
    // The manager may be null, so it is tested before its list is read. No panel is involved here,
    // hence category 0 and an empty button text.
    if (const auto* g = Etat.GetGestionnaire(); g != nullptr && Etat.ExportPossible())
      Corriger(0, g->GetElevesExportables(), {});
  };
  BtnFermer = bouton("BtnFermer");
  BtnFermer->SetCaption(fesTexte(TexteRessource(RS_Fermer)));
  BtnFermer->OnClick = [this](QWidget*) { close(); };
  // Must come last: it fills and places the label, box and button pointers set above without
  // testing them.
  Rafraichir();
}

// The window is hidden during the preparation and shown again only once Rafraichir has replaced
// the former panels.
void TFicheZOKExportEleveSconet::Preparer() {
  hide();
  Etat.Preparer();
  Rafraichir();
  show();
}

void TFicheZOKExportEleveSconet::Rafraichir() {
  // Later: a panel's button may be the one whose click prepares again.
  for (TBVLabel* l : LibellesPanneaux) {
    // The label's parent is the panel, which takes its label and button with it. Hiding acts at
    // once, while the deletion waits for the event loop.
    l->parentWidget()->hide();
    l->parentWidget()->deleteLater();
  }
  // Both lists hold plain pointers to children of the discarded panels, so they are emptied
  // together before the new ones are added.
  LibellesPanneaux.clear();
  BoutonsPanneaux.clear();
  // A Qt widget keeps its first layout and refuses a second, so the old one goes first; deleting
  // it does not delete the panels. On the first call there is none, and deleting null does
  // nothing.
  delete ContenuResultats->layout();
  auto* pile = new QVBoxLayout(ContenuResultats);
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(0);
  for (const TPanneauArticlesNonExportes& p : Etat.Panneaux()) {
    auto* panneau = new QWidget(ContenuResultats);
    panneau->setFixedHeight(TModeleExportElevesSconet::HauteurPanneau);
    auto* libelle = new TBVLabel(panneau);
    libelle->SetCaption(fesTexte(p.Texte));
    libelle->SetCouleurPolice(p.Orange ? fesOrange : fesRouge);
    // With the constants, the label is 560 - 16 - 20 - 80 = 444 wide and ends at 449; the button
    // starts at 454 and ends at 534, within the 544 of the box.
    libelle->setGeometry(5, 0, fesLargeur - 2 * fesMarge - 20 - fesLargeurBoutonPanneau,
                         TModeleExportElevesSconet::HauteurPanneau);
    auto* b = new TBVbsSkinButton(panneau);
    b->UseSkinSize = false;
    b->SetCaption(fesTexte(p.Bouton));
    b->setGeometry(fesLargeur - 2 * fesMarge - 10 - fesLargeurBoutonPanneau, 3, fesLargeurBoutonPanneau,
                   TModeleExportElevesSconet::HauteurPanneau - 6);
    // The numbers and the text are copied into the closure, because the model's panels may be
    // replaced by a new preparation while the button still exists.
    b->OnClick = [this, categorie = p.Categorie, numeros = p.Numeros, texte = p.Bouton](QWidget*) {
      Corriger(static_cast<std::uint8_t>(categorie), numeros, texte);
    };
    pile->addWidget(panneau);
    LibellesPanneaux.push_back(libelle);
    BoutonsPanneaux.push_back(b);
  }
  // The stretch takes the spare height, so a few panels stay together at the top.
  pile->addStretch();
  LabelResultat->SetCaption(fesTexte(Etat.TexteResultat()));
  LabelOrange->SetCaption(fesTexte(TModeleExportElevesSconet::TexteOrange()));
  BtnExporter->SetCaption(fesTexte(Etat.TexteBoutonExporter()));
  BtnExporter->setEnabled(Etat.ExportPossible());
  BtnVoirExportables->SetCaption(fesTexte(Etat.TexteBoutonVoirExportables()));
  BtnVoirExportables->setEnabled(Etat.ExportPossible());
  Placer();
}

// Works from both ends: the result text from the top, the buttons from the bottom, and the
// scrolling box gets what is left above the orange text. The content margins are added to each
// position, since the client area starts inside them.
void TFicheZOKExportEleveSconet::Placer() {
  const int ligne = QFontMetrics(LabelResultat->font()).height();
  const int hauteur = Etat.HauteurClient(ligne);
  SetClientHeight(hauteur);
  const QMargins m = contentsMargins();
  const int x = m.left() + fesMarge, largeur = fesLargeur - 2 * fesMarge;
  const int hResultat = TModeleExportElevesSconet::HauteurLibelle(Etat.TexteResultat(), ligne);
  const int hOrange = TModeleExportElevesSconet::HauteurLibelle(TModeleExportElevesSconet::TexteOrange(), ligne);
  int y = m.top() + fesMarge;
  LabelResultat->setGeometry(x, y, largeur, hResultat);
  y += hResultat;
  const int basBoutons = m.top() + hauteur - fesMarge - fesHauteurBouton;
  // Clamped at 0 so that long texts cannot give the box a negative height.
  const int hauteurBoite = std::max(0, basBoutons - fesMarge - hOrange - y);
  ScrollBoxResultats->setGeometry(x, y, largeur, hauteurBoite);
  LabelOrange->setGeometry(x, y + hauteurBoite, largeur, hOrange);
  LabelOrange->setVisible(!Etat.Panneaux().empty());
  ScrollBoxResultats->setVisible(!Etat.Panneaux().empty());
  // From the left margin, Fermer covers 467 to 552 and Exporter 289 to 459, which leaves a gap of
  // 8.
  BtnFermer->setGeometry(m.left() + fesLargeur - fesMarge - 85, basBoutons, 85, fesHauteurBouton);
  BtnExporter->setGeometry(m.left() + fesLargeur - 2 * fesMarge - 85 - fesLargeurBouton, basBoutons, fesLargeurBouton,
                           fesHauteurBouton);
  BtnVoirExportables->setGeometry(m.left() + fesMarge, basBoutons, fesLargeurBouton, fesHauteurBouton);
}

// The references may point into a button's closure or the model's lists, so neither is to be read
// once Preparer has run.
void TFicheZOKExportEleveSconet::Corriger(std::uint8_t categorie, const std::vector<std::uint32_t>& numeros,
                                          const std::string& bouton) {
  int resultat = 0;
  if (OuvrirCorrection) {
    resultat = OuvrirCorrection(categorie, numeros);
  } else {
    // Owned here: the correction window is destroyed on leaving this block, before any new
    // preparation starts.
    std::unique_ptr<TFormCorrectionInfosSconet> f(TFormCorrectionInfosSconet::Creer(Etat.GetBase()));
    f->Initialiser(categorie, numeros);
    resultat = f->Executer();
  }
  // A "Corriger" prepares again once the window closes; a "Voir" does not.
  if (TModeleExportElevesSconet::SuiteCorrection(resultat, bouton) == TSuiteCorrection::Preparer) Preparer();
}

void TFicheZOKExportEleveSconet::Exporter() {
  // Tested again although the button is disabled in that case, since this method is public and can
  // be called directly.
  if (!Etat.ExportPossible()) return;
  std::string dossier;
  if (!ChoisirDossier || !ChoisirDossier(dossier)) return;
  std::string message;
  if (Etat.Exporter(dossier, message)) {
    LabelResultat->SetCaption(fesTexte(message));
    if (Informer) Informer(message, false);
    close();
  } else if (!message.empty() && Informer) {
    Informer(message, true);
  }
}

}  // namespace brevanor
