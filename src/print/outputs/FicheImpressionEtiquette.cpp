/*
 * Lays out the label print dialog in code, ties its controls to a rule model, and registers the
 * window class so that it can be made by name. The constructor creates widgets only; the print
 * object and the model come at the first show, and until then an edit has no effect. From there an
 * edit goes through Saisir to the model, after which Montrer rewrites the controls from the
 * options and redraws the sheet. Every close passes through closeEvent, where the model is handed
 * the property bag. Teardown runs from the widgets down to the print object, since each layer
 * refers to the next.
 */
#include "core/objects/Traduction.h"
#include "print/outputs/FicheImpressionEtiquette.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QShowEvent>
#include <algorithm>

#include "app/windows/Impression.h"
#include "app/application/DefinitionImpression.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/ControlesCadresImpression.h"
#include "print/framework/SaisiesPage.h"
#include "print/outputs/RapportListeZOK.h"
#include "print/timetables/EtiquettesImp.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/ImpressionPrevi.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// Each entry pairs a translation key with a French text. The table is constexpr, so the text to
// display is only worked out when etqTexte runs, while the dialog is being built.
constexpr TChaineDeRessource RS_TitreFenetre{"FicImpressionEtiquette_RS_TitreFenetre", "Impression des étiquettes"};
constexpr TChaineDeRessource RS_Planche{"FicImpressionEtiquette_RS_Planche", "Planche"};
constexpr TChaineDeRessource RS_Etiquette{"FicImpressionEtiquette_RS_Etiquette", "Etiquette"};
constexpr TChaineDeRessource RS_Orientation{"FicImpressionEtiquette_RS_Orientation", "Orientation"};
constexpr TChaineDeRessource RS_Ordre{"FicImpressionEtiquette_RS_Ordre", "Ordre"};
constexpr TChaineDeRessource RS_Gouttieres{"FicImpressionEtiquette_RS_Gouttieres", "Gouttières (mm)"};
constexpr TChaineDeRessource RS_TailleEtiquette{"FicImpressionEtiquette_RS_TailleEtiquette", "Taille (mm)"};
constexpr TChaineDeRessource RS_Marges{"FicImpressionEtiquette_RS_Marges", "Marges (mm)"};
constexpr TChaineDeRessource RS_Imprimante{"FicImpressionEtiquette_RS_Imprimante", "Imprimante :"};
constexpr TChaineDeRessource RS_Police{"FicImpressionEtiquette_RS_Police", "Police"};
// A gutter is named by the way it runs: the gap between two rows is a horizontal band, the gap
// between two columns a vertical one. The preview names the same gaps by the way they are
// measured, so there the two words are swapped.
constexpr TChaineDeRessource RS_InterLignes{"FicImpressionEtiquette_RS_InterLignes", "Horizontale :"};
constexpr TChaineDeRessource RS_InterColonnes{"FicImpressionEtiquette_RS_InterColonnes", "Verticale :"};
constexpr TChaineDeRessource RS_ParLigne{"FicImpressionEtiquette_RS_EtiquetesParLigne", "Nombre par lignes :"};
constexpr TChaineDeRessource RS_ParColonne{"FicImpressionEtiquette_RS_EtiquetteParColonne", "Nombre par colonnes :"};
constexpr TChaineDeRessource RS_OrdreHB{"FicImpressionEtiquette_RS_OrdreDeHautEnBas", "De haut en bas"};
constexpr TChaineDeRessource RS_OrdreGD{"FicImpressionEtiquette_RS_OrdreDeGaucheADroite", "De gauche à droite"};
constexpr TChaineDeRessource RS_Largeur{"FicImpressionEtiquette_RS_Largeur", "Largeur :"};
constexpr TChaineDeRessource RS_Hauteur{"FicImpressionEtiquette_RS_Hauteur", "Hauteur :"};
constexpr TChaineDeRessource RS_Haut{"FicImpressionEtiquette_RS_Haut", "Haut :"};
constexpr TChaineDeRessource RS_Bas{"FicImpressionEtiquette_RS_Bas", "Bas :"};
constexpr TChaineDeRessource RS_Gauche{"FicImpressionEtiquette_RS_Gauche", "Gauche :"};
constexpr TChaineDeRessource RS_Droite{"FicImpressionEtiquette_RS_Droite", "Droite :"};
constexpr TChaineDeRessource RS_Nom{"FicImpressionEtiquette_RS_Nom", "Nom :"};
constexpr TChaineDeRessource RS_TailleSouhaitee{"FicImpressionEtiquette_RS_TailleSouhaitee", "Taille souhaitée :"};
constexpr TChaineDeRessource RS_EnGras{"FicImpressionEtiquette_RS_EnGras", "En gras"};

// fromStdString reads its input as UTF-8, which the accented texts above depend on.
QString etqTexte(const TChaineDeRessource& rs) { return QString::fromStdString(TexteRessource(rs)); }
QString etqCadre(const QString& t) { return " " + t + " "; }

// The box belongs to its Qt parent, so callers keep a borrowed pointer and must not delete it. The
// caption gets a space at each end: "Police" becomes " Police ".
TBVSkinGroupBox* etqGroupe(QWidget* parent, const QString& titre, int x, int y, int l, int h) {
  auto* g = new TBVSkinGroupBox(parent);
  g->SetCaption(etqCadre(titre));
  g->setGeometry(x, y, l, h);
  return g;
}

// The range also limits what Montrer can display: QSpinBox brings a value set from code to the
// nearest bound, so a stored margin above the maximum is shown as that maximum.
TBVbsSkinSpinEdit* etqNombre(QWidget* parent, int x, int y, int minimum, int maximum) {
  auto* e = new TBVbsSkinSpinEdit(parent);
  e->setGeometry(x, y, 46, 20);
  e->setRange(minimum, maximum);
  return e;
}

// The layout: the recipients and the printer above, the pages on the left, the sheet's drawing
// on the right, the buttons under it.
constexpr int etqHauteurConteneur = 160, etqHautPages = etqHauteurConteneur + 10, etqHauteurPages = 290;

}  // namespace

// The environment is copied, but the objects its pointers lead to are not owned and have to
// outlive the dialog. Modele() and Impression() dereference null pointers until Afficher has run.
TFicheImpressionEtiquette::TFicheImpressionEtiquette(const TEnvironnementFicheEtiquette& environnement, QWidget* parent)
    : TBVSkinFormImpression(parent), environnement_(environnement) {
  Construire();
}

TFicheImpressionEtiquette::~TFicheImpressionEtiquette() {
  // The frames and controls hold the print object's options: they go first.
  delete PanelContainer;
  // FrameCible sits inside PanelContainer and was deleted with it, so both pointers are cleared
  // together.
  PanelContainer = nullptr;
  FrameCible = nullptr;
  // The model was built on a reference to the print object, so it goes first. The print object in
  // turn holds a pointer to adresses_, which is released after this body, when the members are
  // destroyed.
  modele_.reset();
  impression_.reset();
}

// The one route from a control to the model. Montrer sets controls, which can fire the same
// signals as the user does; montre_ stops such a signal from coming back here as an edit and
// starting another Montrer.
void TFicheImpressionEtiquette::Saisir(const std::function<void()>& action) {
  if (montre_ || !modele_) return;
  action();
  // All the controls are refreshed, not just the edited one, because the model may have adjusted
  // the value or others that depend on it. A control thus shows what was kept, not what was typed.
  Montrer();
}

// Positions are fixed pixels with no Qt layout, so a change of height here has to be carried into
// AppliquerMode, which moves the same blocks by hand.
void TFicheImpressionEtiquette::Construire() {
  setWindowTitle(etqTexte(RS_TitreFenetre));
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  auto* client = new QWidget(this);
  client->setGeometry(contentsRect());
  // AppliquerMode finds this widget again by its object name; with another name the client area
  // would keep its old size when the window shrinks.
  client->setObjectName("Client");

  // ---- Recipients and printer (print mode only)
  PanelContainer = new QWidget(client);
  PanelContainer->setGeometry(0, 0, LargeurClient, etqHauteurConteneur);
  PanelDestinataires = new QWidget(PanelContainer);
  PanelDestinataires->setGeometry(4, 4, LargeurClient - 8, 70);
  GroupBoxImprimante = etqGroupe(PanelContainer, etqTexte(RS_Imprimante), 4, 78, LargeurClient - 8, 80);
  // Being a descendant of PanelContainer matters here: the destructor relies on it to remove this
  // frame before the print object whose targets it uses.
  FrameCible = new TFrameImpGrilleCible(GroupBoxImprimante);
  FrameCible->setGeometry(8, 16, LargeurClient - 24, 62);

  // ---- The pages
  PageControl = new TBVbsSkinPageControl(client);
  PageControl->setGeometry(4, etqHautPages, 330, etqHauteurPages);
  auto* planche = new TBVbsSkinTabSheet(PageControl, etqTexte(RS_Planche));
  auto* etiquette = new TBVbsSkinTabSheet(PageControl, etqTexte(RS_Etiquette));

  GroupBoxOrientation = etqGroupe(planche, etqTexte(RS_Orientation), 4, 4, 125, 62);
  RadioButtonPaysage = CaseCadreImpression<TBVSkinRadioButton>(
      GroupBoxOrientation, TraduitCadreImpression("FicImpressionEmploiPaysage"), 8, 18, 110);
  RadioButtonPortrait = CaseCadreImpression<TBVSkinRadioButton>(
      GroupBoxOrientation, TraduitCadreImpression("FicImpressionEmploiPortrait"), 8, 38, 110);
  // The handlers of the radio buttons pass a fixed value rather than the button's state. Which
  // button ends up checked is decided by Montrer, from the options the model has kept.
  RadioButtonPaysage->OnClick = [this](QWidget*) { Saisir([this] { modele_->ChoisirOrientation(true); }); };
  RadioButtonPortrait->OnClick = [this](QWidget*) { Saisir([this] { modele_->ChoisirOrientation(false); }); };

  GroupBoxOrdre = etqGroupe(planche, etqTexte(RS_Ordre), 135, 4, 185, 62);
  RadioButtonOrdreHB = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxOrdre, etqTexte(RS_OrdreHB), 8, 18, 145);
  RadioButtonOrdreGD = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxOrdre, etqTexte(RS_OrdreGD), 8, 38, 145);
  RadioButtonOrdreHB->OnClick = [this](QWidget*) { Saisir([this] { modele_->ChoisirOrdre(OrdreDeHautEnBas); }); };
  RadioButtonOrdreGD->OnClick = [this](QWidget*) { Saisir([this] { modele_->ChoisirOrdre(OrdreGaucheADroite); }); };
  // Fits the picture into 20 by 20 pixels without distorting it: a 40 by 20 image comes out as 20
  // by 10.
  const auto image = [](QWidget* parent, const char* nom, int y) {
    auto* l = new QLabel(parent);
    l->setGeometry(157, y, 20, 20);
    l->setPixmap(QPixmap::fromImage(ImageParNom(nom).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return l;
  };
  ImageOrdreHB = image(GroupBoxOrdre, "BasHaut", 16);
  ImageOrdreGD = image(GroupBoxOrdre, "GaucheDroite", 38);

  GroupBoxDisposition = etqGroupe(planche, TraduitCadreImpression("WinImpressionDisposition"), 4, 70, 316, 86);
  (void)TexteCadreImpression(GroupBoxDisposition, etqTexte(RS_ParLigne), 8, 18, 128);
  (void)TexteCadreImpression(GroupBoxDisposition, etqTexte(RS_ParColonne), 8, 42, 128);
  EditEtiquettesParLigne = etqNombre(GroupBoxDisposition, 138, 16, NombreEtiquettesMin, NombreEtiquettesMax);
  EditEtiquettesParColonne = etqNombre(GroupBoxDisposition, 138, 40, NombreEtiquettesMin, NombreEtiquettesMax);
  // Created empty; Montrer fills it from the model each time the counts may have changed.
  LabelTotalEtiquettes = TexteCadreImpression(GroupBoxDisposition, {}, 8, 64, 300);
  // editingFinished comes on Enter or when the field loses focus, not at each keystroke. Typing 12
  // therefore sends 12 once, without first applying 1 and rearranging the sheet for it. The flag
  // is true for the count along a row, false for the count down a column.
  QObject::connect(EditEtiquettesParLigne, &QSpinBox::editingFinished, this, [this] {
    Saisir([this] { modele_->SaisirNombre(true, EditEtiquettesParLigne->value()); });
  });
  QObject::connect(EditEtiquettesParColonne, &QSpinBox::editingFinished, this, [this] {
    Saisir([this] { modele_->SaisirNombre(false, EditEtiquettesParColonne->value()); });
  });

  // The limit is held in centimetres and the fields work in whole millimetres. The cast drops any
  // fraction, so a limit of 4.25 cm would give 42.
  const int ecartMax = static_cast<int>(EcartPlancheMaxCm * 10);
  GroupBoxGouttieres = etqGroupe(planche, etqTexte(RS_Gouttieres), 4, 160, 155, 66);
  (void)TexteCadreImpression(GroupBoxGouttieres, etqTexte(RS_InterLignes), 8, 18, 84);
  (void)TexteCadreImpression(GroupBoxGouttieres, etqTexte(RS_InterColonnes), 8, 42, 84);
  EditInterLignes = etqNombre(GroupBoxGouttieres, 96, 16, 0, ecartMax);
  EditInterColonnes = etqNombre(GroupBoxGouttieres, 96, 40, 0, ecartMax);
  // The flag is false for the gap between rows and true for the gap between columns. Montrer reads
  // GouttiereMm with the same convention, and the two must stay in step.
  QObject::connect(EditInterLignes, &QSpinBox::editingFinished, this, [this] {
    Saisir([this] { modele_->SaisirGouttiere(false, EditInterLignes->value()); });
  });
  QObject::connect(EditInterColonnes, &QSpinBox::editingFinished, this, [this] {
    Saisir([this] { modele_->SaisirGouttiere(true, EditInterColonnes->value()); });
  });

  GroupBoxMarges = etqGroupe(planche, etqTexte(RS_Marges), 165, 160, 155, 100);
  // This order (left, top, right, bottom) is the side index shared by EditsMarges, SaisirMarge and
  // MargeMm. Reordering the labels alone would send a margin to the wrong side.
  const TChaineDeRessource* libelles[] = {&RS_Gauche, &RS_Haut, &RS_Droite, &RS_Bas};
  const int lignes[] = {2, 0, 3, 1};  // top, bottom, left, right from the top
  // The side index and the place on screen differ, and lignes maps one to the other. Side 0 (left)
  // has row 2, so y = 16 + 20 * 2 = 56, while side 1 (top) has row 0 and y = 16.
  for (int cote = 0; cote < 4; ++cote) {
    const int y = 16 + 20 * lignes[cote];
    (void)TexteCadreImpression(GroupBoxMarges, etqTexte(*libelles[cote]), 8, y + 2, 80);
    EditsMarges[static_cast<std::size_t>(cote)] = etqNombre(GroupBoxMarges, 96, y, 0, ecartMax);
    // cote is captured by value because the handler runs long after the loop variable is gone.
    QObject::connect(EditsMarges[static_cast<std::size_t>(cote)], &QSpinBox::editingFinished, this, [this, cote] {
      Saisir([this, cote] { modele_->SaisirMarge(cote, EditsMarges[static_cast<std::size_t>(cote)]->value()); });
    });
  }

  GroupBoxlTailleEtiquette = etqGroupe(etiquette, etqTexte(RS_TailleEtiquette), 4, 4, 316, 66);
  (void)TexteCadreImpression(GroupBoxlTailleEtiquette, etqTexte(RS_Largeur), 8, 18, 80);
  (void)TexteCadreImpression(GroupBoxlTailleEtiquette, etqTexte(RS_Hauteur), 8, 42, 80);
  // Sizes are typed as text, since they may have decimals. A comma is accepted as the decimal
  // separator: " 70,5 " is trimmed, becomes "70.5" and reaches the model as 70.5. The flag chooses
  // the width or the height.
  const auto taille = [this](int y, bool largeur) {
    auto* e = new TBVbsSkinEdit(GroupBoxlTailleEtiquette);
    e->setGeometry(96, y, 56, 20);
    e->setMaxLength(6);
    QObject::connect(e, &QLineEdit::editingFinished, this, [this, e, largeur] {
      Saisir([this, e, largeur] {
        std::string t = e->text().trimmed().toStdString();
        std::replace(t.begin(), t.end(), ',', '.');
        double v = 0;
        // A text that cannot be read as a number is sent on as 0, so the model decides what to do
        // with it; Montrer then replaces the typed text with the model's own.
        if (!ReelSaisiPage(t, v)) v = 0;
        modele_->SaisirTaille(largeur, v);
      });
    });
    return e;
  };
  EditTailleEtiquetteX = taille(16, true);
  EditTailleEtiquetteY = taille(40, false);

  GroupBoxPoliceEtiquette = etqGroupe(etiquette, etqTexte(RS_Police), 4, 74, 316, 90);
  (void)TexteCadreImpression(GroupBoxPoliceEtiquette, etqTexte(RS_Nom), 8, 18, 100);
  (void)TexteCadreImpression(GroupBoxPoliceEtiquette, etqTexte(RS_TailleSouhaitee), 8, 42, 100);
  ComboBoxNomPolice = new TBVbsSkinComboBox(GroupBoxPoliceEtiquette);
  ComboBoxNomPolice->setGeometry(110, 16, 196, 20);
  QStringList polices = QFontDatabase::families();
  polices.sort();
  // The list is filled before its signal is connected, so adding the families does not look like a
  // choice of font.
  ComboBoxNomPolice->addItems(polices);
  ComboBoxTaillePolice = new TBVbsSkinComboBox(GroupBoxPoliceEtiquette);
  ComboBoxTaillePolice->setGeometry(110, 40, 60, 20);
  // Sizes 1 to 20 in order, so the size is the index plus 1; the handler below and Montrer both
  // count on this. Single digits are padded to two characters: 7 is listed as " 7".
  for (int t = 1; t <= 20; ++t) ComboBoxTaillePolice->addItem(QString::number(t).rightJustified(2, ' '));
  CheckBoxPoliceGras = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxPoliceEtiquette, etqTexte(RS_EnGras), 8, 66, 150);
  QObject::connect(ComboBoxNomPolice, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    Saisir([this, t] { modele_->ChoisirPolice(t.toStdString()); });
  });
  QObject::connect(ComboBoxTaillePolice, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Qt reports index -1 when nothing is selected; without the test that would be sent to the
    // model as size 0.
    if (i >= 0) Saisir([this, i] { modele_->ChoisirTaillePolice(i + 1); });
  });
  CheckBoxPoliceGras->OnClick = [this](QWidget*) { Saisir([this] { modele_->CocherGras(CheckBoxPoliceGras->Checked()); }); };

  // ---- The sheet's drawing and the buttons
  PanelApercuPlanche = new TBVSkinPanelArrondi(client);
  // The drawing starts 17 pixels below the top of the pages and is 17 shorter, so both blocks end
  // level: 170 + 290 = 460 and 187 + 273 = 460.
  PanelApercuPlanche->setGeometry(340, etqHautPages + 17, 211, etqHauteurPages - 17);
  VisualisationPlanche = new TBVSkinImpressionPrevi(PanelApercuPlanche);
  VisualisationPlanche->setGeometry(6, 6, 199, etqHauteurPages - 29);
  VisualisationPlanche->SetTypeDessin(TTypeDessin::PlancheEtiquettes);

  PanelBoutonLancementImpression = new QWidget(client);
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. With the panel at 187 and
  // 273 high, bottom() is 459 and the buttons start at 459 + 1 + 5 = 465.
  PanelBoutonLancementImpression->setGeometry(4, PanelApercuPlanche->geometry().bottom() + 1 + 5, LargeurClient - 8, 32);
  ButtonAnnuler = new TBVbsSkinButton(PanelBoutonLancementImpression);
  ButtonAnnuler->setGeometry(0, 4, 100, 25);
  ButtonAnnuler->SetCaption(TraduitCadreImpression("WinConstAnnuler"));
  ButtonAnnuler->OnClick = [this](QWidget*) { ButtonAnnulerClick(); };
  ButtonApercu = new TBVbsSkinButton(PanelBoutonLancementImpression);
  // Placed from the right edge of a panel 547 wide: this button covers 337 to 437 and the next one
  // starts at 443, which leaves 6 pixels between them.
  ButtonApercu->setGeometry(LargeurClient - 8 - 210, 4, 100, 25);
  ButtonApercu->SetCaption(TraduitCadreImpression("FicImpressionEmploiApercuAvantImpression"));
  ButtonApercu->OnClick = [this](QWidget*) { ButtonValiderClick(true); };
  ButtonValider = new TBVbsSkinButton(PanelBoutonLancementImpression);
  ButtonValider->setGeometry(LargeurClient - 8 - 104, 4, 100, 25);
  ButtonValider->SetCaption(TraduitCadreImpression("WinConstValider"));
  ButtonValider->OnClick = [this](QWidget*) { ButtonValiderClick(false); };
}

// Afficher comes first, so the mode, the size and the values are settled before the base class
// handles the event. A window can be shown several times; affiche_ keeps the setup to the first.
void TFicheImpressionEtiquette::showEvent(QShowEvent* e) {
  Afficher();
  TBVSkinFormImpression::showEvent(e);
}

// Reached from the buttons as well as from the window's own close box, so this is the single place
// where the options go back to the bag. The model is null if the dialog was never shown.
void TFicheImpressionEtiquette::closeEvent(QCloseEvent* e) {
  if (modele_) modele_->Fermer(Proprietes);
  TBVSkinFormImpression::closeEvent(e);
}

// Sets up everything the constructor left out, in dependency order: addresses, print object,
// model, callbacks, saved options, then the controls. Contexte and Services are dereferenced
// without a test, so both must be given.
void TFicheImpressionEtiquette::Afficher() {
  if (affiche_) return;
  // Set before the work, so that a call arriving while this one is still running returns at once.
  affiche_ = true;
  // Data given by the caller wins. Otherwise the print definition attached to this window is
  // asked, and the cast gives null when what it carries is not mail-merge data.
  IInfosPublipostage* publipostage = environnement_.Publipostage;
  if (publipostage == nullptr)
    if (TDefFormImpression* d = DefinitionDeFiche(*this))
      publipostage = dynamic_cast<IInfosPublipostage*>(d->InfosPublipostage);
  adresses_ = std::make_unique<TAdressesEtiquettesBase>(environnement_.Base);
  impression_ = std::make_unique<TImpressionEtiquettes>(*environnement_.Contexte, environnement_.Textes,
                                                        *environnement_.Services, adresses_.get());
  modele_ = std::make_unique<TModeleImpressionEtiquette>(*impression_, publipostage);
  TModeleImpressionEtiquette& m = *modele_;
  m.AfficherMessage = environnement_.Contexte->AfficherMessage;
  // Any answer other than Yes, including closing the box, counts as a refusal.
  m.Confirmer = environnement_.Confirmer ? environnement_.Confirmer : [](const std::string& t, const std::string& titre) {
    return AfficherMessage(true, t, titre, 1, MDBYes | MDBNo) == mrYes;
  };
  m.EstAffichageCourant = environnement_.EstAffichageCourant;
  m.PaysParDefaut = environnement_.PaysParDefaut;
  m.OuvrirPatience = [this](const std::string& texte) { return environnement_.Services->OuvrirPatience(texte, 0); };
  m.FermerPatience = [this] { environnement_.Services->FermerPatience(); };
  m.SurApercu = [this] { MontrerApercu(); };
  // AvecDestinataires is read before Ouvrir, so it has to be settled by the model's constructor.
  if (m.AvecDestinataires && environnement_.ChoixDestinataires) {
    // The choice frame writes straight into the model. Nothing is redrawn, as the selection has no
    // control of its own to refresh in Montrer.
    FrameDestinataires = environnement_.ChoixDestinataires(PanelDestinataires, *publipostage,
                                                           [this](std::int32_t selection, std::uint8_t option) {
                                                             modele_->SelectionDestinataires = selection;
                                                             modele_->OptionDestinataires = option;
                                                           });
    if (FrameDestinataires != nullptr) {
      FrameDestinataires->setGeometry(PanelDestinataires->rect());
      FrameDestinataires->show();
    }
  }
  // The callbacks are in place before this call, so a message or a question raised while the
  // options are loaded has somewhere to go.
  m.Ouvrir(Proprietes);

  // The printer only: the output kinds are not offered.
  FrameCible->Modele.AvecUnDocumentParRessource = 0;
  FrameCible->SetCible(1);
  // Another printer or paper: the page the labels are checked against and drawn on.
  FrameCible->Initialiser(impression_->GetCibles(), [this] {
    // The orientation is put back on the new target before drawing, because the preview takes its
    // page from the print object.
    impression_->AppliquerOrientation();
    MontrerApercu();
  }, {});
  FrameCible->AfficherCible();
  // Hidden after AfficherCible, so that whatever that call shows, these controls end up out of
  // sight. The printer panel then moves to the corner they leave free.
  FrameCible->TypeSortie->hide();
  for (QWidget* b : FrameCible->BoutonsCibles)
    if (b != nullptr) b->hide();
  FrameCible->PanneauImprimante->move(0, 0);
  AppliquerMode();
  Montrer();
  PageControl->SetTabIndex(0);
}

// With recipients the window keeps its full height and only two captions change. Without them, the
// dialog only edits a configuration: the top block and the preview button go and the rest moves
// up.
void TFicheImpressionEtiquette::AppliquerMode() {
  if (modele_->AvecDestinataires) {
    ButtonValider->SetCaption(TraduitCadreImpression("WinConstImprimer"));
    ButtonAnnuler->SetCaption(TraduitCadreImpression("WinConstFermer"));
    return;
  }
  PanelContainer->hide();
  ButtonApercu->hide();
  // 503 - 160 - 10 = 333. The pages then start at 0 and the drawing at 17, ending at 290; the
  // buttons run from 295 to 327, inside the new height.
  SetClientHeight(HauteurClient - etqHauteurConteneur - 10);
  if (QWidget* client = findChild<QWidget*>("Client")) client->setGeometry(contentsRect());
  PageControl->move(PageControl->x(), 0);
  PanelApercuPlanche->move(PanelApercuPlanche->x(), 17);
  PanelBoutonLancementImpression->move(PanelBoutonLancementImpression->x(),
                                       PanelApercuPlanche->geometry().bottom() + 1 + 5);
}

// Copies the options into the controls, then redraws the sheet. It can be called at any time, and
// does nothing before the model exists.
void TFicheImpressionEtiquette::Montrer() {
  if (!modele_) return;
  // Must be set back to false on every way out of this method; a return added in between would
  // leave all the edit handlers mute.
  montre_ = true;
  const TImpressionEtiquettes& i = *impression_;
  const TRenduPlanche& p = i.Planche();
  EditEtiquettesParLigne->setValue(p.NombreEtiquettesX);
  EditEtiquettesParColonne->setValue(p.NombreEtiquettesY);
  LabelTotalEtiquettes->setText(QString::fromStdString(modele_->TexteTotal()));
  EditInterLignes->setValue(modele_->GouttiereMm(false));
  EditInterColonnes->setValue(modele_->GouttiereMm(true));
  for (int cote = 0; cote < 4; ++cote) EditsMarges[static_cast<std::size_t>(cote)]->setValue(modele_->MargeMm(cote));
  const bool paysage = i.GetRapport().Options().Orientation == 1;
  CocherRadiosCadreImpression({RadioButtonPaysage, RadioButtonPortrait}, paysage ? RadioButtonPaysage : RadioButtonPortrait);
  CocherRadiosCadreImpression({RadioButtonOrdreHB, RadioButtonOrdreGD},
                              i.Options().OrdreParcours == OrdreDeHautEnBas ? RadioButtonOrdreHB : RadioButtonOrdreGD);
  EditTailleEtiquetteX->setText(QString::fromStdString(modele_->TexteTaille(true)));
  EditTailleEtiquetteY->setText(QString::fromStdString(modele_->TexteTaille(false)));
  CheckBoxPoliceGras->SetCoche(i.Rendu().AvecStyleBold);
  // A face the system lists under another name (Arial) is shown as it is named.
  const QString nom = QString::fromStdString(i.Options().Police.Nom);
  // An exact, case-sensitive search, so a name that differs only in case gets an entry of its own.
  // With an empty name nothing is inserted, the search below gives -1 and no font is selected.
  if (ComboBoxNomPolice->findText(nom) < 0 && !nom.isEmpty()) ComboBoxNomPolice->insertItem(0, nom);
  ComboBoxNomPolice->setCurrentIndex(ComboBoxNomPolice->findText(nom));
  // Only the display is limited: a stored size of 36 shows as 20 (index 19) and 0 shows as 1
  // (index 0). The option itself keeps its value, since the handler is mute at this point.
  ComboBoxTaillePolice->setCurrentIndex(std::clamp(i.Options().Police.TailleSouhaitee, 1, 20) - 1);
  montre_ = false;
  MontrerApercu();
}

void TFicheImpressionEtiquette::MontrerApercu() {
  if (!modele_ || VisualisationPlanche == nullptr) return;
  const TApercuEtiquettes a = modele_->ValeursApercu();
  TBVSkinImpressionPrevi& v = *VisualisationPlanche;
  v.SetTypeDessin(TTypeDessin::PlancheEtiquettes);
  // Without a usable page size the drawing keeps the one it had, rather than taking a zero width
  // or height.
  if (a.LargeurPage > 0 && a.HauteurPage > 0) {
    v.SetLargeurPage(a.LargeurPage);
    v.SetHauteurPage(a.HauteurPage);
  }
  v.SetFormat(a.Paysage ? TFormat::Paysage : TFormat::Portrait);
  v.SetNombreX(a.NombreX);
  v.SetNombreY(a.NombreY);
  v.SetMargeGauche(a.MargeGauche);
  v.SetMargeHaut(a.MargeHaut);
  v.SetMargeDroite(a.MargeDroite);
  v.SetMargeBas(a.MargeBas);
  // Across the columns' gap, down the rows'.
  v.EcartHorizontal = a.EcartColonnes;
  v.EcartVertical = a.EcartLignes;
  v.LargeurEtiquette = a.LargeurEtiquette;
  v.HauteurEtiquette = a.HauteurEtiquette;
  // The gaps and label sizes above are assigned as plain fields, so the repaint is requested here,
  // once they are all in place.
  v.update();
}

// Taking the focus away makes the field being edited emit editingFinished, which runs Saisir and
// brings the model up to date before it validates.
void TFicheImpressionEtiquette::ButtonValiderClick(bool apercu) {
  if (!modele_) return;
  // An entry being typed is applied first.
  if (QWidget* f = focusWidget()) f->clearFocus();
  // When the model answers false the dialog stays open with its values; when it answers true,
  // closing leads to closeEvent and Fermer.
  if (modele_->Valider(apercu)) close();
}

void TFicheImpressionEtiquette::ButtonAnnulerClick() {
  // The model has to know of the cancellation before close(), because closeEvent calls Fermer in
  // this case too and leaves it to the model what to write.
  if (modele_) modele_->Annuler();
  close();
}

namespace {

// The maker is copied into the registered function, which runs anew for each dialog. Its Base,
// Textes and Communes functions are thus called when a window is made, not at registration.
void etqEnregistrer(TFabriqueFicheEtiquette fabrique) {
  EnregistrerClasseFiche("TFicheImpressionEtiquette", [fabrique]() -> QWidget* {
    // Publipostage and Confirmer stay unset here, so a dialog made by name takes its mail-merge
    // data from the print definition and uses the kit's Yes/No box.
    TEnvironnementFicheEtiquette e;
    e.Contexte = fabrique.Contexte;
    e.Base = fabrique.Base ? fabrique.Base() : nullptr;
    if (fabrique.Textes) e.Textes = fabrique.Textes();
    e.EstAffichageCourant = fabrique.EstAffichageCourant;
    e.PaysParDefaut = fabrique.PaysParDefaut;
    e.ChoixDestinataires = fabrique.ChoixDestinataires;
    auto services = std::make_unique<TServicesRapportListeZOK>(
        fabrique.Imprimante != nullptr ? *fabrique.Imprimante : ImprimanteZoK(),
        fabrique.Communes ? fabrique.Communes() : nullptr, TPreferencesImpression{});
    // Only the pointer is lent to the environment. Moving the unique_ptr below changes the owner,
    // not the address, so it stays valid for the life of the dialog.
    e.Services = services.get();
    auto* fiche = new TFicheImpressionEtiquette(e);
    services->Proprietaire = fiche;
    // The dialog owns its services. The print object that uses them is released in the
    // destructor's body, before this member is destroyed.
    fiche->ServicesPropres = std::move(services);
    return fiche;
  });
}

}  // namespace

void EnregistrerFicheImpressionEtiquette(TFabriqueFicheEtiquette fabrique) {
  if (fabrique.Contexte == nullptr) {
    RetirerClasseFiche("TFicheImpressionEtiquette");
    return;
  }
  etqEnregistrer(std::move(fabrique));
}

}  // namespace brevanor
