#pragma once
// What the colour choice dialog computes without a window: the hue-saturation-brightness
// fields, the picker's hue-saturation-lightness colour, the geometry of the 195-pixel picker
// (hue ring, saturation and lightness square, markers), its picture, the 48 base colours and
// the 12 custom colours filled in turn.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/kit/models/Couleurs.h"

namespace brevanor::choixcouleur {

// The fields "H :", "S :", "L :": hue 0 to 359, saturation and brightness 0 to 100.
struct TTSV {
  int H = 0, S = 0, V = 0;
  bool operator==(const TTSV&) const = default;
};
TTSV VersTSV(TColor couleur);
TColor DepuisTSV(int h, int s, int v);

// The picker's colour: hue, saturation and lightness as fractions and as bytes.
struct TCouleurSelecteur {
  std::uint8_t R = 0, G = 0, B = 0;
  double Teinte = 0, Saturation = 0, Lumiere = 0;     // 0 to 1
  std::uint8_t OctetH = 0, OctetS = 0, OctetL = 0;    // 0 to 255
  void DefinirRVB(TColor couleur);
  void DefinirOctets(std::uint8_t h, std::uint8_t s, std::uint8_t l);
  TColor RVB() const { return TUtilitairesCouleur::Couleur(R, G, B); }
};
// The colour of a hue, saturation and lightness (fractions 0 to 1).
TColor DepuisTSL(double h, double s, double l);

inline constexpr int TaillePicker = 195;
inline constexpr int CarreMin = 44, CarreMax = 150, CarreCote = 106, RayonMarqueurAnneau = 87;

struct TPointPicker {
  int X = 0, Y = 0;
  bool operator==(const TPointPicker&) const = default;
};
// A point's angle around a centre in whole degrees, clockwise from straight up (360 is 0).
int AngleHorloge(double x, double y, double cx, double cy);
// Whether the pixel lies in the ring: inside the ellipse (0, 0)-(195, 195), outside the one
// inset by 20 pixels.
bool DansAnneau(int x, int y);
// Whether a press starts on the square: (44, 44) up to but excluding (150, 150).
bool DansCarre(int x, int y);
enum class TZone { Aucune = 0, Anneau = 1, Carre = 2 };
TZone ZoneDuPoint(int x, int y);
// The hue byte a point of the ring gives.
std::uint8_t OctetTeinteDuPoint(int x, int y);
// The saturation and lightness bytes a point gives on the square, clamped to it.
void OctetsCarreDuPoint(int x, int y, std::uint8_t& s, std::uint8_t& l);
// The centres of the two markers (circles of radius 5) for a picker colour.
TPointPicker MarqueurCarre(const TCouleurSelecteur& c);
TPointPicker MarqueurAnneau(const TCouleurSelecteur& c);
// The hue table: entry i is the hue i / 359 at full saturation and lightness 0.47.
const std::array<TColor, 360>& TableTeintes();
// The picker's picture without markers, 195 x 195 pixels of 0xAARRGGBB, opaque.
void DessinerSelecteur(std::vector<std::uint32_t>& pixels, TColor fond, double teinte);

// The 48 base colours, row by row (8 rows of 6): seven hues in six lightnesses, then greys.
const std::array<TColor, 48>& CouleursDeBase();

// The 12 custom colours, the oldest replaced first.
struct TCouleursPerso {
  std::array<TColor, 12> Couleurs{};
  int Index = 0;
  TCouleursPerso() { Couleurs.fill(0xFFFFFF); }
  void Ajouter(TColor couleur);
};

}  // namespace brevanor::choixcouleur

namespace brevanor::choixcouleur {
// The points of a circle of that radius (each once), as the markers are drawn.
std::vector<TPointPicker> PointsCercle(int cx, int cy, int rayon);
// Draws the two markers in XOR (white): drawing them again erases them.
void BasculerMarqueurs(std::vector<std::uint32_t>& pixels, const TCouleurSelecteur& c);
}  // namespace brevanor::choixcouleur
