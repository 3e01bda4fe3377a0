/*
 * Works out where and at what size frames, fills, hatching, texts and pictures go, then issues
 * them through the canvas's own operations. Aligned text is first split or shortened, then
 * measured in the canvas's current font, and DessinerTexte or DessinerTexteVertical turns the
 * alignments into a start point. Since measures depend on that font, its height, pitch and turn
 * must be set before a width is asked for. The fitting helpers return a height and put the font
 * back; their callers apply it under a guard. DessinerDeuxTextes is the exception that leaves its
 * height on the canvas. TTraceDebug builds on the same helpers.
 */
#include "print/framework/ImpressionDessin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "print/framework/ImpressionUnites.h"

namespace brevanor {

namespace {

// Puts back on leaving what a drawing changed of the canvas.
struct dessinGardePolice {
  // Held by reference, so the canvas must outlive the guard. The destructor runs on every return
  // path, which lets the functions below leave early without restoring by hand.
  TCanevasImp& c;
  TPoliceImp police;
  explicit dessinGardePolice(TCanevasImp& canevas) : c(canevas), police(canevas.Police) {}
  ~dessinGardePolice() { c.Police = police; }
};
struct dessinGardeStylo {
  TCanevasImp& c;
  TStyloImp stylo;
  explicit dessinGardeStylo(TCanevasImp& canevas) : c(canevas), stylo(canevas.Stylo) {}
  ~dessinGardeStylo() { c.Stylo = stylo; }
};

// The length of the last character of a UTF-8 text (a broken sequence counts byte by byte).
std::size_t dessinLongueurDernier(std::string_view t) {
  if (t.empty()) return 0;
  // Steps back over at most three continuation bytes (10xxxxxx) to the lead byte. For a text
  // ending in C3 A9, A9 is a continuation and C3 is not, so the result is 2.
  std::size_t n = 1;
  while (n < t.size() && n < 4 && (static_cast<unsigned char>(t[t.size() - n]) & 0xC0) == 0x80) ++n;
  const auto tete = static_cast<unsigned char>(t[t.size() - n]);
  if (n > 1 && (tete & 0xC0) != 0xC0) return 1;
  return n;
}

// A height of the same sign as the font's.
void dessinSetHauteur(TPoliceImp& p, std::int32_t h, bool negative) { p.Hauteur = negative ? -h : h; }

bool dessinTient(const TCanevasImp& c, std::string_view t, std::int32_t largeur) { return c.LargeurTexte(t) <= largeur; }

std::string dessinCouper(std::string_view t, std::size_t max) {
  // The first max characters.
  std::size_t i = 0, n = 0;
  // Counts characters, not bytes, so the cut never falls inside a well-formed sequence. A byte
  // that starts no sequence counts as one character, and a sequence truncated by the end of the
  // text is clamped to what remains.
  while (i < t.size() && n < max) {
    const auto b = static_cast<unsigned char>(t[i]);
    std::size_t l = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    i += std::min(l, t.size() - i);
    ++n;
  }
  return std::string(t.substr(0, i));
}

// The font height at which the text fits along one side (longueur) while the height is capped
// at the other (epaisseur).
std::int32_t dessinHauteurAjustee(TCanevasImp& c, std::int32_t longueur, std::int32_t epaisseur, std::string_view texte) {
  // Returns a positive height whatever the sign of the font's, or 0 when there is no room. The
  // guard undoes the trial heights, so the caller has to apply the result itself.
  if (longueur <= 0 || epaisseur <= 0) return 0;
  dessinGardePolice garde(c);
  const bool negative = c.Police.Hauteur < 0;
  // The current height is an upper bound: text is shrunk to fit, never enlarged.
  std::int32_t h = std::min(std::abs(c.Police.Hauteur), epaisseur);
  dessinSetHauteur(c.Police, h, negative);
  const std::int32_t l = c.LargeurTexte(texte);
  if (l > longueur) {
    // Scales in proportion to the measured width, in 64 bits so that the product can't overflow. A
    // height of 30 measuring 200 for a side of 150 gives 22.
    h = std::max<std::int32_t>(1, static_cast<std::int32_t>(static_cast<std::int64_t>(h) * longueur / l));
    dessinSetHauteur(c.Police, h, negative);
    // Widths don't scale exactly with height, so one more pixel is taken off if the text is still
    // too wide. This is a single correction, not a search, and the height stays at least 1.
    if (c.LargeurTexte(texte) > longueur) h = std::max<std::int32_t>(1, h - 1);
  }
  return h;
}

}  // namespace

// The unsigned casts matter: with a signed char, UTF-8 bytes from 0x80 up would be negative,
// compare below the blank and be trimmed away. A text of blanks alone gives an empty string.
std::string RognerImp(std::string_view t) {
  std::size_t d = 0, f = t.size();
  while (d < f && static_cast<unsigned char>(t[d]) <= ' ') ++d;
  while (f > d && static_cast<unsigned char>(t[f - 1]) <= ' ') --f;
  return std::string(t.substr(d, f - d));
}

std::uint32_t PixelGris(std::uint32_t p) {
  const long double r = (p >> 16) & 0xFF, v = (p >> 8) & 0xFF, b = p & 0xFF;
  // Pure green 0x0000FF00 gives 0.59 x 255 = 150.45, so 150 in each channel: 0x00969696.
  const auto g = static_cast<std::uint32_t>(std::clamp(ArrondiImp(static_cast<double>(0.3L * r + 0.59L * v + 0.11L * b)), 0, 255));
  return (g << 16) | (g << 8) | g;
}

bool TDessinImp::SetPixelsParPouce(std::int32_t resolution, TPoliceImp& police) {
  if (police.PixelsParPouce == resolution) return false;
  // The points must be read before the resolution changes, as Taille() uses both fields. Height
  // -11 at 96 is 8 points, which at 600 becomes -67.
  const std::int32_t points = police.Taille();
  police.PixelsParPouce = resolution;
  police.SetTaille(points);
  return true;
}

void TDessinImp::Cadre(TCanevasImp& c, const TRect& r, std::uint8_t cotes) {
  // The whole outline takes precedence over the single side bits. Line ends are excluded, so the
  // four sides run head to tail and each one's start supplies the corner the previous one left
  // out. Drawn singly, a side lacks its end corner.
  if (cotes & CoteContour) {
    c.Ligne(r.Left, r.Top, r.Right, r.Top);
    c.Ligne(r.Right, r.Top, r.Right, r.Bottom);
    c.Ligne(r.Right, r.Bottom, r.Left, r.Bottom);
    c.Ligne(r.Left, r.Bottom, r.Left, r.Top);
    return;
  }
  if (cotes & CoteHaut) c.Ligne(r.Left, r.Top, r.Right, r.Top);
  if (cotes & CoteDroit) c.Ligne(r.Right, r.Top, r.Right, r.Bottom);
  if (cotes & CoteBas) c.Ligne(r.Right, r.Bottom, r.Left, r.Bottom);
  if (cotes & CoteGauche) c.Ligne(r.Left, r.Bottom, r.Left, r.Top);
}

void TDessinImp::Remplir(TCanevasImp& c, const TRect& r, TColor couleur) {
  const TPinceauImp avant = c.Pinceau;
  c.Pinceau.Couleur = couleur;
  c.Remplir(r);
  c.Pinceau = avant;
}

// The fill covers r itself as well as the n extra pixels to the right and below, so whatever
// belongs inside r has to be drawn afterwards.
void TDessinImp::RemplirOmbre(TCanevasImp& c, const TRect& r, std::int32_t n, TColor couleur) {
  Remplir(c, {r.Left, r.Top, r.Right + n, r.Bottom + n}, couleur);
}

void TDessinImp::Ligne(TCanevasImp& c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  c.Ligne(x1, y1, x2, y2);
}

void TDessinImp::Hachurer(TCanevasImp& c, const TRect& r, std::int32_t decalage, std::int32_t epaisseur, TColor couleur,
                          std::int32_t periode) {
  if (r.Vide() || epaisseur <= 0) return;
  dessinGardeStylo garde(c);
  c.Stylo = {.Couleur = couleur, .Epaisseur = 1};
  // Diagonals are numbered from 0 at the top-left corner to dmax at the bottom-right pixel. A 4 x
  // 3 rectangle has dmax 5.
  const std::int32_t l = r.Largeur(), h = r.Hauteur(), dmax = (l - 1) + (h - 1);
  // It also guarantees that the loop over the bands advances: a period of 0 would never end.
  periode = std::max(periode, std::max(epaisseur, 1));  // a band never steps back
  // Line d joins the pixels whose distance from the top-left corner along both axes adds to d.
  const auto diagonale = [&](std::int32_t d) {
    // A diagonal starts on the top edge, then on the right edge once d reaches the width; it ends
    // on the left edge, then on the bottom one. In a 4 x 3 rectangle at the origin, d = 4 runs
    // from (3, 1) to (2, 2).
    const std::int32_t x1 = d < l ? r.Left + d : r.Right - 1, y1 = d < l ? r.Top : r.Top + d - (l - 1);
    const std::int32_t x2 = d < h ? r.Left : r.Left + d - (h - 1), y2 = d < h ? r.Top + d : r.Bottom - 1;
    c.Ligne(x1, y1, x2 - 1, y2 + 1);  // the end point itself drawn
  };
  // Bands at decalage + k x periode: the one before the first shows its end from the edge.
  for (std::int64_t debut = static_cast<std::int64_t>(decalage) - periode; debut <= dmax; debut += periode)
    for (std::int64_t d = std::max<std::int64_t>(debut, 0); d < debut + epaisseur && d <= dmax; ++d)
      diagonale(static_cast<std::int32_t>(d));
}

TPoliceImp TDessinImp::CreerPoliceTournee(const TPoliceImp& police, std::int32_t angle) {
  TPoliceImp p = police;
  p.Orientation = angle;
  return p;
}

// Drops whole characters from the end and adds points until the result fits: "Total" becomes
// "Tota.", then "Tot.". Once no character is left the loop stops with points alone, even if that
// is still too wide, so it ends for any width.
void TDessinImp::Raccourcir(const TCanevasImp& c, std::int32_t largeur, std::string& resultat, std::string_view points,
                            std::string_view texte) {
  if (dessinTient(c, texte, largeur)) {
    resultat.assign(texte);
    return;
  }
  std::string reste(texte);
  for (;;) {
    reste.resize(reste.size() - dessinLongueurDernier(reste));
    resultat = reste + std::string(points);
    if (reste.empty() || dessinTient(c, resultat, largeur)) return;
  }
}

void TDessinImp::DessinerTexte(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                               std::uint8_t vertical, std::uint8_t horizontal, std::string_view texte) {
  std::string t(texte);
  // Shortening comes before measuring because the alignment needs the width of the text really
  // drawn.
  if (raccourcir) Raccourcir(c, r.Largeur(), t, points, texte);
  const std::int32_t l = c.LargeurTexte(t), h = c.HauteurTexte(t);
  // At 900 tenths of a degree the text runs upwards from its start point, so its length extends
  // vertically and its height horizontally. Centred between 0 and 100, a length of 40 starts at y
  // = 70 and ends at 30.
  const bool quart = c.Police.Orientation == 900;
  std::int32_t y = r.Top;
  if (vertical == AlignBas) y = r.Bottom - h;
  else if (vertical == AlignCentreV) y = quart ? (r.Top + r.Bottom + l) / 2 : (r.Top + r.Bottom - h) / 2;
  std::int32_t x = r.Left;
  if (horizontal == AlignDroite) x = r.Right - (quart ? h : l);
  else if (horizontal == AlignCentreH) x = (r.Left + r.Right - (quart ? h : l)) / 2;
  // No clip rectangle is passed, so a text that was not shortened may run past r.
  c.Texte(x, y, t);
}

std::int32_t TDessinImp::HauteurPoliceLigne(TCanevasImp& c, const TRect& r, std::string_view texte) {
  return dessinHauteurAjustee(c, r.Largeur(), r.Hauteur(), texte);
}

std::int32_t TDessinImp::HauteurPoliceAjustee(TCanevasImp& c, const TRect& r, bool vertical, std::string_view texte) {
  // Upward text runs along the height of r, so the two sides swap roles.
  return vertical ? dessinHauteurAjustee(c, r.Hauteur(), r.Largeur(), texte)
                  : dessinHauteurAjustee(c, r.Largeur(), r.Hauteur(), texte);
}

void TDessinImp::DessinerTexteAjuste(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                                     std::uint8_t vertical, std::uint8_t horizontal, std::int32_t minimum,
                                     std::string_view texte) {
  dessinGardePolice garde(c);
  // A minimum of zero or less turns fitting off and keeps the current height. Otherwise the
  // minimum wins over the fit, and a text still too wide at that height relies on raccourcir.
  if (minimum > 0)
    dessinSetHauteur(c.Police, std::max(HauteurPoliceLigne(c, r, texte), minimum), c.Police.Hauteur < 0);
  DessinerTexte(c, r, points, raccourcir, vertical, horizontal, texte);
}

void TDessinImp::DessinerTexteVertical(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                                       std::uint8_t vertical, std::uint8_t horizontal, std::string_view texte) {
  dessinGardePolice garde(c);
  // Turn and pitch are set before Raccourcir and the measures, which read the canvas's font.
  c.Police = CreerPoliceTournee(c.Police, 900);
  c.Police.Pas = TPasPolice::Fixe;
  std::string t(texte);
  if (raccourcir) Raccourcir(c, r.Hauteur(), t, points, texte);
  const std::int32_t l = c.LargeurTexte(t), h = c.HauteurTexte(t);
  // The start point is the lower end of the text. With Top 100, Bottom 300 and a length of 80, top
  // alignment starts at 180, bottom at 300 and centre at 240.
  std::int32_t y = r.Top + l;
  if (vertical == AlignBas) y = r.Bottom;
  else if (vertical == AlignCentreV) y = (r.Top + r.Bottom) / 2 + l / 2;
  std::int32_t x = r.Left;
  if (horizontal == AlignDroite) x = r.Right - h;
  else if (horizontal == AlignCentreH) x = (r.Left + r.Right) / 2 - h / 2;
  c.Texte(x, y, t);
}

void TDessinImp::DessinerTexteVerticalAjuste(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                                             std::uint8_t vertical, std::uint8_t horizontal, std::int32_t minimum,
                                             std::string_view texte) {
  dessinGardePolice garde(c);
  if (minimum > 0)
    dessinSetHauteur(c.Police, std::max(HauteurPoliceLigne(c, r, texte), minimum), c.Police.Hauteur < 0);
  // The limit counts 255 characters rather than bytes and applies to the drawn text; the height
  // above is computed from the whole text.
  DessinerTexteVertical(c, r, points, raccourcir, vertical, horizontal, dessinCouper(texte, 255));
}

void TDessinImp::DessinerDeuxTextes(TCanevasImp& c, const TRect& r, std::uint8_t vertical, std::int32_t minimum,
                                    std::string_view gauche, std::string_view droite) {
  if (r.Largeur() <= 0) return;
  // The share of the width taken by both texts and a blank between them. At 250 for a width of 200
  // it is 1.25, and a height of 40 drops to 32, or to the absolute value of minimum if that is
  // larger.
  const double rapport =
      static_cast<double>(c.LargeurTexte(gauche) + c.LargeurTexte(droite) + c.LargeurTexte(" ")) / r.Largeur();
  if (rapport > 0.999) {
    const auto h = static_cast<std::int32_t>(std::floor(std::abs(c.Police.Hauteur) / rapport));
    dessinSetHauteur(c.Police, std::max(h, std::abs(minimum)), c.Police.Hauteur < 0);
  }
  if (!gauche.empty()) {
    TRect g = r;
    // Measured again at the new height. The right text has priority: the left one is shortened
    // into what remains and skipped when nothing does, while the right one may use the full width
    // of r.
    g.Right -= c.LargeurTexte(droite) + c.LargeurTexte(" ");
    if (g.Right > g.Left) DessinerTexte(c, g, ".", true, vertical, AlignGauche, gauche);
  }
  DessinerTexte(c, r, ".", true, vertical, AlignDroite, droite);
}

std::int32_t TDessinImp::HauteurPoliceTournee(TCanevasImp& c, const TRect& r, double angle, std::string_view texte) {
  if (r.Vide()) return 0;
  dessinGardePolice garde(c);
  const bool negative = c.Police.Hauteur < 0;
  dessinSetHauteur(c.Police, HauteurPoliceLigne(c, r, texte), negative);
  // The canvas takes tenths of a degree, the sine below takes radians.
  const double a = angle * std::numbers::pi / 180;
  for (;;) {
    const double hh = c.HauteurTexte(texte), ll = c.LargeurTexte(texte);
    // Vertical extent of the turned text, from its diagonal: for angles of 0 to 90 degrees it
    // equals height x cos + width x sin. A text 100 wide and 20 high at 30 degrees needs 67
    // pixels.
    const std::int32_t boite = ArrondiImp(std::sin(std::atan2(hh, ll) + a) * std::hypot(hh, ll));
    if (boite <= r.Hauteur() || c.Police.Taille() <= 1 || std::abs(c.Police.Hauteur) <= 1) break;
    // Taille() is recomputed from the rounded height, so an unchanged height would repeat the same
    // step forever. At 36 pixels per inch, -2 is 4 points, and 3 points round back to -2.
    const std::int32_t avant = c.Police.Hauteur;
    c.Police.SetTaille(c.Police.Taille() - 1);
    if (c.Police.Hauteur == avant) break;  // a point less changed nothing at this resolution
  }
  // The result is negative, ready to be stored as a character height, unlike the positive one of
  // HauteurPoliceLigne.
  return -std::abs(c.Police.Hauteur);
}

void TDessinImp::DessinerTexteTourne(TCanevasImp& c, const TRect& r, double angle, std::string_view texte) {
  dessinGardePolice garde(c);
  // Orientation counts tenths of a degree, so 45 degrees become 450.
  c.Police = CreerPoliceTournee(c.Police, ArrondiImp(angle * 10));
  // The text turns about a point one font height above the bottom-left corner, and is clipped to r
  // because its far end may leave it.
  c.Texte(r.Left, r.Bottom - std::abs(c.Police.Hauteur), texte, &r);
}

void TDessinImp::AppliquerPolice(TPoliceImp& police, std::string_view nom, std::int32_t points,
                                 const TConvertisseurUnitesImp& convertisseur) {
  police.Nom.assign(nom);
  // Negative means a character height. PixelsParPouce is not touched, and Taille() goes on reading
  // the height at that resolution.
  police.Hauteur = -convertisseur.PointsEnPixels(points);
}

void TDessinImp::CarreCentre(const TRect& r, TRect& resultat, double ratio) {
  const std::int32_t l = r.Largeur(), h = r.Hauteur();
  // Each axis is written only when the square is smaller than that side, so resultat must already
  // hold valid coordinates, such as those of r. For 100 x 60 and a ratio of 1 the side is 60: Left
  // moves in by 20, while Top and Bottom keep their values.
  const std::int32_t cote = std::min(ArrondiImp(ratio * h), ArrondiImp(ratio * l));
  if (cote < l) {
    resultat.Left = r.Left + (l - cote) / 2;
    resultat.Right = resultat.Left + cote;
  }
  if (cote < h) {
    resultat.Top = r.Top + (h - cote) / 2;
    resultat.Bottom = resultat.Top + cote;
  }
}

void TDessinImp::DessinerImage(TCanevasImp& c, const TRect& r, TColor fond, bool gris, const IImageImp* image) {
  if (image == nullptr || image->Vide()) return;
  // Without a background of its own, the picture is rendered on the canvas's brush colour.
  if (fond == clNone) fond = c.Pinceau.Couleur;
  std::int32_t l = 0, h = 0;
  TypeTableauPixels pixels;
  image->Rendre(fond, l, h, pixels);
  if (l <= 0 || h <= 0 || pixels.size() != static_cast<std::size_t>(l) * static_cast<std::size_t>(h)) return;
  // Greying follows rendering, so the background blended into the picture turns grey too.
  if (gris)
    for (auto& p : pixels) p = PixelGris(p);
  c.Pixels(r, l, h, pixels);
}

// Cuts from the end: the tail after the last delimiter moves to attente until the head fits, the
// head becomes a line, and attente becomes the text to split. At a width of 6 equal characters,
// "Paris, Lyon, Nice" split at "," sheds "Nice", then "Lyon,", and gives "Paris,", "Lyon," and
// "Nice".
bool TDessinImp::DecouperLignes(const TCanevasImp& c, std::string_view source, std::vector<std::string>* lignes,
                                std::string_view delimiteurs, std::int32_t largeur) {
  if (lignes == nullptr) return false;
  std::string texte = RognerImp(source);
  if (texte.empty()) {
    // An empty text still yields one empty line, which keeps blank paragraphs visible in
    // DecouperTexte.
    lignes->emplace_back();
    return true;
  }
  bool resultat = true;
  std::string attente;
  const auto dernierDelimiteur = [&](std::string_view t) {
    const std::size_t p = t.find_last_of(delimiteurs);
    return p == std::string_view::npos ? std::size_t{0} : p + 1;  // from 1; 0 none
  };
  while (!texte.empty()) {
    // Nothing is waiting in attente here: it is non-empty only while the head is still too wide.
    if (dessinTient(c, texte, largeur)) {
      lignes->push_back(texte);
      break;
    }
    std::size_t p = dernierDelimiteur(texte);
    // A delimiter ending the text would leave an empty tail, so the one before it is sought.
    if (p == texte.size() && texte.size() > 1) p = dernierDelimiteur(std::string_view(texte).substr(0, texte.size() - 1));
    std::string queue = p == 0 ? texte : RognerImp(std::string_view(texte).substr(p));
    std::string tete = RognerImp(std::string_view(texte).substr(0, p));
    if (queue.empty()) {
      resultat = false;
      break;
    }
    // No delimiter gives a usable cut: the tail is too wide by itself. The text is then cut at
    // blanks, or character by character within a word, and the result becomes false. "AAAA BBBB"
    // without a delimiter, at a width of 5 characters, gives "AAAA" and "BBBB".
    if (!dessinTient(c, queue, largeur) && dessinTient(c, tete, largeur)) {
      tete = texte;
      queue.clear();
      while (!dessinTient(c, tete, largeur)) {
        const std::size_t espace = tete.find_last_of(' ');
        if (espace == std::string::npos || espace + 1 == tete.size()) {
          const std::size_t n = dessinLongueurDernier(tete);
          queue.insert(0, tete.substr(tete.size() - n));
          tete.resize(tete.size() - n);
        } else {
          std::string mot = tete.substr(espace + 1);
          tete.resize(espace);
          queue = queue.empty() ? mot : mot + " " + queue;
        }
      }
      resultat = false;
    }
    // Tails are cut last to first, so each new one goes in front to restore reading order.
    attente = attente.empty() ? queue : queue + " " + attente;
    texte = tete;
    if (!texte.empty() && dessinTient(c, texte, largeur)) {
      lignes->push_back(texte);
      texte = std::move(attente);
      attente.clear();
    }
  }
  return resultat;
}

bool TDessinImp::DecouperTexte(const TCanevasImp& c, std::string_view source, std::vector<std::string>* lignes,
                               std::string_view delimiteurs, std::int32_t largeur) {
  const std::string texte = RognerImp(source);
  bool resultat = true;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = texte.find("\r\n", debut);
    const std::string_view paragraphe = std::string_view(texte).substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    // The call stands before && on purpose: the other way round, one false result would skip the
    // splitting of all later paragraphs.
    resultat = DecouperLignes(c, paragraphe, lignes, delimiteurs, largeur) && resultat;
    if (fin == std::string::npos) break;
    debut = fin + 2;
  }
  return resultat;
}

bool TDessinImp::DessinerTexteMultiLigne(TCanevasImp& c, const TRect& r, std::string_view points,
                                         std::string_view delimiteurs, std::int32_t interligne, std::uint8_t vertical,
                                         std::uint8_t horizontal, std::string_view texte) {
  // Line pitch. A height of 10 with 2 between lines gives 12, so a rectangle 50 high holds 4
  // lines. A negative interligne can bring it to zero or below, which is refused before the
  // division.
  const std::int32_t hl = std::abs(c.Police.Hauteur) + interligne;
  if (hl <= 0) return false;
  const std::int32_t n = r.Hauteur() / hl;
  if (n <= 0 || RognerImp(texte).empty()) return false;
  std::vector<std::string> lignes;
  if (DecouperTexte(c, texte, &lignes, delimiteurs, r.Largeur())) {
    // The first line that has no room is joined to the last visible one; when the two are too wide
    // together, DessinerTexte shortens them and points marks the cut.
    if (static_cast<std::int32_t>(lignes.size()) > n)
      lignes[n - 1] = lignes[n - 1] + std::string(delimiteurs) + lignes[n];
    const std::int32_t m = std::min(static_cast<std::int32_t>(lignes.size()), n);
    TRect zone = r;
    if (vertical == AlignCentreV) {
      zone.Top = r.Top + (r.Hauteur() - m * hl) / 2;
      zone.Bottom = zone.Top + m * hl;
    }
    for (std::int32_t i = 0; i < m; ++i) {
      TRect ligne = zone;
      if (vertical == AlignBas) {
        // Lines are stacked up from the bottom: with two lines of 12, the first starts 24 above it
        // and the second 12 above.
        ligne.Top = std::max(zone.Bottom - (m - i) * hl, zone.Top);
        ligne.Bottom = zone.Bottom - (m - i - 1) * hl;
      } else {
        ligne.Top = zone.Top + i * hl;
        ligne.Bottom = std::min(ligne.Top + hl, zone.Bottom);
      }
      DessinerTexte(c, ligne, points, true, AlignCentreV, horizontal, lignes[static_cast<std::size_t>(i)]);
    }
    return true;
  }
  // A forced cut lands here: the whole text is drawn as one shortened line at the top, bottom or
  // centre. The result is false although something was drawn, as it is when there was no room or
  // no text.
  TRect ligne = r;
  if (vertical == AlignHaut) ligne.Bottom = std::min(r.Top + hl, r.Bottom);
  else if (vertical == AlignBas) ligne.Top = std::max(r.Bottom - hl, r.Top);
  DessinerTexte(c, ligne, points, true, AlignCentreV, horizontal, texte);
  return false;
}

void TTraceDebug::Cadre(TCanevasImp& c, const TRect& r, TColor couleur) {
  dessinGardeStylo garde(c);
  c.Stylo = {.Couleur = couleur, .Epaisseur = 1, .Style = TStyleStylo::TiretPoint};
  TDessinImp::Cadre(c, r, CoteContour);
}

void TTraceDebug::Libelle(TCanevasImp& c, const TRect& r, std::string_view texte, TColor couleur) {
  dessinGardePolice garde(c);
  c.Police.Couleur = couleur;
  // 60 points is a ceiling, as fitting only shrinks: the label fills r up to that size, with a
  // floor of 5 pixels.
  c.Police.SetTaille(60);
  TDessinImp::DessinerTexteAjuste(c, r, ".", true, AlignCentreV, AlignCentreH, 5, texte);
}

void TTraceDebug::CadreLibelle(TCanevasImp& c, const TRect& r, std::string_view texte, TColor couleur) {
  Cadre(c, r, couleur);
  Libelle(c, r, texte, couleur);
}

void TTraceDebug::Ligne(TCanevasImp& c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        std::string_view texte, TColor couleur, bool dessous) {
  {
    // The inner block puts the pen back before the label is drawn.
    dessinGardeStylo garde(c);
    c.Stylo = {.Couleur = couleur, .Epaisseur = 1, .Style = TStyleStylo::TiretPoint};
    c.Ligne(x1, y1, x2, y2);
  }
  if (texte.empty()) return;
  // Measured in the caller's font, before Libelle changes it, so that font sets the height of the
  // band. With y2 = 100 and a height of 12, the band is 88 to 100, or 100 to 112 when dessous is
  // set.
  const std::int32_t h = c.HauteurTexte(texte);
  const TRect bande{std::min(x1, x2), dessous ? y2 : y2 - h, std::max(x1, x2), dessous ? y2 + h : y2};
  Libelle(c, bande, texte, couleur);
}

}  // namespace brevanor
