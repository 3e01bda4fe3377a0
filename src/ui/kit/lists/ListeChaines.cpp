/*
 * Draws and runs a scrolling grid of cells with fixed titles at the left, top and right, whose
 * contents come from the owner through callbacks. paintEvent takes the layout from Geometrie and
 * CalculerInfosDessin and passes six zones to DessinerZone, which calls DrawCell for the cells to
 * repaint. A mouse press goes to Appui, which sets Etat and ActiviteListe; the move and release
 * handlers read them to finish a sizing, move or drag. Keys go through Touche, then Caractere.
 * Grid rows count from 0, fixed rows included, while Selection holds data rows from 1: grid row =
 * data row + NbLignesFixes - 1.
 */
#include "ui/kit/lists/ListeChaines.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "ui/kit/Ressources.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"

namespace brevanor {

namespace {

// Pixels taken by a visible scroll bar. LargeurClient, HauteurClient, Geometrie and the placing of
// the bars must share this value, or cells would be laid out under a bar or stop short of it.
constexpr int listeLargeurAscenseur = 17;

// The context can replace the system clock by one moved by hand. Initialiser and Caractere both
// read the time here, so the search delay compares two values of the same clock.
std::int64_t listeMaintenant() {
  TContexteKit* k = ContexteKit();
  if (k && k->GetHorlogeManuelle()) return k->Maintenant();
  return QDateTime::currentMSecsSinceEpoch();
}

// Leaves the modifier keys of the latest mouse or key event in the context, where EtatTouchesListe
// reads them back; callbacks whose signature carries no modifiers can ask there. Without a context
// the keys are dropped.
void listeNoterTouches(Qt::KeyboardModifiers m) {
  if (TContexteKit* k = ContexteKit()) k->EtatTouchesListe = static_cast<int>(m);
}

bool listeEstLettreOuChiffre(QChar c) { return c.isLetterOrNumber(); }

}  // namespace

// Gives the modifiers stored by the last handler that noted them, not the state of the keyboard at
// the time of the call.
Qt::KeyboardModifiers EtatTouchesListe() {
  TContexteKit* k = ContexteKit();
  return k ? Qt::KeyboardModifiers(k->EtatTouchesListe) : Qt::NoModifier;
}

bool EditionListeEnCours() {
  TContexteKit* k = ContexteKit();
  return k && k->EditionListeEnCours;
}

// --- Construction ---------------------------------------------------------------------------

TZoKCustomList::TZoKCustomList(QWidget* parent) : QWidget(parent), TGlisserControle(this) {
  setAcceptDrops(true);
  // Fiche becomes the nearest ancestor that is a window or a TBVCustomFrame. The search starts at
  // the parent, so the list is not a candidate itself.
  for (QWidget* w = parent; w; w = w->parentWidget())
    if (w->isWindow() || dynamic_cast<TBVCustomFrame*>(w)) {
      Fiche = w;
      break;
    }
  // Qt no longer erases the background before a paint, so paintEvent has to cover the whole
  // surface itself, including the parts to the right of the last column and below the last row.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt sends moves only while a button is down, and the sizing cursor and the
  // title hints over an idle list would not work.
  setMouseTracking(true);
  setFont(PoliceKit("Arial", 8));
  resize(NbColonnes * LargeurDefaut, NbLignes * HauteurDefaut);
  ChargerCurseurs();
  Selection.Initialiser();
  AscenseurV = new QScrollBar(Qt::Vertical, this);
  AscenseurH = new QScrollBar(Qt::Horizontal, this);
  AscenseurV->hide();
  AscenseurH->hide();
  for (QScrollBar* a : {AscenseurV, AscenseurH}) {
    const bool vertical = a == AscenseurV;
    a->setFocusPolicy(Qt::NoFocus);
    // The list listens to the action and not to the value: a step means one row or column here,
    // and ScrollBarAction works out the new top-left and then writes the matching value into the
    // bar.
    connect(a, &QAbstractSlider::actionTriggered, this, [this, vertical](int action) {
      ProtegerGestionnaire([&] { ScrollBarAction(vertical, action); });
    });
  }
  Initialiser();
}

TZoKCustomList::~TZoKCustomList() {
  // The timer goes first, since its callback uses this object and could put up a new ghost after
  // LibererFantome has removed the old one.
  MinuterieGlisser.reset();
  LibererFantome();
  LibererCurseurs();
}

void TZoKCustomList::Initialiser() {
  // The three positions go to the first cell that is not fixed, by direct assignment: no handler
  // is told and no pixels are scrolled, so callers repaint afterwards.
  HautGauche = Courant = PointAncre = {NbColonnesFixes, NbLignesFixes};
  Recherche.clear();
  HeureRecherche = listeMaintenant();
}

// --- Sizes ----------------------------------------------------------------------------------

void TZoKCustomList::SetColCount(int n) {
  if (n == NbColonnes) return;
  // Zero columns is a valid state and takes the fixed columns with it; a negative count becomes 1.
  // Otherwise the fixed columns leave at least one other: going to 3 columns with 5 fixed at the
  // left leaves 2 fixed, and the right ones drop to 0 if both sides together would fill the list.
  if (n == 0) {
    NbColonnesFixes = 0;
    NbColonnesFixesDroite = 0;
  } else {
    if (n < 0) n = 1;
    if (NbColonnesFixes >= n) NbColonnesFixes = n - 1;
    if (NbColonnesFixesDroite + NbColonnesFixes >= n) NbColonnesFixesDroite = 0;
  }
  ChangerTaille(n, NbLignes);
}

void TZoKCustomList::SetRowCount(int n) {
  if (n != NbLignes) {
    // Unlike columns, rows do not go down to 0: the least is 1, which with one fixed row is a list
    // that shows its titles and no data.
    if (n <= 0) n = 1;
    if (n < NbLignesFixes) NbLignesFixes = n;
    ChangerTaille(NbColonnes, n);
  }
  // Sent even when the count is unchanged, so an owner that reloads the same number of rows is
  // still told.
  RowCountChanged();
}

void TZoKCustomList::ChangerTaille(int colonnes, int lignes) {
  // The old counts are kept for the catch block, because the fixed counts may be cut down by the
  // new sizes.
  const int ancC = NbColonnes, ancL = NbLignes, ancF = NbColonnesFixes, ancD = NbColonnesFixesDroite,
            ancFL = NbLignesFixes;
  // Sets the counts and brings what depends on them into line: fixed counts that no longer fit are
  // cut, and the arrays of individual sizes, when they exist, are resized to keep one entry per
  // column or row.
  auto appliquer = [&](int c, int l) {
    NbColonnes = c;
    NbLignes = l;
    if (c < NbColonnesFixes + NbColonnesFixesDroite) {
      NbColonnesFixes = c;
      NbColonnesFixesDroite = 0;
    }
    if (l < NbLignesFixes) NbLignesFixes = l;
    if (Largeurs) RedimensionnerEtendues(*Largeurs, c, LargeurDefaut);
    if (Hauteurs) RedimensionnerEtendues(*Hauteurs, l, HauteurDefaut);
  };
  try {
    appliquer(colonnes, lignes);
    InvaliderListe();
    MettreAJourAscenseurs();
  } catch (...) {
    // The fixed counts come back before the totals, since appliquer compares the two. The
    // exception then goes on to the caller.
    NbColonnesFixes = ancF;
    NbColonnesFixesDroite = ancD;
    NbLignesFixes = ancFL;
    appliquer(ancC, ancL);
    throw;
  }
  // Keep the top-left and the current cell inside the new counts.
  auto borner = [&](TListCoord& p) {
    // The upper bound is raised to the fixed count so that std::clamp gets a valid range. With 1
    // fixed row and 1 row in all, the range is 1 to 1 and the position rests just past the last
    // row; with 0 columns it is 0 to 0.
    p.X = std::clamp(p.X, std::max(0, NbColonnesFixes), std::max(NbColonnesFixes, NbColonnes - 1));
    p.Y = std::clamp(p.Y, std::max(0, NbLignesFixes), std::max(NbLignesFixes, NbLignes - 1));
  };
  borner(HautGauche);
  borner(Courant);
  borner(PointAncre);
  InvaliderListe();
}

void TZoKCustomList::SetFixedCols(int n) {
  if (n < 0) throw EInvalidListOperation("Indice de grille hors limites");
  if (n + NbColonnesFixesDroite >= NbColonnes)
    throw EInvalidListOperation("Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
  NbColonnesFixes = n;
  // The new fixed count may cover the top-left or the current cell, so the positions start again
  // from the first free cell. The scroll position and the typed search are lost with this.
  Initialiser();
  InvaliderListe();
}

void TZoKCustomList::SetRightFixedCols(int n) {
  if (n < 0) throw EInvalidListOperation("Indice de grille hors limites");
  if (n + NbColonnesFixes > NbColonnes)
    throw EInvalidListOperation("Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
  NbColonnesFixesDroite = n;
  Initialiser();
  InvaliderListe();
}

void TZoKCustomList::SetFixedRows(int n) {
  if (n < 0) throw EInvalidListOperation("Indice de grille hors limites");
  if (n > NbLignes) throw EInvalidListOperation("Le nombre de lignes fixes doit être inférieur au nombre de lignes");
  NbLignesFixes = n;
  Initialiser();
  InvaliderListe();
}

int TZoKCustomList::LargeurColonne(int c) const { return Geometrie().Largeur(c); }
int TZoKCustomList::HauteurLigne(int r) const { return Geometrie().Hauteur(r); }

void TZoKCustomList::SetLargeurColonne(int c, int w) {
  // Largeurs stays null while the columns share the default width. The first individual width
  // creates the array with that default for the other columns.
  if (!Largeurs) Largeurs = std::make_unique<std::vector<int>>(static_cast<std::size_t>(NbColonnes), LargeurDefaut);
  if (c < 0 || c >= NbColonnes) throw EInvalidListOperation("Indice de grille hors limites");
  // A width under LargeurMin is raised and not refused, so a sizing by mouse that ends too narrow
  // stops at the minimum.
  w = std::max(w, LargeurMin);
  InvaliderListe();
  (*Largeurs)[static_cast<std::size_t>(c)] = w;
  ColWidthsChanged();
}

void TZoKCustomList::SetHauteurLigne(int r, int h) {
  if (!Hauteurs) Hauteurs = std::make_unique<std::vector<int>>(static_cast<std::size_t>(NbLignes), HauteurDefaut);
  if (r < 0 || r >= NbLignes) throw EInvalidListOperation("Indice de grille hors limites");
  InvaliderListe();
  (*Hauteurs)[static_cast<std::size_t>(r)] = h;
  RowHeightsChanged();
}

void TZoKCustomList::SetDefaultColWidth(int w) {
  // Dropping the array makes the columns follow the default again; widths set one by one are
  // forgotten.
  Largeurs.reset();
  LargeurDefaut = std::max(w, LargeurMin);
  ColWidthsChanged();
  InvaliderListe();
}

void TZoKCustomList::SetDefaultRowHeight(int h) {
  Hauteurs.reset();
  HauteurDefaut = h;
  RowHeightsChanged();
  InvaliderListe();
}

void TZoKCustomList::SetDefaultMinColWidth(int m) {
  if (m == LargeurMin) return;
  // The default is raised before the array is created from it, so new entries already respect the
  // minimum. With a default of 40 and m = 60, the columns start at 60. A lower m shrinks nothing,
  // because widths are only ever raised here.
  LargeurDefaut = std::max(LargeurDefaut, m);
  if (!Largeurs) Largeurs = std::make_unique<std::vector<int>>(static_cast<std::size_t>(NbColonnes), LargeurDefaut);
  LargeurMin = m;
  for (int& l : *Largeurs) l = std::max(l, m);
  ColWidthsChanged();
  InvaliderListe();
}

void TZoKCustomList::ColWidthsChanged() {
  // The bars come first, so the handler finds the list with its scroll range already worked out
  // for the new widths.
  MettreAJourAscenseurs();
  if (OnColWidthsChanged) OnColWidthsChanged(this);
}

void TZoKCustomList::RowHeightsChanged() {
  MettreAJourAscenseurs();
  if (OnRowHeightsChanged) OnRowHeightsChanged(this);
}

void TZoKCustomList::SetListLineWidth(int w) {
  // Like the setters that follow, this one leaves at once on an unchanged value and spares a full
  // repaint.
  if (w == EpaisseurLigne) return;
  EpaisseurLigne = w;
  InvaliderListe();
}
void TZoKCustomList::SetOptions(TListOptions o) {
  if (o == OptionsListe) return;
  OptionsListe = o;
  InvaliderListe();
}
void TZoKCustomList::SetZoKOptions(TZoKOptions o) {
  // A list without selection cannot have a multiple one, so that flag is removed before the
  // options are stored.
  if (o & SansSelection) o &= static_cast<TZoKOptions>(~AvecMultiSelec);
  // The creation row is the last fixed row. Turning creation on therefore needs at least one, and
  // adding it sends the scroll position back to the start through SetFixedRows.
  if ((o & AvecCreation) && !(OptionsZoK & AvecCreation) && NbLignesFixes == 0) SetFixedRows(1);
  OptionsZoK = o;
  InvaliderListe();
}
void TZoKCustomList::SetFixedColor(TColor c) {
  if (c == CouleurFixe) return;
  CouleurFixe = c;
  InvaliderListe();
}
void TZoKCustomList::SetColor(TColor c) {
  if (c == CouleurListe) return;
  CouleurListe = c;
  InvaliderListe();
}
void TZoKCustomList::SetCreateColor(TColor c) {
  if (c == CouleurCreation) return;
  CouleurCreation = c;
  InvaliderListe();
}
void TZoKCustomList::SetCreateBitmap(TCreateBitmap b) {
  if (b == ImagesCreation) return;
  ImagesCreation = b;
  InvaliderListe();
}
void TZoKCustomList::SetBorderStyle(TBorderStyle b) {
  if (b == Bordure) return;
  Bordure = b;
  // The border takes pixels from the client area, which can make a bar appear or go, so the bars
  // are worked out again before the repaint.
  MettreAJourAscenseurs();
  InvaliderListe();
}
void TZoKCustomList::SetScrollBars(TScrollStyle s) {
  if (s == Ascenseurs) return;
  Ascenseurs = s;
  MettreAJourAscenseurs();
  InvaliderListe();
}

// --- Geometry -------------------------------------------------------------------------------

TGeometrieListe TZoKCustomList::Geometrie() const {
  // A snapshot of the layout for the free geometry functions. Largeurs and Hauteurs go in as raw
  // pointers to the list's own arrays, so a snapshot must not be kept across a change of counts or
  // default sizes. Null means default sizes.
  TGeometrieListe g;
  g.ColCount = NbColonnes;
  g.RowCount = NbLignes;
  g.FixedCols = NbColonnesFixes;
  g.FixedRows = NbLignesFixes;
  g.RightFixedCols = NbColonnesFixesDroite;
  g.DefaultColWidth = LargeurDefaut;
  g.DefaultRowHeight = HauteurDefaut;
  g.ListLineWidth = EpaisseurLigne;
  g.Largeurs = Largeurs.get();
  g.Hauteurs = Hauteurs.get();
  g.LignesVerticales = OptionsListe & (goFixedVertLine | goVertLine);
  g.LignesHorizontales = OptionsListe & (goFixedHorzLine | goHorzLine);
  g.ColonneGauche = HautGauche.X;
  g.LigneHaut = HautGauche.Y;
  g.LargeurExterne = width();
  g.BordSimple = Bordure == bsSingle;
  g.EstSkinne = EstSkinne;
  // isVisibleTo(this) gives the state a bar will have once the list is shown. isVisible would
  // answer false while a parent is still hidden, and the layout would then ignore the bar.
  g.LargeurAscenseurV = AscenseurV->isVisibleTo(this) ? listeLargeurAscenseur : 0;
  return g;
}

int TZoKCustomList::LargeurClient() const {
  // Border and vertical bar are taken off the widget's width, and a very small widget gives 0, not
  // a negative size. With a 2 pixel border, 200 pixels and a bar leave 200 - 4 - 17 = 179.
  return std::max(0, width() - 2 * Bord() - (AscenseurV->isVisibleTo(this) ? listeLargeurAscenseur : 0));
}
int TZoKCustomList::HauteurClient() const {
  return std::max(0, height() - 2 * Bord() - (AscenseurH->isVisibleTo(this) ? listeLargeurAscenseur : 0));
}

TInfosDessin TZoKCustomList::CalculerInfosDessin() const {
  return CalculerInfosDessinXY(Geometrie(), LargeurClient(), HauteurClient());
}
TInfosDessin TZoKCustomList::CalculerInfosFixes() const { return ::brevanor::CalculerInfosFixes(Geometrie()); }

TRect TZoKCustomList::RectangleZoneListe(int gauche, int haut, int droite, int bas, bool avecLigne) const {
  return RectangleZone(Geometrie(), CalculerInfosDessin(), gauche, haut, droite, bas, avecLigne);
}

TRect TZoKCustomList::RectangleCelluleEcran(int c, int r) const {
  TRect x = RectangleDeCellule(c, r);
  // Cell rectangles start inside the border, so the border is added before the change to screen
  // coordinates.
  const QPoint o = mapToGlobal(QPoint(Bord(), Bord()));
  return {x.Left + o.x(), x.Top + o.y(), x.Right + o.x(), x.Bottom + o.y()};
}

TListCoord TZoKCustomList::PositionCelluleAvecInfos(int x, int y, const TInfosDessin& i) const {
  return ::brevanor::PositionCelluleAvecInfos(Geometrie(), i, x, y);
}
TListCoord TZoKCustomList::PositionCellule(int x, int y) const { return PositionCelluleAvecInfos(x, y, CalculerInfosDessin()); }
void TZoKCustomList::CoordonneesCellule(int x, int y, int& ligne, int& colonne) const {
  const TListCoord c = PositionCellule(x, y);
  ligne = c.Y;
  colonne = c.X;
}

TListCoord TZoKCustomList::HautGaucheMax() const {
  // The target is the last cell that scrolls, without the fixed columns at the right. With 6
  // columns, 1 fixed on each side, that is column 6 - 1 - 1 = 4.
  return CalculerHautGaucheMax(Geometrie(), CalculerInfosDessin(),
                               {std::max(NbColonnesFixes, NbColonnes - NbColonnesFixesDroite - 1), NbLignes - 1});
}

// Counts from the top-left column, so the fixed columns are left out: a top-left at 2 and a last
// visible column at 6 give 5.
int TZoKCustomList::VisibleColCount() { return CalculerInfosDessin().DerniereColonneVisible - HautGauche.X + 1; }
int TZoKCustomList::VisibleRowCount() { return CalculerInfosDessin().DerniereLigneVisible - HautGauche.Y + 1; }

// --- Invalidation ---------------------------------------------------------------------------

void TZoKCustomList::RemplirVisible(TRect& r) const {
  // Moves a rectangle from client coordinates, which start inside the border, to the widget
  // coordinates that update() expects.
  r.Left += Bord();
  r.Right += Bord();
  r.Top += Bord();
  r.Bottom += Bord();
}

void TZoKCustomList::InvaliderCellule(int c, int r) {
  // The cell is taken with its grid line, so the line next to it is repainted too. A cell scrolled
  // out of view gives an empty rectangle and no repaint.
  TRect x = RectangleZoneListe(c, r, c, r, true);
  RemplirVisible(x);
  if (!x.Vide()) update(VersQRect(x));
}
void TZoKCustomList::RedessinerLigne(int r) {
  TRect x = RectangleZoneListe(0, r, NbColonnes - 1, r, true);
  RemplirVisible(x);
  if (!x.Vide()) update(VersQRect(x));
}
void TZoKCustomList::RedessinerColonne(int c) {
  TRect x = RectangleZoneListe(c, 0, c, NbLignes - 1, true);
  RemplirVisible(x);
  if (!x.Vide()) update(VersQRect(x));
}
void TZoKCustomList::RedessinerLignes(const TypeTableauIndices& lignes) {
  for (std::uint32_t i = 0; i < lignes.Nombre(); ++i)
    RedessinerLigne(static_cast<int>(lignes.Elements()[i]) + NbLignesFixes - 1);
}
void TZoKCustomList::InvaliderListe() {
  // The ghost belongs to the context and can come from another list. The two flags say that this
  // one put it up, and only then is it hidden before the repaint.
  if (GlisserEnCours || FantomeHint)
    if (TContexteKit* k = ContexteKit(); k && k->FantomeCourant) k->FantomeCourant->hide();
  update();
}

void TZoKCustomList::InitialiserLignes(int nombre, int mode, int ligneHaut) {
  // The count must be set before the top row, which has to lie inside it. nombre counts data rows;
  // the fixed ones are added here.
  SetRowCount(nombre + NbLignesFixes);
  // ligneHaut is a data row from 1, and 0 leaves the scroll position as it is. With 1 fixed row, 5
  // puts grid row 5 at the top.
  if (ligneHaut != 0) SetLigneHaut(ligneHaut + NbLignesFixes - 1);
  if (mode == 2) MontrerSelection();
}

void TZoKCustomList::RemplirCelluleFixe(TZoKCustomList* liste, TListCoord, TRect rect) {
  if (QPainter* p = liste->Canevas()) p->fillRect(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur() + 1, VersQColor(liste->FixedColor()));
}

// --- Events of the base ---------------------------------------------------------------------

bool TZoKCustomList::SelectCell(int c, int r) {
  // The answer is yes unless a handler sets ok to false; DeplacerCourante then leaves the current
  // cell where it is.
  bool ok = true;
  if (OnSelectCell) OnSelectCell(this, c, r, ok);
  return ok;
}
void TZoKCustomList::ColumnMoved(int de, int vers) {
  if (OnColumnMoved) OnColumnMoved(this, de, vers);
}
void TZoKCustomList::RowMoved(int de, int vers) {
  if (OnRowMoved) OnRowMoved(this, de, vers);
}
void TZoKCustomList::TopLeftChanged() {
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}
void TZoKCustomList::PreTopLeftChanged(TListCoord a, TListCoord n) {
  if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, a, n);
}
void TZoKCustomList::RowCountChanged() {
  if (OnRowCountChanged) OnRowCountChanged(this);
}

void TZoKDrawList::DrawCell(int c, int r, TRect& rect, TListZoKDrawState etat) {
  if (OnDrawCell) OnDrawCell(this, c, r, rect, etat);
}

// --- Drawing --------------------------------------------------------------------------------

QImage TZoKCustomList::ImageCreation(int genre) const {
  static const char* noms[3] = {"CREATIONGAUCHE", "CREATIONDROITE", "CREATIONPLUS"};
  // Pictures are loaded at their first use and then kept. genre indexes the names without a check
  // and must be 0, 1 or 2.
  QImage& i = ImagesCreationChargees[genre];
  if (i.isNull()) {
    i = ImageParNom(noms[genre]);
    // Silver is the transparent colour of these pictures.
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x)
        if ((i.pixel(x, y) & 0xFFFFFF) == 0xC0C0C0) i.setPixel(x, y, 0);
  }
  return i;
}

void TZoKCustomList::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The sunken border is drawn in widget coordinates, before the translation; what follows paints
  // relative to the client area.
  if (Bordure == bsSingle) {
    p.setPen(VersQColor(clBtnShadow));
    Ligne(p, 0, 0, width(), 0);
    Ligne(p, 0, 0, 0, height());
    p.setPen(QColor(Qt::black));
    Ligne(p, 1, 1, width() - 1, 1);
    Ligne(p, 1, 1, 1, height() - 1);
    p.setPen(VersQColor(clBtnHighlight));
    Ligne(p, 0, height() - 1, width(), height() - 1);
    Ligne(p, width() - 1, 0, width() - 1, height());
    p.setPen(VersQColor(clBtnFace));
    Ligne(p, 1, height() - 2, width() - 1, height() - 2);
    Ligne(p, width() - 2, 1, width() - 2, height() - 1);
  }
  p.translate(Bord(), Bord());
  const TRect client{0, 0, LargeurClient(), HauteurClient()};
  p.setClipRect(VersQRect(client));
  // The area to repaint, in client coordinates and cut to the client area. DessinerZone compares
  // cells with it to skip those that do not need drawing.
  TRect clip = DepuisQRect(e->rect().translated(-Bord(), -Bord()).intersected(VersQRect(client)));
  // Gives cell handlers access to the painter during this paint. It is a local object, so the
  // pointer is cleared again at the end and must not be kept by a handler.
  Peintre = &p;
  Parcourues = 0;
  ProtegerGestionnaire([&] {
    // Runs before the layout is read, so what the handler changes in the list already counts in
    // this paint.
    if (SurAfficherInfos) SurAfficherInfos(this);
    const TInfosDessin i = CalculerInfosDessin();
    const TGeometrieListe g = Geometrie();
    const bool fv = OptionsListe & goFixedVertLine, fh = OptionsListe & goFixedHorzLine;
    const bool dv = OptionsListe & goVertLine, dh = OptionsListe & goHorzLine;
    // On a silver list the usual line colour gives way to a darker grey for the data lines.
    const TColor lignesData = CouleurRVB(CouleurListe) == 0xC0C0C0 ? 0x808080 : CouleurLignes();
    const int premierDroite = NbColonnes - NbColonnesFixesDroite;
    struct TZoneLignes {
      int c0, r0, x0, x1, y0, y1;
      bool v, h;
      TColor on, off;
    };
    // One entry per zone: its first column and row, its span in x and y, which lines show, and
    // their colours when on and off. Zones that scroll start at HautGauche, the fixed ones at 0 or
    // at the first column fixed at the right.
    const TZoneLignes zones[6] = {
        {0, 0, 0, i.FixeX, 0, i.FixeY, fv, fh, CouleurLignesFixes(), CouleurFixe},
        {HautGauche.X, 0, i.FixeX, i.LimiteDroite, 0, i.FixeY, fv, fh, CouleurLignesFixes(), CouleurFixe},
        {0, HautGauche.Y, 0, i.FixeX, i.FixeY, i.GrilleY, fv, fh, CouleurLignesFixes(), CouleurFixe},
        {HautGauche.X, HautGauche.Y, i.FixeX, i.LimiteDroite, i.FixeY, i.GrilleY, dv, dh, lignesData, CouleurListe},
        {premierDroite, 0, i.LimiteDroite, i.GrilleX, 0, i.FixeY, fv, fh, CouleurLignesFixes(), CouleurFixe},
        {premierDroite, HautGauche.Y, i.LimiteDroite, i.GrilleX, i.FixeY, i.GrilleY, fv, fh, CouleurLignesFixes(),
         CouleurFixe}};
    for (const TZoneLignes& z : zones) {
      if ((i.LargeurLigneColonne == 0 && i.LargeurLigneLigne == 0) || z.x1 <= z.x0 || z.y1 <= z.y0) continue;
      auto verticales = [&] {
        if (i.LargeurLigneColonne == 0) return;
        int x = z.x0;
        for (int c = z.c0; c < NbColonnes; ++c) {
          x += g.Largeur(c);
          if (x > z.x1) break;
          // A line that is switched off is still painted, in the background colour: the layout
          // leaves its gap between the cells, and with no erased background the old pixels would
          // stay there.
          p.fillRect(x, z.y0, i.LargeurLigneColonne, z.y1 - z.y0, VersQColor(z.v ? z.on : z.off));
          x += i.LargeurLigneColonne;
        }
      };
      auto horizontales = [&] {
        if (i.LargeurLigneLigne == 0) return;
        int y = z.y0;
        for (int r = z.r0; r < NbLignes; ++r) {
          y += g.Hauteur(r);
          if (y > z.y1) break;
          p.fillRect(z.x0, y, z.x1 - z.x0, i.LargeurLigneLigne, VersQColor(z.h ? z.on : z.off));
          y += i.LargeurLigneLigne;
        }
      };
      // The direction painted last wins at the crossings. With vertical lines on and horizontal
      // ones off, painting the verticals last keeps the background strips from cutting them; with
      // verticals off the order is reversed for the same reason.
      if (z.v) {
        horizontales();
        verticales();
      } else {
        verticales();
        horizontales();
      }
    }
    DessinerZone(p, i, clip, 0, 0, 0, 0, i.FixeX, i.FixeY, CouleurFixe, gdFixed);
    // Decalage is the pixel scroll used when the list has a single column. Titles and data take
    // the same shift, so a title stays above its column.
    DessinerZone(p, i, clip, HautGauche.X, 0, i.FixeX - Decalage, 0, i.LimiteDroite, i.FixeY, CouleurFixe, gdFixed);
    DessinerZone(p, i, clip, 0, HautGauche.Y, 0, i.FixeY, i.FixeX, i.GrilleY, CouleurFixe, gdFixed);
    DessinerZone(p, i, clip, HautGauche.X, HautGauche.Y, i.FixeX - Decalage, i.FixeY, i.LimiteDroite, i.GrilleY,
                 CouleurListe, 0);
    DessinerZone(p, i, clip, premierDroite, 0, i.LimiteDroite, 0, i.GrilleX, i.FixeY2, CouleurFixe, gdFixed);
    DessinerZone(p, i, clip, premierDroite, HautGauche.Y, i.LimiteDroite, i.FixeY2, i.GrilleX, i.GrilleY, CouleurFixe,
                 gdFixed);
    // Fills what lies beyond the last column and below the last row; these two areas belong to no
    // zone.
    if (i.GrilleX < i.LimiteDroite) p.fillRect(i.GrilleX, 0, i.LimiteDroite - i.GrilleX, i.GrilleY, VersQColor(CouleurFond()));
    if (i.GrilleY < HauteurClient()) p.fillRect(0, i.GrilleY, LargeurClient(), HauteurClient() - i.GrilleY, VersQColor(CouleurFond()));
    if (EstSkinne && (OptionsZoK & AvecCreation) && ActiviteListe != TActiviteListe::Creation) DessinerLibelleCreation(p, i);
    // Overlay lines: the sizing line (dotted, 1 pixel) and the move line (dotted, 5 pixels).
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Drawn in white with XOR, the guide lines invert what is under them and stay visible on light
    // and dark cells. They live in the paint itself, so moving one means updating TailleX or
    // DeplacePosition and calling update().
    if (Etat == TEtatGrille::TailleColonne) {
      p.setPen(QPen(Qt::white, 1, Qt::DotLine));
      Ligne(p, TailleX, 0, TailleX, i.GrilleY);
    } else if (Etat == TEtatGrille::DeplacementLigne || Etat == TEtatGrille::DeplacementColonne) {
      const bool lignes = Etat == TEtatGrille::DeplacementLigne;
      TRect r = lignes ? RectangleZoneListe(0, DeplacePosition, 0, DeplacePosition) : RectangleZoneListe(DeplacePosition, 0, DeplacePosition, 0);
      p.setPen(QPen(Qt::white, 5, Qt::DotLine));
      if (lignes) {
        // The line marks the side where the row will land: dragged down from 2 to 5, the row goes
        // after row 5 and the line is at its bottom; dragged up, it is at the top of the target.
        const int y = DeplaceIndex < DeplacePosition ? r.Bottom : r.Top;
        Ligne(p, 0, y, LargeurClient(), y);
      } else {
        const int x = DeplaceIndex < DeplacePosition ? r.Right : r.Left;
        Ligne(p, x, 0, x, HauteurClient());
      }
    }
  });
  Peintre = nullptr;
}

// Paints one zone cell by cell and leads the owner's data cursor along: saved and placed on the
// first data row, advanced once per further row, restored at the end. The left, middle and right
// data zones each make this walk anew.
void TZoKCustomList::DessinerZone(QPainter& p, const TInfosDessin& i, const TRect& clip, int c0, int r0, int x0, int y0,
                                  int x1, int y1, TColor couleur, TListZoKDrawState etatZone) {
  if (c0 >= NbColonnes || x1 <= x0 + (c0 == HautGauche.X ? -Decalage : 0) || y1 <= y0) return;
  const TGeometrieListe g = Geometrie();
  p.save();
  // x0 is negative when a single column is scrolled: with no fixed part and a Decalage of 30 it is
  // -30, and the clip then starts at 0. The intersection keeps the painter's earlier clip in
  // force.
  p.setClipRect(std::max(x0, 0), y0, x1 - std::max(x0, 0), y1 - y0, Qt::IntersectClip);
  const QFont police = font();
  bool positionne = false;
  int y = y0;
  const int premierDroite = NbColonnes - NbColonnesFixesDroite;
  // The test is on the top of the row, so a last row cut by the edge is still drawn.
  for (int r = r0; r < NbLignes && y < y1; ++r) {
    const bool donnee = r >= NbLignesFixes || NbLignesFixes == 0;
    if (donnee) {
      if (!positionne) {
        positionne = true;
        if (SurSauverPointeurs) SurSauverPointeurs(this);
        if (SurAccederAuPremier) SurAccederAuPremier(this, {c0, r});
      } else if (SurAvancer) {
        // Done even for rows outside the area to repaint. The cursor moves one row at a time, and
        // skipping one would show the wrong record on the rows below.
        SurAvancer(this, {c0, r});
      }
      ++Parcourues;
    }
    const int bas = y + g.Hauteur(r);
    // The creation row is the fixed row just above the first data row.
    const bool creation = (OptionsZoK & AvecCreation) && r == NbLignesFixes - 1;
    int x = x0;
    for (int c = c0; c < NbColonnes && x < x1; ++c) {
      const int droite = x + g.Largeur(c);
      TRect rect{x, y, droite, bas};
      if (!TRect{std::max(rect.Left, clip.Left), std::max(rect.Top, clip.Top), std::min(rect.Right, clip.Right),
                 std::min(rect.Bottom, clip.Bottom)}
               .Vide()) {
        TListZoKDrawState etat = etatZone;
        // The state marks the whole selected row, fixed columns included, while the selection
        // colours below apply just to the columns between the fixed ones.
        const bool selectionnee = r >= NbLignesFixes && !(OptionsZoK & SansSelection) &&
                                  LigneEstSelectionnee(r - NbLignesFixes + 1);
        if (selectionnee) etat |= gdSelected;
        TColor fond = couleur, texte = CouleurTexteFixe();
        // Without default drawing the cell gets no background or colours here, and DrawCell has to
        // fill it completely.
        if (DefaulTZoKDrawing) {
          p.setFont(police);
          if (c >= NbColonnesFixes && (r >= NbLignesFixes || creation)) texte = FontColor;
          if (selectionnee && c >= NbColonnesFixes && c < premierDroite) {
            fond = CouleurSelection();
            texte = clHighlightText;
          } else if (creation) {
            fond = CouleurCreation;
            texte = CouleurTexteCreation();
          }
          p.fillRect(VersQRect(rect), VersQColor(fond));
          p.setBrush(VersQColor(fond));
          p.setPen(VersQColor(texte));
        }
        // DrawCell takes its rectangle by reference and may alter it, so it gets a copy; the
        // border below needs the original.
        TRect copie = rect;
        DrawCell(c, r, copie, etat);
        // Covers whatever DrawCell has just painted in this one cell with white.
        if (CelluleBlanche == TListCoord{c, r}) p.fillRect(VersQRect(rect), Qt::white);
        if (DefaulTZoKDrawing && Ctl3D && (etat & gdFixed) && !creation) {
          p.setPen(VersQColor(clBtnHighlight));
          const bool dessus = !TitreFusionneAvecLigneDessus(c, r);
          // With vertical lines, each title cell gets its own left edge. Without them only the
          // first column does, and the top edge starts one pixel further left to join that of the
          // cell before it. A title merged with the row above has no top edge.
          if ((OptionsListe & goFixedVertLine) || c == c0) {
            Ligne(p, rect.Left, rect.Bottom - 1, rect.Left, rect.Top);
            if (dessus) Ligne(p, rect.Left, rect.Top, rect.Right, rect.Top);
          } else if (dessus) {
            Ligne(p, rect.Left - 1, rect.Top, rect.Right, rect.Top);
          }
        }
        // DrawCell may have changed brush and pen; the colours of the cell are put back for what
        // is drawn next.
        p.setBrush(VersQColor(fond));
        p.setPen(VersQColor(texte));
      }
      x = droite + i.LargeurLigneColonne;
    }
    y = bas + i.LargeurLigneLigne;
  }
  // The cursor was saved only if a data row was met, so it is restored under the same condition.
  if (positionne && SurRestaurerPointeurs) SurRestaurerPointeurs(this);
  p.restore();
}

void TZoKCustomList::DessinerLibelleCreation(QPainter& p, const TInfosDessin& i) {
  const int r = NbLignesFixes - 1;
  TRect rect = RectangleZoneListe(0, r, 0, r);
  // When the last column is in view, the label is centred over the columns; otherwise it spans the
  // client area, as the columns run past it.
  const bool toutes = i.DerniereColonneVisible >= NbColonnes - 1;
  rect.Left = 0;
  rect.Right = toutes ? i.VisibleX - 1 : LargeurClient() - 1;
  if (ImagesCreation != cbNone && ImagesCreation != cbCustom) {
    const QImage gauche = ImageCreation(ImagesCreation == cbPlus ? 2 : 0);
    // Room for the left picture is kept while the first column is at the left edge; once the list
    // is scrolled sideways the label may use that space.
    if (HautGauche.X == 0) rect.Left += gauche.width() + 2;
    if (ImagesCreation == cbIndicators && toutes) rect.Right -= ImageCreation(1).width() + 2;
  }
  p.save();
  p.setBrush(VersQColor(CouleurCreation));
  QFont f = font();
  f.setBold(true);
  if (TaillePoliceCreation > 0) f.setPointSize(TaillePoliceCreation);
  p.setFont(f);
  p.setPen(VersQColor(CouleurTexteCreation()));
  const QString longT = QStringLiteral("< %1 >").arg(LibelleCreationLong);
  const QString courtT = QStringLiteral("< %1 >").arg(LibelleCreationCourt);
  // The long label is used when its bold text, angle marks included, is narrower than the
  // rectangle; if it is empty or too wide the short one is drawn.
  const bool utiliserLong = !LibelleCreationLong.isEmpty() && p.fontMetrics().horizontalAdvance(longT) < rect.Largeur();
  DessinerTexteCellule(p, rect, 3, 0, utiliserLong ? longT : courtT, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  p.restore();
}

// --- Selection ------------------------------------------------------------------------------

std::uint32_t TZoKCustomList::LigneSelectionnee(int i) const {
  // Positions in the selection count from 1. The result 0 means no such entry, which is clear
  // because data rows start at 1.
  if (i < 1 || i > static_cast<int>(Selection.Nombre())) return 0;
  return Selection.Elements()[i - 1];
}
bool TZoKCustomList::LigneEstSelectionnee(int ligne) const {
  return ligne > 0 && Selection.Nombre() > 0 && Selection.Contient(static_cast<std::uint32_t>(ligne));
}
// Changes the selection alone, with no question to the owner, no repaint and no signal. Callers
// copy the old selection first and hand it to ChangerSelection afterwards.
void TZoKCustomList::SelectionnerLigne(int ligne) {
  if (ligne > 0) (void)Selection.Ajouter(static_cast<std::uint32_t>(ligne));  // already there: nothing to do
}
void TZoKCustomList::DeselectionnerLigne(int ligne) {
  if (ligne > 0) (void)Selection.Supprimer(static_cast<std::uint32_t>(ligne));  // absent: nothing to do
}
void TZoKCustomList::ViderSelection() { Selection.Reinitialiser(); }

void TZoKCustomList::SignalerSelection() {
  if (SurSelection) SurSelection(this);
  if (SurAfficherInfos) SurAfficherInfos(this);
}

void TZoKCustomList::ChangerSelection(const TypeTableauIndices& ancienne) {
  // Both the old and the new rows are repainted, so a row that lost its selection loses its
  // colours as well. ancienne must be a copy taken before the change.
  RedessinerLignes(ancienne);
  RedessinerLignes(Selection);
  SignalerSelection();
}

void TZoKCustomList::SelectionnerLigneSeule(TListCoord cellule) {
  // The owner is asked before anything is emptied, so a refusal leaves the old selection
  // untouched.
  if (cellule.Y < NbLignesFixes || !RequeteSelection(cellule)) return;
  const TypeTableauIndices ancienne = Selection;
  ViderSelection();
  SelectionnerLigne(cellule.Y - NbLignesFixes + 1);
  ChangerSelection(ancienne);
}

bool TZoKCustomList::RequeteSelection(TListCoord cellule) {
  // While an edit waits to be corrected, the selection must not leave its row, so the answer is no
  // whatever the owner would say.
  if (RappelEdition) {
    (void)CloreEditeurOuvert();  // the open editor ends with validation; the selection is refused anyway
    return false;
  }
  if ((OptionsZoK & SansSelection) || cellule.Y < NbLignesFixes || cellule.X < NbColonnesFixes) return false;
  // A missing handler counts as a yes, here and in the other requests below.
  return !SurRequeteSelection || SurRequeteSelection(this, cellule);
}
bool TZoKCustomList::RequeteSuppression(TListCoord cellule) {
  if (!(OptionsZoK & AvecSuppression) || cellule.Y < NbLignesFixes || cellule.X < NbColonnesFixes) return false;
  return !SurRequeteSuppression || SurRequeteSuppression(this, cellule);
}
bool TZoKCustomList::RequeteDeplacement(TListCoord cellule) {
  if (!(OptionsZoK & AvecDeplacement) || cellule.Y < NbLignesFixes || cellule.X < NbColonnesFixes) return false;
  return !SurRequeteDeplacement || SurRequeteDeplacement(this, cellule);
}
bool TZoKCustomList::RequeteCreation(TListCoord cellule) { return !SurRequeteCreation || SurRequeteCreation(this, cellule); }
bool TZoKCustomList::RequeteModification(TListCoord cellule) {
  return !SurRequeteModification || SurRequeteModification(this, cellule);
}
bool TZoKCustomList::EditionAutorisee() const { return OptionsZoK & (AvecCreation | AvecModification); }
void TZoKCustomList::SignalerSuppression() {
  if (SurSuppression) SurSuppression(this);
}
void TZoKCustomList::SignalerDeplacement(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
  if (SurDeplacement) SurDeplacement(this, b, s, x, y);
}
void TZoKCustomList::SignalerCreation() {
  if (SurCreation) (void)SurCreation(this);  // the answer is the owner's business
}
void TZoKCustomList::SignalerModification() {
  if (SurModification) SurModification(this);
}

void TZoKCustomList::DeplacerCourante(int c, int r, bool deplacerAncre) {
  // Throws on a cell outside the grid, so callers clamp or check first. Fixed cells pass this
  // test.
  if (c < 0 || r < 0 || c >= NbColonnes || r >= NbLignes) throw EInvalidListOperation("Indice de grille hors limites");
  if (!SelectCell(c, r)) return;
  InvaliderCellule(Courant.X, Courant.Y);
  Courant = {c, r};
  // The anchor stays behind only if the caller asks for it and goRangeSelect is on; otherwise it
  // follows the current cell.
  if (deplacerAncre || !(OptionsListe & goRangeSelect)) PointAncre = Courant;
  InvaliderCellule(c, r);
}

// The one way to scroll by cells. HautGauche changes first, since DeplacerPixels and the bars read
// the new value; TopLeftChanged comes last, when pixels and bars agree with it.
void TZoKCustomList::DeplacerHautGauche(int c, int r) {
  const TListCoord ancien = HautGauche;
  if (ancien == TListCoord{c, r}) return;
  HautGauche = {c, r};
  PreTopLeftChanged(ancien, HautGauche);
  DeplacerPixels(ancien);
  // Tells MettreAJourAscenseurs that the move is already under way, so it does not call back here
  // to correct the top-left.
  MajAscenseurs = true;
  MettreAJourAscenseurs();
  TopLeftChanged();
}

void TZoKCustomList::DeplacerPixels(TListCoord ancien) {
  const TGeometrieListe g = Geometrie();
  const TInfosDessin i = CalculerInfosDessin();
  // Adds up the sizes, with their grid lines, of the columns or rows between the old and new
  // top-left. Going from column 1 to 3 over two columns of 60 with 1 pixel lines gives 122,
  // scrolled as -122.
  auto somme = [&](int a, int b, bool colonnes) {
    int s = 0;
    for (int k = std::min(a, b); k < std::max(a, b); ++k)
      s += colonnes ? g.Largeur(k) + i.LargeurLigneColonne : g.Hauteur(k) + i.LargeurLigneLigne;
    return s;
  };
  const int dx = somme(ancien.X, HautGauche.X, true), dy = somme(ancien.Y, HautGauche.Y, false);
  bool enfants = false;  // child controls (an open editor) move with a full repaint
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    enfants |= w != AscenseurV && w != AscenseurH && w->isVisible();
  // Scrolling pixels pays off for a shift along one axis that leaves part of the old picture on
  // screen. scroll() with a rectangle does not move child widgets, so a visible editor also leads
  // to the full repaint.
  if (enfants || dx > i.LimiteDroite - i.FixeX || dy > i.GrilleY - i.FixeY || (dx && dy)) {
    InvaliderListe();
    return;
  }
  if (dx) {
    const int s = HautGauche.X > ancien.X ? -dx : dx;
    // A sideways move takes the titles along: the rectangle covers the full height and leaves out
    // the fixed columns. The vertical move below takes the full width and leaves out the fixed
    // rows.
    scroll(s, 0, QRect(Bord() + i.FixeX, Bord(), i.LimiteDroite - i.FixeX, HauteurClient()));
  } else if (dy) {
    const int s = HautGauche.Y > ancien.Y ? -dy : dy;
    scroll(0, s, QRect(Bord(), Bord() + i.FixeY, LargeurClient(), HauteurClient() - i.FixeY));
  }
}

void TZoKCustomList::RendreCelluleVisible(TListCoord cellule) {
  // A fixed cell is in view anyway; raising it to the first free cell keeps the top-left from
  // ending up inside the titles.
  cellule.X = std::max(cellule.X, NbColonnesFixes);
  cellule.Y = std::max(cellule.Y, NbLignesFixes);
  const TInfosDessin i = CalculerInfosDessin();
  if (cellule.X >= HautGauche.X && cellule.X <= i.DerniereColonneVisible && cellule.Y >= HautGauche.Y &&
      cellule.Y <= i.DerniereLigneVisible)
    return;
  TListCoord n = HautGauche;
  const TListCoord max = CalculerHautGaucheMax(Geometrie(), i, cellule);
  // Past the left edge, the column itself becomes the first one. Past the right edge, the position
  // worked out for this cell is used, so the list moves no further than needed.
  if (cellule.X < HautGauche.X) n.X = cellule.X;
  else if (cellule.X > i.DerniereColonneVisible) n.X = max.X;
  const bool creation = OptionsZoK & AvecCreation;
  if (cellule.Y < HautGauche.Y - (creation ? 1 : 0)) n.Y = cellule.Y;
  else if (cellule.Y > i.DerniereLigneVisible) n.Y = max.Y;
  DeplacerHautGauche(n.X, n.Y);
}

void TZoKCustomList::MontrerSelection() {
  if (Selection.Nombre() == 0) return;
  const TInfosDessin i = CalculerInfosDessin();
  // One selected row in view is enough to leave the scroll position alone. If none is, the first
  // of the selection is brought in, from above as the top row and from below by the computed
  // position.
  for (std::uint32_t k = 0; k < Selection.Nombre(); ++k) {
    const int r = static_cast<int>(Selection.Elements()[k]) + NbLignesFixes - 1;
    if (r >= HautGauche.Y && r <= i.DerniereLigneVisible) return;
  }
  const int r = static_cast<int>(Selection.Elements()[0]) + NbLignesFixes - 1;
  if (r < HautGauche.Y) DeplacerHautGauche(HautGauche.X, r);
  else DeplacerHautGauche(HautGauche.X, CalculerHautGaucheMax(Geometrie(), i, {HautGauche.X, r}).Y);
}

// --- Scroll bars ----------------------------------------------------------------------------

void TZoKCustomList::MettreAJourAscenseurs() {
  const bool v = Ascenseurs == ssVertical || Ascenseurs == ssBoth;
  const bool h = Ascenseurs == ssHorizontal || Ascenseurs == ssBoth;
  // The largest top-left with the bars' space included; a top-left beyond it is pulled back.
  TListCoord max = HautGaucheMax();
  AscenseurV->setVisible(v && max.Y > NbLignesFixes);
  const bool unique = NbColonnes == 1;
  // A single column wider than the list cannot scroll by columns, so it scrolls by pixels. At 300
  // wide in a client area of 200 the range is 0 to 100. The client width read here already allows
  // for the vertical bar set just above.
  const int pixels = unique ? std::max(0, LargeurColonne(0) - LargeurClient()) : 0;
  AscenseurH->setVisible(h && (unique ? pixels > 0 : max.X > NbColonnesFixes));
  // Worked out again, since the bars just shown or hidden have changed the space for cells.
  max = HautGaucheMax();
  const int b = Bord(), l = listeLargeurAscenseur;
  AscenseurV->setGeometry(width() - b - l, b, l, std::max(0, height() - 2 * b - (AscenseurH->isVisibleTo(this) ? l : 0)));
  AscenseurH->setGeometry(b, height() - b - l, std::max(0, width() - 2 * b - (AscenseurV->isVisibleTo(this) ? l : 0)), l);
  TListCoord n = HautGauche;
  if (n.X > max.X && max.X >= NbColonnesFixes) n.X = max.X;
  if (n.Y > max.Y && max.Y >= NbLignesFixes) n.Y = max.Y;
  const QSignalBlocker bv(AscenseurV), bh(AscenseurH);
  AscenseurV->setRange(0, max.Y > NbLignesFixes ? 32767 : 0);
  // The bar has a fixed range of 32767 whatever the number of rows; PositionAscenseur turns a row
  // into a place on it, and IndexDePosition does the reverse in ScrollBarAction.
  AscenseurV->setValue(PositionAscenseur(n.Y, NbLignesFixes, max.Y));
  if (unique) {
    AscenseurH->setRange(0, pixels);
    AscenseurH->setValue(Decalage);
  } else {
    AscenseurH->setRange(0, max.X > NbColonnesFixes ? 32767 : 0);
    AscenseurH->setValue(PositionAscenseur(n.X, NbColonnesFixes, max.X));
  }
  // After rows were removed or the list grew, the old top-left may lie past the last useful one
  // and is pulled back. If DeplacerHautGauche is the caller, the flag prevents a second move from
  // inside the first.
  if (!(n == HautGauche) && !MajAscenseurs) DeplacerHautGauche(n.X, n.Y);
  MajAscenseurs = false;
}

void TZoKCustomList::DefilerParCode(bool vertical, int code, int position) {
  QScrollBar* a = vertical ? AscenseurV : AscenseurH;
  switch (code) {
    case 0: return ScrollBarAction(vertical, QAbstractSlider::SliderSingleStepSub);
    case 1: return ScrollBarAction(vertical, QAbstractSlider::SliderSingleStepAdd);
    case 2: return ScrollBarAction(vertical, QAbstractSlider::SliderPageStepSub);
    case 3: return ScrollBarAction(vertical, QAbstractSlider::SliderPageStepAdd);
    case 5:
      if (vertical || NbColonnes != 1) return;
      {
        const QSignalBlocker b(a);
        // The bar limits its slider to its own range, so the range is widened first to let the
        // position through; ScrollBarAction then clamps it to the real maximum. The blocked
        // signals keep the bar from starting the same action by itself.
        a->setRange(0, std::max(a->maximum(), position));
        a->setSliderPosition(position);
      }
      return ScrollBarAction(false, QAbstractSlider::SliderMove);
    default: return;
  }
}

void TZoKCustomList::ScrollBarAction(bool vertical, int action) {
  // The list must not scroll away from a cell whose edit waits to be corrected.
  if (RappelEdition) return;
  if (isEnabled() && focusPolicy() != Qt::NoFocus && !(OptionsZoK & AvecModification)) setFocus();
  QScrollBar* a = vertical ? AscenseurV : AscenseurH;
  const TInfosDessin i = CalculerInfosDessin();
  // Scrolling by pixels within the single column. An arrow moves by the width of a zero, a page by
  // the client width, and the other actions follow the slider.
  if (!vertical && NbColonnes == 1) {
    const int max = std::max(0, LargeurColonne(0) - LargeurClient());
    int d = Decalage;
    const int zero = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: d += zero; break;
      case QAbstractSlider::SliderSingleStepSub: d -= zero; break;
      case QAbstractSlider::SliderPageStepAdd: d += LargeurClient(); break;
      case QAbstractSlider::SliderPageStepSub: d -= LargeurClient(); break;
      case QAbstractSlider::SliderToMinimum: d = 0; break;
      case QAbstractSlider::SliderToMaximum: d = max; break;
      default: d = a->sliderPosition(); break;
    }
    d = std::clamp(d, 0, max);
    if (d != Decalage) {
      const int ancien = Decalage;
      Decalage = d;
      if (SurDecalageColonne) SurDecalageColonne(this, d);
      // The shift is the old offset less the new: from 10 to 40, the picture moves 30 pixels to
      // the left.
      scroll(ancien - d, 0, QRect(Bord(), Bord(), LargeurClient(), HauteurClient()));
    }
    const QSignalBlocker b(a);
    a->setValue(Decalage);
    return;
  }
  const TListCoord max = HautGaucheMax();
  const int premier = vertical ? NbLignesFixes : NbColonnesFixes;
  const int dernier = vertical ? max.Y : max.X;
  const int actuel = vertical ? HautGauche.Y : HautGauche.X;
  int n = actuel;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: n += 1; break;
    case QAbstractSlider::SliderSingleStepSub: n -= 1; break;
    case QAbstractSlider::SliderPageStepAdd:
      // The last visible row becomes the first: with the top at 2 and the last visible at 11, the
      // page goes to 11. A row that fills the view alone would give 0, so the step is at least 1.
      n += std::max(1, (vertical ? i.DerniereLigneVisible : i.DerniereColonneVisible) - actuel);
      break;
    case QAbstractSlider::SliderPageStepSub: {
      // The mirror of the page down: the position worked out for the present top row is the new
      // top, again with a step of at least 1.
      const TListCoord m = CalculerHautGaucheMax(Geometrie(), i, HautGauche);
      n -= std::max(1, actuel - (vertical ? m.Y : m.X));
      break;
    }
    case QAbstractSlider::SliderToMinimum: n = premier; break;
    case QAbstractSlider::SliderToMaximum: n = dernier; break;
    case QAbstractSlider::SliderMove:
      if (!(OptionsListe & goThumbTracking)) return;
      n = IndexDePosition(a->sliderPosition(), premier, dernier);
      break;
    default: n = IndexDePosition(a->sliderPosition(), premier, dernier); break;
  }
  n = std::clamp(n, premier, std::max(premier, dernier));
  if (n != actuel) {
    if (vertical) DeplacerHautGauche(HautGauche.X, n);
    else DeplacerHautGauche(n, HautGauche.Y);
  }
  InvaliderListe();
  const QSignalBlocker b(a);
  // The slider goes to the place that belongs to the row reached, so bar and list agree after a
  // drag that stopped between two rows.
  a->setValue(PositionAscenseur(n, premier, dernier));
}

void TZoKCustomList::resizeEvent(QResizeEvent*) { MettreAJourAscenseurs(); }

void TZoKCustomList::wheelEvent(QWheelEvent* e) {
  ProtegerGestionnaire([&] {
    // Just the sign of the wheel step counts: one event moves one row, however far the wheel was
    // turned.
    const int pas = e->angleDelta().y();
    if (pas < 0 && HautGauche.Y < HautGaucheMax().Y) SetLigneHaut(HautGauche.Y + 1);
    else if (pas > 0 && HautGauche.Y > NbLignesFixes) SetLigneHaut(HautGauche.Y - 1);
  });
  e->accept();
}

// --- Hints and ghost ------------------------------------------------------------------------

void TZoKCustomList::SuspendreHints() {
  // The guard matters: a second call would store the already cleared ShowHint in HintSauve, and
  // RestaurerHints would then leave the hints off for good.
  if (HintsSuspendus) return;
  HintsSuspendus = true;
  HintSauve = ShowHint;
  ShowHint = false;
  Hint.clear();
  if (TContexteKit* k = ContexteKit()) k->TexteBulle.clear();
}
void TZoKCustomList::RestaurerHints() {
  if (!HintsSuspendus) return;
  HintsSuspendus = false;
  ShowHint = HintSauve;
}
void TZoKCustomList::LibererFantome() {
  TContexteKit* k = ContexteKit();
  // The context holds one ghost for the lists. This list deletes it only if one of its flags says
  // it put it up, so clean-up in one list leaves the ghost of another alone.
  if ((GlisserEnCours || FantomeHint) && k && k->FantomeCourant) {
    delete k->FantomeCourant;
    k->FantomeCourant = nullptr;
  }
  GlisserEnCours = false;
  FantomeHint = false;
  RestaurerHints();
}

// The handler takes a non-const list, hence the cast. A call costs a full request for the text,
// which TexteHint then makes again.
bool TZoKCustomList::AHint(int c, int r) const { return OnZoKHint && !OnZoKHint(const_cast<TZoKCustomList*>(this), c, r).isEmpty(); }
QString TZoKCustomList::TexteHint(int c, int r) const {
  return OnZoKHint ? OnZoKHint(const_cast<TZoKCustomList*>(this), c, r) : QString();
}

// --- Mouse ----------------------------------------------------------------------------------

void TZoKCustomList::mousePressEvent(QMouseEvent* e) {
  // With automatic dragging the press belongs to the drag, and selection, sizing and editing do
  // not see it.
  if (e->button() == Qt::LeftButton && DragMode() == dmAutomatic) {
    ProtegerGestionnaire([&] { BeginDrag(); });
    return;
  }
  const QPoint p = e->position().toPoint() - QPoint(Bord(), Bord());
  ProtegerGestionnaire([&] { Appui(e->button(), e->modifiers(), p.x(), p.y(), false); });
}
void TZoKCustomList::dragEnterEvent(QDragEnterEvent* e) {
  ProtegerGestionnaire([&] { TraiterDragEnter(e); });
}
void TZoKCustomList::dragMoveEvent(QDragMoveEvent* e) {
  ProtegerGestionnaire([&] { TraiterDragMove(e); });
}
void TZoKCustomList::dragLeaveEvent(QDragLeaveEvent* e) {
  ProtegerGestionnaire([&] { TraiterDragLeave(e); });
}
void TZoKCustomList::dropEvent(QDropEvent* e) {
  ProtegerGestionnaire([&] { TraiterDrop(e); });
}

void TZoKCustomList::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint() - QPoint(Bord(), Bord());
  ProtegerGestionnaire([&] {
    // The press is handled as for a single click first, so the row is already selected, or the
    // edit begun, when OnDblClick runs.
    Appui(e->button(), e->modifiers(), p.x(), p.y(), true);
    if (e->button() == Qt::LeftButton && OnDblClick) OnDblClick(this);
  });
}

void TZoKCustomList::Appui(Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y, bool doubleClic) {
  // An open editor gets the first say; if closing it used up the click, the list does nothing more
  // with it.
  if (CloreEditeurOuvert()) return;
  if (RappelEdition) {
    setFocus();
    return;
  }
  if (b == Qt::LeftButton && FantomeHint) return;
  Recherche.clear();
  listeNoterTouches(m);
  setFocus();
  const TInfosDessin i = CalculerInfosDessin();
  const TListCoord cellule = PositionCelluleAvecInfos(x, y, i);
  auto fin = [&] {
    if (OnMouseDown) OnMouseDown(this, b, m, x, y);
  };
  if (b == Qt::RightButton) {
    // The right button opens the bubble of a title while it is held down; the release handler
    // takes it away again.
    if (ShowZoKHint && AvecColonnesNommees() && EstTitreAHint(cellule)) {
      const QString texte = TexteHint(cellule.X, cellule.Y);
      if (!texte.isEmpty()) {
        SuspendreHints();
        TListePourFantome l;
        l.Skinnee = EstSkinne;
        l.LargeurColonne = LargeurColonne(cellule.X);
        l.HauteurLigne = HauteurDefaut;
        l.Police = font();
        TFantome* f = FantomeBulle(l);
        f->Texte = texte;
        PlacerBulle(cellule);
        f->show();
        FantomeHint = true;
      }
    }
    fin();
    return;
  }
  if (b != Qt::LeftButton) {
    fin();
    return;
  }
  // Column sizing: the grab zone of each title edge.
  if (int colonne, bord; ZoneTaille(x, y, i, colonne, bord)) {
    Etat = TEtatGrille::TailleColonne;
    TailleIndex = colonne;
    TailleX = bord;
    // Keeps the distance between the pointer and the edge. Grabbed at 98 with the edge at 100 it
    // is 2, and a move to 120 puts the line at 122, so the edge does not jump to the pointer.
    TailleDecalage = bord - x;
    update();
    return;
  }
  if (cellule.Y < 0 || y >= i.GrilleY) return fin();
  const int donnee = cellule.Y - NbLignesFixes + 1;
  // A double click with a modifier is not an edit; it goes on as a click that extends or toggles
  // the selection.
  const bool dbl = doubleClic && !(m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
  // Tried before the test for fixed cells, so a cell in a fixed column of a data row can be edited
  // too.
  if (dbl && EditerCelluleCourante(cellule)) return fin();
  if (cellule.X < NbColonnesFixes || cellule.Y < NbLignesFixes) {
    // A click in the creation row starts a new entry. Clicks on the other fixed cells can begin a
    // row or column move, if the options allow it, and do not touch the selection.
    if ((OptionsZoK & AvecCreation) && Editable && cellule.Y == NbLignesFixes - 1) {
      EditionCreation(cellule);
    } else if (cellule.X < NbColonnesFixes && cellule.Y >= NbLignesFixes && (OptionsListe & goRowMoving)) {
      Etat = TEtatGrille::DeplacementLigne;
      DeplaceIndex = DeplacePosition = cellule.Y;
      update();
    } else if (cellule.Y < NbLignesFixes && cellule.X >= NbColonnesFixes && (OptionsListe & goColMoving)) {
      Etat = TEtatGrille::DeplacementColonne;
      DeplaceIndex = DeplacePosition = cellule.X;
      update();
    }
    return fin();
  }
  // A list without row selection keeps a current cell: the click makes it the clicked one, for
  // the keys to work from there.
  if (OptionsZoK & SansSelection) DeplacerCourante(cellule.X, cellule.Y, true);
  ActiviteListe = TActiviteListe::Aucune;
  OptionsListe = static_cast<TListOptions>((OptionsListe & ~goEditing) | goRangeSelect);
  if (!doubleClic) Etat = TEtatGrille::Selection;
  // Arms the drag without starting it. DeclencherGlisser runs when the time is up or when the
  // pointer has moved far enough, and uses the point and cell noted here; a release before that
  // drops the timer.
  auto demarrer = [&](int ms) {
    MinuterieGlisser = std::make_unique<TZoKTimer>();
    MinuterieGlisser->SetInterval(ms);
    MinuterieGlisser->OnTimer = [this] { DeclencherGlisser(); };
    PointGlisser = mapToGlobal(QPoint(x + Bord(), y + Bord()));
    CelluleGlisser = cellule;
  };
  const bool ctrl = m & Qt::ControlModifier, alt = m & Qt::AltModifier, shift = m & Qt::ShiftModifier;
  if (ctrl && alt) {
    if (OptionsZoK & AvecDeplacement) {
      ActiviteListe = TActiviteListe::GlisserDeplacer;
      demarrer(10);
    }
  } else if (shift && (OptionsZoK & AvecMultiSelec)) {
    // Shift extends the selection from its first or to its last entry. With 3 to 5 selected, a
    // click on 8 asks for 3 to 8 and a click on 1 asks for 1 to 5. Rows refused by the owner are
    // left out, and a click on a selected row changes nothing.
    if (Selection.Nombre() > 0 && !LigneEstSelectionnee(donnee)) {
      const TypeTableauIndices ancienne = Selection;
      const int f = static_cast<int>(Selection.Elements()[0]);
      const int l = static_cast<int>(Selection.Elements()[Selection.Nombre() - 1]);
      const int de = donnee > l ? f : donnee, a = donnee > l ? donnee : l;
      for (int k = de; k <= a; ++k)
        if (RequeteSelection({cellule.X, k + NbLignesFixes - 1})) SelectionnerLigne(k);
      ChangerSelection(ancienne);
    } else if (Selection.Nombre() == 0) {
      SelectionnerLigneSeule(cellule);
    }
  } else if ((ctrl || (OptionsZoK & AvecToggle)) && ((OptionsZoK & AvecMultiSelec) || LigneEstSelectionnee(donnee))) {
    const TypeTableauIndices ancienne = Selection;
    if (LigneEstSelectionnee(donnee)) DeselectionnerLigne(donnee);
    else if (RequeteSelection(cellule)) SelectionnerLigne(donnee);
    ChangerSelection(ancienne);
  } else {
    SelectionnerLigneSeule(cellule);
    // A plain click may turn into a drag that deletes the row. The delay of 400 ms lets an
    // ordinary click pass without a ghost; the move with Ctrl and Alt is deliberate and waits only
    // 10.
    if (Editable && (OptionsZoK & AvecSuppression)) {
      ActiviteListe = TActiviteListe::GlisserSupprimer;
      demarrer(400);
    }
  }
  if (OnClick) OnClick(this);
  fin();
}

void TZoKCustomList::DeclencherGlisser() {
  if (!MinuterieGlisser || !MinuterieGlisser->GetEnabled()) return;
  // Switched off and not destroyed, because this may be running inside the timer's own callback.
  // It also stops a second start, as both the timer and the mouse move can call here.
  MinuterieGlisser->SetEnabled(false);  // one shot; freed at the release
  const bool supprimer = ActiviteListe == TActiviteListe::GlisserSupprimer;
  // The owner is asked now and not at the press. After a refusal the timer stays off, and the
  // release handler clears the activity.
  const bool ok = (supprimer && RequeteSuppression(CelluleGlisser)) ||
                  (ActiviteListe == TActiviteListe::GlisserDeplacer && RequeteDeplacement(CelluleGlisser));
  if (!ok) return;
  SuspendreHints();
  GlisserEnCours = true;
  TListePourFantome l;
  l.Skinnee = EstSkinne;
  l.DrapeauFantome = ShowZokLigne && SurAccederInfoFantome;
  l.GlisserPourSupprimer = supprimer;
  l.LargeurColonne = LargeurColonne(CelluleGlisser.X);
  l.HauteurLigne = HauteurLigne(CelluleGlisser.Y);
  l.Police = font();
  TFantome* f = FantomeGlisser(l);
  QString texte = SurAccederInfoFantome ? SurAccederInfoFantome(this, CelluleGlisser.X, CelluleGlisser.Y) : QString();
  if (texte.isEmpty()) texte = QString(12, QLatin1Char(' '));
  f->Texte = texte;
  if (l.DrapeauFantome) {
    CelluleFantome = CelluleGlisser;
    const QPoint local = mapFromGlobal(PointGlisser) - QPoint(Bord(), Bord());
    PlacerFantomeSelonZone(PointGlisser.x(), PointGlisser.y(), local.x(), local.y(), width(), height());
  } else {
    // The colour tells what a release would do: one colour while the pointer is over the list,
    // another outside it, which differs between deleting and moving. A colour handler starts from
    // the ghost's own colours instead.
    TColor fond = rect().contains(mapFromGlobal(QCursor::pos())) ? 0x800000 : supprimer ? 0x0000FF : 0x008000;
    TColor forme = 0xFFFFFF;
    if (SurAccederCouleursFantome) {
      fond = f->Couleur;
      forme = f->CouleurPolice;
      SurAccederCouleursFantome(this, fond, forme);
    }
    f->Couleur = fond;
    f->CouleurPolice = forme;
    PlacerFantome(PointGlisser.x(), PointGlisser.y(), false);
  }
  f->show();
  f->raise();
}

void TZoKCustomList::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint() - QPoint(Bord(), Bord());
  ProtegerGestionnaire([&] {
    listeNoterTouches(e->modifiers());
    TContexteKit* k = ContexteKit();
    // The order of the tests sets the priority: a running drag takes the move for itself, then an
    // armed timer, and neither lets OnMouseMove be called.
    if (GlisserEnCours) {
      if (k && k->FantomeCourant) {
        if (CelluleFantome.X >= 0 && SurAccederInfoFantome) {
          const TListCoord c = PositionCellule(p.x(), p.y());
          // The text is asked again only when the pointer enters another cell, not at each move
          // within it.
          if (!(c == CelluleFantome)) {
            CelluleFantome = c;
            QString t = SurAccederInfoFantome(this, c.X, c.Y);
            k->FantomeCourant->Texte = t.isEmpty() ? QString(12, QLatin1Char(' ')) : t;
            k->FantomeCourant->update();
          }
        } else if (SurAccederCouleursFantome) {
          TColor fond = k->FantomeCourant->Couleur, forme = k->FantomeCourant->CouleurPolice;
          SurAccederCouleursFantome(this, fond, forme);
          k->FantomeCourant->Couleur = fond;
          k->FantomeCourant->CouleurPolice = forme;
        }
        const QPoint g = e->globalPosition().toPoint();
        if (CelluleFantome.X >= 0 && SurAccederInfoFantome) PlacerFantomeSelonZone(g.x(), g.y(), p.x(), p.y(), width(), height());
        else PlacerFantome(g.x(), g.y(), false);
      }
      return;
    }
    if (MinuterieGlisser && MinuterieGlisser->GetEnabled()) {
      const QPoint d = e->globalPosition().toPoint() - PointGlisser;
      // More than 5 pixels on either axis start the drag before the timer does: a shift of 5 still
      // counts as a trembling hand, 6 does not.
      if (std::abs(d.x()) > 5 || std::abs(d.y()) > 5) DeclencherGlisser();
      return;
    }
    if (Etat == TEtatGrille::TailleColonne) {
      TailleX = p.x() + TailleDecalage;
      update();
    } else if (Etat == TEtatGrille::DeplacementLigne || Etat == TEtatGrille::DeplacementColonne) {
      // The pointer may leave the list during the move; clamped to the client area it still finds
      // a row or column at the edge.
      const int x = std::clamp(p.x(), 0, LargeurClient() - 1), y = std::clamp(p.y(), 0, HauteurClient() - 1);
      const TListCoord c = PositionCellule(x, y);
      const int n = Etat == TEtatGrille::DeplacementLigne ? c.Y : c.X;
      const int fixes = Etat == TEtatGrille::DeplacementLigne ? NbLignesFixes : NbColonnesFixes;
      if (n >= fixes && n != DeplacePosition) {
        DeplacePosition = n;
        update();
      }
    }
    if (Etat == TEtatGrille::Normal) {
      int colonne, bord;
      // The cursor is taken back only if it is the sizing one, so a cursor set for another reason
      // survives here.
      if (ZoneTaille(p.x(), p.y(), CalculerInfosDessin(), colonne, bord)) setCursor(Qt::SplitHCursor);
      else if (cursor().shape() == Qt::SplitHCursor) unsetCursor();
      SurvolTitres(p.x(), p.y());
    }
    if (OnMouseMove) OnMouseMove(this, e->modifiers(), p.x(), p.y());
  });
}

bool TZoKCustomList::ZoneTaille(int x, int y, const TInfosDessin& i, int& colonne, int& bord) const {
  if (!(OptionsListe & goColSizing) || x <= i.FixeX || x >= i.LimiteDroite || y >= i.FixeY) return false;
  const int lw = i.LargeurLigneColonne;
  // The grab zone is at least 7 pixels wide and centred on the edge. With 1 pixel lines and an
  // edge at 100, avant is 3 and the zone runs from 97 to 103; a line of 7 or more is its own zone.
  const int zone = lw < 7 ? 7 : lw;
  const int avant = lw < 7 ? (7 - lw) / 2 : 0;
  const TGeometrieListe g = Geometrie();
  bord = i.FixeX;
  for (int c = HautGauche.X; c < NbColonnes; ++c) {
    bord += g.Largeur(c);
    if (bord > i.LimiteDroite) {
      // The column cut by the right limit: sized from the last zone left of the limit.
      if (x >= i.LimiteDroite - zone) {
        // The true edge of this column is out of reach, so the sizing starts from the end of the
        // visible grid.
        colonne = c;
        bord = i.EtendueX;
        return true;
      }
      return false;
    }
    if (x >= bord - avant && x < bord - avant + zone) {
      colonne = c;
      return true;
    }
    bord += lw;
  }
  return false;
}

bool TZoKCustomList::EstTitreAHint(TListCoord c) const {
  if (c.X < 0 || c.Y < 0) return false;
  // The creation row is no title and has no hint, unless it is row 0. With 2 fixed rows and
  // creation on, row 0 can have one and row 1 cannot.
  const bool titre = c.Y < NbLignesFixes && (!((OptionsZoK & AvecCreation) && c.Y == NbLignesFixes - 1) || c.Y == 0);
  return titre && AHint(c.X, c.Y);
}

void TZoKCustomList::PlacerBulle(TListCoord cellule) {
  TContexteKit* k = ContexteKit();
  if (!k || !k->FantomeCourant) return;
  TFantome* f = k->FantomeCourant;
  TRect r = RectangleCelluleEcran(cellule.X, cellule.Y);
  if (EstSkinne) {
    PlacerFantome((r.Left + r.Right) / 2, r.Top - f->height(), true);
  } else {
    // The bubble goes to the row below the title so as not to hide it, provided the list is high
    // enough for the titles and one more row; otherwise it covers the title.
    if (height() >= (NbLignesFixes + 1) * HauteurDefaut) r = RectangleCelluleEcran(cellule.X, cellule.Y + 1);
    PlacerFantome(r.Left, r.Top, true);
  }
}

void TZoKCustomList::SurvolTitres(int x, int y) {
  if (!ShowZoKHint || !AvecColonnesNommees()) return;
  const TListCoord c = PositionCellule(x, y);
  TContexteKit* k = ContexteKit();
  if (EstTitreAHint(c)) {
    setCursor(CurseurNomme(HintCursor));
    const QString texte = TexteHint(c.X, c.Y);
    // Hovering does not open a bubble; it updates one that a right press has opened when the
    // pointer reaches a title with another text.
    if (FantomeHint && k && k->FantomeCourant && k->FantomeCourant->Texte != texte) {
      k->FantomeCourant->Texte = texte;
      PlacerBulle(c);
      k->FantomeCourant->show();
      k->FantomeCourant->update();
    }
    return;
  }
  if (FantomeHint && k && k->FantomeCourant) {
    k->FantomeCourant->hide();
    // The text is cleared along with the hiding, so on a return to the same title the comparison
    // above finds a difference and shows the bubble again.
    k->FantomeCourant->Texte.clear();
    if (!TRect{0, 0, LargeurClient(), HauteurClient()}.Contient(x, y)) LibererFantome();
  }
  unsetCursor();
}

void TZoKCustomList::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint() - QPoint(Bord(), Bord());
  ProtegerGestionnaire([&] {
    listeNoterTouches(e->modifiers());
    // A release ends an armed drag too; otherwise the timer could start a ghost with no button
    // held.
    MinuterieGlisser.reset();
    if (e->button() == Qt::RightButton && FantomeHint) {
      LibererFantome();
      return;
    }
    auto fin = [&] {
      if (OnMouseUp) OnMouseUp(this, e->button(), e->modifiers(), p.x(), p.y());
    };
    if (GlisserEnCours) {
      LibererFantome();
      const QPoint w = e->position().toPoint();
      if (ActiviteListe == TActiviteListe::GlisserDeplacer) SignalerDeplacement(e->button(), e->modifiers(), p.x(), p.y());
      else if (ActiviteListe == TActiviteListe::GlisserSupprimer && !rect().contains(w)) SignalerSuppression();
      ActiviteListe = TActiviteListe::Aucune;
      return fin();
    }
    if (ActiviteListe == TActiviteListe::GlisserSupprimer || ActiviteListe == TActiviteListe::GlisserDeplacer)
      ActiviteListe = TActiviteListe::Aucune;
    const TEtatGrille etat = Etat;
    // Reset before the handlers below are called, so a repaint or a new press from inside them
    // does not find the old operation still running.
    Etat = TEtatGrille::Normal;
    if (etat == TEtatGrille::TailleColonne) {
      update();
      const TInfosDessin i = CalculerInfosDessin();
      const int debut = PositionColonne(Geometrie(), i, TailleIndex);
      // The new width is the place of the line less the start of the column: 180 - 100 = 80. A
      // result of 1 or less is dropped; the minimum width is applied by SetLargeurColonne.
      const int l = TailleX - debut;
      if (l > 1) SetLargeurColonne(TailleIndex, l);
    } else if (etat == TEtatGrille::DeplacementLigne || etat == TEtatGrille::DeplacementColonne) {
      update();
      const int de = DeplaceIndex, vers = DeplacePosition;
      // Makes an index follow its column or row through the move. From 2 to 5, 2 becomes 5 and 3,
      // 4, 5 become 2, 3, 4; from 5 to 2, 5 becomes 2 and 2, 3, 4 become 3, 4, 5. Others stay.
      auto suivre = [&](int& v) {
        if (v == de) v = vers;
        else if (de < vers && v > de && v <= vers) --v;
        else if (de > vers && v >= vers && v < de) ++v;
      };
      if (de != vers) {
        if (etat == TEtatGrille::DeplacementColonne) {
          if (Largeurs) {
            const int w = (*Largeurs)[de];
            Largeurs->erase(Largeurs->begin() + de);
            // After the erase, inserting at vers gives the final place in both directions: in a,
            // b, c, d, moving 0 to 2 leaves b, c, d, and the insert at 2 gives b, c, a, d.
            Largeurs->insert(Largeurs->begin() + vers, w);
          }
          suivre(Courant.X);
          suivre(PointAncre.X);
          // Nothing here moves cell contents; the list permutes sizes and positions, and the owner
          // learns from this event that the data order has to follow.
          ColumnMoved(de, vers);
          ColWidthsChanged();
        } else {
          if (Hauteurs) {
            const int h = (*Hauteurs)[de];
            Hauteurs->erase(Hauteurs->begin() + de);
            Hauteurs->insert(Hauteurs->begin() + vers, h);
            RowHeightsChanged();
          }
          suivre(Courant.Y);
          suivre(PointAncre.Y);
          RowMoved(de, vers);
        }
      }
    }
    fin();
  });
}

void TZoKCustomList::contextMenuEvent(QContextMenuEvent* e) {
  if (EstSkinne && parentWidget()) {
    e->ignore();  // the skinned list that holds this list decides
    return;
  }
  e->accept();
  if (e->reason() != QContextMenuEvent::Mouse) return;  // a menu asked from the keyboard never opens
  const QPoint p = e->pos() - QPoint(Bord(), Bord());
  const TListCoord c = PositionCellule(p.x(), p.y());
  // The menu opens over a selected data row only, so its commands apply to the selection the user
  // sees under the pointer.
  if (c.Y < NbLignesFixes || !LigneEstSelectionnee(c.Y - NbLignesFixes + 1)) return;
  if (PopupMenu) PopupMenu->popup(e->globalPos());
}

void TZoKCustomList::focusOutEvent(QFocusEvent* e) {
  TContexteKit* k = ContexteKit();
  // A ghost that holds the focus itself is the reason for the loss and stays; in other cases the
  // drag or bubble ends here.
  if (k && k->FantomeCourant && k->FantomeCourant->isVisible() && !k->FantomeCourant->hasFocus()) LibererFantome();
  QWidget::focusOutEvent(e);
  update();
}
void TZoKCustomList::enterEvent(QEnterEvent*) {
  ProtegerGestionnaire([&] {
    if (OnMouseEnter) OnMouseEnter(this);
  });
}
void TZoKCustomList::leaveEvent(QEvent*) {
  ProtegerGestionnaire([&] {
    if (FantomeHint) LibererFantome();
    FantomeHint = false;
    if (OnMouseLeave) OnMouseLeave(this);
  });
}

bool TZoKCustomList::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // QWidget::event uses Tab to change the focus. With goTabs the key goes to keyPressEvent
    // instead.
    if (k->key() == Qt::Key_Tab && !(OptionsListe & goTabs)) return QWidget::event(e);
    keyPressEvent(k);
    return true;
  }
  return QWidget::event(e);
}

// --- Keys -----------------------------------------------------------------------------------

void TZoKCustomList::keyPressEvent(QKeyEvent* e) {
  ProtegerGestionnaire([&] {
    listeNoterTouches(e->modifiers());
    int key = e->key();
    // key is a copy passed by reference, so OnKeyDown can replace or cancel the navigation. The
    // typed text is not affected and still reaches the search below.
    Touche(key, e->modifiers());
    if (!e->text().isEmpty()) Caractere(e->text()[0]);
  });
  e->accept();
}

void TZoKCustomList::Touche(int& key, Qt::KeyboardModifiers m) {
  if (OnKeyDown) OnKeyDown(this, key, m);
  const bool ctrl = m & Qt::ControlModifier;
  const TInfosDessin i = CalculerInfosDessin();
  TListCoord courant = Courant, hautGauche = HautGauche;
  const int pageLignes = std::max(1, i.DerniereLigneVisible - HautGauche.Y + 1);
  const bool sansSelection = OptionsZoK & SansSelection;
  // Navigation starts from the first selected row, or from the current cell when nothing is
  // selected or the list has no selection.
  int r = Selection.Nombre() > 0 && !sansSelection ? static_cast<int>(Selection.Elements()[0]) + NbLignesFixes - 1
                                                   : Courant.Y;
  bool selectionner = false;
  switch (key) {
    case Qt::Key_PageUp:
      if (ctrl) courant.Y = HautGauche.Y;
      else {
        // A page is the number of data rows in view, stopped at the ends. With 10 rows in view and
        // 1 fixed row, row 8 would go to -2 and becomes 1.
        r = r - pageLignes >= NbLignesFixes ? r - pageLignes : NbLignesFixes;
        selectionner = true;
      }
      break;
    case Qt::Key_PageDown:
      if (ctrl) courant.Y = i.DerniereLigneVisible;
      else {
        r = r + pageLignes < NbLignes - 1 ? r + pageLignes : NbLignes - 1;
        selectionner = true;
      }
      break;
    case Qt::Key_End:
      if (ctrl) courant = {NbColonnes - 1, NbLignes - 1};
      else {
        r = NbLignes - 1;
        selectionner = true;
      }
      break;
    case Qt::Key_Home:
      if (ctrl) courant = {NbColonnesFixes, NbLignesFixes};
      else {
        r = NbLignesFixes;
        selectionner = true;
      }
      break;
    case Qt::Key_Up:
      // With Ctrl the arrow scrolls the list and leaves the selection where it is.
      if (ctrl) hautGauche.Y -= 1;
      else {
        if (r > NbLignesFixes) r -= 1;
        selectionner = true;
      }
      break;
    case Qt::Key_Down:
      if (ctrl) hautGauche.Y += 1;
      else {
        // With nothing selected, the first press selects the starting row itself and does not skip
        // to the one below.
        if (r < NbLignes - 1 && (Selection.Nombre() > 0 || sansSelection)) r += 1;
        selectionner = true;
      }
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // Only a list without row selection moves its current cell across the columns.
      if (!sansSelection) return;
      courant.X += key == Qt::Key_Left ? -1 : 1;
      break;
    case Qt::Key_Delete:
      if (Selection.Nombre() > 0) {
        // Lets the handlers see that the deletion comes from the keyboard. The local destructor
        // lowers the flag on the way out, even if a handler throws.
        SuppressionClavier = true;
        struct Fin {
          bool& v;
          ~Fin() { v = false; }
        } fin{SuppressionClavier};
        if (RequeteSuppression({NbColonnesFixes, static_cast<int>(Selection.Elements()[0]) + NbLignesFixes - 1}))
          SignalerSuppression();
      }
      return;
    case Qt::Key_Escape:
      if (EditionAutorisee() && ActiviteListe == TActiviteListe::Creation) SignalerSelection();
      return;
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The current cell's edit, as a double click on it.
      if (!(m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) (void)EditerCelluleCourante(Courant);
      return;
    default: return;
  }
  // Without a data row there is nothing to select or to scroll to, and the clamp of courant.Y
  // below would get a reversed range.
  if (NbLignes <= NbLignesFixes) return;
  if (selectionner) {
    Recherche.clear();
    SelectionnerLigneSeule({std::max(Courant.X, NbColonnesFixes), r});
    // The list scrolls just enough: with the top at 1, 10 rows in view and r = 15, the new top is
    // 15 - 10 + 1 = 6, which shows rows 6 to 15. A row above the view becomes the top.
    if (r < hautGauche.Y || r >= hautGauche.Y + pageLignes) hautGauche.Y = r < hautGauche.Y ? r : r - pageLignes + 1;
    courant.Y = r;
  }
  const TListCoord max = HautGaucheMax();
  hautGauche.X = std::clamp(hautGauche.X, NbColonnesFixes, std::max(NbColonnesFixes, max.X));
  hautGauche.Y = std::clamp(hautGauche.Y, NbLignesFixes, std::max(NbLignesFixes, max.Y));
  if (!(hautGauche == HautGauche)) DeplacerHautGauche(hautGauche.X, hautGauche.Y);
  courant.X = std::clamp(courant.X, NbColonnesFixes, std::max(NbColonnesFixes, NbColonnes - 1));
  courant.Y = std::clamp(courant.Y, NbLignesFixes, NbLignes - 1);
  // In an editable list with row selection, a change of row alone moves the selection and leaves
  // the current cell where it was.
  if (courant.X != Courant.X || (courant.Y != Courant.Y && (!EditionAutorisee() || sansSelection))) {
    DeplacerCourante(courant.X, courant.Y, !(m & Qt::ShiftModifier));
    if (sansSelection) RendreCelluleVisible(Courant);
    if (OnClick) OnClick(this);
  }
}

bool TZoKCustomList::EditerCelluleCourante(TListCoord cellule) {
  if (cellule.Y < NbLignesFixes || cellule.Y >= NbLignes || cellule.X < 0 || cellule.X >= NbColonnes ||
      !(OptionsZoK & AvecModification) || !Editable)
    return false;
  const int donnee = cellule.Y - NbLignesFixes + 1;
  // The row to be edited becomes the selected one without asking the owner through
  // RequeteSelection. A row already selected keeps the whole selection as it is.
  if (!(OptionsZoK & SansSelection) && !LigneEstSelectionnee(donnee)) {
    const TypeTableauIndices ancienne = Selection;
    ViderSelection();
    SelectionnerLigne(donnee);
    ChangerSelection(ancienne);
  }
  EditionModification(cellule);
  // True means that the cell qualified and the edit was requested, not that an editor is open;
  // Appui uses it to stop treating the double click as a selection.
  return true;
}

void TZoKCustomList::Caractere(QChar c) {
  if ((c == QLatin1Char('\r') || c == QLatin1Char('\n')) && EditionAutorisee()) return;
  if (!SurParseur || !(listeEstLettreOuChiffre(c) || c == QChar(8) || c == QLatin1Char(' '))) return;
  int r = Selection.Nombre() > 0 ? static_cast<int>(Selection.Elements()[0]) + NbLignesFixes - 1 : Courant.Y;
  const std::int64_t maintenant = listeMaintenant();
  // A pause of more than a second starts a new word. Typing "a" and soon after "b" searches for
  // "ab"; after a longer wait it searches for "b".
  if (maintenant - HeureRecherche > 1000) Recherche.clear();
  // Backspace removes the last character and searches again with the rest; on an empty text it
  // does nothing. Beyond 20 characters further ones are ignored, but the search still runs and the
  // delay starts anew.
  if (c == QChar(8)) Recherche.chop(1);
  else if (Recherche.size() < 20) Recherche += c;
  HeureRecherche = maintenant;
  const int n = SurParseur(this, Recherche);
  // A negative answer means no match. The typed text is kept, so the next character adds to it.
  if (n < 0 || NbLignes <= NbLignesFixes) return;
  // The answer is a data row from 1, clamped to the rows that exist: with 1 fixed row, 4 gives
  // grid row 4, and 0 gives the first data row.
  const int ligne = std::clamp(n + NbLignesFixes - 1, NbLignesFixes, NbLignes - 1);
  if (ligne != r || Selection.Nombre() == 0) {
    SelectionnerLigneSeule({std::max(Courant.X, NbColonnesFixes), ligne});
    // The column passed is the first one in view, so the search scrolls up or down but not
    // sideways.
    RendreCelluleVisible({HautGauche.X, ligne});
    DeplacerCourante(std::max(Courant.X, NbColonnesFixes), ligne, true);
  }
  r = ligne;
}

}  // namespace brevanor
