#pragma once
// The drawing operations every printable uses on a print canvas (frames by sides, fills,
// lines, hatching, aligned, shortened, fitted, split, upward and turned texts, pictures in
// colour or grey) and the layout-debug frames. They keep no state: the pen, brush and font
// of the canvas are left as found unless said otherwise.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/ImpressionCanevas.h"

namespace brevanor {

class TConvertisseurUnitesImp;

// Alignments: vertical 0 top, 1 bottom, 2 centre; horizontal 0 left, 1 right, 2 centre.
inline constexpr std::uint8_t AlignHaut = 0, AlignBas = 1, AlignCentreV = 2;
inline constexpr std::uint8_t AlignGauche = 0, AlignDroite = 1, AlignCentreH = 2;
// Frame sides.
inline constexpr std::uint8_t CoteHaut = 1, CoteBas = 2, CoteGauche = 4, CoteDroit = 8, CoteContour = 0x10;

// A picture to print: its pixels rendered on a background colour (a PNG on it, a transparent
// bitmap over a fill of it, another picture as it is).
class IImageImp {
 public:
  virtual bool Vide() const = 0;
  virtual void Rendre(TColor fond, std::int32_t& largeur, std::int32_t& hauteur, TypeTableauPixels& pixels) const = 0;

 protected:
  ~IImageImp() = default;
};

// The text with blanks and control characters taken off both ends.
std::string RognerImp(std::string_view texte);
// The grey of a pixel (0x00RRGGBB): round(0.3 red + 0.59 green + 0.11 blue), halves to even,
// in its three channels, its fourth byte 0.
std::uint32_t PixelGris(std::uint32_t pixel);

class TDessinImp {
 public:
  // Gives the font the resolution, keeping its size in points; whether it changed.
  static bool SetPixelsParPouce(std::int32_t resolution, TPoliceImp& police);
  static void Cadre(TCanevasImp& c, const TRect& r, std::uint8_t cotes);
  static void Remplir(TCanevasImp& c, const TRect& r, TColor couleur);
  static void RemplirOmbre(TCanevasImp& c, const TRect& r, std::int32_t n, TColor couleur);
  static void Ligne(TCanevasImp& c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  static void Hachurer(TCanevasImp& c, const TRect& r, std::int32_t decalage, std::int32_t epaisseur, TColor couleur,
                       std::int32_t periode);
  static TPoliceImp CreerPoliceTournee(const TPoliceImp& police, std::int32_t angle);
  static void Raccourcir(const TCanevasImp& c, std::int32_t largeur, std::string& resultat, std::string_view points,
                         std::string_view texte);
  static void DessinerTexte(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                            std::uint8_t vertical, std::uint8_t horizontal, std::string_view texte);
  static std::int32_t HauteurPoliceLigne(TCanevasImp& c, const TRect& r, std::string_view texte);
  static std::int32_t HauteurPoliceAjustee(TCanevasImp& c, const TRect& r, bool vertical, std::string_view texte);
  static void DessinerTexteAjuste(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                                  std::uint8_t vertical, std::uint8_t horizontal, std::int32_t minimum,
                                  std::string_view texte);
  static void DessinerTexteVertical(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                                    std::uint8_t vertical, std::uint8_t horizontal, std::string_view texte);
  static void DessinerTexteVerticalAjuste(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                                          std::uint8_t vertical, std::uint8_t horizontal, std::int32_t minimum,
                                          std::string_view texte);
  // The font height it set is left for the caller.
  static void DessinerDeuxTextes(TCanevasImp& c, const TRect& r, std::uint8_t vertical, std::int32_t minimum,
                                 std::string_view gauche, std::string_view droite);
  static std::int32_t HauteurPoliceTournee(TCanevasImp& c, const TRect& r, double angle, std::string_view texte);
  static void DessinerTexteTourne(TCanevasImp& c, const TRect& r, double angle, std::string_view texte);
  static void AppliquerPolice(TPoliceImp& police, std::string_view nom, std::int32_t points,
                              const TConvertisseurUnitesImp& convertisseur);
  static void CarreCentre(const TRect& r, TRect& resultat, double ratio);
  static void DessinerImage(TCanevasImp& c, const TRect& r, TColor fond, bool gris, const IImageImp* image);
  // Lines of a text broken at its delimiters to a width: whether every cut fell after a
  // delimiter (false and nothing without a line list).
  static bool DecouperLignes(const TCanevasImp& c, std::string_view texte, std::vector<std::string>* lignes,
                             std::string_view delimiteurs, std::int32_t largeur);
  // The same paragraph by paragraph (CR LF).
  static bool DecouperTexte(const TCanevasImp& c, std::string_view texte, std::vector<std::string>* lignes,
                            std::string_view delimiteurs, std::int32_t largeur);
  static bool DessinerTexteMultiLigne(TCanevasImp& c, const TRect& r, std::string_view points,
                                      std::string_view delimiteurs, std::int32_t interligne, std::uint8_t vertical,
                                      std::uint8_t horizontal, std::string_view texte);
};

// The layout-debug frames (drawn when the report's options ask for them); pen and font restored.
class TTraceDebug {
 public:
  static void Cadre(TCanevasImp& c, const TRect& r, TColor couleur);
  static void Libelle(TCanevasImp& c, const TRect& r, std::string_view texte, TColor couleur);
  static void CadreLibelle(TCanevasImp& c, const TRect& r, std::string_view texte, TColor couleur);
  static void Ligne(TCanevasImp& c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                    std::string_view texte, TColor couleur, bool dessous);
};

}  // namespace brevanor
