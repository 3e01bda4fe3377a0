/*
 * Draws the column import dialog, forwards its controls to a model and supplies the services that
 * the model asks of the program. ImporterEnColonnes drives a run: create the window, read the
 * options, obtain the source, fill the controls, then execute. Control changes go to modele_,
 * which calls back through ChangerVisualisation when it needs another preview frame. The
 * remplissage_ flag is raised while code writes to the controls, so that their change signals are
 * not taken for the user's choices.
 */
#include "exchange/windows/FicheImportationEnColonnes.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <algorithm>

#include "exchange/windows/FrameVisuImportation.h"
#include "kernel/Traduire.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/PatienceSkin.h"
#include "ui/kit/windows/PlacementEcran.h"

namespace brevanor {

namespace {

// Pixel sizes shared by Dessiner and Disposer. At the design size the inside of the window is 8 +
// 680 + 8 = 696 wide.
constexpr int ficMarge = 8, ficLargeur = 680, ficLigne = 22, ficBouton = 100, ficHauteurVisu = 280;
constexpr int ficHauteurFichier = 52, ficHauteurGroupes = 78;

QString ficCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// Measured with the widget's own font, because translated captions have no fixed width and
// neighbouring controls are placed after them.
int ficLargeurTexte(const QWidget* w, const QString& texte) { return QFontMetrics(w->font()).horizontalAdvance(texte); }

}  // namespace

// ---- What the dialog asks of the program, on the kit ---------------------------------

// The waiting window's gauge fed by the run (the file's bytes read).
struct TApplicationImportationColonnesKit::TJaugeKit final : IProgressionEchange {
  // May be empty when no waiting window could be made; each method tests it, so a run can report
  // its progress without one.
  TRef<IProgression> Fenetre;
  // The window counts on 32 bits and the run on 64. The clamp turns a negative into 0 and
  // 5,000,000,000 into 4,294,967,295, where a bare cast would wrap to 705,032,704.
  void DefinirMaximum(std::int64_t m) override {
    if (Fenetre) Fenetre->SetValeurMax(static_cast<std::uint32_t>(std::clamp<std::int64_t>(m, 0, UINT32_MAX)));
  }
  // Clamped like the maximum, so a position beyond the 32-bit range stays at the top instead of
  // wrapping back to a small value.
  void DefinirValeur(std::int64_t v) override {
    if (Fenetre) Fenetre->SetValeur(static_cast<std::uint32_t>(std::clamp<std::int64_t>(v, 0, UINT32_MAX)));
  }
  // Zero and negative steps are dropped: converted to unsigned, -1 would become 4,294,967,295 and
  // fill the gauge at once.
  void Avancer(std::int64_t p) override {
    if (Fenetre && p > 0) Fenetre->Avancer(static_cast<std::uint32_t>(std::min<std::int64_t>(p, UINT32_MAX)));
  }
};

// Defined here rather than in the header because jauge_ points to TJaugeKit, which the header only
// declares; unique_ptr needs the complete type to destroy it.
TApplicationImportationColonnesKit::TApplicationImportationColonnesKit() = default;
TApplicationImportationColonnesKit::~TApplicationImportationColonnesKit() { FermerJauge(); }

// The namespace qualifier matters: without it the name would find this very method, which would
// call itself without end.
std::int32_t TApplicationImportationColonnesKit::GenreAffichageCourant() { return brevanor::GenreAffichageCourant(); }

// Gives UTF-8 text, and an empty string when there is no clipboard or it holds no text.
std::string TApplicationImportationColonnesKit::TextePressePapiers() {
  const QClipboard* presse = QGuiApplication::clipboard();
  return presse != nullptr ? presse->text().toStdString() : std::string();
}

bool TApplicationImportationColonnesKit::ChoisirFichier(const std::string& filtre, const std::string& extension,
                                                        const std::string& titre, const std::string& dossier,
                                                        std::string& fichier) {
  return ChoisirFichierAOuvrir(fichier, filtre, extension, dossier, titre, {}, ofFileMustExist, Proprietaire);
}

// The result still belongs to jauge_: it is valid until FermerJauge or the next OuvrirJauge, and
// the caller must not delete it. It is never null, even when no window could be created.
IProgressionEchange* TApplicationImportationColonnesKit::OuvrirJauge() {
  FermerJauge();
  jauge_ = std::make_unique<TJaugeKit>();
  jauge_->Fenetre = CreerPatience(Proprietaire, nullptr, Option(BVPOPourcentageProgression), ficCle("FicImporGoImport"));
  if (jauge_->Fenetre) jauge_->Fenetre->Afficher();
  return jauge_.get();
}

// Can be called repeatedly, or with no gauge open; OuvrirJauge and the destructor rely on that.
void TApplicationImportationColonnesKit::FermerJauge() {
  if (jauge_ == nullptr) return;
  if (jauge_->Fenetre) jauge_->Fenetre->Masquer();
  jauge_.reset();
}

void TApplicationImportationColonnesKit::ActualiserAffichages() { brevanor::ActualiserAffichages(true, true, 1, 1); }

// ---- The dialog ------------------------------------------------------------------------

TFicheImportationEnColonnes::TFicheImportationEnColonnes(TNetBase* base, IApplicationImportationColonnes& application,
                                                         QWidget* owner)
    : TBVSkinFormArrondie(owner), modele_(std::make_unique<TModeleImportationEnColonnes>(base, application)) {
  // The model knows only the name of the frame it wants, while the widget must be made inside this
  // dialog. The lambda holds this, hence its removal in the destructor.
  modele_->ChangerVisualisation = [this](const std::string& classe) { return ChangerVisualisation(classe); };
}

// Dessiner is registered under the class name before the window is created, and the cast keeps it
// from acting on a window of another class. The caller owns the result.
TFicheImportationEnColonnes* TFicheImportationEnColonnes::Creer(TNetBase* base, IApplicationImportationColonnes& application) {
  EnregistrerConstructeurFenetreArrondie("TFicheImportationEnColonnes", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheImportationEnColonnes*>(fenetre)) f->Dessiner();
  });
  return CreerFenetreArrondie<TFicheImportationEnColonnes>(base, application);
}

TFicheImportationEnColonnes::~TFicheImportationEnColonnes() {
  // The place of a dialog that was shown is kept for its next opening.
  if (montree_) EnregistrerPlacement(TPlacementEcran(*this, NomClasse()), {}, {});
  // The preview lets the source, the correspondence and the kind go before the model frees them.
  modele_->Visualisation = nullptr;
  modele_->ChangerVisualisation = nullptr;
  // Deleted by hand while modele_ is still alive: left to Qt, this child widget would go with the
  // QWidget base, after the members of this class have been destroyed.
  delete Visualisation;
  Visualisation = nullptr;
}

// Lays the controls out from top to bottom, y being the top of the next row, and attaches their
// handlers. Positions are absolute and start inside the contents margins; Disposer later moves
// only what depends on the window's size.
void TFicheImportationEnColonnes::Dessiner() {
  setObjectName("FicheImportationEnColonnes");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(ficCle("FicImporFicheImport"));
  const QMargins m = contentsMargins();
  const int x = m.left() + ficMarge;
  int y = m.top() + ficMarge;
  const auto label = [](QWidget* parent, const char* nom, const QString& texte, int gauche, int haut, int largeur) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setGeometry(gauche, haut, largeur, ficLigne);
    return l;
  };
  const auto bouton = [](QWidget* parent, const char* nom, const char* cle, int gauche, int haut, int largeur) {
    auto* b = new TBVbsSkinButton(parent);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(ficCle(cle));
    b->setGeometry(gauche, haut, largeur, ficLigne);
    return b;
  };
  const auto groupe = [this](const char* nom, const char* cle, int gauche, int haut, int largeur, int hauteur) {
    auto* g = new TBVSkinGroupBox(this);
    g->setObjectName(nom);
    g->SetCaption(ficCle(cle));
    g->setGeometry(gauche, haut, largeur, hauteur);
    return g;
  };
  // The kind of data.
  LabelTypeDonnees = label(this, "LabelTypeDonnees", ficCle("FicImporChoixDesDonnees"), x, y, 150);
  CBChoixDonnees = new TBVbsSkinComboBox(this);
  CBChoixDonnees->setObjectName("CBChoixDonnees");
  CBChoixDonnees->setGeometry(x + 150, y, 260, ficLigne);
  CBChoixDonnees->setMaxVisibleItems(16);
  y += ficLigne + ficMarge;
  // The file.
  PanelLocalisationFichierImport =
      groupe("PanelLocalisationFichierImport", "FicImporDestinationdeLImport", x, y, ficLargeur, ficHauteurFichier);
  {
    const QRect z = PanelLocalisationFichierImport->contentsRect();
    LabelNomFichier = label(PanelLocalisationFichierImport, "LabelNomFichier", {}, z.left() + 4, z.top(),
                            z.width() - ficBouton - 16);
    BtnParcourir = bouton(PanelLocalisationFichierImport, "BtnParcourir", "FicImporParcourir",
                          z.left() + z.width() - ficBouton - 4, z.top(), ficBouton);
    BtnParcourir->OnClick = [this](QWidget*) { BtnParcourirClick(); };
  }
  y += ficHauteurFichier + ficMarge;
  // The separators and the options.
  const int moitie = (ficLargeur - ficMarge) / 2;
  GBTypeImport = groupe("GBTypeImport", "FicImporSelTypeImport", x, y, moitie, ficHauteurGroupes);
  {
    const QRect z = GBTypeImport->contentsRect();
    RadioExpTXT = label(GBTypeImport, "RadioExpTXT", ficCle("FicImportFormatTEXTESeparateur"), z.left() + 4, z.top(),
                        z.width() - 8);
    // Three equal columns; the integer division may leave one or two pixels unused at the right.
    const int tiers = (z.width() - 8) / 3;
    const auto radio = [&](const char* nom, const char* cle, int rang, char separateur) {
      auto* r = new TBVSkinRadioButton(GBTypeImport);
      r->setObjectName(nom);
      r->SetCaption(ficCle(cle));
      r->setGeometry(z.left() + 4 + rang * tiers, z.top() + ficLigne + 2, tiers, ficLigne);
      // Captures r and separateur by value, since the handler outlives this call. A click counts
      // only if it leaves the button checked, so the model is told just the separator chosen.
      r->OnClick = [this, r, separateur](QWidget*) {
        if (!remplissage_ && r->Checked()) ChoixSeparateurClick(separateur);
      };
      return r;
    };
    SelTab = radio("SelTab", "FicImporSelTab", 0, '\t');
    SelPointVirgule = radio("SelPointVirgule", "FicImporSelPointVirgule", 1, ';');
    SelEspace = radio("SelEspace", "FicImporSelEspace", 2, ' ');
  }
  // The two groups share the row: (680 - 8) / 2 = 336 each, the second starting 344 after the
  // first and ending at 680.
  GBOptionsImport = groupe("GBOptionsImport", "FicImporOption", x + moitie + ficMarge, y, moitie, ficHauteurGroupes);
  {
    const QRect z = GBOptionsImport->contentsRect();
    CBChampPremiereLigne = new TBVSkinCheckBox(GBOptionsImport);
    CBChampPremiereLigne->setObjectName("CBChampPremiereLigne");
    const QString texte = ficCle("FicImporChampsPremiereLigne");
    CBChampPremiereLigne->SetCaption(texte);
    // The extra 24 pixels leave room for the box beside its text. The check box, the list and the
    // closing label read as one sentence, so each is placed from the right edge of the one before.
    const int largeurCase = ficLargeurTexte(CBChampPremiereLigne, texte) + 24;
    CBChampPremiereLigne->setGeometry(z.left() + 4, z.top(), largeurCase, ficLigne);
    CBChampPremiereLigne->OnClick = [this](QWidget*) {
      if (!remplissage_) CBChampPremiereLigneClick();
    };
    ComboLignesIgnorees = new TBVbsSkinComboBox(GBOptionsImport);
    ComboLignesIgnorees->setObjectName("ComboLignesIgnorees");
    // Row 0 stands for one line, so the handler adds 1 to the index and FormShow subtracts 1.
    for (int i = 1; i <= 5; ++i) ComboLignesIgnorees->addItem(QString::number(i));
    // QRect::right() is the last pixel inside, hence the + 1 before the gap of 5: left 10 and
    // width 100 give right() = 109, and the next control starts at 115.
    ComboLignesIgnorees->setGeometry(CBChampPremiereLigne->geometry().right() + 1 + 5, z.top(), 44, ficLigne);
    const int apres = ComboLignesIgnorees->geometry().right() + 1 + 5;
    LabelFinLignesIgnorees = label(GBOptionsImport, "LabelFinLignesIgnorees", ficCle("FicImporChampsPremiereLigneBis"),
                                   apres, z.top(), z.right() - apres);
    const QString sep = ficCle("FicImporSeparateurdeRessources");
    const int largeurSep = ficLargeurTexte(GBOptionsImport, sep) + 8;
    LabelSeparateurRessources =
        label(GBOptionsImport, "LabelSeparateurRessources", sep, z.left() + 4, z.top() + ficLigne + 2, largeurSep);
    EditSepRessource = new TBVbsSkinEdit(GBOptionsImport);
    EditSepRessource->setObjectName("EditSepRessource");
    EditSepRessource->setMaxLength(1);
    EditSepRessource->setGeometry(z.left() + 4 + largeurSep, z.top() + ficLigne + 2, 30, ficLigne);
    // textChanged is also emitted by setText, so the flag is what separates typing from the values
    // written by FormShow and EditSepRessourceChange.
    QObject::connect(EditSepRessource, &QLineEdit::textChanged, this, [this](const QString&) {
      if (!remplissage_) EditSepRessourceChange();
    });
    // Connected after the list is filled: adding the first item moves the index from -1 to 0,
    // which would otherwise call the handler during the drawing.
    QObject::connect(ComboLignesIgnorees, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) {
      if (!remplissage_) ComboLignesIgnoreesChange();
    });
  }
  y += ficHauteurGroupes + ficMarge;
  // The preview's heading.
  const QString titre = ficCle("FicImporSelVisualisation");
  LabelTitreVisualisation =
      label(this, "LabelTitreVisualisation", titre, x, y, ficLargeurTexte(this, titre) + 8);
  BtnReInitialiser = bouton(this, "BtnReInitialiser", "FicImportationEnColonnesParDefaut",
                            LabelTitreVisualisation->geometry().right() + 1 + 10, y, ficBouton);
  BtnReInitialiser->OnClick = [this](QWidget*) { BtnReInitialiserClick(); };
  CBToutVisualiser = new TBVSkinCheckBox(this);
  CBToutVisualiser->setObjectName("CBToutVisualiser");
  CBToutVisualiser->SetCaption(ficCle("FicImportToutVisualiser"));
  const int largeurTout = ficLargeurTexte(CBToutVisualiser, CBToutVisualiser->Caption()) + 24;
  CBToutVisualiser->setGeometry(x + ficLargeur - largeurTout, y, largeurTout, ficLigne);
  CBToutVisualiser->OnClick = [this](QWidget*) {
    if (!remplissage_) CBToutVisualiserClick();
  };
  y += ficLigne + 4;
  PanelFondVisualisation = new QWidget(this);
  PanelFondVisualisation->setObjectName("PanelFondVisualisation");
  PanelFondVisualisation->setGeometry(x, y, ficLargeur, ficHauteurVisu);
  y += ficHauteurVisu + ficMarge;
  const int droite = x + ficLargeur;
  BtnFermer = bouton(this, "BtnFermer", "FicImporBtnFermer", droite - ficBouton, y, ficBouton);
  BtnImporter = bouton(this, "BtnImporter", "FicImporGoImport", droite - 2 * ficBouton - ficMarge, y, ficBouton);
  BtnFermer->OnClick = [this](QWidget*) { BtnFermerClick(); };
  BtnImporter->OnClick = [this](QWidget*) { BtnImporterClick(); };
  // The client size excludes the margins, while y includes the top one, which is taken off below.
  // The rows add up to a client height of 498 + 22 + 8 = 528.
  SetClientWidth(ficMarge + ficLargeur + ficMarge);
  SetClientHeight(y - m.top() + ficLigne + ficMarge);
  // Larger, the preview takes the room; never smaller than the settings and the buttons.
  Resizeable = true;
  // Must follow the two client sizes above, as it freezes the size just computed as the smallest
  // allowed.
  setMinimumSize(size());
  OnResize = [this] { Disposer(); };
  QObject::connect(CBChoixDonnees, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) {
    if (!remplissage_) CBChoixDonneesChange();
  });
}

// Gives extra room to the preview and keeps the right-hand controls on the right edge. With 896 by
// 628 inside the margins, the width is 896 - 16 = 880 and the preview's height 598 - 8 - 210 =
// 380, that is 200 and 100 more than designed. Does nothing until the drawing has made the panel
// and the import button.
void TFicheImportationEnColonnes::Disposer() {
  if (PanelFondVisualisation == nullptr || BtnImporter == nullptr) return;
  const QMargins m = contentsMargins();
  const int x = m.left() + ficMarge;
  const int largeur = std::max(ficLargeur, width() - m.left() - m.right() - 2 * ficMarge);
  const int haut = PanelFondVisualisation->y();
  const int bas = height() - m.bottom() - ficMarge - ficLigne;  // the buttons' row
  PanelFondVisualisation->setGeometry(x, haut, largeur, std::max(ficHauteurVisu, bas - ficMarge - haut));
  const int droite = x + largeur;
  // Taken from the panel's real bottom rather than from bas, so the buttons stay below the preview
  // when its minimum height applies.
  const int yBoutons = PanelFondVisualisation->geometry().bottom() + 1 + ficMarge;
  BtnFermer->move(droite - ficBouton, yBoutons);
  BtnImporter->move(droite - 2 * ficBouton - ficMarge, yBoutons);
  CBToutVisualiser->move(droite - CBToutVisualiser->width(), CBToutVisualiser->y());
  // The file's group as wide, its button at its right.
  PanelLocalisationFichierImport->resize(largeur, PanelLocalisationFichierImport->height());
  // Read after the resize, since the button and the label are placed from the group's new width.
  const QRect z = PanelLocalisationFichierImport->contentsRect();
  BtnParcourir->move(z.left() + z.width() - ficBouton - 4, BtnParcourir->y());
  LabelNomFichier->resize(z.width() - ficBouton - 16, LabelNomFichier->height());
  // No Qt layout manages the frame, so it has to be resized by hand along with its panel.
  if (Visualisation != nullptr) Visualisation->setGeometry(PanelFondVisualisation->rect());
}

// Replaces the preview frame and hands the model its interface to the new one. The dialog keeps
// the same object as a widget, and both pointers are taken while the concrete type is known. Any
// name other than the planning one gives the general column frame. The panel must already exist.
IImportationEnColonnesVisualisables* TFicheImportationEnColonnes::ChangerVisualisation(const std::string& classe) {
  delete Visualisation;
  Visualisation = nullptr;
  IImportationEnColonnesVisualisables* visualisable = nullptr;
  if (classe == "TFrameVisuImportationPlanning") {
    auto* f = new TFrameVisuImportationPlanning(PanelFondVisualisation);
    visualisable = f;
    Visualisation = f;
  } else {
    auto* f = new TFrameVisuImportationEnColonnes(PanelFondVisualisation);
    visualisable = f;
    Visualisation = f;
  }
  Visualisation->setGeometry(PanelFondVisualisation->rect());
  // Qt keeps a child hidden when it is added to a parent already on screen, which happens when the
  // kind is changed with the dialog open.
  Visualisation->show();
  return visualisable;
}

void TFicheImportationEnColonnes::InitialiserLabelNomFichier() {
  LabelNomFichier->setText(QString::fromStdString(modele_->LibelleFichier));
}

// Call it before FormShow, which shows the settings read here. The list is filled first, then the
// model reads the bag, and only then can its current kind be selected.
void TFicheImportationEnColonnes::LireOptions(TProprietes* options) {
  // Emptying and refilling the list changes its index; without the flag each change would reach
  // ChoisirGenre as if the user had picked a kind.
  remplissage_ = true;
  CBChoixDonnees->Vider();
  // Rows keep the order of the model's titles, because the row number is itself what ChoisirGenre
  // receives and IndiceCourant returns.
  for (const std::string& t : modele_->TitresGenres()) CBChoixDonnees->addItem(QString::fromStdString(t));
  // As many visible rows as kinds, so the list opens without scrolling.
  CBChoixDonnees->setMaxVisibleItems(static_cast<int>(modele_->Genres().size()));
  remplissage_ = false;
  modele_->LireOptions(options);
  remplissage_ = true;
  CBChoixDonnees->setCurrentIndex(modele_->IndiceCourant());
  remplissage_ = false;
  InitialiserLabelNomFichier();
}

void TFicheImportationEnColonnes::FormShow() {
  // The place it had, else over the main window.
  if (!montree_) {
    // Set on the first showing only, so a later call leaves the window where the user put it. It
    // also tells the destructor that there is a place worth saving.
    montree_ = true;
    TPlacementEcran placement(*this, NomClasse());
    const TBureauKit bureau;
    (void)RestaurerPlacement(placement, RP_CentreFenetrePrincipale, {}, {});
  }
  remplissage_ = true;
  const TOptionsImportationEnColonnes& r = modele_->Reglages;
  CBChampPremiereLigne->SetChecked(r.AvecEntete);
  // Settings count from 1 and rows from 0: three skipped lines select row 2, labelled 3.
  ComboLignesIgnorees->setCurrentIndex(r.LignesIgnorees - 1);
  ComboLignesIgnorees->setEnabled(r.AvecEntete);
  EditSepRessource->setText(QString::fromStdString(r.SeparateurRessource));
  SelTab->SetChecked(r.Separateur == '\t');
  SelPointVirgule->SetChecked(r.Separateur == ';');
  SelEspace->SetChecked(r.Separateur == ' ');
  CBToutVisualiser->SetChecked(modele_->ToutVisualiser);
  remplissage_ = false;
  InitialiserLabelNomFichier();
  // Comes last, once the controls agree with the settings and the flag is down, as it reads the
  // source and may call back to change the preview.
  modele_->Montrer();
}

void TFicheImportationEnColonnes::CBChoixDonneesChange() { modele_->ChoisirGenre(CBChoixDonnees->currentIndex()); }

// The label is refreshed whatever the outcome; it simply shows the text the model now holds.
void TFicheImportationEnColonnes::BtnParcourirClick() {
  modele_->Parcourir();
  InitialiserLabelNomFichier();
}

void TFicheImportationEnColonnes::ChoixSeparateurClick(char separateur) { modele_->ChoisirSeparateur(separateur); }

void TFicheImportationEnColonnes::ComboLignesIgnoreesChange() {
  modele_->ChoisirLignesIgnorees(ComboLignesIgnorees->currentIndex() + 1);
}

// The number of skipped lines has a meaning only with a heading, so the list follows the box here
// as it does in FormShow.
void TFicheImportationEnColonnes::CBChampPremiereLigneClick() {
  ComboLignesIgnorees->setEnabled(CBChampPremiereLigne->Checked());
  modele_->ChoisirAvecEntete(CBChampPremiereLigne->Checked());
}

// When the model refuses the text, the field goes back to the separator still in force. The flag
// is needed because this setText emits textChanged and would enter the handler again.
void TFicheImportationEnColonnes::EditSepRessourceChange() {
  if (modele_->ChoisirSeparateurRessource(EditSepRessource->text().toStdString())) return;
  remplissage_ = true;
  EditSepRessource->setText(QString::fromStdString(modele_->Reglages.SeparateurRessource));
  remplissage_ = false;
}

void TFicheImportationEnColonnes::CBToutVisualiserClick() { modele_->ChoisirToutVisualiser(CBToutVisualiser->Checked()); }

void TFicheImportationEnColonnes::BtnReInitialiserClick() { modele_->ParDefaut(); }

// The dialog stays open after an import, whatever its result, which is kept in DerniereFin for the
// caller; the preview is repainted to show the state the run left.
void TFicheImportationEnColonnes::BtnImporterClick() {
  DerniereFin = modele_->Importer();
  if (Visualisation != nullptr) Visualisation->update();
}

// Only hides the window: the object belongs to ImporterEnColonnes, which frees it after Executer
// returns.
void TFicheImportationEnColonnes::BtnFermerClick() {
  modele_->Fermer();
  ModalResult = 1;
  hide();
}

bool ImporterEnColonnes(TNetBase* base, IApplicationImportationColonnes& application, bool depuisPressePapiers,
                        TProprietes* options) {
  std::unique_ptr<TFicheImportationEnColonnes> fiche(TFicheImportationEnColonnes::Creer(base, application));
  // The file dialog and the waiting window take this dialog as their owner. An application of
  // another class has no such field and is left alone.
  if (auto* kit = dynamic_cast<TApplicationImportationColonnesKit*>(&application)) kit->Proprietaire = fiche.get();
  // Declared after fiche, so destroyed before it: on each way out the application forgets the
  // window before the window is deleted, and never keeps a dangling pointer.
  const struct TSansProprietaire {
    IApplicationImportationColonnes& a;
    ~TSansProprietaire() {
      if (auto* kit = dynamic_cast<TApplicationImportationColonnesKit*>(&a)) kit->Proprietaire = nullptr;
    }
  } sansProprietaire{application};
  // Precedes the choice of the source, so that the model already has its settings and its kind
  // when it takes the file or the clipboard's text.
  fiche->LireOptions(options);
  const bool source = depuisPressePapiers ? fiche->Modele().PrendrePressePapiers() : fiche->Modele().ChoisirFichier();
  // The dialog is destroyed without having been shown; as FormShow has not run, no placement is
  // saved.
  if (!source) return false;
  fiche->FormShow();
  (void)fiche->Executer();
  // Says that the dialog was opened, not that anything was imported; the outcome in DerniereFin is
  // lost with the dialog.
  return true;
}

}  // namespace brevanor
