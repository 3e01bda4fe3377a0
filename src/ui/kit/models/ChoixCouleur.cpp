/*
 * Converts colours between RGB, hue-saturation-brightness in whole degrees and percents, and
 * hue-saturation-lightness in fractions and bytes, and works out the picker's geometry. A point
 * goes through ZoneDuPoint, then to the function that turns it into a hue byte or into saturation
 * and lightness bytes, which suit DefinirOctets; the marker functions go the other way, from
 * colour to point. DessinerSelecteur refills the whole pixel buffer, so BasculerMarqueurs has to
 * come after it. The fixed tables are built once, on first use.
 */
#include "ui/kit/models/ChoixCouleur.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brevanor::choixcouleur {

namespace {

// Rounds half to even, as every rounding of the kit.
int Arrondi(double v) { return static_cast<int>(std::nearbyint(v)); }

// Clamping comes after rounding and before the cast, so 255.4 gives 255 and a negative value gives
// 0 instead of wrapping round.
std::uint8_t Octet(double v) { return static_cast<std::uint8_t>(std::clamp(Arrondi(v), 0, 255)); }

// System colours are resolved to real ones first; a TColor then holds red in its low byte and blue
// in its third.
void Composantes(TColor c, int& r, int& g, int& b) {
  const TColor x = CouleurRVB(c);
  r = x & 0xFF;
  g = (x >> 8) & 0xFF;
  b = (x >> 16) & 0xFF;
}

// The hue of a colour as a fraction 0 to 1 (0 for a grey).
double TeinteFraction(int r, int g, int b) {
  const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
  if (mx == mn) return 0;
  const double d = mx - mn;
  double h;
  // The largest channel picks a third of the wheel and the other two shift the hue by at most one
  // sixth either way. With red largest and blue above green the result is negative: (255, 0, 128)
  // gives about -0.084, which the added turn makes 0.916.
  if (mx == r) h = (g - b) / d;
  else if (mx == g) h = 2 + (b - r) / d;
  else h = 4 + (r - g) / d;
  h /= 6;
  if (h < 0) h += 1;
  return h;
}

double TeinteVersComposante(double p, double q, double t) {
  // One turn is added or removed at most, which is enough because callers pass a hue from 0 to 1
  // shifted by a third.
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 1.0 / 2) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

bool DansEllipse(int x, int y, double gauche, double droite) {
  // The same bounds serve both axes, so the shape is a circle. The added 0.5 tests the centre of
  // the pixel, not its corner.
  const double c = (gauche + droite) / 2, r = (droite - gauche) / 2;
  const double dx = (x + 0.5 - c) / r, dy = (y + 0.5 - c) / r;
  return dx * dx + dy * dy <= 1.0;
}

}  // namespace

TTSV VersTSV(TColor couleur) {
  int r, g, b;
  Composantes(couleur, r, g, b);
  const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
  TTSV t;
  // The factor 359 keeps the hue within 0 to 359 without a modulo: pure green, one third, gives
  // 119.67 and so 120.
  t.H = Arrondi(TeinteFraction(r, g, b) * 359);
  t.S = mx == 0 ? 0 : Arrondi(static_cast<double>(mx - mn) / mx * 100);
  t.V = Arrondi(mx / 255.0 * 100);
  return t;
}

TColor DepuisTSV(int h, int s, int v) {
  const double valeur = v * 255.0 / 100, sat = s / 100.0;
  if (sat <= 0) return TUtilitairesCouleur::Couleur(Octet(valeur), Octet(valeur), Octet(valeur));
  // A negative hue counts as 0 and 360 wraps to 0, so the sector stays within 0 to 5. Hue 30 at
  // full saturation and brightness is sector 0 with f = 0.5, so t is 127.5 and the colour (255,
  // 128, 0).
  const double secteur = std::fmod(std::max(h, 0), 360) / 60.0;
  const int i = static_cast<int>(secteur);
  const double f = secteur - i;
  const double p = valeur * (1 - sat), q = valeur * (1 - sat * f), t = valeur * (1 - sat * (1 - f));
  double r = 0, g = 0, b = 0;
  switch (i) {
    case 0: r = valeur, g = t, b = p; break;
    case 1: r = q, g = valeur, b = p; break;
    case 2: r = p, g = valeur, b = t; break;
    case 3: r = p, g = q, b = valeur; break;
    case 4: r = t, g = p, b = valeur; break;
    default: r = valeur, g = p, b = q; break;
  }
  return TUtilitairesCouleur::Couleur(Octet(r), Octet(g), Octet(b));
}

TColor DepuisTSL(double h, double s, double l) {
  if (s <= 0) return TUtilitairesCouleur::Couleur(Octet(l * 255), Octet(l * 255), Octet(l * 255));
  const double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
  return TUtilitairesCouleur::Couleur(Octet(TeinteVersComposante(p, q, h + 1.0 / 3) * 255),
                                      Octet(TeinteVersComposante(p, q, h) * 255),
                                      Octet(TeinteVersComposante(p, q, h - 1.0 / 3) * 255));
}

void TCouleurSelecteur::DefinirRVB(TColor couleur) {
  int r, g, b;
  Composantes(couleur, r, g, b);
  R = static_cast<std::uint8_t>(r), G = static_cast<std::uint8_t>(g), B = static_cast<std::uint8_t>(b);
  const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
  Lumiere = (mx + mn) / 510.0;
  // Testing for a grey first also avoids a division by zero, since the divisors are 0 for black
  // and for white.
  if (mx == mn) Saturation = 0;
  else Saturation = Lumiere <= 0.5 ? (mx - mn) / static_cast<double>(mx + mn) : (mx - mn) / static_cast<double>(510 - mx - mn);
  Teinte = TeinteFraction(r, g, b);
  OctetH = Octet(Teinte * 255), OctetS = Octet(Saturation * 255), OctetL = Octet(Lumiere * 255);
}

void TCouleurSelecteur::DefinirOctets(std::uint8_t h, std::uint8_t s, std::uint8_t l) {
  // The bytes are kept as given and not recomputed from the resulting RGB. The hue thus survives a
  // saturation of 0, where DefinirRVB would reset it to 0.
  OctetH = h, OctetS = s, OctetL = l;
  Teinte = h / 255.0, Saturation = s / 255.0, Lumiere = l / 255.0;
  const TColor c = DepuisTSL(Teinte, Saturation, Lumiere);
  R = c & 0xFF, G = (c >> 8) & 0xFF, B = (c >> 16) & 0xFF;
}

int AngleHorloge(double x, double y, double cx, double cy) {
  // The arguments of atan2 are swapped and y is negated because screen y grows downwards: a point
  // straight to the right of the centre gives 90.
  double a = std::atan2(x - cx, -(y - cy)) * 180 / std::numbers::pi;
  if (a < 0) a += 360;
  const int d = Arrondi(a);
  // Rounding can reach 360, as for 359.6, so the result is brought back to 0 and stays usable as
  // an index into 360 entries.
  return d >= 360 ? d - 360 : d;
}

bool DansAnneau(int x, int y) { return DansEllipse(x, y, 0, TaillePicker) && !DansEllipse(x, y, 20, TaillePicker - 20); }

bool DansCarre(int x, int y) { return x >= CarreMin && x < CarreMax && y >= CarreMin && y < CarreMax; }

TZone ZoneDuPoint(int x, int y) {
  // The order of the tests does not matter: the square's corners are about 75 pixels from the
  // centre and the ring starts at 77.5.
  if (DansCarre(x, y)) return TZone::Carre;
  if (DansAnneau(x, y)) return TZone::Anneau;
  return TZone::Aucune;
}

std::uint8_t OctetTeinteDuPoint(int x, int y) {
  const int a = AngleHorloge(x, y, 97, 97);
  // Hue grows anticlockwise from the top, against the clock angle: angle 0 gives 255, 90 gives 191
  // and 359 gives 0.
  return Octet((359 - a) / 359.0 * 255);
}

void OctetsCarreDuPoint(int x, int y, std::uint8_t& s, std::uint8_t& l) {
  // Clamping lets a drag continue outside the square. CarreMax is allowed here, unlike in
  // DansCarre, so that the byte can reach 255.
  x = std::clamp(x, CarreMin, CarreMax);
  y = std::clamp(y, CarreMin, CarreMax);
  s = Octet((x - CarreMin) / static_cast<double>(CarreCote) * 255);
  l = Octet((y - CarreMin) / static_cast<double>(CarreCote) * 255);
}

TPointPicker MarqueurCarre(const TCouleurSelecteur& c) {
  return {CarreMin + Arrondi(CarreCote * c.Saturation), CarreMin + Arrondi(CarreCote * c.Lumiere)};
}

TPointPicker MarqueurAnneau(const TCouleurSelecteur& c) {
  // Hue 0 gives 270 degrees, which is straight up with y downwards, at (97, 10). Hue 0.25 gives
  // 180 degrees, at (10, 97) on the left, the same anticlockwise sense as OctetTeinteDuPoint.
  const double theta = (270 - 360 * c.Teinte) * std::numbers::pi / 180;
  return {97 + Arrondi(RayonMarqueurAnneau * std::cos(theta)), 97 + Arrondi(RayonMarqueurAnneau * std::sin(theta))};
}

const std::array<TColor, 360>& TableTeintes() {
  static const std::array<TColor, 360> table = [] {
    std::array<TColor, 360> t{};
    for (int i = 0; i < 360; ++i) t[i] = DepuisTSL(i / 359.0, 1.0, 0.47);
    return t;
  }();
  return table;
}

void DessinerSelecteur(std::vector<std::uint32_t>& pixels, TColor fond, double teinte) {
  auto argb = [](TColor c) {
    const TColor x = CouleurRVB(c);
    // Red and blue change places, since a TColor keeps red in the low byte and the pixels keep
    // blue there.
    return 0xFF000000u | ((x & 0xFF) << 16) | (x & 0xFF00) | ((x >> 16) & 0xFF);
  };
  pixels.assign(static_cast<std::size_t>(TaillePicker) * TaillePicker, argb(fond));
  const auto& table = TableTeintes();
  for (int y = 0; y < TaillePicker; ++y)
    for (int x = 0; x < TaillePicker; ++x) {
      std::uint32_t& px = pixels[static_cast<std::size_t>(y) * TaillePicker + x];
      // The right and bottom edges are included, unlike in DansCarre, so saturation and lightness
      // reach exactly 1 at 150. For the ring, 359 minus a clock angle of 0 to 359 always falls
      // inside the table.
      if (x >= CarreMin && x <= CarreMax && y >= CarreMin && y <= CarreMax)
        px = argb(DepuisTSL(teinte, (x - CarreMin) / static_cast<double>(CarreCote),
                            (y - CarreMin) / static_cast<double>(CarreCote)));
      else if (DansAnneau(x, y))
        px = argb(table[359 - AngleHorloge(x, y, 98, 98)]);
    }
}

const std::array<TColor, 48>& CouleursDeBase() {
  static const std::array<TColor, 48> couleurs = [] {
    std::array<TColor, 48> c{};
    // Lightness runs from 1/7 to 6/7, so no column collapses to black or white.
    for (int ligne = 0; ligne < 7; ++ligne)
      for (int col = 0; col < 6; ++col) c[ligne * 6 + col] = DepuisTSL(ligne / 7.0, 1.0, (col + 1) / 7.0);
    for (int col = 0; col < 6; ++col) {
      const auto v = static_cast<std::uint8_t>(col * 51);
      c[42 + col] = TUtilitairesCouleur::Couleur(v, v, v);
    }
    return c;
  }();
  return couleurs;
}

void TCouleursPerso::Ajouter(TColor couleur) {
  // Index is the next slot to fill. It stays at 12 after the twelfth colour and goes back to 0
  // only on the next call, so it must not be used as a subscript without this check.
  if (Index >= 12 || Index < 0) Index = 0;
  Couleurs[Index] = couleur;
  ++Index;
}

}  // namespace brevanor::choixcouleur

namespace brevanor::choixcouleur {

std::vector<TPointPicker> PointsCercle(int cx, int cy, int rayon) {
  std::vector<TPointPicker> points;
  auto ajouter = [&](int x, int y) {
    const TPointPicker p{cx + x, cy + y};
    // The octants share points on the axes and diagonals. A repeated point would be inverted twice
    // by BasculerMarqueurs and vanish.
    if (std::find(points.begin(), points.end(), p) == points.end()) points.push_back(p);
  };
  // The sign of erreur tells whether x must step inwards as y advances. Radius 5 visits (5, 0),
  // (5, 1), (5, 2) and (4, 3), which mirror into 28 distinct points.
  int x = rayon, y = 0, erreur = 1 - rayon;
  while (x >= y) {
    const std::pair<int, int> octants[] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    for (const auto& [a, b] : octants) ajouter(a, b);
    ++y;
    if (erreur < 0) erreur += 2 * y + 1;
    else {
      --x;
      erreur += 2 * (y - x) + 1;
    }
  }
  return points;
}

void BasculerMarqueurs(std::vector<std::uint32_t>& pixels, const TCouleurSelecteur& c) {
  if (pixels.size() < static_cast<std::size_t>(TaillePicker) * TaillePicker) return;
  // Only the colour bits are inverted and the alpha byte is kept. Erasing needs the same picker
  // colour as drawing, so call this with the old colour before changing it.
  for (const TPointPicker& centre : {MarqueurCarre(c), MarqueurAnneau(c)})
    for (const TPointPicker& p : PointsCercle(centre.X, centre.Y, 5))
      if (p.X >= 0 && p.Y >= 0 && p.X < TaillePicker && p.Y < TaillePicker)
        pixels[static_cast<std::size_t>(p.Y) * TaillePicker + p.X] ^= 0x00FFFFFF;
}

}  // namespace brevanor::choixcouleur
