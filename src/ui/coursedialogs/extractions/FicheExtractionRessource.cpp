/*
 * Builds and runs the modal window in which the user sets the criteria of a resource extraction:
 * headings, parameters, an occupation painted on a week grid, and a limit. Choices are kept in
 * ModeleDialogue; the handlers pass each click to it and then repaint or refill what it changed,
 * so the controls hold little state of their own. Creer registers FormCreate, which builds the
 * controls, and Disposer places them again at each resize. An action button turns the model into
 * criteria and hands them to the Extraire callback before the window hides.
 * OuvrirFicheExtractionRessource ties this to the grid module and carries the limit from one use
 * to the next.
 */
#include "ui/coursedialogs/extractions/FicheExtractionRessource.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <utility>

#include "kernel/Traduire.h"
#include "model/reference/TypesDispo.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/ExtractionsGrilles.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

// The layout: the occupation panel takes the right 420 pixels of the client; the families and
// parameters panels share what is left of it, from the left.
constexpr int extrMarge = 8, extrLargeurPanneau = 173, extrHauteurClient = 500, extrHauteurMax = 720;
// The client height around the grid's rows: the brushes and weeks above, the limit and the
// buttons below.
constexpr int extrHauteurFixe = 190, extrHauteurLigne = 17;
// The button strip is 41 high and a button 25, so Disposer leaves (41 - 25) / 2 = 8 pixels above
// each button.
constexpr int extrHauteurBoutons = 41, extrLargeurBouton = 90, extrHauteurBouton = 25;
constexpr int extrHauteurPinceaux = 28, extrHauteurPeriode = 44, extrHauteurCase = 20;
constexpr int extrTitreColonnes = 22, extrTitreLignes = 40;
// An element's text starts 4 + 16 + 4 = 24 pixels from the row's left edge, whether or not the row
// is ticked, so the texts stay aligned.
constexpr int extrHauteurLigneListe = 18, extrLargeurCoche = 16;

// One brush: the code given to the model, the object names of its button and label, its image
// resource and its translation key. The rank in extrPinceaux is also the rank in Pinceaux and
// LabelsPinceaux, so the three arrays must keep the same length and order.
struct TPinceauRessourceFiche {
  std::uint32_t Pinceau;
  const char* Bouton;
  const char* Label;
  const char* Image;
  const char* Cle;
};
// Left to right.
constexpr std::array<TPinceauRessourceFiche, 3> extrPinceaux{{
    {PinceauLibre, "BtnLibre", "LabelLibre", "PinceauBleuClair", "FicExtRessourceLibre"},
    {PinceauOccupe, "BtnOccupe", "LabelOccupe", "PinceauBleu", "FicExtRessourceOccupe"},
    {PinceauIndisponible, "BtnIndisponible", "LabelIndisponible", "PinceauRouge", "FicExtRessourceIndisponible"},
}};
// The weeks' radio buttons with their tags.
struct TPeriodeExtraction {
  // The value handed to ChoisirSemaines when this radio button becomes checked.
  std::uint8_t Semaines;
  const char* Nom;
  const char* Cle;
};
// The order fixes the places from left to right, and FormCreate checks the first entry at the
// start.
constexpr std::array<TPeriodeExtraction, 3> extrPeriodes{{
    {PeindreDeuxSemaines, "BoutonSAB", "FicExtRessourceSAB"},
    {PeindreSemaineA, "BoutonSA", "FicExtRessourceSA"},
    {PeindreSemaineB, "BoutonSB", "FicExtRessourceSB"},
}};
struct TActionExtraction {
  const char* Nom;
  const char* Cle;
};
// The rank in this table is the action code: BtnExtraireClick receives 0, 1 or 2 and passes it to
// Criteres. Reordering the rows to move a button would therefore also change what the button asks
// for.
constexpr std::array<TActionExtraction, 3> extrActions{{
    {"BtnExtraire", "FicExtRessourceExtraire"},
    {"BtnAjouter", "FicExtRessourceAjouter"},
    {"BtnEnlever", "FicExtRessourceEnlever"},
}};

QString extrTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// Creates the model and no control; the control pointers are filled by FormCreate. Create the
// window through Creer, which registers that step.
TFicheExtractionRessource::TFicheExtractionRessource(TNetBase* base, std::uint8_t genre,
                                                     TContexteDialoguesCours& session, bool parmiExtraits,
                                                     QWidget* owner)
    : TBVSkinFormArrondie(owner),
      ModeleDialogue(std::make_unique<TExtractionRessourcesDialogue>(base, genre, session, parmiExtraits)) {}

// The grid is still alive in this body, because Qt deletes child widgets later, in the QWidget
// destructor. The null test covers a window whose FormCreate has not reached the grid.
TFicheExtractionRessource::~TFicheExtractionRessource() {
  if (GrilleExtractionRessource != nullptr) ReleverCurseurs(GrilleExtractionRessource);
}

TFicheExtractionRessource* TFicheExtractionRessource::Creer(TNetBase* base, std::uint8_t genre,
                                                            TContexteDialoguesCours& session, bool parmiExtraits) {
  // The hook receives the base window type, hence the cast; a window of another class is left
  // untouched. Registering comes before the creation, which relies on it.
  EnregistrerConstructeurFenetreArrondie("TFicheExtractionRessource", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheExtractionRessource*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheExtractionRessource>(base, genre, session, parmiExtraits);
}

// Builds the controls from the model's disposition, without placing them: positions are Disposer's
// work. The order matters in places: the lists need the tick image, and ActualiserPinceaux needs
// the brushes and the grid.
void TFicheExtractionRessource::FormCreate() {
  setObjectName("FicheExtractionRessource");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  TExtractionRessourcesDialogue& m = *ModeleDialogue;
  const TDispositionExtractionRessources& d = m.Disposition();
  // Keeps the family and week handlers away from the model while the controls receive their first
  // values; it is lifted once they all exist.
  EnActualisation = true;
  CocheVerte = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
  SetCaption(extrTexte(d.CleTitre));

  const auto panneau = [this](const char* nom, const char* cle) {
    auto* g = new TBVSkinGroupBox(this);
    g->setObjectName(nom);
    g->SetCaption(extrTexte(cle));
    return g;
  };
  const auto libelle = [](QWidget* parent, const char* nom, const QString& texte) {
    auto* l = new TBVLabel(parent);
    l->setObjectName(nom);
    l->SetCaption(texte);
    l->SetAutoSize(true);
    return l;
  };
  // Makes a one-column list that stores no texts: each row is drawn on demand by DessinerElement
  // from the model. Both the headings and the parameters use it, so its handlers must find out
  // which list they serve.
  const auto liste = [this](QWidget* parent, const char* nom) {
    auto* l = new TBVSkinListe(parent);
    l->setObjectName(nom);
    l->SetScrollBars(ssVertical);
    l->SetFixedRows(0);
    l->SetFixedCols(0);
    l->SetZoKOptions(SansSelection);
    l->ListeInterne()->Editable = false;
    l->ListeInterne()->SetDefaultRowHeight(extrHauteurLigneListe);
    l->AjouterColonne("ColElement", extrLargeurPanneau - 2 * extrMarge - 20, {}, {},
                      [this](TZoKCustomList* li, int, int r, TListZoKDrawState, TRect& rect) { DessinerElement(li, r, rect); });
    // The list's own selection is switched off, so a click on a row toggles its tick in the model
    // instead. The comparison with ListeRubriques is made at click time; when this lambda is
    // created, that member is not yet assigned.
    l->OnMouseUp = [this, l](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
      if (bouton != Qt::LeftButton) return;
      ProtegerGestionnaire([&] {
        const int ligne = l->ListeInterne()->PositionCellule(x, y).Y;
        // A negative row means the point lies on no row; converted to std::size_t it would become
        // a huge index.
        if (ligne < 0) return;
        const bool change = l == ListeRubriques ? ModeleDialogue->BasculerRubrique(static_cast<std::size_t>(ligne))
                                                : ModeleDialogue->BasculerParametre(static_cast<std::size_t>(ligne));
        if (change) l->Invalidate();
      });
    };
    return l;
  };

  // The families and their headings.
  PanelFamilles = panneau("PanelFamilles", "FicExtRessourceFamilles");
  // Shown and active are two separate choices of the disposition, so a panel can be visible yet
  // greyed. Disposer gives no room to a hidden one.
  PanelFamilles->setVisible(d.Familles);
  PanelFamilles->SetEnabled(d.FamillesActives);
  LChoixFamille = libelle(PanelFamilles, "LChoixFamille", extrTexte("FicExtRessourceChoixFamille"));
  ComboBoxFamilles = new TBVbsSkinComboBox(PanelFamilles);
  ComboBoxFamilles->setObjectName("ComboBoxFamilles");
  for (const TElementExtraction& f : m.Familles()) ComboBoxFamilles->addItem(QString::fromStdString(f.Texte));
  // Qt selects the first item added to an empty combo box; -1 undoes that, so the dialog opens
  // with no family chosen. The signal is connected afterwards, so neither change reaches the
  // handler.
  ComboBoxFamilles->setCurrentIndex(-1);
  QObject::connect(ComboBoxFamilles, &QComboBox::currentIndexChanged, ComboBoxFamilles, [this](int rang) {
    if (!EnActualisation) ProtegerGestionnaire([&] { ComboBoxFamillesChange(rang); });
  });
  // The headings depend on the chosen family, which is why their list starts with no rows and is
  // filled by ComboBoxFamillesChange.
  LChoixRubriques = libelle(PanelFamilles, "LChoixRubriques", extrTexte("FicExtRessourceChoixRubriques"));
  ListeRubriques = liste(PanelFamilles, "ListeRubriques");

  // The disciplines or the sites.
  PanelParametres = panneau("PanelParametres", d.CleParametres != nullptr ? d.CleParametres : "FicExtRessourceDisciplines");
  PanelParametres->setVisible(d.Parametres);
  PanelParametres->SetEnabled(d.ParametresActives);
  // One sentence joined from three translated pieces; the middle one names what is searched by and
  // falls back to the disciplines when the disposition gives no key.
  const QString explication =
      extrTexte("FicExtRessourceActiverRecherche") + " " +
      extrTexte(d.CleParametresPar != nullptr ? d.CleParametresPar : "FicExtRessourceParDisciplines") + " " +
      extrTexte("FicExtRessourceEnLesCochant");
  LabelAvecParametres = libelle(PanelParametres, "LabelAvecParametres", explication);
  // The text must wrap within the panel's width, so automatic sizing is off and Disposer gives the
  // label a fixed height of 56.
  LabelAvecParametres->SetAutoSize(false);
  LabelAvecParametres->setWordWrap(true);
  ListeParametres = liste(PanelParametres, "ListeParametres");
  // Only for this kind of resource do the parameter rows have a hint. The row is checked against
  // the current parameters, since the mouse can be over a place that has no element.
  if (m.Genre() == ExtractionProfesseurs) {
    ListeParametres->SurAutoriserHint = [](QWidget*, int, const std::string&) { return true; };
    ListeParametres->SurAccederHint = [this](QWidget*, int, int ligne, std::string&, int&) {
      const auto& p = ModeleDialogue->Parametres();
      return ligne >= 0 && static_cast<std::size_t>(ligne) < p.size()
                 ? QString::fromStdString(p[static_cast<std::size_t>(ligne)].Bulle)
                 : QString();
    };
  }
  RemplirListe(ListeRubriques, 0);
  RemplirListe(ListeParametres, m.Parametres().size());

  // The occupation: the brushes, the weeks to paint, the grid.
  PanelOccupation = panneau("PanelOccupation", "FicExtRessourceOccupation");
  for (std::size_t i = 0; i < extrPinceaux.size(); ++i) {
    const TPinceauRessourceFiche& o = extrPinceaux[i];
    auto* b = new TBVFlatBoutonImage(PanelOccupation);
    b->setObjectName(o.Bouton);
    b->ChargerImageBouton(o.Image);
    // The three brushes form one group in which none needs to be pressed. After a click,
    // ActualiserPinceaux sets each button again from the model, which has the last word.
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
    b->OnClick = [this, o] { ProtegerGestionnaire([&] { BtnPinceauClick(o.Pinceau); }); };
    Pinceaux[i] = b;
    LabelsPinceaux[i] = libelle(PanelOccupation, o.Label, extrTexte(o.Cle));
    // A click on the label acts as a click on its button, unless the button is disabled.
    RelierClicLibelle(LabelsPinceaux[i], [b] {
      if (b->isEnabled()) b->Click();
    });
  }
  GroupeBoxPeriode = new TBVSkinGroupBox(PanelOccupation);
  GroupeBoxPeriode->setObjectName("GroupeBoxPeriode");
  GroupeBoxPeriode->SetCaption(extrTexte("FicExtRessourcePeriode"));
  for (std::size_t i = 0; i < extrPeriodes.size(); ++i) {
    const TPeriodeExtraction& p = extrPeriodes[i];
    auto* r = new TBVSkinRadioButton(GroupeBoxPeriode);
    r->setObjectName(p.Nom);
    r->SetCaption(extrTexte(p.Cle));
    r->GroupeIndex = 1;
    // The button must be checked for the click to count, so the one being released does not send
    // its own weeks to the model.
    r->OnClick = [this, r, p](QWidget*) {
      if (!EnActualisation && r->Checked()) ProtegerGestionnaire([&] { BoutonPeriodeClick(p.Semaines); });
    };
    BoutonsPeriode[i] = r;
  }
  GrilleExtractionRessource = TBVCustomGrille::Creer<TBVCustomGrille>(PanelOccupation);
  GrilleExtractionRessource->setObjectName("GrilleExtractionRessource");
  PreparerGrilleSemaine(GrilleExtractionRessource, 0);
  GrilleExtractionRessource->SetEpaisseurTitreColonnes(extrTitreColonnes);
  GrilleExtractionRessource->SetEpaisseurTitreLignes(extrTitreLignes);
  // Rows may need to be thin because the window's height is capped. With 96 rows at 720 pixels, an
  // equal share is (720 - 190 - 22) / 96, about 5 pixels, still above this floor.
  GrilleExtractionRessource->SetMinRowHeight(4);
  GrilleExtractionRessource->OnDrawCell = [this](QWidget*, QPainter& p, int col, int row, const TRect& r) {
    DessinerCellule(p, col, row, r);
  };
  GrilleExtractionRessource->SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle, const TCoordonneeGrille& c) {
    return TypeTraitPas(GrilleExtractionRessource, c);
  };
  // A stroke spans three handlers: Appuyer starts it, Deplacer extends it and Relacher ends it.
  // Only the left button can start one, and the whole surface is repainted when the model reports
  // a change.
  GrilleExtractionRessource->SurGrilleMouseDown = [this](QWidget*, Qt::MouseButton bouton, TEtatSouris, int, int,
                                                         const TCoordonneeGrille& c) {
    if (bouton != Qt::LeftButton) return;
    ProtegerGestionnaire([&] {
      if (ModeleDialogue->Appuyer(c)) GrilleExtractionRessource->Surface()->update();
    });
  };
  GrilleExtractionRessource->SurGrilleMouseMove = [this](QWidget*, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    // Moves outside a stroke leave at once. During one, Deplacer returns the block of cells to
    // redraw, or nothing when there is none, so a long stroke does not repaint the whole grid at
    // each move.
    if (!ModeleDialogue->EnTrait()) return;
    ProtegerGestionnaire([&] {
      if (const std::optional<TBlocGrille> zone = ModeleDialogue->Deplacer(c))
        GrilleExtractionRessource->InvaliderCases(*zone);
    });
  };
  GrilleExtractionRessource->SurGrilleMouseUp = [this](QWidget*, Qt::MouseButton, TEtatSouris, int, int,
                                                       const TCoordonneeGrille&) {
    // Any button's release is passed on, whether or not a stroke is under way, so Relacher must
    // accept being called without one.
    ProtegerGestionnaire([&] { ModeleDialogue->Relacher(); });
  };

  // The limit and the action buttons.
  CheckBoxDepuisListeCours = new TBVSkinCheckBox(this);
  CheckBoxDepuisListeCours->setObjectName("CheckBoxDepuisListeCours");
  CheckBoxDepuisListeCours->SetCaption(extrTexte(d.CleDepuisListe));
  CheckBoxDepuisListeCours->SetCoche(m.ParmiExtraits);
  CheckBoxDepuisListeCours->OnClick = [this](QWidget*) {
    // Written to the model at each click, because the opening function reads the limit there once
    // the window has closed.
    ProtegerGestionnaire([&] { ModeleDialogue->ParmiExtraits = CheckBoxDepuisListeCours->Checked(); });
  };
  const auto bouton = [this](const char* nom, const char* cle) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(extrTexte(cle));
    b->resize(extrLargeurBouton, extrHauteurBouton);
    return b;
  };
  for (std::size_t i = 0; i < extrActions.size(); ++i) {
    BoutonsAction[i] = bouton(extrActions[i].Nom, extrActions[i].Cle);
    // The rank i is captured by value, so each button keeps its own action code after the loop has
    // ended.
    BoutonsAction[i]->OnClick = [this, i](QWidget*) {
      ProtegerGestionnaire([&] { BtnExtraireClick(static_cast<std::uint8_t>(i)); });
    };
  }
  BtnAnnuler = bouton("BtnAnnuler", "FicExtRessourceAnnuler");
  BtnAnnuler->Cancel = true;
  BtnAnnuler->OnClick = [this](QWidget*) { ProtegerGestionnaire([&] { BtnAnnulerClick(); }); };

  // Checked while EnActualisation is still true: if this raises OnClick, the model is not called.
  BoutonsPeriode[0]->SetCoche(true);
  ActualiserPinceaux();
  EnActualisation = false;
  // The width comes from the disposition, the height from the number of rows: 24 rows give 190 +
  // 22 + 17 * 24 = 620, 10 rows give 382, raised to 500, and 40 rows give 892, cut to 720.
  SetClientWidth(d.LargeurClient);
  // Rows of 17 pixels when the day's steps allow it, within bounds.
  SetClientHeight(std::clamp(extrHauteurFixe + extrTitreColonnes + extrHauteurLigne * static_cast<int>(m.Lignes()),
                             extrHauteurClient, extrHauteurMax));
}

// Sets the count alone, as the texts are read from the model when the rows are drawn. The model
// must therefore already hold the new elements when this is called.
void TFicheExtractionRessource::RemplirListe(TBVSkinListe* liste, std::size_t lignes) {
  liste->SetRowCount(static_cast<int>(lignes));
  liste->Invalidate();
}

// Brings the buttons and the grid's mouse cursor in line with the model's brush. Call it after
// anything that can change the brush.
void TFicheExtractionRessource::ActualiserPinceaux() {
  for (std::size_t i = 0; i < extrPinceaux.size(); ++i)
    if (Pinceaux[i] != nullptr) Pinceaux[i]->SetEnfonce(ModeleDialogue->PinceauEnfonce(extrPinceaux[i].Pinceau));
  if (GrilleExtractionRessource != nullptr)
    GrilleExtractionRessource->SetGrilleCursor(CurseurPinceauExtraction(ModeleDialogue->Pinceau()));
}

// Computes every position from the current client area, working from the bottom strip up and then
// inside each panel, so it can run any number of times.
void TFicheExtractionRessource::Disposer() {
  // A resize that comes before the occupation panel exists has nothing to place.
  if (PanelOccupation == nullptr) return;
  const QRect zone = contentsRect();
  const int gauche = zone.left(), haut = zone.top(), largeur = zone.width(), hauteur = zone.height();
  // The buttons along the bottom, the limit's check box above them, the panels above it.
  const int bas = haut + hauteur - extrHauteurBoutons;
  // The panels stop 6 pixels above the limit's 20 pixel row, which itself sits above the button
  // strip.
  const int basPanneaux = bas - extrHauteurCase - 6;
  // The occupation panel, anchored top and right.
  const int largeurOccupation = std::min(largeur - 2 * extrMarge, LargeurExtractionSansPanneau - 2 * extrMarge);
  // Placed from the right edge, so extra width appears on the left, where the other panels go. In
  // a narrow window the panel shrinks to the client width less its two margins.
  const int xOccupation = gauche + largeur - extrMarge - largeurOccupation;
  PanelOccupation->setGeometry(xOccupation, haut + extrMarge, largeurOccupation, basPanneaux - haut - extrMarge);
  const QRect interieur = PanelOccupation->contentsRect();
  // The brushes: button, label, 20 pixels, ... (4 pixels between a button and its label).
  int x = interieur.left() + 4;
  const int yPinceaux = interieur.top() + 2;
  // With a button 20 wide and a label 50 wide, the button is at 4, its label at 28 and the next
  // button at 98. The label is measured first because its width depends on the translation.
  for (std::size_t i = 0; i < Pinceaux.size(); ++i) {
    Pinceaux[i]->move(x, yPinceaux + (extrHauteurPinceaux - Pinceaux[i]->height()) / 2);
    x += Pinceaux[i]->width() + 4;
    LabelsPinceaux[i]->adjustSize();
    LabelsPinceaux[i]->move(x, yPinceaux + (extrHauteurPinceaux - LabelsPinceaux[i]->height()) / 2);
    x += LabelsPinceaux[i]->width() + 20;
  }
  const int yPeriode = yPinceaux + extrHauteurPinceaux + 2;
  GroupeBoxPeriode->setGeometry(interieur.left() + 4, yPeriode, interieur.width() - 8, extrHauteurPeriode);
  const QRect boite = GroupeBoxPeriode->contentsRect();
  // Each radio button gets a third of the box less 6 pixels: a box 300 wide gives steps of 100 and
  // buttons of 94.
  const int largeurRadio = boite.width() / 3;
  for (std::size_t i = 0; i < BoutonsPeriode.size(); ++i)
    BoutonsPeriode[i]->setGeometry(boite.left() + 4 + static_cast<int>(i) * largeurRadio,
                                   boite.top() + (boite.height() - extrHauteurCase) / 2, largeurRadio - 6,
                                   extrHauteurCase);
  const int yGrille = yPeriode + extrHauteurPeriode + 4;
  // QRect's bottom is the last row inside the rectangle, hence the + 1 before subtracting. The max
  // keeps the height from going negative in a very low window.
  GrilleExtractionRessource->setGeometry(interieur.left() + 2, yGrille, interieur.width() - 4,
                                         std::max(interieur.bottom() + 1 - yGrille - 2, 0));

  // The panels on the left, families first.
  int xPanneau = gauche + extrMarge;
  for (TBVSkinGroupBox* p : {PanelFamilles, PanelParametres}) {
    // isHidden tells what was asked for this panel, while isVisible would also be false as long as
    // the window itself is not shown. A skipped panel does not move xPanneau, so the parameters
    // take the families' place when those are hidden.
    if (p->isHidden()) continue;
    p->setGeometry(xPanneau, haut + extrMarge, extrLargeurPanneau - extrMarge, basPanneaux - haut - extrMarge);
    xPanneau += extrLargeurPanneau;
  }
  const QRect f = PanelFamilles->contentsRect();
  int y = f.top() + 4;
  LChoixFamille->move(f.left() + 4, y);
  y += LChoixFamille->height() + 4;
  ComboBoxFamilles->setGeometry(f.left() + 4, y, f.width() - 8, ComboBoxFamilles->height());
  y += ComboBoxFamilles->height() + 8;
  LChoixRubriques->move(f.left() + 4, y);
  y += LChoixRubriques->height() + 4;
  ListeRubriques->setGeometry(f.left() + 4, y, f.width() - 8, std::max(f.bottom() + 1 - y - 4, 0));
  const QRect p = PanelParametres->contentsRect();
  LabelAvecParametres->setGeometry(p.left() + 4, p.top() + 4, p.width() - 8, 56);
  const int yListe = p.top() + 64;
  ListeParametres->setGeometry(p.left() + 4, yListe, p.width() - 8, std::max(p.bottom() + 1 - yListe - 4, 0));
  for (TBVSkinListe* l : {ListeRubriques, ListeParametres})
    l->SetLargeurColonne(0, std::max(l->ListeInterne()->width() - 2, 20));

  // The limit and the buttons along the bottom.
  const int yBoutons = bas + (extrHauteurBoutons - extrHauteurBouton) / 2;
  CheckBoxDepuisListeCours->setGeometry(gauche + extrMarge, basPanneaux + 4, std::max(largeur - 2 * extrMarge, 0),
                                        extrHauteurCase);
  // Laid out from the right. In a client 600 wide starting at 0, the cancel button is at 502, then
  // the actions, last one first, at 406, 310 and 214.
  int xb = gauche + largeur - extrMarge - extrLargeurBouton;
  BtnAnnuler->move(xb, yBoutons);
  // The test decrements after comparing, so the unsigned counter runs 2, 1, 0 and stops without
  // wrapping round.
  for (std::size_t i = BoutonsAction.size(); i-- > 0;) {
    xb -= extrLargeurBouton + 6;
    BoutonsAction[i]->move(xb, yBoutons);
  }
}

void TFicheExtractionRessource::resizeEvent(QResizeEvent* e) {
  // The base class handles the new size first, since Disposer starts from contentsRect.
  TBVSkinFormArrondie::resizeEvent(e);
  Disposer();
}

void TFicheExtractionRessource::closeEvent(QCloseEvent* e) {
  // No closing while an in-place entry is open; the common selection dialog is hidden.
  if (TContexteGrilles* g = ContexteGrilles()) g->GetShell().MasquerFenetreSelection();
  if (SaisieOuverte()) {
    e->ignore();
    return;
  }
  // No button has set a result, so closing the window counts as cancelling, with the same 2 as
  // BtnAnnulerClick. A result already set is kept.
  if (ModalResult == 0) ModalResult = 2;
  TBVSkinFormArrondie::closeEvent(e);
}

// The grid gives the cell in its surface's coordinates; the shift turns them into the window's. A
// cell at 40 on a surface that starts at 200 in the window comes out at 240.
QRect TFicheExtractionRessource::RectangleCellule(int colonne, int ligne) const {
  const TRect r = GrilleExtractionRessource->RectangleCase({colonne, ligne});
  return VersQRect(r).translated(GrilleExtractionRessource->Surface()->mapTo(this, QPoint(0, 0)));
}

void TFicheExtractionRessource::DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& r) {
  TNetBase* base = ModeleDialogue->Base();
  // The alternative colours need both a base and its context; without either, the normal ones are
  // used.
  const bool alternatif = base != nullptr && base->Contexte() != nullptr && AccessibiliteCouleur(*base->Contexte());
  const TContexteGrilles* grilles = ContexteGrilles();
  const std::uint32_t fond = grilles != nullptr ? grilles->CouleurNeutreGrille
                                                : static_cast<std::uint32_t>(GrilleExtractionRessource->GrilleColor());
  const QRect q = VersQRect(r);
  // Week A on the left half, week B on the right one.
  const int milieu = q.left() + q.width() / 2;
  // The second half takes the odd pixel, so no gap is left. A cell 7 wide starting at 10 is cut at
  // 13: 3 pixels for week A, 4 for week B.
  const QRect moities[2] = {QRect(q.left(), q.top(), milieu - q.left(), q.height()),
                            QRect(milieu, q.top(), q.right() + 1 - milieu, q.height())};
  for (int s = 0; s < 2; ++s) {
    const std::uint32_t c = CouleurMoitieExtraction(ModeleDialogue->Cellule(s, {colonne, ligne}), alternatif, fond);
    p.fillRect(moities[s], VersQColor(static_cast<TColor>(c)));
  }
}

void TFicheExtractionRessource::DessinerElement(TZoKCustomList* liste, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr || ligne < 0) return;
  // Both lists share this painter, and the inner list passed in tells which elements and which
  // ticks to read.
  const bool rubriques = liste == ListeRubriques->ListeInterne();
  const auto& elements = rubriques ? ModeleDialogue->Rubriques() : ModeleDialogue->Parametres();
  const std::size_t n = static_cast<std::size_t>(ligne);
  // The row an empty list keeps shows the list's ground.
  if (n >= elements.size()) {
    p->fillRect(VersQRect(rect), VersQColor(TBVSkinListe::CouleurFondSkinListe(liste)));
    return;
  }
  p->fillRect(VersQRect(rect), Qt::white);
  const bool coche = rubriques ? ModeleDialogue->RubriqueCochee(n) : ModeleDialogue->ParametreCoche(n);
  if (coche) {
    p->drawImage(QPoint(rect.Left + 4, rect.Top + (rect.Hauteur() - CocheVerte.height()) / 2), CocheVerte);
  }
  p->setPen(Qt::black);
  TRect texte = rect;
  texte.Left += 4 + extrLargeurCoche + 4;
  DessinerTexteCelluleSansFond(*p, texte, 0, 0, QString::fromStdString(elements[n].Texte),
                               DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void TFicheExtractionRessource::BtnPinceauClick(std::uint32_t pinceau) {
  // The model may change cells as well as the brush, and the grid is repainted only when it says
  // so. The buttons are refreshed in both cases, since the click has already altered the pressed
  // one.
  if (ModeleDialogue->ActionnerPinceau(pinceau)) GrilleExtractionRessource->Surface()->update();
  ActualiserPinceaux();
}

void TFicheExtractionRessource::BoutonPeriodeClick(std::uint8_t semaines) { ModeleDialogue->ChoisirSemaines(semaines); }

void TFicheExtractionRessource::ComboBoxFamillesChange(int rang) {
  // The choice comes first: the number of headings read on the next line is that of the new
  // family.
  ModeleDialogue->ChoisirFamille(rang);
  RemplirListe(ListeRubriques, ModeleDialogue->Rubriques().size());
}

void TFicheExtractionRessource::BtnExtraireClick(std::uint8_t action) {
  // Disabled before the work starts, so that a second click cannot launch another extraction while
  // this one runs.
  for (TBVbsSkinButton* b : BoutonsAction) b->setEnabled(false);
  // The criteria are taken as a value of their own, before the callback runs and the window goes.
  const TCriteresExtractionRessources criteres = ModeleDialogue->Criteres(action);
  if (Extraire) Extraire(criteres);
  // Set before Fermer, so that the result is in place when the window disappears.
  ModalResult = 1;
  Fermer();
}

void TFicheExtractionRessource::BtnAnnulerClick() {
  ModalResult = 2;
  Fermer();
}

// Hides the window rather than destroying it: the caller still reads the model after Executer
// returns. As in closeEvent, an open entry keeps the window on screen.
void TFicheExtractionRessource::Fermer() {
  if (TContexteGrilles* g = ContexteGrilles()) g->GetShell().MasquerFenetreSelection();
  if (SaisieOuverte()) return;
  hide();
}

namespace {

// The walk of the grid module on the dialog's criteria: the shared state takes them, the grid
// is copied into it, the walk runs under the waiting window with the base's own availabilities
// (unless the program gave the state its own reading), the displays are refreshed and the base
// is shown as modified.
void extrExtraireDansGrilles(TNetBase* base, const TCriteresExtractionRessources& criteres) {
  TContexteGrilles* ctx = ContexteGrilles();
  // Without a grid context there is no shared state to fill, and nothing is extracted.
  if (ctx == nullptr) return;
  TEtatExtractionsGrilles& etat = EtatExtractionsGrilles(*ctx);
  etat.Criteres = criteres;
  CopierGrillesExtraction(criteres.Grilles);
  TEmploiDuTempsSimpleBase simple(base);
  IEmploiDuTempsSimpleCriteres* garde = etat.EmploiDuTempsSimple;
  // The state then points to a local object, which must not outlive this call there; an existing
  // reading is left in place.
  if (garde == nullptr) etat.EmploiDuTempsSimple = &simple;
  // Puts the previous pointer back on every way out, exceptions included. Since remise is declared
  // after simple, it is destroyed first, so the state never points to a dead object.
  struct TRemise {
    TEtatExtractionsGrilles& Etat;
    IEmploiDuTempsSimpleCriteres* Garde;
    ~TRemise() { Etat.EmploiDuTempsSimple = Garde; }
  } remise{etat, garde};
  ExtraireRessourcesSelonCriteres();
  ctx->GetShell().SignalerModification();
}

}  // namespace

int OuvrirFicheExtractionRessource(TNetBase* base, std::uint8_t genre, TContexteDialoguesCours& session) {
  TContexteGrilles* ctx = ContexteGrilles();
  // The box starts as the last use left it, or unticked when there is no grid context.
  const bool parmiExtraits = ctx != nullptr && EtatExtractionsGrilles(*ctx).Criteres.ParmiExtraits;
  std::unique_ptr<TFicheExtractionRessource> fiche(TFicheExtractionRessource::Creer(base, genre, session, parmiExtraits));
  // Set before the window runs, as BtnExtraireClick skips an empty callback and would still return
  // 1.
  fiche->Extraire = [base](const TCriteresExtractionRessources& c) { extrExtraireDansGrilles(base, c); };
  // Returns after the window closes, with 1 for an action and 2 for a cancel. The limit is saved
  // in both cases, so ticking the box and then cancelling still counts for the next opening.
  const int resultat = fiche->Executer();
  // The limit is shared with the next uses.
  if (ctx != nullptr) EtatExtractionsGrilles(*ctx).Criteres.ParmiExtraits = fiche->Modele().ParmiExtraits;
  return resultat;
}

}  // namespace brevanor
