#include "ui/kit/Formes.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace brevanor {

void TBVCouleurActive::SetCouleur(bool active, TColor c) {
  (active ? CouleurActive : CouleurInactive) = c;
  if (Controle) Controle->update();
}

QRegion CreerRegionArrondie(const TRect& r, int rayon, TCoinsArrondis coins) {
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  if (w < 2 * rayon || h < 2 * rayon) rayon = std::min(w, h);
  // The rounded rectangle itself (right and bottom excluded, so that an outline drawn from it
  // stays inside the control), corner ellipses 2r + 1 wide and high, built row by row.
  const int x0 = r.Left, y0 = r.Top, x1 = r.Right, y1 = r.Bottom;
  if (x1 <= x0 || y1 <= y0) return {};
  const double a = std::min((2 * rayon + 1) / 2.0, (x1 - x0) / 2.0), b = std::min((2 * rayon + 1) / 2.0, (y1 - y0) / 2.0);
  QRegion region;
  for (int y = y0; y < y1; ++y) {
    double retrait = 0;
    const double centre = y + 0.5;
    double dy = 0;
    if (centre < y0 + b) dy = y0 + b - centre;
    else if (centre > y1 - b) dy = centre - (y1 - b);
    if (dy > 0 && b > 0) retrait = a - a * std::sqrt(std::max(0.0, 1 - (dy * dy) / (b * b)));
    const int g = x0 + static_cast<int>(std::lround(retrait)), d = x1 - static_cast<int>(std::lround(retrait));
    if (d > g) region += QRect(g, y, d - g, 1);
  }
  if (!(coins & Coin(akHautGauche))) region += QRect(r.Left, r.Top, rayon, rayon);
  if (!(coins & Coin(akHautDroit))) region += QRect(r.Right - rayon, r.Top, rayon, rayon);
  if (!(coins & Coin(akBasGauche))) region += QRect(r.Left, r.Bottom - rayon, rayon, rayon);
  if (!(coins & Coin(akBasDroit))) region += QRect(r.Right - rayon, r.Bottom - rayon, rayon, rayon);
  return region;
}

QRegion ContourRegion(const QRegion& region, int largeur) {
  if (largeur <= 0) return {};
  QRegion interieur = region;
  for (const QPoint d : {QPoint(largeur, 0), QPoint(-largeur, 0), QPoint(0, largeur), QPoint(0, -largeur)})
    interieur &= region.translated(d);
  return region - interieur;
}

namespace {

IArrondi* formesArrondi(const QWidget* w) { return dynamic_cast<IArrondi*>(const_cast<QWidget*>(w)); }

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

void TBVCustomArrondi::SetRayonCourbure(int v) {
  if (v == RayonCourbure) return;
  if (ParentRayonCourbure && !EnLecture) ParentRayonCourbure = false;
  RayonCourbure = v;
  if (Controle) PropagerRayon(Controle, v);
  RegionARefaire = true;
  if (Controle) Controle->update();
}

void TBVCustomArrondi::SetParentRayonCourbure(bool v) {
  ParentRayonCourbure = v;
  int r;
  if (v && !EnLecture && Controle && RayonDuParent(Controle, r)) {
    RayonCourbure = r;
    RegionARefaire = true;
    Controle->update();
  }
}

void TBVCustomArrondi::SetCoinsArrondis(TCoinsArrondis v) {
  if (v == CoinsArrondis) return;
  TCoinsArrondis parent;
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
  if (RegionARefaire) {
    region = CreerRegionArrondie(r, RayonCourbure, CoinsArrondis);
    RegionARefaire = false;
    if (appliquer && Controle) Controle->setMask(region);
  }
  if (Bordure && LargeurBordure > 0) {
    const TColor c = CouleurBordure.Couleur(!Controle || Controle->isEnabled());
    const QRegion contour = ContourRegion(region, static_cast<int>(LargeurBordure));
    for (const QRect& x : contour) p.fillRect(x, VersQColor(c));
  }
}

TBVCustomPanelArrondi::TBVCustomPanelArrondi(QWidget* parent) : TZoKCustomPanel(parent), TArrondiDe(this) {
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
  Arrondi->RegionARefaire = true;
  TZoKCustomPanel::resizeEvent(e);
}

}  // namespace brevanor
