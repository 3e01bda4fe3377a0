/*
 * Paints the text, hatching and lines of list cells, shows the ghost window that accompanies a
 * drag or carries a hint, and builds frames from registered designs. The painters work with the
 * brush, font and pen already set on the painter, and most text goes through one routine that
 * clips it to its rectangle. The ghost creators store their window in the kit context's
 * FantomeCourant, which the placing and hiding functions then act on, so a ghost is created first,
 * then placed, then hidden. A frame's builder must be registered under its class name before that
 * frame is initialised.
 */
#include "ui/kit/lists/Cellules.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <map>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_Selection{"VclCellules_RS_Selection", "Sélection"};
constexpr TChaineDeRessource RS_RessourceNonTrouvee{"VclCellules_RS_RessourceNonTrouvee", "Ressource %s non trouvée"};

// Centre wins over right when both bits are set, and left and top are the defaults. For example,
// DT_CENTER | DT_RIGHT gives AlignHCenter | AlignTop.
int DrapeauxQt(int f) {
  int q = (f & DT_CENTER) ? Qt::AlignHCenter : (f & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  q |= (f & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
  if (f & DT_WORDBREAK) q |= Qt::TextWordWrap;
  if (f & DT_SINGLELINE) q |= Qt::TextSingleLine;
  if (!(f & DT_NOPREFIX)) q |= Qt::TextShowMnemonic;
  return q;
}

// The map is a local static, built on first use, so a builder can be registered while other files'
// static objects are still being initialised.
std::map<std::string, TConstructeurCadre>& Constructeurs() {
  static std::map<std::string, TConstructeurCadre> c;
  return c;
}

}  // namespace

void DessinerTexte(QPainter& p, const TRect& rect, const QString& texte, int f) {
  TRect r = rect;
  // Text too wide to centre gets a 3-pixel inset on both sides and, unless it wraps, becomes
  // left-aligned so that its beginning stays readable. With Largeur() at 60, a text of 58 triggers
  // this (62 > 61) and one of 57 stays centred.
  if ((f & DT_CENTER) && p.fontMetrics().horizontalAdvance(texte) + 4 > r.Largeur() + 1) {
    r = {r.Left + 3, r.Top, r.Right - 3, r.Bottom};
    if (!(f & DT_WORDBREAK)) f &= ~DT_CENTER;
  }
  if (!(f & DT_WORDBREAK)) f |= DT_SINGLELINE;
  // Without this flag, DrapeauxQt would ask for mnemonics and an ampersand in the data would be
  // swallowed as a shortcut mark.
  f |= DT_NOPREFIX;
  // The mode is changed before save(), so restore() does not bring it back; it has to be put back
  // by hand at the end.
  const Qt::BGMode mode = p.backgroundMode();
  p.setBackgroundMode(Qt::TransparentMode);
  p.save();
  p.setClipRect(VersQRect(r), Qt::IntersectClip);
  p.drawText(VersQRect(r), DrapeauxQt(f), texte);
  p.restore();
  p.setBackgroundMode(mode);
}

void DessinerTexteCellule(QPainter& p, const TRect& r, int m, int d, const QString& texte, int format) {
  p.fillRect(VersQRect(r), p.brush());
  DessinerTexteCelluleSansFond(p, r, m, d, texte, format);
}

// The margin applies to both sides but the top offset only moves the top edge, so vertically
// centred text is centred in the height that remains.
void DessinerTexteCelluleSansFond(QPainter& p, const TRect& r, int m, int d, const QString& texte, int format) {
  DessinerTexte(p, {r.Left + m, r.Top + d, r.Right - m, r.Bottom}, texte, format);
}

// Wraps the text, measures it, then shrinks the rectangle around it to centre the block both ways.
// With a width of 100 and a measured width of 56, dx is 40: the inactive text loses 20 on each
// side, the active one 19. A text larger than the rectangle leaves that dimension unchanged.
void DessinerTexteCentreMultiligne(QPainter& p, const TRect& rect, const QString& texte, bool actif) {
  p.fillRect(VersQRect(rect), p.brush());
  if (texte.isEmpty()) return;
  TRect r = rect;
  const QRect mesure = p.fontMetrics().boundingRect(QRect(0, 0, r.Largeur(), 1000000), Qt::TextWordWrap | Qt::AlignHCenter, texte);
  const int E = actif ? 1 : 0;
  const int dx = r.Largeur() - mesure.width() - 4, dy = r.Hauteur() - mesure.height();
  if (dx > 0) r.Left += (dx - E) / 2, r.Right -= (dx - E) / 2;
  if (dy > 0) r.Top += (dy - E) / 2, r.Bottom -= (dy - E) / 2;
  const int f = Qt::TextWordWrap | Qt::AlignHCenter;
  p.save();
  p.setBackgroundMode(Qt::TransparentMode);
  // Inactive text is drawn twice for an engraved look: a highlight copy one pixel down and right,
  // then the shadow-coloured text over it. Active text keeps the caller's pen.
  if (!actif) {
    p.setPen(VersQColor(clBtnHighlight));
    p.drawText(VersQRect(r).translated(1, 1), f, texte);
    p.setPen(VersQColor(clBtnShadow));
  }
  p.drawText(VersQRect(r), f, texte);
  p.restore();
}

bool TexteTientDansRectangle(QPainter& p, const TRect& r, const QString& texte) {
  const QSize s = p.fontMetrics().size(Qt::TextSingleLine, texte);
  return s.width() <= r.Largeur() && s.height() <= r.Hauteur();
}

void DessinerTexteEtComplement(const QString& texte, const QString& complement, QPainter& p, const TRect& r, int m, int d) {
  QString dessin = texte;
  if (!texte.isEmpty() && !complement.isEmpty()) {
    const QString joint = texte + " " + complement;
    // The test uses the same inner rectangle as the final drawing. If the joined text does not
    // fit, the complement is dropped whole rather than cut.
    if (TexteTientDansRectangle(p, {r.Left + m, r.Top + d, r.Right - m, r.Bottom}, joint)) dessin = joint;
  } else if (!complement.isEmpty()) {
    dessin = complement;
  }
  DessinerTexteCellule(p, r, m, d, dessin, 0);
}

// Bresenham's algorithm, where err tells which axis to step. From (0, 0) to (3, 1) it draws (0,
// 0), (1, 0) and (2, 1). Identical end points draw nothing.
void Ligne(QPainter& p, int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    p.drawPoint(x0, y0);
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

// Draws diagonals running down to the left, with x sliding along the top edge and then, past R,
// down the right edge. For a rectangle 0, 0, 10, 6, x = 4 goes from (3, 0) towards (-1, 4), and x
// = 12 from (9, 2) towards (5, 6); Ligne omits the end point, so both stay inside. The first line
// uses the caller's pen, later ones alternate the two colours, and the painter keeps the last pen
// set.
void HachurerRectangle(QPainter& p, const TRect& r, int pas, TColor c1, TColor c2) {
  // A zero or negative step would never bring the loop below to its end.
  if (pas <= 0) return;
  const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom, H = B - T;
  for (int x = L; x < R + H; x += pas) {
    const int xa = x > R ? R - 1 : x - 1, ya = x > R ? T + x - R : T;
    const int xb = x > L + H ? x - H - 1 : L - 1, yb = x > L + H ? B : T + x - L;
    Ligne(p, xa, ya, xb, yb);
    const TColor c = DepuisQColor(p.pen().color());
    p.setPen(VersQColor(c == CouleurRVB(c1) ? c2 : c1));
  }
}

TPoliceTournee PoliceTournee(const QFont& police, int angle) { return {police, angle}; }

void DessinerTexteTourne(QPainter& p, const TRect& r, int dx, int dy, int angle, const QString& texte) {
  p.save();
  // The clip is set before the translation and rotation, so it stays the upright cell rectangle.
  p.setClipRect(VersQRect(r), Qt::IntersectClip);
  p.setBackgroundMode(Qt::TransparentMode);
  p.translate(r.Left + dx, r.Bottom - dy);
  // Qt turns clockwise for positive angles, hence the sign: here 90 makes the text run upwards
  // from the starting point.
  p.rotate(-angle);
  p.drawText(QRect(0, 0, 100000, p.fontMetrics().height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texte.left(255));
  p.restore();
}

// --- Ghost --------------------------------------------------------------------------------

TFantome::TFantome() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // Closing the window does not free it; NouveauFantome and CacherFantome delete the current
  // ghost.
  setAttribute(Qt::WA_DeleteOnClose, false);
  Forme = std::make_unique<TFormeFenetre>(this);
  setFont(PoliceKit("System", -13));
  resize(132, 23);
}

QRegion TFantome::RegionArrondie() const {
  return QRegion(CheminArrondi().toFillPolygon().toPolygon());
}

// The tail takes room from the body: 4 pixels at the bottom, plus 4 on the right or 5 on the left,
// with its tip in the window's bottom corner. Corners have a radius of 8, less when a side is
// under 16. The winding fill makes simplified() merge the overlapping body and tail into one
// outline.
QPainterPath TFantome::CheminArrondi() const {
  const int w = width(), h = height();
  const int r = w < 16 || h < 16 ? std::min(w, h) : 16;
  QPainterPath c;
  if (!AvecPointe) {
    c.addRoundedRect(QRectF(0, 0, w + 1, h + 1), r / 2.0, r / 2.0);
  } else if (PointeADroite) {
    c.addRoundedRect(QRectF(0, 0, w - 4, h - 4), r / 2.0, r / 2.0);
    c.addPolygon(QPolygonF({QPointF(w - 5, h - 13), QPointF(w, h), QPointF(w - 13, h - 5)}));
  } else {
    c.addRoundedRect(QRectF(5, 0, w + 1 - 5, h - 4), r / 2.0, r / 2.0);
    c.addPolygon(QPolygonF({QPointF(5, h - 13), QPointF(0, h), QPointF(13, h - 5)}));
  }
  c.setFillRule(Qt::WindingFill);
  return c.simplified();
}

void TFantome::resizeEvent(QResizeEvent*) {
  // Only marks the shape as stale; the next paint rebuilds it from the new size.
  if (Arrondi) RegionARefaire = true;
}

void TFantome::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(Couleur));
  p.setPen(VersQColor(CouleurPolice));
  if (MultiLigne || AvecPointe) {
    const QRect m = fontMetrics().boundingRect(QRect(0, 0, width(), 100000), Qt::TextWordWrap | Qt::AlignVCenter, Texte);
    const int lw = m.width() + (Arrondi ? 27 : 6), lh = m.height() + (Arrondi ? 9 : 4);
    // The window fits itself to its text while painting: a rounded ghost with text measuring 80 x
    // 26 becomes 107 x 35. Resizing only on a difference keeps paint and resize from triggering
    // each other endlessly.
    if (width() != lw || height() != lh) resize(lw, lh);
    // The 5 pixels between 16 and 11 match the body's start at x = 5 when the tail is on the left.
    const int decalage = Arrondi ? (PointeADroite ? 11 : 16) : 0;
    p.drawText(QRect(3 + decalage, 1, m.width() + 3, m.height() + 3), Qt::TextWordWrap | Qt::AlignVCenter, Texte);
    if (!Arrondi) {
      TRect r{0, 0, width(), height()};
      DessinerCadre3D(p, r, MultiLigne ? 0xFFFFFF : CouleurPolice, CouleurPolice, 1);
    }
  } else {
    const int f = (width() >= fontMetrics().horizontalAdvance(Texte) + 2 ? DT_CENTER : 0) | DT_VCENTER | DT_SINGLELINE;
    DessinerTexte(p, {0, 0, width(), height()}, Texte, f);
    if (!SansCadre && !Arrondi) {
      p.setPen(VersQColor(CouleurPolice));
      p.drawRect(0, 0, width() - 1, height() - 1);
    }
  }
  if (Arrondi) {
    const QRegion region = RegionArrondie();
    // The flag starts true, so the first rounded paint hands the outline to Forme before Contour()
    // is read below.
    if (RegionARefaire) {
      RegionARefaire = false;
      Forme->Appliquer(region, CheminArrondi());
    }
    if (Forme->Translucide()) {
      // Framed anti-aliased: half the pen falls outside the outline and is cleared with it.
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(Qt::black, 2));
      p.setBrush(Qt::NoBrush);
      p.drawPath(Forme->Contour());
      Forme->Decouper(p);
      return;
    }
    QPainterPath contour;
    contour.addRegion(region);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawPath(contour);
  }
}

namespace {

// Keeps a single current ghost: the previous one is deleted at once, so a pointer held from an
// earlier call becomes invalid. Without a context the ghost is not recorded and stays the caller's
// to delete.
TFantome* NouveauFantome() {
  TContexteKit* k = ContexteKit();
  auto* f = new TFantome();
  if (k) {
    delete k->FantomeCourant;
    k->FantomeCourant = f;
  }
  return f;
}

}  // namespace

// DrapeauFantome takes precedence over GlisserPourSupprimer for the colour. The width set here
// serves PlacerFantome's edge tests, which then replaces it with one computed from the text.
TFantome* FantomeGlisser(const TListePourFantome& l) {
  TFantome* f = NouveauFantome();
  f->Arrondi = l.Skinnee;
  f->Texte = QString::fromStdString(TexteRessource(RS_Selection));
  f->Couleur = l.DrapeauFantome ? 0xDBFFFF : l.GlisserPourSupprimer ? 0x0000FF : 0x008000;
  f->SansCadre = true;
  f->MultiLigne = l.DrapeauFantome;
  f->setFont(l.Police);
  f->CouleurPolice = l.DrapeauFantome ? 0 : 0xFFFFFF;
  f->resize(l.LargeurColonne + (f->Arrondi ? 16 : 0), l.HauteurLigne);
  return f;
}

// Texte is left empty: the caller sets it before PlacerFantome, which measures it.
TFantome* FantomeBulle(const TListePourFantome& l) {
  TFantome* f = NouveauFantome();
  f->Arrondi = l.Skinnee;
  f->Couleur = f->Arrondi ? 0xFFFFFF : 0xE1FFFF;
  f->SansCadre = true;
  f->MultiLigne = l.DrapeauFantome;
  f->AvecPointe = true;
  f->setFont(PoliceKit("Arial", 8));
  f->CouleurPolice = 0;
  f->resize(l.LargeurColonne + (f->Arrondi ? 21 : 0), l.HauteurLigne + (f->Arrondi ? 5 : 0));
  return f;
}

TFantome* FantomeSimple(int bas, int haut, const QFont& police, bool arrondi) {
  TFantome* f = NouveauFantome();
  f->Arrondi = arrondi;
  f->Texte = QString::fromStdString(TexteRessource(RS_Selection));
  f->Couleur = arrondi ? 0xFFFFFF : 0x00FFFF;
  f->setFont(police);
  f->CouleurPolice = 0;
  f->resize(f->width(), bas - haut);
  return f;
}

// Needs at least one monitor in the context's list. K asks for the final width to be kept inside
// the area too, flipping a rounded ghost to the other side of the point if needed.
void PlacerFantome(int x, int y, bool K) {
  TContexteKit* k = ContexteKit();
  TFantome* f = k ? k->FantomeCourant : nullptr;
  if (!f) return;
  const auto moniteurs = k->MoniteursEcran();
  const int gw = f->width(), gh = f->height(), tw = f->fontMetrics().horizontalAdvance(f->Texte);
  int gauche, haut;
  auto hautSelon = [&](const TRect& M) {
    if (f->SansCadre) return y < M.Top ? M.Top + 3 : (y > M.Bottom - gh - 3 ? M.Bottom - gh - 3 : y);
    // A framed ghost sits three quarters of its height above the point: with a height of 24, y =
    // 200 gives a top of 182, and y = 10 gives 0.
    const int c = gh * 3 / 4;
    return y < c ? 0 : (y > M.Bottom - gh - c ? M.Bottom - gh - c : y - c);
  };
  if (f->Arrondi) {
    const TMoniteur* proche = &moniteurs.front();
    long meilleur = -1;
    for (const auto& m : moniteurs) {
      // Squared distance from the point to the monitor, zero when inside. Right and Bottom are
      // exclusive: with Right at 1920, x = 1925 is 6 away.
      const long dx = std::max({m.Zone.Left - x, 0, x - (m.Zone.Right - 1)}), dy = std::max({m.Zone.Top - y, 0, y - (m.Zone.Bottom - 1)});
      if (meilleur < 0 || dx * dx + dy * dy < meilleur) meilleur = dx * dx + dy * dy, proche = &m;
    }
    const TRect M = proche->Zone;
    // hautSelon captures y by reference, so this shift must come before its call.
    if (f->AvecPointe) y += 5;
    gauche = x < M.Left ? M.Left + 3 : (x <= M.Right - gw - 3 || K ? x : M.Right - gw - 3);
    haut = hautSelon(M);
    const int largeur = tw + 26;
    if (K) {
      // With M.Right at 1920, gauche at 1850 and a width of 126, the end at 1976 passes 1917: the
      // tail goes right and gauche becomes 1724, putting the right edge back on the point.
      f->PointeADroite = gauche + largeur > M.Right - 3;
      if (f->PointeADroite) gauche -= largeur;
      gauche = std::max(gauche, M.Left + 3);
      haut = std::min(haut, M.Bottom - gh - 3);
      haut = std::max(haut, M.Top + 3);
    }
    f->setGeometry(gauche, haut, largeur, gh);
  } else {
    TRect D = moniteurs.front().Zone;
    for (const auto& m : moniteurs)
      D = {std::min(D.Left, m.Zone.Left), std::min(D.Top, m.Zone.Top), std::max(D.Right, m.Zone.Right), std::max(D.Bottom, m.Zone.Bottom)};
    const int dw = D.Largeur(), dh = D.Hauteur();
    gauche = x < D.Left ? D.Left + 3 : (x > dw - gw - 3 ? dw - gw - 3 : x + 3);
    if (f->SansCadre) haut = y < D.Top ? D.Top + 3 : (y > dh - gh - 3 ? dh - gh - 3 : y + 3);
    else {
      const int c = gh * 3 / 4;
      haut = y < c ? 0 : (y > dh - gh - c ? dh - gh - c : y - c);
    }
    const int largeur = tw + 10;
    // The maximum comes after the minimum, so a ghost too large for the area keeps its left and
    // top edges in view.
    if (K) {
      gauche = std::min(gauche, D.Right - largeur - 3);
      gauche = std::max(gauche, D.Left + 3);
      haut = std::min(haut, D.Bottom - gh - 3);
      haut = std::max(haut, D.Top + 3);
    }
    f->setGeometry(gauche, haut, largeur, gh);
  }
}

void PlacerFantomeSelonZone(int x, int y, int xc, int yc, int largeur, int hauteur) {
  PlacerFantome(x, y, false);
  TContexteKit* k = ContexteKit();
  if (!k || !k->FantomeCourant) return;
  const bool dedans = TRect{0, 0, largeur, hauteur}.Contient(xc, yc);
  k->FantomeCourant->Couleur = dedans ? 0x00FFFF : 0x0000FF;
  k->FantomeCourant->CouleurPolice = dedans ? 0 : 0xFFFFFF;
  // Colours are plain fields, so changing them repaints nothing without this call.
  k->FantomeCourant->update();
}

void CacherFantome() {
  TContexteKit* k = ContexteKit();
  if (!k || !k->FantomeCourant) return;
  k->FantomeCourant->hide();
  // Deletion waits for the event loop, so this can be called from one of the ghost's own events.
  // Clearing the pointer at once makes a second call harmless and keeps NouveauFantome from
  // deleting the window again.
  k->FantomeCourant->deleteLater();
  k->FantomeCourant = nullptr;
}

// --- Graphic panel and frames ---------------------------------------------------------------

void TGraphicPanel::paintEvent(QPaintEvent* e) {
  // The base paints first so that the handler draws over it. The handler receives the panel, not a
  // painter.
  TZoKPanel::paintEvent(e);
  if (OnPaint) ProtegerGestionnaire([this] { OnPaint(this); });
}

void EnregistrerConstructeurCadre(const std::string& nomClasse, TConstructeurCadre constructeur) {
  // Registering the same name again replaces the earlier builder.
  Constructeurs()[nomClasse] = constructeur;
}

// The lookup uses the exact name, so a derived class with its own name does not inherit its
// parent's design, while one that keeps the default name has none and returns false.
bool TBVCustomFrame::ChargerRessource() {
  const std::string nom = NomClasse();
  if (nom == "TBVFrame") return false;
  auto it = Constructeurs().find(nom);
  if (it == Constructeurs().end()) throw ERessourceNonTrouvee(Formater(TexteRessource(RS_RessourceNonTrouvee), {nom}));
  it->second(this);
  return true;
}

// Must run after construction, as CreerCadre does: inside the base constructor, the virtual calls
// would not reach the derived class and its design would be missed.
void TBVCustomFrame::Initialiser() {
  if (!ChargerRessource()) resize(320, 240);
}

}  // namespace brevanor
