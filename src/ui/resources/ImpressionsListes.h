#pragma once
// The list prints' drawing on a painter (a printer's page, or an image): the report's cell
// services for the subject and teacher printables, and the header painter of the print lists'
// columns in the print settings panel.
#include <QFont>
#include <QPainter>
#include <cstdint>
#include <functional>

#include "ui/resources/models/ImpressionsListes.h"

namespace brevanor {

// Texts in the given font (bold when asked), shortened with "." to their rectangle less a
// margin of 2 pixels each side, vertically centred; borders are the rectangle's last pixels.
class TSurfaceImpressionQt : public ISurfaceImpression {
 public:
  TSurfaceImpressionQt(QPainter& peintre, const QFont& police) : Peintre(peintre), Police(police) {}
  void DessinerFond(const TRect& r, TColor couleur) override;
  void DessinerBordures(const TRect& r, TColor couleur) override;
  void DessinerTexte(const TRect& r, std::string_view texte, TAlignementImpression alignement, bool gras,
                     TColor couleur) override;
  void DessinerImage(const TRect& r, std::string_view nom) override;
  std::int32_t LargeurTexte(std::string_view texte, bool gras) override;
  static constexpr int MargeTexte = 2;

 private:
  QFont PoliceDe(bool gras) const;
  QPainter& Peintre;
  QFont Police;
};

// The header painter of the print lists: the caption of EnteteColonneImpression in bold,
// centred, 4 pixels from the top, only for the list of the current display genre.
class TPeintreEnteteListesImpression : public IPeintreEnteteImpression {
 public:
  explicit TPeintreEnteteListesImpression(std::function<std::uint8_t()> genreAffichageCourant)
      : GenreAffichageCourant(std::move(genreAffichageCourant)) {}
  // False when the header is not this painter's to draw.
  bool Dessiner(QPainter& p, const TRect& r, std::uint8_t liste, const TLigneCatalogueColonne& ligne) const;

 private:
  std::function<std::uint8_t()> GenreAffichageCourant;
};

}  // namespace brevanor
