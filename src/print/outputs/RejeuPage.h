#pragma once
// The recorded pages on Qt: fonts of the print canvas as pixel-size QFonts (hinting off;
// "Arial" is "Liberation Sans"), the text measure through QFontMetricsF, the replay of a
// page's operations on any QPainter at a scale (preview, printer, PDF, PNG), and pictures
// held as QImages for the drawing operations.
#include <QFont>
#include <QImage>

#include "print/framework/ImpressionCanevas.h"
#include "print/framework/ImpressionDessin.h"

class QIODevice;
class QPainter;

namespace brevanor {

QFont PoliceQtImp(const TPoliceImp& police);

class TMesureTexteQt : public IMesureTexte {
 public:
  std::int32_t Largeur(const TPoliceImp& police, std::string_view texte) const override;
  std::int32_t Hauteur(const TPoliceImp& police, std::string_view texte) const override;
};

// One recorded operation in device pixels (the painter's state changed as it says).
void RejouerOperation(QPainter& p, const TOperationImp& o);
// The page's operations in order, device pixels times the scale.
void RejouerPage(QPainter& p, const TPageEnregistree& page, double echelle = 1.0);
// The page into an image of its size times the scale, on white.
QImage PageEnImage(const TPageEnregistree& page, double echelle = 1.0);

class TRapport;
// Page n of a run, stretched to its size in screen pixels (the run's converter), written as a
// PNG picture into the stream: whether it was (no page n, or no run, writes nothing).
bool ExporterPagePNG(const TRapport& rapport, std::int32_t n, QIODevice& flux);

// A picture to print: rendered on the background (its transparent parts show it).
class TImageQtImp : public IImageImp {
 public:
  explicit TImageQtImp(QImage image) : image_(std::move(image)) {}
  bool Vide() const override { return image_.isNull(); }
  void Rendre(TColor fond, std::int32_t& largeur, std::int32_t& hauteur, TypeTableauPixels& pixels) const override;

 private:
  QImage image_;
};

}  // namespace brevanor
