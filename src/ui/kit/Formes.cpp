/*
 * Builds the rounded shape of a control twice, as a pixel region for masks and as a path for
 * anti-aliased edges, and paints its outline. A change made through the setters raises
 * RegionARefaire and asks for a repaint; the next DessinerContour rebuilds the region and clears
 * the flag. Radius and corners also travel down the widget tree: a setter stores its value, then
 * hands it to the nearest shaped descendants, whose own setters carry it further if they follow
 * their parent.
 */
#include "ui/kit/Formes.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "ui/kit/FormeFenetre.h"

namespace brevanor {

void TBVCouleurActive::SetCouleur(bool active, TColor c) {
  (active ? CouleurActive : CouleurInactive) = c;
  if (Controle) Controle->update();
}

QRegion CreerRegionArrondie(const TRect& r, int rayon, TCoinsArrondis coins) {
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  // A side shorter than two radii makes the shorter side the radius, and the semi-axes below are
  // then capped at half of each side: 10 x 40 with radius 8 gives radius 10, a = 5 and b = 10.5,
  // so both ends become half ellipses.
  if (w < 2 * rayon || h < 2 * rayon) rayon = std::min(w, h);
  // The rounded rectangle itself (right and bottom excluded, so that an outline drawn from it
  // stays inside the control), corner ellipses 2r + 1 wide and high, built row by row.
  const int x0 = r.Left, y0 = r.Top, x1 = r.Right, y1 = r.Bottom;
  if (x1 <= x0 || y1 <= y0) return {};
  const double a = std::min((2 * rayon + 1) / 2.0, (x1 - x0) / 2.0), b = std::min((2 * rayon + 1) / 2.0, (y1 - y0) / 2.0);
  QRegion region;
  for (int y = y0; y < y1; ++y) {
    // The inset of a row comes from the ellipse at the row's centre; dy is 0 in the straight part.
    // For 100 x 50 with radius 8, a = b = 8.5: row 0 has dy = 8 and an inset of 5.63, rounded to
    // 6, so it spans 6 to 94.
    double retrait = 0;
    const double centre = y + 0.5;
    double dy = 0;
    if (centre < y0 + b) dy = y0 + b - centre;
    else if (centre > y1 - b) dy = centre - (y1 - b);
    if (dy > 0 && b > 0) retrait = a - a * std::sqrt(std::max(0.0, 1 - (dy * dy) / (b * b)));
    const int g = x0 + static_cast<int>(std::lround(retrait)), d = x1 - static_cast<int>(std::lround(retrait));
    if (d > g) region += QRect(g, y, d - g, 1);
  }
  // A corner missing from the set gets its square back over the rounded rows; with radius 0 these
  // squares are empty.
  if (!(coins & Coin(akHautGauche))) region += QRect(r.Left, r.Top, rayon, rayon);
  if (!(coins & Coin(akHautDroit))) region += QRect(r.Right - rayon, r.Top, rayon, rayon);
  if (!(coins & Coin(akBasGauche))) region += QRect(r.Left, r.Bottom - rayon, rayon, rayon);
  if (!(coins & Coin(akBasDroit))) region += QRect(r.Right - rayon, r.Bottom - rayon, rayon, rayon);
  return region;
}

QPainterPath CheminArrondi(const TRect& r, int rayon, TCoinsArrondis coins) {
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  QPainterPath c;
  if (w <= 0 || h <= 0) return c;
  if (w < 2 * rayon || h < 2 * rayon) rayon = std::min(w, h);
  // The corner ellipses of the region, 2r + 1 wide and high, no wider than the rectangle.
  const double a = std::min((2 * rayon + 1) / 2.0, w / 2.0), b = std::min((2 * rayon + 1) / 2.0, h / 2.0);
  const double x0 = r.Left, y0 = r.Top, x1 = r.Right, y1 = r.Bottom;
  // Clockwise from the top-left corner; a corner not in the set stays square.
  if (a > 0 && b > 0 && (coins & Coin(akHautGauche))) {
    c.moveTo(x0, y0 + b);
    // Qt counts angles counter-clockwise from three o'clock, so each sweep of -90 runs clockwise,
    // here from the ellipse's left point to its top, where the next line starts.
    c.arcTo(QRectF(x0, y0, 2 * a, 2 * b), 180, -90);
  } else {
    c.moveTo(x0, y0);
  }
  if (a > 0 && b > 0 && (coins & Coin(akHautDroit))) {
    c.lineTo(x1 - a, y0);
    c.arcTo(QRectF(x1 - 2 * a, y0, 2 * a, 2 * b), 90, -90);
  } else {
    c.lineTo(x1, y0);
  }
  if (a > 0 && b > 0 && (coins & Coin(akBasDroit))) {
    c.lineTo(x1, y1 - b);
    c.arcTo(QRectF(x1 - 2 * a, y1 - 2 * b, 2 * a, 2 * b), 0, -90);
  } else {
    c.lineTo(x1, y1);
  }
  if (a > 0 && b > 0 && (coins & Coin(akBasGauche))) {
    c.lineTo(x0 + a, y1);
    c.arcTo(QRectF(x0, y1 - 2 * b, 2 * a, 2 * b), 270, -90);
  } else {
    c.lineTo(x0, y1);
  }
  c.closeSubpath();
  return c;
}

// A pixel is interior when the pixels at that distance on its four sides also belong to the
// region. A 10 x 10 square with width 2 keeps a 6 x 6 interior, which leaves a band of 64 pixels.
QRegion ContourRegion(const QRegion& region, int largeur) {
  if (largeur <= 0) return {};
  QRegion interieur = region;
  for (const QPoint d : {QPoint(largeur, 0), QPoint(-largeur, 0), QPoint(0, largeur), QPoint(0, -largeur)})
    interieur &= region.translated(d);
  return region - interieur;
}

namespace {

// A cross-cast from the widget to the interface beside it; nil means the widget is not shaped.
IArrondi* formesArrondi(const QWidget* w) { return dynamic_cast<IArrondi*>(const_cast<QWidget*>(w)); }

// Descends through plain widgets but stops at the first shaped one on each branch: that child's
// setter propagates to its own subtree, so one that does not follow its parent also shields what
// is below it.
template <class F>
void formesPropager(QWidget* controle, const F& f) {
  for (QWidget* enfant : controle->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (IArrondi* a = formesArrondi(enfant)) f(a);
    else formesPropager(enfant, f);
  }
}

}  // namespace

void PropagerRayon(QWidget* controle, int rayon) {
  formesPropager(controle, [rayon](IArrondi* a) {
    if (!a->GetParentRayonCourbure()) return;
    // This setter clears the follow flag outside a design load, hence the next call. That call
    // also reads the radius back from the nearest shaped ancestor, which must already hold the new
    // value.
    a->SetRayonCourbure(rayon);
    a->SetParentRayonCourbure(true);  // a handed-down radius is no explicit value: the child still follows
  });
}

void PropagerCoins(QWidget* controle, TCoinsArrondis coins) {
  formesPropager(controle, [coins](IArrondi* a) {
    if (a->GetParentCoinsArrondis()) a->SetCoinsArrondis(coins);
  });
}

bool RayonDuParent(const QWidget* controle, int& rayon) {
  for (const QWidget* p = controle->parentWidget(); p; p = p->parentWidget())
    if (IArrondi* a = formesArrondi(p)) {
      rayon = a->GetRayonCourbure();
      return true;
    }
  return false;
}

bool CoinsDuParent(const QWidget* controle, TCoinsArrondis& coins) {
  for (const QWidget* p = controle->parentWidget(); p; p = p->parentWidget())
    if (IArrondi* a = formesArrondi(p)) {
      coins = a->GetCoinsArrondis();
      return true;
    }
  return false;
}

TBVCustomArrondi::TBVCustomArrondi(QWidget* controle) : CouleurBordure(controle), Controle(controle) {
  CouleurBordure.CouleurActive = 0xB3B3B3;
}

// Defined here because the header only declares TFormeFenetre, and the unique_ptr needs the
// complete type to delete it.
TBVCustomArrondi::~TBVCustomArrondi() = default;

void TBVCustomArrondi::FormerFenetre() {
  if (Controle && !FFenetre) FFenetre = std::make_unique<TFormeFenetre>(Controle);
}

void TBVCustomArrondi::SetRayonCourbure(int v) {
  if (v == RayonCourbure) return;
  if (ParentRayonCourbure && !EnLecture) ParentRayonCourbure = false;
  // Stored before propagating: following children read this field back, and would return to the
  // old radius if the order were reversed.
  RayonCourbure = v;
  if (Controle) PropagerRayon(Controle, v);
  RegionARefaire = true;
  if (Controle) Controle->update();
}

void TBVCustomArrondi::SetParentRayonCourbure(bool v) {
  ParentRayonCourbure = v;
  int r;
  if (v && !EnLecture && Controle && RayonDuParent(Controle, r)) {
    // Written directly, since the setter would clear the flag just set.
    RayonCourbure = r;
    RegionARefaire = true;
    Controle->update();
  }
}

void TBVCustomArrondi::SetCoinsArrondis(TCoinsArrondis v) {
  if (v == CoinsArrondis) return;
  TCoinsArrondis parent;
  // Unlike the radius, corners equal to the parent's keep the control following. A value handed
  // down passes this test because the parent stored it before propagating.
  if (ParentCoinsArrondis && !EnLecture && Controle && CoinsDuParent(Controle, parent) && parent != v)
    ParentCoinsArrondis = false;
  CoinsArrondis = v;
  if (Controle) PropagerCoins(Controle, v);
  RegionARefaire = true;
  if (Controle) Controle->update();
}

void TBVCustomArrondi::SetParentCoinsArrondis(bool v) {
  ParentCoinsArrondis = v;
  TCoinsArrondis c;
  if (v && !EnLecture && Controle && CoinsDuParent(Controle, c)) {
    CoinsArrondis = c;
    RegionARefaire = true;
    Controle->update();
  }
}

void TBVCustomArrondi::SetBordure(bool v) {
  if (v == Bordure) return;
  Bordure = v;
  RegionARefaire = true;
  if (Controle) Controle->update();
}

void TBVCustomArrondi::SetLargeurBordure(unsigned v) {
  if (v == LargeurBordure) return;
  LargeurBordure = v;
  RegionARefaire = true;
  if (Controle) Controle->update();
}

void TBVCustomArrondi::DessinerContour(bool appliquer, QPainter& p, const TRect& r, QRegion& region) {
  // The caller's region must survive between paints: without the flag it is reused as it stands,
  // for the outline too.
  if (RegionARefaire) {
    region = CreerRegionArrondie(r, RayonCourbure, CoinsArrondis);
    RegionARefaire = false;
    if (appliquer && FFenetre) FFenetre->Appliquer(region, CheminArrondi(r, RayonCourbure, CoinsArrondis));
    else if (appliquer && Controle) Controle->setMask(region);
  }
  if (FFenetre && FFenetre->Translucide()) {
    // The outline as a ring inside the rounded path, anti-aliased, then the outside cleared.
    if (Bordure && LargeurBordure > 0) {
      const int l = static_cast<int>(LargeurBordure);
      QPainterPath anneau = CheminArrondi(r, RayonCourbure, CoinsArrondis);
      // The inner path is drawn in by the border width on each side and its radius shrinks as
      // much: radius 8 with width 2 gives 6. If nothing remains inside, the path is empty and the
      // even-odd rule fills the whole shape.
      anneau.addPath(CheminArrondi({r.Left + l, r.Top + l, r.Right - l, r.Bottom - l}, std::max(0, RayonCourbure - l),
                                   CoinsArrondis));
      anneau.setFillRule(Qt::OddEvenFill);
      p.save();
      p.setRenderHint(QPainter::Antialiasing);
      p.fillPath(anneau, VersQColor(CouleurBordure.Couleur(!Controle || Controle->isEnabled())));
      p.restore();
    }
    // Comes last, because it erases whatever was painted outside the outline, including the ring's
    // outer edge.
    FFenetre->Decouper(p);
    return;
  }
  if (Bordure && LargeurBordure > 0) {
    const TColor c = CouleurBordure.Couleur(!Controle || Controle->isEnabled());
    // Opaque case: the outline is taken from the same region as the mask, so both follow the same
    // pixels.
    const QRegion contour = ContourRegion(region, static_cast<int>(LargeurBordure));
    for (const QRect& x : contour) p.fillRect(x, VersQColor(c));
  }
}

TBVCustomPanelArrondi::TBVCustomPanelArrondi(QWidget* parent) : TZoKCustomPanel(parent), TArrondiDe(this) {
  // The base panel starts with a raised outer bevel; it is removed because the shape object draws
  // the border, once Bordure is on.
  BevelOuter = bvNone;
  BevelInner = bvNone;
  BevelWidth = 1;
  BorderWidth = 0;
  setFont(PoliceKit("Arial", 8));
  Arrondi->LargeurBordure = 1;
}

void TBVCustomPanelArrondi::paintEvent(QPaintEvent* e) {
  TZoKCustomPanel::paintEvent(e);
  QPainter p(this);
  Arrondi->DessinerContour(true, p, {0, 0, width(), height()}, Region);
}

void TBVCustomPanelArrondi::resizeEvent(QResizeEvent* e) {
  // The region depends on the size; without the flag the next paint would keep the mask of the old
  // one.
  Arrondi->RegionARefaire = true;
  TZoKCustomPanel::resizeEvent(e);
}

}  // namespace brevanor
