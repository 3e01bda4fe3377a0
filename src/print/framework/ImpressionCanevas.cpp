/*
 * Records print operations as data and converts font sizes between points and pixels. Each drawing
 * method appends one entry holding copies of the pen, brush colour or font it needs, so later
 * state changes leave earlier entries alone. Entry order is drawing order, and a replay must keep
 * it.
 */
#include "print/framework/ImpressionCanevas.h"

#include "print/framework/ImpressionUnites.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCanevasImp, TObject)
BV_DEFINIR_CLASSE(TPageEnregistree, TCanevasImp)

std::int32_t TPoliceImp::Taille() const {
  // A resolution of zero or less counts as 1, which avoids dividing by zero. Height -11 at 96
  // gives 8.25, so 8 points.
  const std::int32_t ppp = PixelsParPouce > 0 ? PixelsParPouce : 1;
  return ArrondiImp(-static_cast<double>(Hauteur) * 72.0 / ppp);
}

void TPoliceImp::SetTaille(std::int32_t points) {
  const std::int32_t ppp = PixelsParPouce > 0 ? PixelsParPouce : 1;
  // 8 points at 96 give 10.67 pixels, stored as -11.
  Hauteur = -ArrondiImp(static_cast<double>(points) * ppp / 72.0);
}

void TPageEnregistree::Ligne(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  operations_.push_back({.Genre = TOperationImp::Ligne, .Rect = {x1, y1, x2, y2}, .Stylo = Stylo});
}

void TPageEnregistree::Remplir(const TRect& r) {
  operations_.push_back({.Genre = TOperationImp::Remplir, .Rect = r, .Couleur = Pinceau.Couleur});
}

void TPageEnregistree::Texte(std::int32_t x, std::int32_t y, std::string_view texte, const TRect* decoupe) {
  // The text is copied because the caller's view may not outlive the page.
  TOperationImp o{.Genre = TOperationImp::Texte, .Rect = {x, y, x, y}, .Chaine = std::string(texte), .Police = Police};
  if (decoupe != nullptr) {
    o.Decoupe = true;
    o.Clip = *decoupe;
  }
  operations_.push_back(std::move(o));
}

void TPageEnregistree::Pixels(const TRect& r, std::int32_t largeur, std::int32_t hauteur,
                              const TypeTableauPixels& pixels) {
  // A block whose size does not match its pixels is not recorded (the replay would read past it).
  if (largeur <= 0 || hauteur <= 0 || pixels.size() != static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur))
    return;
  // Copies of this entry share one immutable image, detached from the caller's vector.
  operations_.push_back({.Genre = TOperationImp::Pixels, .Rect = r, .LargeurPixels = largeur, .HauteurPixels = hauteur,
                         .Image = std::make_shared<const TypeTableauPixels>(pixels)});
}

void TPageEnregistree::SupprimerDecoupage() { operations_.push_back({.Genre = TOperationImp::SansDecoupage}); }

}  // namespace brevanor
