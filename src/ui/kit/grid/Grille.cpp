/*
 * Implements a scrollable grid of equal-sized cells with a band of column titles and a band of row
 * titles. The inner widgets hold little logic: the cell surface, scroll box and bands turn Qt
 * events into calls on the TCustomGrille that owns them, which finds the cell, updates the
 * selection, feeds the block object and runs the handlers. RecalculerDisposition is the centre of
 * the layout: it derives cell size, visible counts, scroll bars and geometry from the counts,
 * minimum sizes and margins, and painting and hit testing read what it stored. Scrolling moves the
 * surface, and each move lays the titles out again. Initialiser has to run after construction,
 * because it creates the parts and turns the layout on.
 */
#include "ui/kit/grid/Grille.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "ui/kit/Ressources.h"
#include "ui/kit/grid/GrilleBlocs.h"
#include "ui/kit/lists/Cellules.h"

namespace brevanor {

namespace {

// Travels in the same format word as the DT_ flags. TShapeLibelles::paintEvent tests it to lower
// the top of the text rectangle itself before calling DessinerTexte.
constexpr int grilleDtBas = 8;  // text at the bottom of its rectangle

// buttons() is the state after the event, so on a release the released button is already missing
// from it. Callers therefore pass button() separately.
TEtatSouris grilleEtat(const QMouseEvent* e, bool dbl = false) { return {e->buttons(), e->modifiers(), dbl}; }

// Cancels a gesture in progress of the block object: Annuler while creating, else Arreter.
void grilleInterrompreBloc(const TRef<ICreationBlocManuelle>& bloc) {
  // The block object is optional, so an empty reference simply means there is nothing to
  // interrupt.
  if (!bloc) return;
  if (bloc->EnCreation())
    bloc->Annuler();
  else
    bloc->Arreter();
}

// Holds a widget's painting back during a change, then gives the widget its own setting back. A
// widget whose parent holds its painting back reads as held back too: setting that state back
// by hand would hold it for good (Qt keeps a widget's own refusal when its parent paints again),
// so only a refusal of the widget's own is restored.
class TGrillePeintureSuspendue {
 public:
  // The widget's own refusal is read before painting is switched off, since
  // setUpdatesEnabled(false) sets that very attribute. Guards can nest on one widget: the inner
  // one finds the outer one's refusal, keeps it, and painting resumes only when the outer one
  // ends.
  explicit TGrillePeintureSuspendue(QWidget* w)
      : Widget(w), RefusPropre(w->testAttribute(Qt::WA_ForceUpdatesDisabled)) {
    Widget->setUpdatesEnabled(false);
  }
  ~TGrillePeintureSuspendue() { Widget->setUpdatesEnabled(!RefusPropre); }
  // A copy would run the destructor a second time and could give painting back while the first
  // guard still needs it off.
  TGrillePeintureSuspendue(const TGrillePeintureSuspendue&) = delete;
  TGrillePeintureSuspendue& operator=(const TGrillePeintureSuspendue&) = delete;

 private:
  QWidget* Widget;
  bool RefusPropre;
};

// Replaces the painter's pen and does not put the old one back; a caller that still needs its pen
// has to save it first, as DessinerSeparateur does.
void grilleStylo(QPainter& p, TColor c, int largeur = 1) {
  QPen stylo(VersQColor(c));
  stylo.setWidth(largeur);
  p.setPen(stylo);
}

}  // namespace

grille::TInfosLibelle::~TInfosLibelle() = default;

// --- Surface ---------------------------------------------------------------------------------

TGrille::TGrille(TCustomGrille* grille, QWidget* parent) : TZoKCustomPanel(parent), Proprietaire(grille) {
  BevelOuter = bvNone;
  // Without tracking, Qt sends moves only while a button is down, and SurGrilleMouseMove would
  // stay silent during plain hovering.
  setMouseTracking(true);
}

// The panel paints first, so its background lies under the cells. The region is passed on so that
// cells outside it are not drawn.
void TGrille::paintEvent(QPaintEvent* e) {
  TZoKCustomPanel::paintEvent(e);
  QPainter p(this);
  ProtegerGestionnaire([&] { Proprietaire->DessinerSurface(p, e->region()); });
}

void TGrille::mousePressEvent(QMouseEvent* e) {
  const QPoint q = e->position().toPoint();
  ProtegerGestionnaire([&] { Proprietaire->SourisBas(e->button(), grilleEtat(e), q.x(), q.y()); });
}
// Qt sends this event in place of the second press, so it is forwarded as a press with the
// double-click flag set. Without it the second press would be lost and the release after it
// ignored by SourisHaut.
void TGrille::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint q = e->position().toPoint();
  ProtegerGestionnaire([&] { Proprietaire->SourisBas(e->button(), grilleEtat(e, true), q.x(), q.y()); });
}
void TGrille::mouseMoveEvent(QMouseEvent* e) {
  const QPoint q = e->position().toPoint();
  ProtegerGestionnaire([&] { Proprietaire->SourisDeplacee(grilleEtat(e), q.x(), q.y()); });
}
void TGrille::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint q = e->position().toPoint();
  // Decided before SourisHaut, whose handlers may resize the surface. A release outside the
  // surface, after a drag, is no click.
  const bool clic = e->button() == Qt::LeftButton && rect().contains(q);
  ProtegerGestionnaire([&] { Proprietaire->SourisHaut(e->button(), grilleEtat(e), q.x(), q.y()); });
  // Runs after SourisHaut so that ClicSurPartie sees the block object as the release left it, and
  // not still in the middle of the gesture.
  if (clic) ProtegerGestionnaire([&] { Proprietaire->ClicSurPartie(this); });
}
void TGrille::enterEvent(QEnterEvent*) {
  if (Proprietaire->SurGrilleEnter) ProtegerGestionnaire([&] { Proprietaire->SurGrilleEnter(Proprietaire); });
}
void TGrille::leaveEvent(QEvent*) {
  if (Proprietaire->SurGrilleLeave) ProtegerGestionnaire([&] { Proprietaire->SurGrilleLeave(Proprietaire); });
}
// QScrollArea scrolls by moving this widget, so scrolling arrives here as a move. The bands are
// tested for null because Initialiser puts the surface in the scroll area before it creates them.
void TGrille::moveEvent(QMoveEvent* e) {
  TZoKCustomPanel::moveEvent(e);
  // The titles follow the cells.
  if (Proprietaire->BandeColonnes()) Proprietaire->BandeColonnes()->Disposer();
  if (Proprietaire->BandeLignes()) Proprietaire->BandeLignes()->Disposer();
}
// Only watches for these events: they still go on to the base class whether or not a gesture was
// interrupted.
bool TGrille::event(QEvent* e) {
  // The window lost the mouse while the left button is still down.
  if ((e->type() == QEvent::WindowDeactivate || e->type() == QEvent::Hide) &&
      (QGuiApplication::mouseButtons() & Qt::LeftButton))
    ProtegerGestionnaire([&] { Proprietaire->CaptureSourisPerdue(); });
  return TZoKCustomPanel::event(e);
}

// --- Scroll box ------------------------------------------------------------------------------

TGrilleScrollBox::TGrilleScrollBox(TCustomGrille* grille, QWidget* parent) : QScrollArea(parent), Grille(grille) {
  // The surface gets its size from RecalculerDisposition; a resizable area would stretch it to the
  // viewport and break the match between pixels and cells.
  setWidgetResizable(false);
  // actionTriggered comes from user actions on the bar, not from setValue, so scrolling by program
  // through SetPositionDefilement does not pass through Action.
  QObject::connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int a) { Action(true, a); });
  QObject::connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int a) { Action(false, a); });
}

// Applies one scroll request: codes 0 and 1 move by a step, 2 and 3 by a page, 4 and 5 go to the
// given position, 6 and 7 to the ends. With a value of 100 and a step of 20, code 1 gives 120.
// Returns false, with the bar untouched, when the request is refused.
bool TGrilleScrollBox::MessageDefilement(bool horizontal, int code, int position) {
  QScrollBar* barre = horizontal ? horizontalScrollBar() : verticalScrollBar();
  // Taken before the bar moves, because PremiereCaseDeplacee compares it with the first cell after
  // the move.
  const TGrilleCoord avant = Grille->PremiereCaseVisible();
  const int courante = barre->value();
  int nouvelle = courante;
  switch (code) {
    case 0: nouvelle = courante - barre->singleStep(); break;
    case 1: nouvelle = courante + barre->singleStep(); break;
    case 2: nouvelle = courante - barre->pageStep(); break;
    case 3: nouvelle = courante + barre->pageStep(); break;
    case 4:
    case 5: nouvelle = position; break;
    case 6: nouvelle = barre->minimum(); break;
    case 7: nouvelle = barre->maximum(); break;
    default: return false;
  }
  // In increment mode steps and pages pass unchanged, code 5 is converted by
  // PositionPisteParIncrements and may be refused, and codes 4, 6 and 7 are refused outright.
  if (Grille->ScrollingOption == so_Increments) {
    if (code == 5) {
      const auto piste = PositionPisteParIncrements(courante, position, barre->singleStep());
      if (!piste) return false;
      nouvelle = *piste;
    } else if (code > 3) {
      return false;
    }
  }
  // setValue keeps the value within the bar's range, so a step past either end stops there.
  barre->setValue(nouvelle);
  Grille->PremiereCaseDeplacee(avant);
  return true;
}

// Takes over a scroll action before Qt applies it. When the signal arrives, sliderPosition already
// holds Qt's target while value is still the old one; Qt copies the position into the value once
// the slot returns.
void TGrilleScrollBox::Action(bool horizontal, int action) {
  // Static, hence shared by both bars and by all scroll boxes. Setting the slider position can
  // emit actionTriggered again, and the flag stops that from re-entering.
  static bool grilleEnAction = false;
  if (grilleEnAction) return;
  QScrollBar* barre = horizontal ? horizontalScrollBar() : verticalScrollBar();
  // An action without a case below keeps -1, which MessageDefilement refuses.
  int code = -1;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = 0; break;
    case QAbstractSlider::SliderSingleStepAdd: code = 1; break;
    case QAbstractSlider::SliderPageStepSub: code = 2; break;
    case QAbstractSlider::SliderPageStepAdd: code = 3; break;
    case QAbstractSlider::SliderMove: code = 5; break;
    case QAbstractSlider::SliderToMinimum: code = 6; break;
    case QAbstractSlider::SliderToMaximum: code = 7; break;
    default: break;
  }
  grilleEnAction = true;
  const int cible = barre->sliderPosition();
  // Putting the position back on the value cancels Qt's own move. With a value of 100 and a target
  // of 400, cible keeps 400 and the bar returns to 100, so a refused request leaves it there.
  barre->setSliderPosition(barre->value());
  bool traite = false;
  ProtegerGestionnaire([&] { traite = MessageDefilement(horizontal, code, cible); });
  if (!traite) barre->setSliderPosition(barre->value());
  grilleEnAction = false;
}

// A scroll area receives its viewport's mouse events, so this answers clicks beside the surface;
// those on the surface go to TGrille.
void TGrilleScrollBox::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && OnClick) ProtegerGestionnaire(OnClick);
}

// --- Title bands -----------------------------------------------------------------------------

TShapeLibelles::TShapeLibelles(TCadreLibelles* cadre, TCustomGrille* grille, QWidget* parent)
    : TZoKCustomPanel(parent), Bande(cadre), Grille(grille) {
  BevelOuter = bvNone;
  setMouseTracking(true);
  // Clicks are passed on through the band, so ClicSurPartie receives the band as sender and not
  // this inner widget.
  OnClick = [this] { Bande->TransmettreClic(); };
}

// Gives the part of r that the line of text occupies, for hit testing. Only the font height and
// the vertical placement count; the text itself is not used. DT_VCENTER wins if grilleDtBas is set
// too.
TRect TShapeLibelles::RectangleTexte(const TRect& r, const QString&, int format) const {
  const int h = fontMetrics().height();
  const TPlacementTexte placement = (format & DT_VCENTER) ? TPlacementTexte::Centre
                                    : (format & grilleDtBas) ? TPlacementTexte::Bas
                                                             : TPlacementTexte::Haut;
  return RectangleTexteDe(r, h, placement);
}

void TShapeLibelles::DessinerSeparateur(QPainter& p, TPlaceSeparateur place, int position) {
  const TFiguresSeparateur f =
      FiguresSeparateur(Bande->Separateur, Bande->Orientation(), place, position, FinFigure, {0, 0, width(), height()});
  // Kept because the title texts are drawn with the pen set in paintEvent, while the separators
  // use a colour of their own.
  const QPen stylo = p.pen();
  const TColor couleur = Grille->CouleurSeparateursTitres();
  grilleStylo(p, couleur);
  // Starting at the second point draws one segment per pair of neighbours; a polyline with no
  // point or a single one draws nothing.
  for (const auto& ligne : f.Polylignes)
    for (std::size_t i = 1; i < ligne.size(); ++i)
      Ligne(p, ligne[i - 1].first, ligne[i - 1].second, ligne[i].first, ligne[i].second);
  for (const TRect& b : f.Barres) p.fillRect(VersQRect(b), VersQColor(couleur));
  p.setPen(stylo);
}

// Draws the titles in order from 1, with a separator between neighbours, and records where each
// text lies when a double-click handler needs it. The geometry of the shape has to be up to date,
// which Disposer sees to.
void TShapeLibelles::paintEvent(QPaintEvent* e) {
  TZoKCustomPanel::paintEvent(e);
  QPainter p(this);
  p.setFont(Grille->font());
  p.setBrush(VersQColor(Color));
  // The texts in the grid's text colour; the separators in CouleurSeparateursTitres.
  p.setPen(Grille->palette().color(QPalette::WindowText));
  if (Bande->Separateur == sp_Aplat) p.fillRect(rect(), VersQColor(Grille->CouleurSeparateursTitres()));
  const bool colonnes = Bande->Orientation() == 1;
  // Distance from this widget's origin to the surface's, measured on screen because the two have
  // different parents. A surface at 140 with the shape at 130 gives 10; a surface at 100 gives
  // -30, brought up to 0.
  const QPoint ecartSurfaces = Grille->Surface()->mapToGlobal(QPoint(0, 0)) - mapToGlobal(QPoint(0, 0));
  const int o = std::max(colonnes ? ecartSurfaces.x() : ecartSurfaces.y(), 0);
  const int taille = colonnes ? Grille->ColWidth() : Grille->RowHeight();
  // With caBarre there is one title more than there are cells: 4 columns make 5 titles.
  const int nombre = (colonnes ? Grille->ColCount() : Grille->RowCount()) + (Bande->Ajustement() == caBarre ? 1 : 0);
  const bool separateurs = Bande->Separateur != sp_Aucun;
  const auto& dessinLibelle = colonnes ? Grille->OnDrawLabelTitreColonne : Grille->OnDrawLabelTitreLigne;
  // The recorded rectangles serve the double click and the pointer shape, and both test for this
  // handler first, so nothing is recorded without it.
  const bool memoriser =
      static_cast<bool>(colonnes ? Grille->SurTitreColonneDblClickOnLibelle : Grille->SurTitreLigneDblClickOnLibelle);
  const int selection = colonnes ? Grille->ColonneSelectionnee() : Grille->LigneSelectionnee();
  // For columns the adjustment is horizontal; having no horizontal flag means left. For rows it
  // turns vertical: caLeft puts the text at the bottom, caRight at the top, and the other values
  // centre it.
  int format = DT_SINGLELINE;
  switch (Bande->Ajustement()) {
    case caLeft: format |= colonnes ? DT_VCENTER : DT_CENTER | grilleDtBas; break;
    case caRight: format |= colonnes ? DT_VCENTER | DT_RIGHT : DT_CENTER; break;
    default: format |= DT_VCENTER | DT_CENTER; break;
  }
  // Passed to FiguresSeparateur for every separator of a pass, so each paint has to start from 0
  // and not from what an earlier paint left.
  FinFigure = 0;
  if (separateurs) DessinerSeparateur(p, TPlaceSeparateur::Debut, o);
  int precedent = 0;
  // Draws the separator between title k and the last title handled before it. precedent is 0 until
  // a first title is met, so nothing is drawn ahead of that one.
  auto apres = [&](int k) {
    if (separateurs && precedent > 0)
      DessinerSeparateur(p, TPlaceSeparateur::Milieu, PositionSeparateurMilieu(o, k, precedent, taille));
    precedent = k;
  };
  for (int k = 1; k <= nombre; ++k) {
    TRect r = colonnes ? RectangleLibelleColonne(k, taille, y(), height(), Grille->font().pointSize())
                       : RectangleLibelleLigne(k, taille, x(), width());
    // Titles outside the repainted region can be skipped only without separators: with them,
    // precedent has to follow each title or the next separator would be misplaced.
    if (!e->region().intersects(VersQRect(r)) && !separateurs) continue;
    // There may be fewer texts than cells; the cells left over have no title.
    if (Bande->Libelles().size() < k) continue;
    const bool selectionne = k == selection;
    // A handler replaces the whole drawing of the title. aDessiner starts false, so the rectangle
    // is recorded only if the handler turns it on. The handler counts titles from 1, the record
    // from 0.
    if (dessinLibelle) {
      TRect copie = r;
      bool aDessiner = false;
      ProtegerGestionnaire([&] { dessinLibelle(this, p, copie, k, selectionne, aDessiner); });
      if (memoriser && aDessiner) Bande->MemoriserRectangleLibelle(k - 1, copie);
      apres(k);
      continue;
    }
    const QString texte = Bande->Libelles()[k - 1];
    // An empty title does not reach apres, so its neighbours share one separator: with titles 1
    // and 3 filled and 2 empty, a single one is placed between 1 and 3.
    if (texte.isEmpty()) continue;
    apres(k);
    // Restored at the end of the turn, otherwise the underline of the selected title would carry
    // over to those after it.
    const QFont police = p.font();
    if (selectionne) {
      QFont soulignee = police;
      soulignee.setUnderline(true);
      p.setFont(soulignee);
    }
    const int largeurTexte = p.fontMetrics().horizontalAdvance(texte);
    if (!colonnes && Bande->AngleTexte() > 0) {
      // Fits the rectangle to the rotated text around its centre. A height of 100 and a text 41
      // long give d = 29 and leave 42. A text longer than the rectangle makes d negative, and the
      // rectangle grows.
      const int d = (r.Hauteur() - 1 - largeurTexte) / 2;
      r.Top += d;
      r.Bottom -= d;
      DessinerTexteTourne(p, r, 0, 0, Bande->AngleTexte(), texte);
    } else if (Bande->Transparent()) {
      if (colonnes) {
        // A transparent title may spill over its neighbours. A text of 60 in a column of 40 gives
        // d = 12, added on both sides.
        const int d = (largeurTexte + 5 - taille) / 2;
        if (d > 0) {
          r.Left -= d;
          r.Right += d;
        }
        // Needed when the rectangle was narrower than the column at the start: 30 wide, it becomes
        // 54, still short of a text of 60, so 3 more are added on both sides.
        if (r.Largeur() < largeurTexte) {
          const int reste = (largeurTexte - r.Largeur()) / 2;
          r.Left -= reste;
          r.Right += reste;
        }
      } else {
        // Same widening for rows, on the height: a font 20 high in a row of 15 gives d = 3, above
        // and below.
        const int d = (p.fontMetrics().height() - taille + 1) / 2;
        if (d > 0) {
          r.Top -= d;
          r.Bottom += d;
        }
      }
      TRect t = r;
      // Leaves just one line of text at the bottom: from 0 to 40 with a font 12 high, the top
      // becomes 28. A rectangle lower than the font keeps its own top.
      if (format & grilleDtBas) t.Top = std::max(t.Top, t.Bottom - p.fontMetrics().height());
      DessinerTexte(p, t, texte, format);
    } else {
      // An opaque title keeps the rectangle of its cell and covers it with the band's colour, set
      // as the brush at the start of the paint.
      p.fillRect(VersQRect(r), p.brush());
      TRect t = r;
      if (format & grilleDtBas) t.Top = std::max(t.Top, t.Bottom - p.fontMetrics().height());
      DessinerTexte(p, t, texte, format);
    }
    // Recorded after the rectangle was widened or tightened, so the sensitive area follows the
    // drawn text and not the cell.
    if (memoriser) Bande->MemoriserRectangleLibelle(k - 1, RectangleTexte(r, texte, format));
    p.setFont(police);
  }
  if (separateurs) {
    // The closing separator takes the last pixel of the last column, but the pixel after the last
    // row: with o = 0 and 5 cells of 20, that is 99 for columns and 100 for rows.
    const int fin = colonnes ? o + Grille->ColCount() * taille - 1 : o + Grille->RowCount() * taille;
    DessinerSeparateur(p, TPlaceSeparateur::Fin, fin);
  }
}

void TShapeLibelles::mousePressEvent(QMouseEvent* e) {
  // An exact comparison: the left button has to be the only one down, with no modifier key held.
  if (e->buttons() != Qt::LeftButton || e->modifiers() != Qt::NoModifier) return;
  const QPoint q = e->position().toPoint();
  ProtegerGestionnaire([&] {
    if (Bande->Orientation() == 1) {
      // Selected indexes count from 1, as 0 means no selection: x = 45 with columns of 20 selects
      // column 3. A width of 0 would divide by zero. The grid's setter ignores the call when its
      // selection option does not allow it.
      if (Grille->ColWidth() > 0) Grille->SetColonneSelectionnee(q.x() / Grille->ColWidth() + 1);
    } else if (Grille->RowHeight() > 0) {
      Grille->SetLigneSelectionnee(q.y() / Grille->RowHeight() + 1);
    }
  });
}

// Finds the title through the rectangles recorded by the last paint, so a title that was not
// recorded does not react.
void TShapeLibelles::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const auto& evenement =
      Bande->Orientation() == 1 ? Grille->SurTitreColonneDblClickOnLibelle : Grille->SurTitreLigneDblClickOnLibelle;
  if (!evenement) return;
  const QPoint q = e->position().toPoint();
  const int i = Bande->LibelleAuPoint(q.x(), q.y());
  grille::TInfosLibelle* infos = i >= 0 ? Bande->InfosLibelle(i) : nullptr;
  if (!infos) return;
  // The handler gets the grid as sender, so the rectangle is converted from this widget's
  // coordinates to the grid's.
  const QPoint hg = Grille->mapFromGlobal(mapToGlobal(QPoint(infos->Rectangle.Left, infos->Rectangle.Top)));
  const QPoint bd = Grille->mapFromGlobal(mapToGlobal(QPoint(infos->Rectangle.Right, infos->Rectangle.Bottom)));
  bool invalider = false;
  ProtegerGestionnaire([&] { evenement(Grille, TRect{hg.x(), hg.y(), bd.x(), bd.y()}, infos, invalider); });
  if (invalider) Redessiner();
}

void TShapeLibelles::mouseMoveEvent(QMouseEvent* e) {
  const QPoint q = e->position().toPoint();
  const bool colonnes = Bande->Orientation() == 1;
  // Cleared on each move and set again only over a title, so the pointer shape goes back to normal
  // when the mouse leaves the text.
  unsetCursor();
  if ((colonnes ? Grille->SurTitreColonneDblClickOnLibelle : Grille->SurTitreLigneDblClickOnLibelle) &&
      Bande->LibelleAuPoint(q.x(), q.y()) >= 0)
    setCursor(CurseurNomme(1));
  const auto& evenement = colonnes ? Grille->SurTitreColonneMouseMove : Grille->SurTitreLigneMouseMove;
  if (!evenement) return;
  const int taille = colonnes ? Grille->ColWidth() : Grille->RowHeight();
  // Counts from 0, unlike the selection set in mousePressEvent, and is 0 as well while the cells
  // have no size.
  const int caseTitre = taille < 1 ? 0 : (colonnes ? q.x() : q.y()) / taille;
  ProtegerGestionnaire([&] { evenement(this, grilleEtat(e), q.x(), q.y(), caseTitre); });
}

void TShapeLibelles::leaveEvent(QEvent*) {
  const auto& evenement = Bande->Orientation() == 1 ? Grille->SurEnteteColonnesLeave : Grille->SurEnteteLignesLeave;
  if (evenement) ProtegerGestionnaire([&] { evenement(Grille); });
}

// Builds three nested levels: the band, Panneau inside it and Forme inside Panneau. Qt clips a
// child to its parent, so any part of Forme that runs past Panneau stays hidden.
TCadreLibelles::TCadreLibelles(TCustomGrille* grille, int orientation, QWidget* parent)
    : TZoKCustomPanel(parent), Grille(grille), Sens(orientation) {
  BevelOuter = bvNone;
  Panneau = new TZoKCustomPanel(this);
  Panneau->BevelOuter = bvNone;
  Panneau->OnClick = [this] { TransmettreClic(); };
  Forme = new TShapeLibelles(this, grille, Panneau);
  OnClick = [this] { TransmettreClic(); };
  // Only the thickness is set here; RecalculerDisposition gives the band its place and full
  // geometry.
  if (orientation == 1)
    resize(width(), 30);
  else
    resize(30, height());
}

TCadreLibelles::~TCadreLibelles() = default;

void TCadreLibelles::SetOrientation(int o) {
  if (o == Sens) return;
  Sens = o;
  Disposer();
}
void TCadreLibelles::SetAjustement(TCadreAdjust a) {
  if (a == Ajust) return;
  Ajust = a;
  // The adjustment is an input of DisposerBande, so the shape has to be placed again and not
  // merely repainted.
  Disposer();
}
void TCadreLibelles::SetTransparent(bool t) {
  if (t == Transp) return;
  Transp = t;
  // Transparency and text angle change only the painting, so no new layout is needed.
  Forme->Redessiner();
}
void TCadreLibelles::SetAngleTexte(int a) {
  if (a == Angle) return;
  Angle = a;
  Forme->Redessiner();
}

// Places the title panel and the shape from the band's current geometry, the surface's position
// and the cell sizes. It has to run after any of these changes: RecalculerDisposition, the
// surface's moveEvent and the band's resizeEvent all call it.
void TCadreLibelles::Disposer() {
  TGrille* surface = Grille->Surface();
  // The grid's destructor clears its surface pointer before it deletes the parts, so a late call
  // stops here.
  if (!surface) return;
  // The band is held back during the change; it repaints once given back.
  const TGrillePeintureSuspendue suspension(this);
  TEntreeBande e;
  e.Orientation = Sens;
  e.Ajustement = Ajust;
  e.Bande = DepuisQRect(geometry());
  e.ZoneSurface = DepuisQRect(surface->geometry());
  e.Biseaux = Grille->Biseaux();
  e.CadrePrioritaire = Grille->CadrePrioritaire();
  // A band may not exist yet while Initialiser is creating the two; it then counts as 0 thick.
  e.LargeurBandeLignes = Grille->BandeLignes() ? Grille->BandeLignes()->width() : 0;
  e.HauteurBandeColonnes = Grille->BandeColonnes() ? Grille->BandeColonnes()->height() : 0;
  e.ColWidth = Grille->ColWidth();
  e.RowHeight = Grille->RowHeight();
  e.VisibleCol = Grille->VisibleCol();
  e.VisibleRow = Grille->VisibleRow();
  const TDispositionBande d = DisposerBande(e);
  Panneau->setGeometry(VersQRect(d.PanneauLibelles));
  Forme->setGeometry(VersQRect(d.Surface));
  Forme->Redessiner();
}

void TCadreLibelles::AffecterLibelles(const QStringList& l) {
  ViderLibelles();
  Textes = l;
  // One empty slot per title. MemoriserRectangleLibelle fills them during the next paint, so
  // rectangles of the old titles are not hit any more.
  Infos.resize(static_cast<std::size_t>(Textes.size()));
  Forme->Redessiner();
}

// Takes ownership of infos and matches its length to the texts: 5 titles with 3 infos get two
// empty slots, while surplus infos are destroyed. Indice is rewritten to agree with the position.
void TCadreLibelles::AffecterLibelles(const QStringList& l, std::vector<std::unique_ptr<grille::TInfosLibelle>> infos) {
  ViderLibelles();
  Textes = l;
  Infos = std::move(infos);
  Infos.resize(static_cast<std::size_t>(Textes.size()));
  for (std::size_t i = 0; i < Infos.size(); ++i)
    if (Infos[i]) Infos[i]->Indice = static_cast<int>(i);
  Forme->Redessiner();
}

// Changes the text only; the information attached to the title stays. An index out of range is
// ignored.
void TCadreLibelles::ModifierLibelle(int index, const QString& texte) {
  if (index < 0 || index >= Textes.size()) return;
  Textes[index] = texte;
  Forme->Redessiner();
}

// The band keeps ownership, and the pointer dies when the titles are next assigned. Null means an
// index out of range or a title without information yet.
grille::TInfosLibelle* TCadreLibelles::InfosLibelle(int index) const {
  if (index < 0 || index >= static_cast<int>(Infos.size())) return nullptr;
  return Infos[static_cast<std::size_t>(index)].get();
}

TRect TCadreLibelles::RectangleLibelle(int index) const {
  grille::TInfosLibelle* i = InfosLibelle(index);
  return i ? i->Rectangle : TRect{};
}

void TCadreLibelles::MemoriserRectangleLibelle(int index, const TRect& r) {
  if (index < 0 || index >= static_cast<int>(Infos.size())) return;
  auto& infos = Infos[static_cast<std::size_t>(index)];
  // Created on first need. An object supplied with the titles is kept, and only its rectangle and
  // index are updated.
  if (!infos) infos = std::make_unique<grille::TInfosLibelle>();
  infos->Rectangle = r;
  infos->Indice = index;
}

// Widened titles can overlap; the one with the lowest index then wins. Returns -1 when no recorded
// rectangle contains the point.
int TCadreLibelles::LibelleAuPoint(int x, int y) const {
  for (std::size_t i = 0; i < Infos.size(); ++i)
    if (Infos[i] && Infos[i]->Rectangle.Contient(x, y)) return static_cast<int>(i);
  return -1;
}

void TCadreLibelles::ViderLibelles() {
  Infos.clear();
  Textes.clear();
}

void TCadreLibelles::TransmettreClic() { Grille->ClicSurPartie(this); }

void TCadreLibelles::resizeEvent(QResizeEvent* e) {
  TZoKCustomPanel::resizeEvent(e);
  Disposer();
}

// --- Grid ------------------------------------------------------------------------------------

TCustomGrille::TCustomGrille(QWidget* parent) : TZoKCustomPanel(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

// Builds the parts from the outside in. The surface comes before the bands because laying out a
// band reads it, and Initialisee is set just before the last call because RecalculerDisposition
// does nothing until then.
void TCustomGrille::Initialiser() {
  Interieur = new TZoKPanel(this);
  Interieur->BevelOuter = bvNone;
  Interieur->Color = Color;
  Interieur->DisabledColor = clNone;
  Interieur->resize(size());
  // The layout is recomputed before the derived hook and its handler run, so they already see the
  // new cell sizes.
  Interieur->OnPreResize = [this] {
    RecalculerDisposition();
    AvantRedimensionnement();
  };
  Interieur->OnPostResize = [this] { ApresRedimensionnement(); };
  Interieur->OnClick = [this] { ClicSurPartie(Interieur); };
  Zone = CreerZoneDefilement(Interieur);
  // Boite is null when the created zone is some other kind of widget, and ZoneDefilement() as
  // written here returns Boite.
  Boite = dynamic_cast<TGrilleScrollBox*>(Zone);
  SurfaceGrille = new TGrille(this, nullptr);
  // setWidget reparents the surface, which was created without a parent, so it is destroyed with
  // the scroll box.
  ZoneDefilement()->setWidget(SurfaceGrille);
  CadreColonnes = new TCadreLibelles(this, 1, Interieur);
  CadreLignes = new TCadreLibelles(this, 2, Interieur);
  SetAlign(Interieur, alClient);
  InitialiserZoneDefilement();
  ChargerCurseurs();
  Initialisee = true;
  RecalculerDisposition();
}

TCustomGrille::~TCustomGrille() {
  // Cursors were loaded by Initialiser alone, so a grid that never got there has none to release.
  if (Initialisee) LibererCurseurs();
  // From here RecalculerDisposition returns at once, should a resize arrive while the parts are
  // being destroyed.
  Initialisee = false;
  CreationBloc.Reinitialiser();
  // The parts go before the grid's own members, while their handlers can still reach it.
  CadreColonnes = CadreLignes = nullptr;
  SurfaceGrille = nullptr;
  // Deleting the inner panel also deletes its children: the scroll zone with its surface, and both
  // bands.
  delete Interieur;
  Interieur = nullptr;
}

QWidget* TCustomGrille::CreerZoneDefilement(QWidget* proprietaire) {
  return new TGrilleScrollBox(this, proprietaire);
}
QScrollArea* TCustomGrille::ZoneDefilement() const { return Boite; }
void TCustomGrille::InitialiserZoneDefilement() {
  ZoneDefilement()->setFrameShape(QFrame::NoFrame);
  if (Boite) Boite->OnClick = [this] { ClicSurPartie(Boite); };
}

int TCustomGrille::PositionDefilement(bool horizontal) const {
  return (horizontal ? ZoneDefilement()->horizontalScrollBar() : ZoneDefilement()->verticalScrollBar())->value();
}
TGrilleCoord TCustomGrille::PremiereCaseVisible() const {
  return {PremiereCaseDePosition(PositionDefilement(true), LargeurColonne),
          PremiereCaseDePosition(PositionDefilement(false), HauteurLigne)};
}
// Reads the policy and not the actual visibility. The policy is set to on or off by the layout, so
// the answer also holds while the scroll zone is hidden.
bool TCustomGrille::AscenseurVisible(bool horizontal) const {
  const QScrollArea* z = ZoneDefilement();
  return (horizontal ? z->horizontalScrollBarPolicy() : z->verticalScrollBarPolicy()) == Qt::ScrollBarAlwaysOn;
}
void TCustomGrille::SetAscenseurVisible(bool horizontal, bool visible) {
  const Qt::ScrollBarPolicy p = visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  if (horizontal)
    ZoneDefilement()->setHorizontalScrollBarPolicy(p);
  else
    ZoneDefilement()->setVerticalScrollBarPolicy(p);
}
int TCustomGrille::PasDefilement(bool horizontal) const {
  return (horizontal ? ZoneDefilement()->horizontalScrollBar() : ZoneDefilement()->verticalScrollBar())->singleStep();
}
void TCustomGrille::SetPasDefilement(bool horizontal, int pixels) {
  (horizontal ? ZoneDefilement()->horizontalScrollBar() : ZoneDefilement()->verticalScrollBar())->setSingleStep(pixels);
}
// A horizontal bar takes nothing from the width, hence 0; HauteurAscenseur mirrors this for the
// vertical bar.
int TCustomGrille::LargeurAscenseur(bool horizontal) const {
  return horizontal ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}
int TCustomGrille::HauteurAscenseur(bool horizontal) const {
  return horizontal ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
}
void TCustomGrille::SetPositionDefilement(bool horizontal, int pixels) {
  (horizontal ? ZoneDefilement()->horizontalScrollBar() : ZoneDefilement()->verticalScrollBar())->setValue(pixels);
}
// Makes the given cell, counted from 0, the first visible one: column 7 at a width of 20 scrolls
// to 140. The bar limits the value, so a cell near the end may not get that far.
// PremiereCaseDeplacee is not called.
void TCustomGrille::DefilerVersCase(int col, int row) {
  const TGrilleCoord premiere = PremiereCaseVisible();
  if (col != premiere.X) SetPositionDefilement(true, col * LargeurColonne);
  if (row != premiere.Y) SetPositionDefilement(false, row * HauteurLigne);
}
void TCustomGrille::DefilerVersColonne(int col) {
  const TGrilleCoord premiere = PremiereCaseVisible();
  if (col != premiere.X) DefilerVersCase(col, premiere.Y);
}

void TCustomGrille::AvantDessin() {
  if (OnPrePaint) OnPrePaint(this);
}
void TCustomGrille::ApresDessin() {
  if (OnPostPaint) OnPostPaint(this);
}
// Guarded here because it is reached from a resize callback; the drawing hooks need no guard of
// their own, as TGrille::paintEvent already wraps the whole drawing.
void TCustomGrille::AvantRedimensionnement() {
  if (OnPreResize) ProtegerGestionnaire([&] { OnPreResize(this); });
}
void TCustomGrille::ApresRedimensionnement() {
  if (OnPostResize) ProtegerGestionnaire([&] { OnPostResize(this); });
}
void TCustomGrille::PremiereCaseChangee() {
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}
// OnTopLeftMoved follows each accepted scroll request, even within the same cell;
// PremiereCaseChangee follows only when the first visible cell differs.
void TCustomGrille::PremiereCaseDeplacee(const TGrilleCoord& ancienne) {
  const TGrilleCoord nouvelle = PremiereCaseVisible();
  if (OnTopLeftMoved) OnTopLeftMoved(this, ancienne, nouvelle);
  if (!(ancienne == nouvelle)) PremiereCaseChangee();
}
void TCustomGrille::DessinerCase(QWidget* sender, QPainter& p, int col, int row, const TRect& r) {
  if (OnDrawCell) OnDrawCell(sender, p, col, row, r);
}
// The pointer hooks from here on let a data source walk along with the drawing.
// DessinerPassageCellules calls them per axis in a fixed order: save, go to the first, advance,
// restore.
void TCustomGrille::SauverPointeursLigne() {
  if (SurSauverPointeursLigne) SurSauverPointeursLigne(this);
}
void TCustomGrille::SauverPointeursColonne() {
  if (SurSauverPointeursColonne) SurSauverPointeursColonne(this);
}
void TCustomGrille::AccederAuPremierLigne(const TCoordonneeGrille& c) {
  if (SurAccederAuPremierLigne) SurAccederAuPremierLigne(this, c);
}
void TCustomGrille::AccederAuPremierColonne(const TCoordonneeGrille& c) {
  if (SurAccederAuPremierColonne) SurAccederAuPremierColonne(this, c);
}
void TCustomGrille::AvancerLigne(const TCoordonneeGrille& c) {
  if (SurAvancerLigne) SurAvancerLigne(this, c);
}
void TCustomGrille::AvancerColonne(const TCoordonneeGrille& c) {
  if (SurAvancerColonne) SurAvancerColonne(this, c);
}
void TCustomGrille::RestaurerPointeursLigne() {
  if (SurRestaurerPointeursLigne) SurRestaurerPointeursLigne(this);
}
void TCustomGrille::RestaurerPointeursColonne() {
  if (SurRestaurerPointeursColonne) SurRestaurerPointeursColonne(this);
}

// --- Properties ------------------------------------------------------------------------------

void TCustomGrille::SetCellulesAvantLignes(bool v) {
  if (v == AvantLignes) return;
  AvantLignes = v;
  if (SurfaceGrille) SurfaceGrille->update();
}
// 0 means no cursor of its own: the surface then shows the one inherited from its parent.
void TCustomGrille::SetGrilleCursor(int c) {
  if (c == CurseurGrille) return;
  CurseurGrille = c;
  if (!SurfaceGrille) return;
  if (c == 0)
    SurfaceGrille->unsetCursor();
  else
    SurfaceGrille->setCursor(CurseurNomme(c));
}
void TCustomGrille::SetGrilleOption(TGrilleOption o) {
  if (o == Option) return;
  Option = o;
  // Drops the selection that the new option forbids: row selection clears the column, column
  // selection clears the row, no selection clears both. The fields are written directly because
  // the setters would refuse under the new option; no selection event is sent.
  if (o == go_NoSelection || o == go_RowSelection) {
    ColonneSel = 0;
    if (CadreColonnes) CadreColonnes->Surface()->Redessiner();
  }
  if (o == go_NoSelection || o == go_ColSelection) {
    LigneSel = 0;
    if (CadreLignes) CadreLignes->Surface()->Redessiner();
  }
}
void TCustomGrille::SetCell3D(bool v) {
  if (v == Relief) return;
  Relief = v;
  if (SurfaceGrille) SurfaceGrille->update();
}
void TCustomGrille::SetCellulesParLigne(int n) {
  if (n == ParLigne) return;
  ParLigne = n;
  // With unequal group sizes the smaller one decides: 2 per row and 4 per column give
  // ssHorizontal. Equal sizes leave the direction as it was.
  if (ParLigne != ParColonne) Direction = ParLigne < ParColonne ? ssHorizontal : ssVertical;
  if (SurfaceGrille) SurfaceGrille->update();
}
void TCustomGrille::SetCellulesParColonne(int n) {
  if (n == ParColonne) return;
  ParColonne = n;
  if (ParLigne != ParColonne) Direction = ParLigne < ParColonne ? ssHorizontal : ssVertical;
  if (SurfaceGrille) SurfaceGrille->update();
}
void TCustomGrille::SetDirectionBlocs(TDirectionStyle d) {
  // A direction can be chosen only while both group sizes are equal; otherwise it follows from
  // them.
  if (ParLigne == ParColonne) Direction = d;
}

void TCustomGrille::RevenirAuDebut() { RendreCaseVisible({0, 0}); }

// A count of 0 on either axis leaves no cell to show, so the zone is hidden and no scrolling is
// attempted. Zone may be null, as the counts can be set before Initialiser.
void TCustomGrille::NombreChange() {
  if (NbColonnes != 0 && NbLignes != 0) {
    RecalculerDisposition();
    RevenirAuDebut();
  } else {
    if (Zone) Zone->hide();
    RecalculerDisposition();
  }
}

void TCustomGrille::SetColCount(int n) {
  // 0 is accepted and empties the grid; a negative count is ignored.
  if (n < 0 || n == NbColonnes) return;
  NbColonnes = n;
  NombreChange();
  // Called after the layout, so the hook finds the cell sizes that go with the new count.
  NombreColonnesChange();
}
void TCustomGrille::SetRowCount(int n) {
  if (n < 0 || n == NbLignes) return;
  NbLignes = n;
  NombreChange();
  NombreLignesChange();
}
void TCustomGrille::SetColWidth(int w) {
  LargeurColonne = w;
  RecalculerDisposition();
}
void TCustomGrille::SetRowHeight(int h) {
  HauteurLigne = h;
  RecalculerDisposition();
}
void TCustomGrille::SetMinColWidth(int w) {
  if (w == LargeurMin) return;
  LargeurMin = w;
  RecalculerDisposition();
}
void TCustomGrille::SetMinRowHeight(int h) {
  if (h == HauteurMin) return;
  HauteurMin = h;
  RecalculerDisposition();
}
// Keeps the request apart from the effective number, which the layout may change. The comparison
// is with the request, so asking again for the same number does nothing. The effective number is
// set as well, for the time before the first layout.
void TCustomGrille::SetVisibleCol(int n) {
  if (n < 1 || n == VisibleColDemande) return;
  VisibleColDemande = VisibleColEffectif = n;
  RecalculerDisposition();
  RevenirAuDebut();
}
void TCustomGrille::SetVisibleRow(int n) {
  if (n < 1 || n == VisibleRowDemande) return;
  VisibleRowDemande = VisibleRowEffectif = n;
  RecalculerDisposition();
  RevenirAuDebut();
}
void TCustomGrille::SetGrilleBevelWidth(int w) {
  if (w == BiseauGrille) return;
  BiseauGrille = w;
  RecalculerDisposition();
  if (SurfaceGrille) SurfaceGrille->update();
}
TColor TCustomGrille::GrilleColor() const { return SurfaceGrille ? SurfaceGrille->Color : clBtnFace; }
void TCustomGrille::SetGrilleColor(TColor c) {
  if (SurfaceGrille) SurfaceGrille->SetColor(c);
}
void TCustomGrille::SetLinesColor(TColor c) {
  if (c == CouleurLignes) return;
  CouleurLignes = c;
  if (SurfaceGrille) SurfaceGrille->update();
}
void TCustomGrille::SetLinesColorCadre(TColor c) {
  if (c == CouleurCadre) return;
  CouleurCadre = c;
  if (SurfaceGrille) SurfaceGrille->update();
}
void TCustomGrille::SetCadrePrioritaire(TCadreStyle s) {
  if (s == Prioritaire) return;
  Prioritaire = s;
  RecalculerDisposition();
}
// The title accessors from here on go straight to the bands without a null test, so they require
// Initialiser to have run.
TCadreAdjust TCustomGrille::HorzCadreAdjust() const { return CadreColonnes->Ajustement(); }
void TCustomGrille::SetHorzCadreAdjust(TCadreAdjust a) {
  CadreColonnes->SetAjustement(a);
  CadreColonnes->Surface()->Redessiner();
}
TCadreAdjust TCustomGrille::VertCadreAdjust() const { return CadreLignes->Ajustement(); }
void TCustomGrille::SetVertCadreAdjust(TCadreAdjust a) {
  CadreLignes->SetAjustement(a);
  CadreLignes->Surface()->Redessiner();
}
int TCustomGrille::VertCadreOrientation() const { return CadreLignes->AngleTexte(); }
void TCustomGrille::SetVertCadreOrientation(int angle) { CadreLignes->SetAngleTexte(angle); }
const QStringList& TCustomGrille::TitreColonnes() const { return CadreColonnes->Libelles(); }
void TCustomGrille::SetTitreColonnes(const QStringList& l) { CadreColonnes->AffecterLibelles(l); }
const QStringList& TCustomGrille::TitreLignes() const { return CadreLignes->Libelles(); }
void TCustomGrille::SetTitreLignes(const QStringList& l) { CadreLignes->AffecterLibelles(l); }
// Ownership of the infos passes to the row band, along with the texts they belong to.
void TCustomGrille::SetTitreLignes(const QStringList& l, std::vector<std::unique_ptr<grille::TInfosLibelle>> infos) {
  CadreLignes->AffecterLibelles(l, std::move(infos));
}
void TCustomGrille::SetTitreLigne(int index, const QString& texte) { CadreLignes->ModifierLibelle(index, texte); }
// The band's own height is the setting: RecalculerDisposition reads it back as input, so there is
// no separate field to keep in step.
int TCustomGrille::EpaisseurTitreColonnes() const { return CadreColonnes->height(); }
void TCustomGrille::SetEpaisseurTitreColonnes(int e) {
  CadreColonnes->resize(CadreColonnes->width(), std::max(e, 0));
  RecalculerDisposition();
}
int TCustomGrille::EpaisseurTitreLignes() const { return CadreLignes->width(); }
void TCustomGrille::SetEpaisseurTitreLignes(int e) {
  CadreLignes->resize(std::max(e, 0), CadreLignes->height());
  RecalculerDisposition();
}
bool TCustomGrille::TitreColonnesTransparent() const { return CadreColonnes->Transparent(); }
void TCustomGrille::SetTitreColonnesTransparent(bool t) { CadreColonnes->SetTransparent(t); }
bool TCustomGrille::TitreLignesTransparent() const { return CadreLignes->Transparent(); }
void TCustomGrille::SetTitreLignesTransparent(bool t) { CadreLignes->SetTransparent(t); }
TypeSeparateur TCustomGrille::SeparateurTitreLigne() const { return CadreLignes->Separateur; }
void TCustomGrille::SetSeparateurTitreLigne(TypeSeparateur s) { CadreLignes->Separateur = s; }
TypeSeparateur TCustomGrille::SeparateurTitreColonne() const { return CadreColonnes->Separateur; }
void TCustomGrille::SetSeparateurTitreColonne(TypeSeparateur s) { CadreColonnes->Separateur = s; }
void TCustomGrille::SetMargeDroite(int m) {
  if (m == MargeD) return;
  MargeD = m;
  RecalculerDisposition();
}
void TCustomGrille::SetMargeBasse(int m) {
  if (m == MargeB) return;
  MargeB = m;
  RecalculerDisposition();
}
TRef<ICreationBlocManuelle> TCustomGrille::CreationBlocManuelle() const { return CreationBloc; }
// An empty reference removes the block object; its uses in the grid test for that.
void TCustomGrille::SetCreationBlocManuelle(TRef<ICreationBlocManuelle> c) { CreationBloc = std::move(c); }

// --- Layout and geometry ---------------------------------------------------------------------

int TCustomGrille::Biseaux() const {
  return (BevelOuter != bvNone ? BevelWidth : 0) + (BevelInner != bvNone ? BevelWidth : 0);
}

// isHidden looks at the zone's own state, so this can be true while the grid's window is not on
// screen yet.
bool TCustomGrille::ZoneDefilementVisible() const { return Zone && !Zone->isHidden(); }

// Gathers the inputs, lets CalculerDisposition do the arithmetic, then applies the result to the
// widgets. A setter that changes one of these inputs has to call this, or drawing and hit testing
// go on with the old sizes.
void TCustomGrille::RecalculerDisposition() {
  if (!Initialisee) return;
  // Several widgets change geometry one after the other; holding the painting back keeps the steps
  // in between off the screen.
  const TGrillePeintureSuspendue suspension(this);
  TEntreeDisposition e;
  e.LargeurGrille = width();
  e.HauteurGrille = height();
  e.Biseaux = Biseaux();
  e.LargeurBandeLignes = CadreLignes->width();
  e.HauteurBandeColonnes = CadreColonnes->height();
  e.MargeDroite = MargeD;
  e.MargeBasse = MargeB;
  e.ColCount = NbColonnes;
  e.RowCount = NbLignes;
  e.VisibleColDemandee = VisibleColDemande;
  e.VisibleRowDemandee = VisibleRowDemande;
  e.MinColWidth = LargeurMin;
  e.MinRowHeight = HauteurMin;
  e.LargeurAscenseurVertical = LargeurAscenseur(false);
  e.HauteurAscenseurHorizontal = HauteurAscenseur(true);
  e.CadrePrioritaire = Prioritaire;
  const TSortieDisposition s = CalculerDisposition(e);
  // These four results are the values that drawing, hit testing and scrolling work with, so they
  // are stored before any widget is moved.
  VisibleColEffectif = s.VisibleCol;
  VisibleRowEffectif = s.VisibleRow;
  LargeurColonne = s.ColWidth;
  HauteurLigne = s.RowHeight;
  SetAscenseurVisible(true, s.AscenseurHorizontal);
  SetAscenseurVisible(false, s.AscenseurVertical);
  Zone->setGeometry(VersQRect(s.ZoneDefilement));
  // A count of 0 keeps the scroll box hidden.
  if (!s.Complete || NbColonnes == 0 || NbLignes == 0) {
    // Stops before the surface and the bands are touched: they keep their last geometry, and
    // ApresDisposition is not called.
    Zone->hide();
    return;
  }
  Zone->show();
  // One scroll step equals one cell, so stepping keeps the cells aligned with the edge of the
  // view.
  SetPasDefilement(true, s.ColWidth);
  SetPasDefilement(false, s.RowHeight);
  SurfaceGrille->resize(s.LargeurSurface, s.HauteurSurface);
  CadreColonnes->setGeometry(VersQRect(s.BandeColonnes));
  CadreLignes->setGeometry(VersQRect(s.BandeLignes));
  // Called explicitly because a band whose size stays the same gets no resizeEvent, although the
  // cell size or the visible count may have changed.
  CadreColonnes->Disposer();
  CadreLignes->Disposer();
  ApresDisposition();
  Interieur->show();
}

TCoordonneeGrille TCustomGrille::CaseAuPixel(int x, int y) const {
  return CaseAuPixelDe(x, y, LargeurColonne, HauteurLigne, NbColonnes, NbLignes);
}

// Gives the cell under a screen point and how far into it the point lies, from 0 up to but not
// including 1: x = 45 with columns of 20 gives 2.25, so fx is 0.25. Outside the surface it returns
// false and leaves the outputs as they were.
bool TCustomGrille::CaseAuPointEcran(const QPoint& ecran, TCoordonneeGrille& cellule, double& fx, double& fy) const {
  const QPoint q = SurfaceGrille->mapFromGlobal(ecran);
  if (!SurfaceGrille->rect().contains(q)) return false;
  cellule = CaseAuPixel(q.x(), q.y());
  auto fraction = [](int v, int taille) {
    // Cells without a size would divide by zero; the fraction is then 0.
    if (taille < 1) return 0.0;
    const double d = static_cast<double>(v) / taille;
    return d - static_cast<double>(static_cast<long long>(d));
  };
  fx = fraction(q.x(), LargeurColonne);
  fy = fraction(q.y(), HauteurLigne);
  return true;
}

TRect TCustomGrille::RectangleCase(const TCoordonneeGrille& c) const {
  return RectangleCaseDe(c, LargeurColonne, HauteurLigne);
}

// Taking the smallest and largest edges lets the block's corners come in any order, as after a
// drag upwards or to the left.
TRect TCustomGrille::RectangleCases(const TBlocGrille& b) const {
  const TRect a = RectangleCase({b.Left, b.Top}), z = RectangleCase({b.Right, b.Bottom});
  return {std::min(a.Left, z.Left), std::min(a.Top, z.Top), std::max(a.Right, z.Right), std::max(a.Bottom, z.Bottom)};
}

TBlocGrille TCustomGrille::CasesDuRectangle(const TRect& r) const {
  const TCoordonneeGrille a = CaseAuPixel(r.Left, r.Top), z = CaseAuPixel(r.Right, r.Bottom);
  return {a.X, a.Y, z.X, z.Y};
}

// Only the area of these cells is marked for repainting, and cells outside it are not redrawn.
void TCustomGrille::InvaliderCases(const TBlocGrille& b) {
  if (SurfaceGrille) SurfaceGrille->update(VersQRect(RectangleCases(b)));
}

void RafraichirGrille(TCustomGrille* grille) {
  // repaint() draws at once, whereas update() would wait for the event loop.
  if (grille && grille->Surface()) grille->Surface()->repaint();
}

void TCustomGrille::RafraichirTitres() {
  CadreColonnes->Surface()->Redessiner();
  CadreLignes->Surface()->Redessiner();
}

// Height at which the grid has no unused space below its cells. A surface of 200 in a zone of 300
// at y = 30, without scroll bar or bottom margin, with bevels of 4 and a single border, gives 200
// + 30 + 5 + 4 = 239. Once the surface exceeds the zone, the zone's height counts.
int TCustomGrille::HauteurNecessaire() const {
  const int cadre = BorderWidth + Biseaux() + (BorderSingle ? 1 : 0);
  return std::min(SurfaceGrille->height(), Zone->height()) + (AscenseurVisible(true) ? HauteurAscenseur(true) : 0) +
         Zone->y() + cadre + MargeB + 4;
}

void TCustomGrille::RendreCaseVisible(const TCoordonneeGrille& c) {
  // A size of 0 means that no layout has set the cells yet, so there is no position to compute.
  if (LargeurColonne == 0 || HauteurLigne == 0) return;
  // An empty result means no scrolling is needed on this axis, and the two axes are handled
  // independently.
  if (auto x = PositionPourIndexVisible(PositionDefilement(true), LargeurColonne, VisibleColEffectif, c.X))
    SetPositionDefilement(true, *x);
  if (auto y = PositionPourIndexVisible(PositionDefilement(false), HauteurLigne, VisibleRowEffectif, c.Y))
    SetPositionDefilement(false, *y);
}

void TCustomGrille::RendreCasesVisibles(const TBlocGrille& b) {
  if (LargeurColonne == 0 || HauteurLigne == 0) return;
  if (auto x = PositionPourPlageVisible(PositionDefilement(true), LargeurColonne, VisibleColEffectif, b.Left, b.Right))
    SetPositionDefilement(true, *x);
  if (auto y = PositionPourPlageVisible(PositionDefilement(false), HauteurLigne, VisibleRowEffectif, b.Top, b.Bottom))
    SetPositionDefilement(false, *y);
}

// --- Drawing ---------------------------------------------------------------------------------

void TCustomGrille::DessinerSurface(QPainter& p, const QRegion& clip) {
  AvantDessin();
  if (AvantLignes) {
    DessinerPassageCellules(p, clip);
    DessinerSeparateurs(p, true);
    DessinerSeparateurs(p, false);
  } else {
    DessinerSeparateurs(p, true);
    DessinerSeparateurs(p, false);
    DessinerPassageCellules(p, clip);
  }
  TRect cadre{0, 0, SurfaceGrille->width(), SurfaceGrille->height()};
  if (BiseauGrille > 0) {
    DessinerCadre3D(p, cadre, 0, clBtnHighlight, BiseauGrille);
  } else {
    const QBrush pinceau = p.brush();
    DessinerCadre3D(p, cadre, CouleurCadre, CouleurCadre, 1);
    p.setBrush(pinceau);
  }
  ApresDessin();
}

// Visits every cell in the order chosen by PrioriteAffichage, even those outside the region: the
// pointer hooks advance one cell at a time, and skipping a call would shift the data of all cells
// after it. Only DessinerCase is left out for cells that need no repaint.
void TCustomGrille::DessinerPassageCellules(QPainter& p, const QRegion& clip) {
  const int cw = LargeurColonne, rh = HauteurLigne;
  if (cw < 1 || rh < 1) return;
  const int w = SurfaceGrille->width(), h = SurfaceGrille->height();
  bool premierLigne = false, premierColonne = false;
  auto cellule = [&](int c, int r) {
    // Starts one pixel past the separator: column 2 at a width of 20 runs from 41 to 61, the line
    // itself being at 40.
    const TRect rect{c * cw + 1, r * rh + 1, (c + 1) * cw + 1, (r + 1) * rh + 1};
    if (clip.intersects(VersQRect(rect))) DessinerCase(SurfaceGrille, p, c, r, rect);
  };
  if (PrioriteAffichage == paLignes) {
    // The end comes from the surface's size and not from the count. The 2 keeps a few spare pixels
    // from making one more cell: a width of 100 to 102 with columns of 20 gives 5 columns.
    for (int r = 0; 2 + r * rh < h; ++r) {
      if (r == 0) {
        SauverPointeursLigne();
        AccederAuPremierLigne({0, r});
        premierLigne = true;
      } else {
        AvancerLigne({0, r});
      }
      for (int c = 0; 2 + c * cw < w; ++c) {
        // premierColonne is not reset between rows, so the first column is accessed once per pass,
        // and later rows begin with AvancerColonne at column 0. Two rows of 3 cells make one
        // access and five advances.
        if (!premierColonne) {
          SauverPointeursColonne();
          AccederAuPremierColonne({c, r});
          premierColonne = true;
        } else {
          AvancerColonne({c, r});
        }
        cellule(c, r);
      }
    }
    // Restored only if saved: a surface too small for a cell reaches neither call.
    if (premierLigne) RestaurerPointeursLigne();
    if (premierColonne) RestaurerPointeursColonne();
  } else {
    // The same walk with the axes swapped: here the row pointers are accessed once, and each later
    // column begins with AvancerLigne at row 0.
    for (int c = 0; 2 + c * cw < w; ++c) {
      if (c == 0) {
        SauverPointeursColonne();
        AccederAuPremierColonne({c, 0});
        premierColonne = true;
      } else {
        AvancerColonne({c, 0});
      }
      for (int r = 0; 2 + r * rh < h; ++r) {
        if (!premierLigne) {
          SauverPointeursLigne();
          AccederAuPremierLigne({c, r});
          premierLigne = true;
        } else {
          AvancerLigne({c, r});
        }
        cellule(c, r);
      }
    }
    if (premierColonne) RestaurerPointeursColonne();
    if (premierLigne) RestaurerPointeursLigne();
  }
}

// Draws the lines of one direction. Both directions share the code: taille is the distance between
// lines, pas the cell size along them, and trait swaps the coordinates.
void TCustomGrille::DessinerSeparateurs(QPainter& p, bool horizontaux) {
  const int taille = horizontaux ? HauteurLigne : LargeurColonne;
  const int pas = horizontaux ? LargeurColonne : HauteurLigne;  // dash lengths follow the cells along the line
  if (taille < 1) return;
  const int w = SurfaceGrille->width(), h = SurfaceGrille->height();
  const int etendue = horizontaux ? h : w;  // across the lines
  const int longueur = horizontaux ? w : h;  // along a line
  const TDirectionStyle direction = horizontaux ? ssHorizontal : ssVertical;
  const int parGroupe = horizontaux ? ParLigne : ParColonne;
  // A line along the separator at position v (y of a horizontal line, x of a vertical one).
  auto trait = [&](int v, int debut, int fin) {
    if (horizontaux)
      Ligne(p, debut, v, fin, v);
    else
      Ligne(p, v, debut, v, fin);
  };
  // Stops one cell short of the far edge: a height of 100 with rows of 20 gives lines up to 80.
  // The edge itself belongs to the frame drawn by DessinerSurface.
  for (int k = 0; k * taille <= etendue - taille; ++k) {
    const int v = k * taille;
    TSeparateurGrille style = ssDefaut;
    if (SurRequeteSeparateurGrille) {
      // The handler is asked about the cell that begins at the line, limited to the last existing
      // one, or 0 when there are none.
      const TCoordonneeGrille c = horizontaux ? TCoordonneeGrille{0, std::min(k, std::max(NbLignes - 1, 0))}
                                              : TCoordonneeGrille{std::min(k, std::max(NbColonnes - 1, 0)), 0};
      style = SurRequeteSeparateurGrille(this, direction, c);
    }
    // Applies without a handler, and also when the handler answers ssDefaut to leave the choice to
    // the grid.
    if (style == ssDefaut) style = StyleSeparateurParDefaut(k, parGroupe);
    switch (style) {
      case ssSeparateur:
        // The line at 0 is left out here and for ssPlein, since the frame runs there.
        if (v > 0) {
          grilleStylo(p, Color, 3);
          trait(v, 0, longueur);
          grilleStylo(p, Color, 1);
        }
        break;
      case ssPlein:
        if (v > 0) {
          grilleStylo(p, CouleurLignes);
          trait(v, 1, longueur - 1);
          if (Relief) {
            // The relief is a second line one pixel further on, beside the first.
            grilleStylo(p, 0);
            trait(v + 1, 1, longueur - 1);
          }
        }
        break;
      case ssDemi:
      case ssTiers: {
        const TTirets tirets = TiretsSeparateur(style, pas, longueur);
        for (int d : tirets.Debuts) {
          // ssDemi draws its dashes on the separator and adds the second row only with relief;
          // ssTiers draws the second row alone, one pixel further on.
          if (style == ssDemi) {
            grilleStylo(p, CouleurLignes);
            trait(v, d, d + tirets.Longueur);
          }
          if (style == ssTiers || Relief) {
            grilleStylo(p, 0);
            trait(v + 1, d, d + tirets.Longueur);
          }
        }
        break;
      }
      default:
        break;
    }
  }
}

// --- Selection, mouse, keys ------------------------------------------------------------------

void TCustomGrille::SetLigneSelectionnee(int ligne) {
  if (ligne == LigneSel || (Option != go_RowSelection && Option != go_Selection)) return;
  LigneSel = ligne;
  CadreLignes->Surface()->Redessiner();
  if (SurRowSelectionChange) SurRowSelectionChange(this, {ColonneSel - 1, LigneSel - 1});
}

void TCustomGrille::SetColonneSelectionnee(int colonne) {
  if (colonne == ColonneSel || (Option != go_ColSelection && Option != go_Selection)) return;
  ColonneSel = colonne;
  CadreColonnes->Surface()->Redessiner();
  if (SurColSelectionChange) SurColSelectionChange(this, {ColonneSel - 1, LigneSel - 1});
}

void TCustomGrille::Echapper(TEscapeOption action) {
  // Without a handler, escaping has no effect at all: a gesture in progress is not interrupted
  // either.
  if (!SurEscape) return;
  // Interrupted first, so that the handler runs with the gesture already ended.
  grilleInterrompreBloc(CreationBloc);
  SurEscape(this, action);
}

// Common end of the clicks on the grid's parts. The escape comes before OnClick, and the focus is
// taken last so that the keys reach the grid.
void TCustomGrille::ClicSurPartie(QWidget* sender) {
  const bool enCreation = CreationBloc && CreationBloc->EnCreation();
  // A click does not escape while a block is being created, nor when it comes from a widget placed
  // directly on the surface.
  if (!enCreation && sender && sender->parentWidget() != SurfaceGrille &&
      (EscapeOptions & EnsembleDrapeaux<TEscapeOptions, TEscapeOption>({es_ClickAilleurs})))
    Echapper(es_ClickAilleurs);
  if (OnClick) OnClick();
  setFocus(Qt::MouseFocusReason);
}

// Tests the buttons held and not the one just pressed, so the left branch also runs when another
// button goes down while the left one is held.
void TCustomGrille::SourisBas(Qt::MouseButton bouton, TEtatSouris etat, int x, int y) {
  const TCoordonneeGrille c = CaseAuPixel(x, y);
  if (etat.Boutons & Qt::LeftButton) {
    Enfoncee = true;
    if (Option != go_NoSelection) {
      // The selection changes first, so the block object and the handler already find the new one.
      // The setters count from 1, the cell from 0.
      SetLigneSelectionnee(c.Y + 1);
      SetColonneSelectionnee(c.X + 1);
    }
    // The block object takes the row before the column, the reverse of the order in
    // TCoordonneeGrille.
    if (CreationBloc) CreationBloc->SourisEnfoncee(etat, bouton, x, y, c.Y, c.X);
    if (SurGrilleMouseDown) SurGrilleMouseDown(SurfaceGrille, bouton, etat, x, y, c);
  } else if (etat.Boutons & Qt::RightButton) {
    if (SurGrilleRightClick) SurGrilleRightClick(SurfaceGrille, bouton, etat, x, y, c);
  }
}

// While a button is held, Qt keeps sending moves to the widget it was pressed on, so the point may
// lie outside the visible part; bringing its cell into view makes the grid scroll along with the
// drag.
void TCustomGrille::SourisDeplacee(TEtatSouris etat, int x, int y) {
  const TCoordonneeGrille c = CaseAuPixel(x, y);
  if (Enfoncee) {
    RendreCaseVisible(c);
    if (CreationBloc) CreationBloc->SourisDeplacee(etat, x, y, c.Y, c.X);
  }
  if (SurGrilleMouseMove) SurGrilleMouseMove(SurfaceGrille, etat, x, y, c);
}

void TCustomGrille::SourisHaut(Qt::MouseButton bouton, TEtatSouris etat, int x, int y) {
  // A release counts only after a left press on the surface; one that follows a right press alone
  // is ignored.
  if (!Enfoncee) return;
  const TCoordonneeGrille c = CaseAuPixel(x, y);
  if (bouton == Qt::LeftButton && CreationBloc) CreationBloc->SourisRelachee(etat, bouton, x, y, c.Y, c.X);
  if (SurGrilleMouseUp) SurGrilleMouseUp(SurfaceGrille, bouton, etat, x, y, c);
  // Cleared last, so the press still counts as active while the block object and the handler run.
  Enfoncee = false;
}

void TCustomGrille::CaptureSourisPerdue() {
  // Without a busy block object there is no gesture to give up, and losing the mouse changes
  // nothing.
  if (CreationBloc && CreationBloc->EstOccupe()) grilleInterrompreBloc(CreationBloc);
}

void TCustomGrille::keyPressEvent(QKeyEvent* e) {
  TZoKCustomPanel::keyPressEvent(e);
  if (e->key() == Qt::Key_Escape && (EscapeOptions & EnsembleDrapeaux<TEscapeOptions, TEscapeOption>({es_Clavier})))
    ProtegerGestionnaire([&] { Echapper(es_Clavier); });
}

bool TCustomGrille::event(QEvent* e) {
  // The grid wants every key, Escape and the arrows included, even inside a dialog.
  if (e->type() == QEvent::ShortcutOverride) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Escape || touche == Qt::Key_Left || touche == Qt::Key_Right || touche == Qt::Key_Up ||
        touche == Qt::Key_Down) {
      // Accepting this event makes Qt deliver the key as an ordinary key press instead of matching
      // it against shortcuts; keyPressEvent relies on that for Escape.
      e->accept();
      return true;
    }
  }
  return TZoKCustomPanel::event(e);
}

}  // namespace brevanor
