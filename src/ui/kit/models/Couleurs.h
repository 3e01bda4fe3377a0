#pragma once
// Colour arithmetic of the window kit, without any window: colour integers (0x00BBGGRR),
// HSL/HSV in degrees and percent, HLS on the 0 to 240 scale, the recolourer of pictures and
// the 21 colour sets. The kit's windows (ui/kit) draw with it; other layers may use it too.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace brevanor {

using TColor = std::uint32_t;  // 0x00BBGGRR; a high byte 0xFF marks a system colour

// System colours: fixed values of the kit, never the desktop's theme.
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clBtnHighlight = 0xFF000014;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clHighlight = 0xFF00000D;
inline constexpr TColor clHighlightText = 0xFF00000E;
inline constexpr TColor clNone = 0x1FFFFFFF;
// The fixed colours of the kit.
inline constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                        clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                        clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                        clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
// The red-green-blue value of a colour (system colours through the kit's table).
TColor CouleurRVB(TColor couleur);

class TUtilitairesCouleur {
 public:
  static std::uint32_t InverserRougeBleu(std::uint32_t valeur);
  static TColor Couleur(std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu);
  // Hue 0 to 359 (360 is hue 0), saturation and lightness 0 to 100, rounded half to even.
  static void CouleurVersTSL(TColor couleur, int& h, int& s, int& l);
  static TColor TSLVersCouleur(double h, double s, double l);
  static void CouleurVersTSV(TColor couleur, int& h, int& s, int& v);
  static TColor TSVVersCouleur(double h, double s, double v);
  static bool EstGrisRVB(std::uint32_t rvb);
  static bool EstGris(TColor couleur);
  static bool CouleursEgales(TColor a, TColor b);
  // The most frequent colour of 32-bit pixels (RGB integers), the first met winning a tie.
  static std::uint32_t CouleurDominante(const std::uint32_t* pixels, std::size_t nombre);
};

void RVBVersTLS(TColor couleur, int& h, int& l, int& s);
TColor TLSVersRVB(int h, int l, int s);
TColor Eclaircir(bool appliquer, TColor couleur);
TColor Assombrir(bool appliquer, TColor couleur);
TColor AjusterLuminositeSurFond(TColor couleur, TColor fond);
TColor CouleurTexteContrastee(TColor fond);

struct TPoint2D {
  double x = 0, y = 0;
};

struct TDroite2D {
  TPoint2D Origine, Direction;
};

// A piecewise-linear function over points with distinct x, extrapolated at both ends.
class TDroitesParMorceaux {
 public:
  void AjouterPoint(double y, double x);
  bool Evaluer(double x, double& y) const;
  int NombrePoints() const { return static_cast<int>(Points.size()); }

 private:
  std::vector<TPoint2D> Points;
};

// Recolours pixels (RGB integers) along a set of colour pairs.
class TBitmapChangeColor {
 public:
  bool GarderTransparent = true;
  std::uint32_t CouleurTransparente = 0xFF00FF;  // RGB integer
  bool GarderGris = true;
  bool SeulementCorrespondances = false;
  double Teinte = 0;

  void AjouterCorrespondance(TColor source, TColor cible);
  bool Preparer();
  bool ConvertirCouleur(std::uint32_t pixel, std::uint32_t& resultat);
  // Pixels of a width x height picture, each an RGB integer (the high byte is kept).
  bool Recolorer(std::uint32_t* pixels, int largeur, int hauteur);

 private:
  TDroitesParMorceaux CourbeValeur, CourbeSaturation;
  std::map<std::uint32_t, std::uint32_t> Paires;  // colour integer -> colour integer
};

struct TJeuxCouleurs {
  TColor Light = 0, Legere = 0, Claire = 0, Moyen1 = 0, Moyen2 = 0, Foncee = 0, Sombre = 0;
  std::string Nom;
  bool EstVide() const;
};

inline constexpr int NombreJeuxCouleurs = 21;
// A predefined colour set (0 to 20), its name translated.
TJeuxCouleurs JeuCouleursPredefini(int numero);

}  // namespace brevanor
