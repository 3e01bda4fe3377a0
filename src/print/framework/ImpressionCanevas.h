#pragma once
// The print canvas without a device: its pen, brush and font, the operations every print
// draws with, and the text measure it asks of an interface. A recorded page is our own
// display list of those operations in device pixels, which the Qt side replays on any
// painter (preview, printer, PDF, PNG) and tests read.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Classe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

// 32-bit pixels, each blue, green, red and a fourth byte from the lowest (0x00RRGGBB as a value).
using TypeTableauPixels = std::vector<std::uint32_t>;

enum class TPasPolice : std::uint8_t { Defaut = 0, Fixe = 1, Variable = 2 };

// A logical font: Hauteur in device pixels, negative for the character height (as the
// points give it), positive for the cell height; Orientation in tenths of a degree.
struct TPoliceImp {
  std::string Nom = "Arial";
  std::int32_t Hauteur = -11;
  std::int32_t PixelsParPouce = 96;
  bool Gras = false, Italique = false, Souligne = false, Barre = false;
  TColor Couleur = 0;
  std::int32_t Orientation = 0;
  TPasPolice Pas = TPasPolice::Defaut;
  std::uint8_t JeuCaracteres = 1;

  // The size in points at the font's resolution, and its setting (height = minus the pixels).
  std::int32_t Taille() const;
  void SetTaille(std::int32_t points);
  bool operator==(const TPoliceImp&) const = default;
};

enum class TStyleStylo : std::uint8_t { Plein = 0, TiretPoint = 1 };
struct TStyloImp {
  TColor Couleur = 0;
  std::int32_t Epaisseur = 1;
  TStyleStylo Style = TStyleStylo::Plein;
  bool operator==(const TStyloImp&) const = default;
};
struct TPinceauImp {
  TColor Couleur = 0xFFFFFF;
  bool operator==(const TPinceauImp&) const = default;
};

// How wide and high a text is in a font, in device pixels.
class IMesureTexte {
 public:
  virtual std::int32_t Largeur(const TPoliceImp& police, std::string_view texte) const = 0;
  virtual std::int32_t Hauteur(const TPoliceImp& police, std::string_view texte) const = 0;

 protected:
  ~IMesureTexte() = default;
};

// A canvas: the state the operations use, the operations themselves and the measure.
class TCanevasImp : public TObject {
  BV_CLASSE(TCanevasImp)

 public:
  explicit TCanevasImp(const IMesureTexte& mesure) : mesure_(&mesure) {}

  TStyloImp Stylo;
  TPinceauImp Pinceau;
  TPoliceImp Police;

  // A segment in the pen, its end point excluded.
  virtual void Ligne(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
  // A solid fill in the brush colour.
  virtual void Remplir(const TRect& r) = 0;
  // A text in the font, on a transparent background, its top-left at (x, y) (the font's
  // orientation turns it about that point); clipped to the rectangle when one is given.
  virtual void Texte(std::int32_t x, std::int32_t y, std::string_view texte, const TRect* decoupe = nullptr) = 0;
  // Pixels of a picture (largeur x hauteur) stretched into the rectangle.
  virtual void Pixels(const TRect& r, std::int32_t largeur, std::int32_t hauteur, const TypeTableauPixels& pixels) = 0;
  // Removes the clipping region.
  virtual void SupprimerDecoupage() = 0;

  std::int32_t LargeurTexte(std::string_view texte) const { return mesure_->Largeur(Police, texte); }
  std::int32_t HauteurTexte(std::string_view texte) const { return mesure_->Hauteur(Police, texte); }
  const IMesureTexte& Mesure() const { return *mesure_; }

 private:
  const IMesureTexte* mesure_;  // not owned
};

// One recorded operation, with the state it was drawn in.
struct TOperationImp {
  enum TGenre : std::uint8_t { Ligne, Remplir, Texte, Pixels, SansDecoupage };
  TGenre Genre = Ligne;
  TRect Rect;             // Ligne: (x1, y1, x2, y2); Texte: (x, y) in Left and Top
  bool Decoupe = false;   // Texte: clipped to Clip
  TRect Clip;
  std::string Chaine;
  TStyloImp Stylo;
  TColor Couleur = 0;     // Remplir: the brush's colour
  TPoliceImp Police;
  std::int32_t LargeurPixels = 0, HauteurPixels = 0;
  std::shared_ptr<const TypeTableauPixels> Image;
};

// A recorded page: its size in device pixels and its operations in order.
class TPageEnregistree : public TCanevasImp {
  BV_CLASSE(TPageEnregistree)

 public:
  TPageEnregistree(const IMesureTexte& mesure, std::int32_t largeur, std::int32_t hauteur)
      : TCanevasImp(mesure), Largeur(largeur), Hauteur(hauteur) {}

  const std::int32_t Largeur, Hauteur;
  const std::vector<TOperationImp>& Operations() const { return operations_; }

  void Ligne(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Remplir(const TRect& r) override;
  void Texte(std::int32_t x, std::int32_t y, std::string_view texte, const TRect* decoupe = nullptr) override;
  void Pixels(const TRect& r, std::int32_t largeur, std::int32_t hauteur, const TypeTableauPixels& pixels) override;
  void SupprimerDecoupage() override;

 private:
  std::vector<TOperationImp> operations_;
};

}  // namespace brevanor
