/*
 * Scrolls a grid through skinned bars and takes its colours from the skin. The inner scroll box
 * keeps its own bars hidden, and each skinned bar is kept in step with its hidden twin. A bar that
 * moves goes through BarreChangee, which asks AvantDefilement whether another cell is reached
 * before it moves the content. Synchronisation silences the hidden bars' handler while the code
 * sets them, Force lets a correction through unjudged, and DerniereH and DerniereV hold the last
 * accepted positions.
 */
#include "ui/kit/grid/GrilleSkin.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {
// The thickness of a skinned bar without skin data: the bar's size at creation.
constexpr int grilleSkinEpaisseurBarre = 17;
}  // namespace

TContexteGrille::~TContexteGrille() = default;

// --- The scroll area --------------------------------------------------------------------------

TBVGrilleScrollBox::TBVGrilleScrollBox(TBVCustomGrille* grille, QWidget* parent)
    : TBVSkinPanel(parent), Grille(grille) {
  BoiteInterne = new TBVbsSkinScrollBox(this);
  BarreH = new TBVbsSkinScrollBar(this, Qt::Horizontal);
  BarreV = new TBVbsSkinScrollBar(this, Qt::Vertical);
  BevelOuter = bvNone;
  BevelInner = bvNone;
  BorderWidth = 0;
  BoiteInterne->setFrameShape(QFrame::NoFrame);
  BarreH->setObjectName("hscrollbar");
  BarreV->setObjectName("vscrollbar");
  for (TBVbsSkinScrollBar* b : {BarreH, BarreV}) b->setFocusPolicy(Qt::NoFocus);
  BarreH->OnChange = [this](QWidget*) { BarreChangee(true); };
  BarreV->OnChange = [this](QWidget*) { BarreChangee(false); };
  BarreH->OnMouseUp = [this](QWidget*) { FinDeplacement(true); };
  BarreV->OnMouseUp = [this](QWidget*) { FinDeplacement(false); };
}

// The box's own bars stay hidden but keep working, because their values are what actually moves
// the content.
void TBVGrilleScrollBox::AttacherBarres() {
  BoiteInterne->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  BoiteInterne->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  BoiteInterne->viewport()->installEventFilter(this);
  // The wheel and the keys move the scroll box's own (hidden) bars: the skinned bar follows,
  // and scrolls by whole cells.
  for (const bool h : {true, false}) {
    QScrollBar* interne = h ? BoiteInterne->horizontalScrollBar() : BoiteInterne->verticalScrollBar();
    QObject::connect(interne, &QScrollBar::valueChanged, this, [this, h](int v) {
      // Ignores changes made by this class itself, and those the skinned bar already shows;
      // without this test the two bars would keep answering each other.
      if (Synchronisation || v == Barre(h)->Position()) return;
      Barre(h)->SetPosition(v);
      // A move refused inside the cell puts the scroll box back where the content stands.
      const int position = h ? DerniereH : DerniereV;
      QScrollBar* b = h ? BoiteInterne->horizontalScrollBar() : BoiteInterne->verticalScrollBar();
      if (b->value() != position) {
        Synchronisation = true;
        b->setValue(position);
        Synchronisation = false;
      }
    });
  }
}

// Reports a release on the content to the grid, then passes the event on, so the panel's normal
// handling still takes place.
bool TBVGrilleScrollBox::eventFilter(QObject* o, QEvent* e) {
  if (BoiteInterne && o == BoiteInterne->viewport() && e->type() == QEvent::MouseButtonRelease && Grille)
    Grille->ClicSurPartie(BoiteInterne);
  return TBVSkinPanel::eventFilter(o, e);
}

// Uses isHidden rather than isVisible, which would be false for both bars as long as the parent
// window is not shown. The ranges come last because they depend on the box's new size.
void TBVGrilleScrollBox::Disposer() {
  const int W = width() - (!BarreV->isHidden() ? BarreV->width() : 0);
  const int H = height() - (!BarreH->isHidden() ? BarreH->height() : 0);
  BoiteInterne->setGeometry(0, 0, std::max(0, W), std::max(0, H));
  if (!BarreV->isHidden()) BarreV->setGeometry(W, 0, BarreV->width(), std::max(0, H));
  if (!BarreH->isHidden()) BarreH->setGeometry(0, H, std::max(0, W), BarreH->height());
  RecalculerPlages();
}

void TBVGrilleScrollBox::RecalculerPlages() {
  QWidget* contenu = BoiteInterne->widget();
  for (const bool h : {true, false}) {
    TBVbsSkinScrollBar* barre = Barre(h);
    QScrollBar* interne = h ? BoiteInterne->horizontalScrollBar() : BoiteInterne->verticalScrollBar();
    const int etendue = contenu ? (h ? contenu->width() : contenu->height()) : 0;
    const int vue = h ? BoiteInterne->width() : BoiteInterne->height();
    Synchronisation = true;
    // For a content of 500 in a view of 200, the hidden bar runs from 0 to 300, while the skinned
    // one gets 0 to 499 with a page of 200. Without content the bounds fall back to 0, with a page
    // of at least 1.
    interne->setRange(0, std::max(0, etendue - vue));
    interne->setPageStep(std::max(1, vue));
    barre->SetRange(0, std::max(1, etendue) - 1, std::max(1, vue));
    // A range that shrank moves the bar back silently: the content follows it.
    if (interne->value() != barre->Position()) interne->setValue(barre->Position());
    Synchronisation = false;
    (h ? DerniereH : DerniereV) = barre->Position();
  }
}

// Decides in whole cells. With a step of 20 and an old position of 40, a bar at 55 is still in
// cell 2 and the content stays; a bar at 65 reaches cell 3 and is sent back to 60.
void TBVGrilleScrollBox::AvantDefilement(TBVbsSkinScrollBar* barre, int ancienne, bool& defiler, int& forcer) {
  defiler = true;
  forcer = -1;
  const int pas = barre->SmallChange;
  if (pas <= 0) return;  // no cell size: the content follows the bar
  const int precedente = ancienne / pas, courante = barre->Position() / pas;
  if (precedente == courante) {
    defiler = false;
    return;
  }
  if (courante * pas != barre->Position()) forcer = courante * pas;
  // PremiereCaseVisible reads the bars, and this one has already moved, so its axis is set back to
  // the old cell before the grid is told. The notice goes out before the content moves.
  TGrilleCoord ancien = Grille->PremiereCaseVisible();
  (barre == BarreH ? ancien.X : ancien.Y) = precedente;
  Grille->PremiereCaseDeplacee(ancien);
}

void TBVGrilleScrollBox::BarreChangee(bool horizontal) {
  TBVbsSkinScrollBar* barre = Barre(horizontal);
  int& derniere = horizontal ? DerniereH : DerniereV;
  QScrollBar* interne = horizontal ? BoiteInterne->horizontalScrollBar() : BoiteInterne->verticalScrollBar();
  if (!Force) {
    bool defiler = true;
    int forcer = -1;
    AvantDefilement(barre, derniere, defiler, forcer);
    // A refused move leaves the bar where it is and derniere unchanged, so small moves add up
    // until they reach the next cell.
    if (!defiler) return;
    if (forcer >= 0) {
      // The bar goes to the cell's start; its notice then only moves the content.
      Force = true;
      barre->SetPosition(forcer);
      Force = false;
    }
  }
  Synchronisation = true;
  interne->setValue(barre->Position());
  Synchronisation = false;
  derniere = barre->Position();
}

// On release, brings the bar back to the start of its cell, where the content already stands: with
// a step of 20, a bar left at 55 returns to 40. A bar already on a boundary causes no notice.
void TBVGrilleScrollBox::FinDeplacement(bool horizontal) {
  TBVbsSkinScrollBar* barre = Barre(horizontal);
  const int pas = barre->SmallChange;
  if (pas <= 0) return;
  const TGrilleCoord premiere = Grille->PremiereCaseVisible();
  const int calee = barre->Position() / pas * pas;
  if (calee == barre->Position()) return;
  barre->SetPosition(calee);
  Grille->PremiereCaseDeplacee(premiere);
}

// --- The grid ---------------------------------------------------------------------------------

TBVCustomGrille::TBVCustomGrille(QWidget* parent) : TAvecLienSkin<TCustomGrille>(parent) {
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
  ForceLinesColor = false;
  // Its own font, the kit's, size 8 with no style.
  setFont(PoliceKit(QString(), 8));
  SetGrilleBevelWidth(0);
  SetCell3D(false);
  SetLinesColor(Color);
  BevelInner = bvNone;
  BevelOuter = bvNone;
}

// Destroys the context here, while the grid it was created with is still whole.
TBVCustomGrille::~TBVCustomGrille() { ContexteCree.reset(); }

// Must run before the other scrolling methods: apart from ZoneDefilement, they use ZoneSkin
// without testing it.
QWidget* TBVCustomGrille::CreerZoneDefilement(QWidget* proprietaire) {
  ZoneSkin = new TBVGrilleScrollBox(this, proprietaire);
  return ZoneSkin;
}

QScrollArea* TBVCustomGrille::ZoneDefilement() const { return ZoneSkin ? ZoneSkin->Boite() : nullptr; }

void TBVCustomGrille::InitialiserZoneDefilement() { ZoneSkin->AttacherBarres(); }

void TBVCustomGrille::ApresDisposition() { ZoneSkin->Disposer(); }

int TBVCustomGrille::PositionDefilement(bool horizontal) const { return ZoneSkin->Barre(horizontal)->Position(); }

// Rounds down, so a cell partly scrolled out still counts as the first: position 55 with cells of
// 20 gives 2. An axis whose cells have no size yet answers 0.
TGrilleCoord TBVCustomGrille::PremiereCaseVisible() const {
  const int l = ColWidth(), h = RowHeight();
  return {l > 0 ? PositionDefilement(true) / l : 0, h > 0 ? PositionDefilement(false) / h : 0};
}

bool TBVCustomGrille::AscenseurVisible(bool horizontal) const { return !ZoneSkin->Barre(horizontal)->isHidden(); }

void TBVCustomGrille::SetAscenseurVisible(bool horizontal, bool visible) {
  ZoneSkin->Barre(horizontal)->setVisible(visible);
}

int TBVCustomGrille::PasDefilement(bool horizontal) const { return ZoneSkin->Barre(horizontal)->SmallChange; }

// The small step doubles as the cell size that AvantDefilement and FinDeplacement align on, so it
// must follow every change of cell size. A page keeps one cell in common with the last: 6 columns
// of 40 give 200.
void TBVCustomGrille::SetPasDefilement(bool horizontal, int pixels) {
  TBVbsSkinScrollBar* barre = ZoneSkin->Barre(horizontal);
  barre->SmallChange = pixels;
  barre->LargeChange = horizontal ? (VisibleCol() - 1) * ColWidth() : (VisibleRow() - 1) * RowHeight();
}

// Without skin data the fixed thickness is answered instead of the widget's current size.
int TBVCustomGrille::LargeurAscenseur(bool horizontal) const {
  const TBVbsSkinScrollBar* barre = ZoneSkin->Barre(horizontal);
  return barre->AvecSkin() ? barre->width() : grilleSkinEpaisseurBarre;
}

int TBVCustomGrille::HauteurAscenseur(bool horizontal) const {
  const TBVbsSkinScrollBar* barre = ZoneSkin->Barre(horizontal);
  return barre->AvecSkin() ? barre->height() : grilleSkinEpaisseurBarre;
}

void TBVCustomGrille::SetPositionDefilement(bool horizontal, int pixels) {
  ZoneSkin->Barre(horizontal)->SetPosition(pixels);
}

// The first cell is read before either bar moves, and an axis already on its target is left alone.
void TBVCustomGrille::DefilerVersCase(int col, int row) {
  const TGrilleCoord premiere = PremiereCaseVisible();
  if (col != premiere.X) SetPositionDefilement(true, col * ColWidth());
  if (row != premiere.Y) SetPositionDefilement(false, row * RowHeight());
}

TColor TBVCustomGrille::CouleurSeparateursTitres() const {
  const TBVbsSkinData* d = GetBVSkinData();
  return d ? d->SkinJeuxCouleurs().Claire : TColor{0};
}

int TBVCustomGrille::Evaluer(int, bool) { return 0; }

// Created on first use and then kept. Without a class it answers null and asks again at the next
// call; GenreContexte turns that null into -1.
TContexteGrille* TBVCustomGrille::Contexte() {
  if (!ContexteCree) {
    const TClasseContexteGrille classe = ClasseContexte();
    if (!classe) return nullptr;
    ContexteCree = classe(this);
  }
  return ContexteCree.get();
}

int TBVCustomGrille::GenreContexte() {
  const TContexteGrille* c = Contexte();
  return c ? c->Genre() : -1;
}

// ForceLinesColor wins over the skin and gives 0, which is also the answer when there is no skin
// data.
TColor TBVCustomGrille::CouleurLignes() const {
  if (ForceLinesColor) return 0;
  const TBVbsSkinData* d = GetBVSkinData();
  return d ? d->SkinJeuxCouleurs().Light : TColor{0};
}

// Background and lines both take the skin's Light colour, so the lines blend into the background
// unless ForceLinesColor is set. With null data the current colours stay.
void TBVCustomGrille::AppliquerSkin(TBVbsSkinData* donnees) {
  if (!donnees) return;
  SetColor(donnees->SkinJeuxCouleurs().Light);
  SetLinesColor(CouleurLignes());
  SetLinesColorCadre(CouleurLignes());
}

}  // namespace brevanor
