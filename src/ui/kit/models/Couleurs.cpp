/*
 * Provides the kit's colour arithmetic: resolving system colours, converting to and from hue
 * models in percents and degrees or on an integer scale of 240, and deriving lighter, darker or
 * contrasting shades. It also recolours bitmaps: colour pairs are registered, Preparer turns them
 * into saturation and brightness curves, and Recolorer maps each pixel by its pair or else by the
 * curves. Computed results are stored among the pairs, so the pair table serves as a cache as
 * well. TColor values keep red in the low byte while bitmap pixels keep blue there, hence the
 * swaps at the boundary.
 */
#include "ui/kit/models/Couleurs.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace brevanor {

namespace {

// The kit's fixed system colours (index: low byte of the system colour).
TColor CouleurSysteme(std::uint32_t index) {
  // Values read blue, green, red: 0xD77800 is red 0, green 120, blue 215. An index not listed
  // gives black.
  switch (index) {
    case 0x05: return 0xFFFFFF;  // window
    case 0x08: return 0x000000;  // window text
    case 0x0D: return 0xD77800;  // highlight
    case 0x0E: return 0xFFFFFF;  // highlight text
    case 0x0F: return 0xF0F0F0;  // button face
    case 0x10: return 0xA0A0A0;  // button shadow
    case 0x14: return 0xFFFFFF;  // button highlight
    default: return 0x000000;
  }
}

int Rouge(TColor c) { return c & 0xFF; }
int Vert(TColor c) { return (c >> 8) & 0xFF; }
int Bleu(TColor c) { return (c >> 16) & 0xFF; }

int Arrondir(double x) { return static_cast<int>(std::nearbyint(x)); }  // halves to even

// Takes a fraction: 0.5 becomes 127.5 and rounds to 128. Clamping absorbs small overshoots from
// the conversions.
int Canal(double x) { return std::clamp(Arrondir(x * 255), 0, 255); }

// The hue fraction (0 to 1) shared by HSL and HSV.
double Teinte(double r, double g, double b, double mx, double d) {
  // Divides by d, so callers must rule out greys first. For pure green dR and dB are equal, which
  // leaves exactly 1/3.
  const double dR = ((mx - r) / 6 + d / 2) / d;
  const double dG = ((mx - g) / 6 + d / 2) / d;
  const double dB = ((mx - b) / 6 + d / 2) / d;
  double h;
  if (r == mx) h = dB - dG;
  else if (g == mx) h = 1.0 / 3 + dR - dB;
  else h = 2.0 / 3 + dG - dR;
  if (h < 0) h += 1;
  if (h > 1) h -= 1;
  return h;
}

// Degrees 0 to 359: a full turn is hue 0.
int DegresTeinte(double fraction) { return Arrondir(fraction * 360) % 360; }

double TeinteNormalisee(double h) {
  // fmod keeps the sign of its argument, so -30 stays negative here and needs the added turn to
  // become 330.
  h = std::fmod(h, 360.0);
  return h < 0 ? h + 360 : h;
}

}  // namespace

TColor CouleurRVB(TColor couleur) {
  // A top byte of 0xFF marks a system colour whose low byte is the index; any other top byte is
  // simply dropped.
  if ((couleur & 0xFF000000u) == 0xFF000000u) return CouleurSysteme(couleur & 0xFF);
  return couleur & 0xFFFFFF;
}

std::uint32_t TUtilitairesCouleur::InverserRougeBleu(std::uint32_t v) {
  // Swapping twice restores the value, so the same function serves from pixel to TColor and back.
  // The top byte and green do not move.
  return (v & 0xFF00FF00u) | ((v & 0xFF) << 16) | ((v >> 16) & 0xFF);
}

TColor TUtilitairesCouleur::Couleur(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return r | (g << 8) | (static_cast<std::uint32_t>(b) << 16);
}

void TUtilitairesCouleur::CouleurVersTSL(TColor c, int& h, int& s, int& l) {
  // The channels are read as they stand, without CouleurRVB, so a system colour has to be resolved
  // before the call.
  const double r = Rouge(c) / 255.0, g = Vert(c) / 255.0, b = Bleu(c) / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  const double ll = (mx + mn) / 2;
  double hh = 0, ss = 0;
  if (d != 0) {
    ss = ll < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
    hh = Teinte(r, g, b, mx, d);
  }
  h = DegresTeinte(hh);
  s = Arrondir(ss * 100);
  l = Arrondir(ll * 100);
}

TColor TUtilitairesCouleur::TSLVersCouleur(double h, double s, double l) {
  s /= 100;
  l /= 100;
  // Hue is in degrees and the other two in percents, unlike DepuisTSL, which takes fractions. A
  // grey ignores the hue.
  if (s == 0) return Couleur(Canal(l), Canal(l), Canal(l));
  const double m2 = l < 0.5 ? l * (1 + s) : l + s - l * s;
  const double m1 = 2 * l - m2;
  const double t = TeinteNormalisee(h) / 360;
  auto part = [&](double x) {
    if (x < 0) x += 1;
    if (x > 1) x -= 1;
    if (6 * x < 1) return m1 + (m2 - m1) * 6 * x;
    if (2 * x < 1) return m2;
    if (3 * x < 2) return m1 + (m2 - m1) * (2.0 / 3 - x) * 6;
    return m1;
  };
  return Couleur(Canal(part(t + 1.0 / 3)), Canal(part(t)), Canal(part(t - 1.0 / 3)));
}

void TUtilitairesCouleur::CouleurVersTSV(TColor c, int& h, int& s, int& v) {
  const double r = Rouge(c) / 255.0, g = Vert(c) / 255.0, b = Bleu(c) / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  h = d == 0 ? 0 : DegresTeinte(Teinte(r, g, b, mx, d));
  // The largest channel is 0 only for black, where d is 0 too, so this test also prevents a
  // division by zero.
  s = d == 0 ? 0 : Arrondir(d / mx * 100);
  v = Arrondir(mx * 100);
}

TColor TUtilitairesCouleur::TSVVersCouleur(double h, double s, double v) {
  s /= 100;
  v /= 100;
  if (s == 0) return Couleur(Canal(v), Canal(v), Canal(v));
  // The normalised hue keeps hh below 6. For 210 degrees, saturation 50 and value 100, hh is 3.5,
  // p is 0.5 and q is 0.75, giving (128, 191, 255).
  const double hh = TeinteNormalisee(h) / 360 * 6;
  const int i = static_cast<int>(std::floor(hh));
  const double f = hh - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  double r, g, b;
  switch (i) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
  return Couleur(Canal(r), Canal(g), Canal(b));
}

bool TUtilitairesCouleur::EstGrisRVB(std::uint32_t v) {
  return (v & 0xFF) == ((v >> 8) & 0xFF) && (v & 0xFF) == ((v >> 16) & 0xFF);
}
bool TUtilitairesCouleur::EstGris(TColor c) { return EstGrisRVB(c); }
bool TUtilitairesCouleur::CouleursEgales(TColor a, TColor b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

std::uint32_t TUtilitairesCouleur::CouleurDominante(const std::uint32_t* pixels, std::size_t nombre) {
  std::unordered_map<std::uint32_t, std::size_t> comptes;
  std::uint32_t meilleure = 0;
  std::size_t max = 0;
  for (std::size_t i = 0; i < nombre; ++i) {
    const std::size_t n = ++comptes[pixels[i]];
    // The strict comparison lets the colour that reaches the top count first win a tie: A, B, B, A
    // gives B. All 32 bits are compared, alpha included, and no pixels gives 0.
    if (n > max) max = n, meilleure = pixels[i];
  }
  return meilleure;
}

void RVBVersTLS(TColor c, int& h, int& l, int& s) {
  c = CouleurRVB(c);
  const int r = Rouge(c), g = Vert(c), b = Bleu(c);
  const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
  // Integer arithmetic on a scale of 0 to 240; adding half the divisor rounds to nearest, here and
  // below. Pure red gives 61455 / 510 = 120.
  l = ((mx + mn) * 240 + 255) / 510;
  if (mx == mn) {
    s = 0;
    // A grey has no hue, yet this value matters: CouleurTexteContrastee compares it with 120.
    h = 160;
    return;
  }
  const int d = mx - mn;
  s = l <= 120 ? (d * 240 + (mx + mn) / 2) / (mx + mn) : (d * 240 + (510 - mx - mn) / 2) / (510 - mx - mn);
  // 40 is a sixth of the 240-step wheel, so the primaries lie at 0, 80 and 160.
  const int dR = ((mx - r) * 40 + d / 2) / d, dG = ((mx - g) * 40 + d / 2) / d, dB = ((mx - b) * 40 + d / 2) / d;
  if (r == mx) h = dB - dG;
  else if (g == mx) h = 80 + dR - dB;
  else h = 160 + dG - dR;
  if (h < 0) h += 240;
  if (h > 240) h -= 240;
}

TColor TLSVersRVB(int h, int l, int s) {
  auto octet = [](int x) { return static_cast<std::uint8_t>(std::clamp(x, 0, 255)); };
  if (s == 0) {
    const int v = l * 255 / 240;
    return TUtilitairesCouleur::Couleur(octet(v), octet(v), octet(v));
  }
  // m2 is the highest channel level and m1 the lowest, both on the 240 scale; val picks a level
  // between them for a position on the wheel.
  const int m2 = l <= 120 ? (l * (240 + s) + 120) / 240 : l + s - (l * s + 120) / 240;
  const int m1 = 2 * l - m2;
  auto val = [&](int x) {
    if (x < 0) x += 240;
    if (x > 240) x -= 240;
    if (x < 40) return m1 + ((m2 - m1) * x + 20) / 40;
    if (x < 120) return m2;
    if (x < 160) return m1 + ((m2 - m1) * (160 - x) + 20) / 40;
    return m1;
  };
  return TUtilitairesCouleur::Couleur(octet((val(h + 80) * 255 + 120) / 240), octet((val(h) * 255 + 120) / 240),
                                      octet((val(h - 80) * 255 + 120) / 240));
}

TColor Eclaircir(bool appliquer, TColor c) {
  if (!appliquer) return c;
  int h, l, s;
  RVBVersTLS(c, h, l, s);
  // Goes half the way to full lightness, so 120 becomes 180 and 240 stays put.
  return TLSVersRVB(h, l + (240 - l) / 2, s);
}

TColor Assombrir(bool appliquer, TColor c) {
  if (!appliquer) return c;
  int h, l, s;
  RVBVersTLS(c, h, l, s);
  return TLSVersRVB(h, l * 7 / 12, s);
}

TColor AjusterLuminositeSurFond(TColor c, TColor fond) {
  int h, l, s, hf, lf, sf;
  RVBVersTLS(c, h, l, s);
  RVBVersTLS(fond, hf, lf, sf);
  // On a dark background the lightness is fixed at 210 whatever the colour had; otherwise it drops
  // by 30 and stops at 0.
  return TLSVersRVB(h, lf <= 75 ? 210 : std::max(0, l - 30), s);
}

TColor CouleurTexteContrastee(TColor fond) {
  int h, l, s;
  RVBVersTLS(fond, h, l, s);
  if (l <= 90) return 0xFFFFFF;
  if (l > 160) return 0;
  // Between 91 and 160 the hue decides: above 120, the blue and magenta side, the text is white.
  // Greys carry hue 160, so mid greys get white text too.
  return h > 120 ? 0xFFFFFF : 0;
}

void TDroitesParMorceaux::AjouterPoint(double y, double x) {
  // Takes y before x. Points stay sorted by x, as Evaluer needs, and a point whose x is already
  // present is ignored, so the first one wins.
  auto it = std::find_if(Points.begin(), Points.end(), [&](const TPoint2D& p) { return p.x >= x; });
  if (it != Points.end() && it->x == x) return;
  Points.insert(it, TPoint2D{x, y});
}

bool TDroitesParMorceaux::Evaluer(double x, double& y) const {
  if (Points.size() < 2) return false;
  // Picks the first segment whose right end lies beyond x, or else the last one, so values outside
  // the points are extrapolated. With (0, 0), (50, 80) and (100, 100), x = 75 uses the second
  // segment and gives 90.
  std::size_t i = 1;
  while (i < Points.size() - 1 && !(Points[i].x > x)) ++i;
  const TDroite2D d{Points[i - 1], {Points[i].x - Points[i - 1].x, Points[i].y - Points[i - 1].y}};
  if (d.Direction.x == 0) return false;
  y = -(d.Direction.y * x + (d.Direction.x * d.Origine.y - d.Direction.y * d.Origine.x)) / (-d.Direction.x);
  return std::isfinite(y);
}

void TBitmapChangeColor::AjouterCorrespondance(TColor source, TColor cible) {
  Paires[source & 0xFFFFFF] = cible & 0xFFFFFF;
}

bool TBitmapChangeColor::Preparer() {
  for (const auto& [source, cible] : Paires) {
    int hs, ss, vs, hc, sc, vc;
    TUtilitairesCouleur::CouleurVersTSV(source, hs, ss, vs);
    TUtilitairesCouleur::CouleurVersTSV(cible, hc, sc, vc);
    CourbeValeur.AjouterPoint(vc, vs);
    CourbeSaturation.AjouterPoint(sc, ss);
    // A hue of 0 stands for not chosen yet, so the first pair visited whose target hue is not 0
    // sets it for all computed colours.
    if (Teinte == 0) Teinte = hc;
  }
  for (auto* courbe : {&CourbeValeur, &CourbeSaturation}) {
    // The end points come after the pairs because AjouterPoint ignores a known x: a pair whose
    // source sits at 0 or 100 keeps its own target.
    courbe->AjouterPoint(0, 0);
    courbe->AjouterPoint(100, 100);
  }
  return CourbeValeur.NombrePoints() > 1;
}

bool TBitmapChangeColor::ConvertirCouleur(std::uint32_t pixel, std::uint32_t& resultat) {
  const std::uint32_t p = pixel & 0xFFFFFF;
  const TColor c = TUtilitairesCouleur::InverserRougeBleu(p);
  if (GarderTransparent && p == (CouleurTransparente & 0xFFFFFF)) return false;
  if (GarderGris && TUtilitairesCouleur::EstGrisRVB(p)) return false;
  auto paire = Paires.find(c);
  if (SeulementCorrespondances && paire == Paires.end()) return false;
  // Pure white and black are left alone even when a pair names them.
  if (p == 0xFFFFFF || p == 0) return false;
  TColor nouvelle;
  if (paire != Paires.end()) {
    nouvelle = paire->second;
  } else {
    int h, s, v;
    double s2, v2;
    TUtilitairesCouleur::CouleurVersTSV(c, h, s, v);
    if (!CourbeValeur.Evaluer(v, v2) || !CourbeSaturation.Evaluer(s, s2)) return false;
    // The hue is replaced outright, while saturation and brightness follow the curves.
    nouvelle = TUtilitairesCouleur::TSVVersCouleur(Teinte, std::clamp(s2, 0.0, 100.0), std::clamp(v2, 0.0, 100.0));
    // Later pixels of this colour skip the computation. The entry then counts as a pair, so
    // running Preparer again would feed it into the curves.
    Paires[c] = nouvelle;
  }
  resultat = TUtilitairesCouleur::InverserRougeBleu(nouvelle);
  return true;
}

bool TBitmapChangeColor::Recolorer(std::uint32_t* pixels, int largeur, int hauteur) {
  if (largeur <= 0 || hauteur <= 0 || !pixels) return false;
  // The curves are built only while empty. Pairs added after that still match their exact colour
  // but no longer shape the curves.
  if (CourbeValeur.NombrePoints() == 0) Preparer();
  const std::size_t n = static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur);
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t r;
    // The alpha byte comes from the old pixel, and a refused pixel stays unchanged.
    if (ConvertirCouleur(pixels[i], r)) pixels[i] = (pixels[i] & 0xFF000000u) | r;
  }
  return true;
}

bool TJeuxCouleurs::EstVide() const {
  // The OR is 0 only when all seven are 0, so a set made entirely of black counts as empty.
  return (Light | Legere | Claire | Moyen1 | Moyen2 | Foncee | Sombre) == 0;
}

}  // namespace brevanor
