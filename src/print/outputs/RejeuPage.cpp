/*
 * Turns recorded print operations into Qt painting, so that every output replays a page through
 * the same drawing code. RejouerPage scales the painter and passes the operations to
 * RejouerOperation in their recorded order, which matters because clipping changes carry over from
 * one to the next. PageEnImage and ExporterPagePNG run it on a white image. Measuring and drawing
 * both take their font from PoliceQtImp, so a text is painted in the font it was measured with.
 */
#include "print/outputs/RejeuPage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "print/framework/ImpressionRapport.h"
#include "ui/kit/Kit.h"

namespace brevanor {

namespace {

QString rejeuTexte(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

QPen rejeuStylo(const TStyloImp& s) {
  QPen pen(VersQColor(s.Couleur));
  // Qt treats a width of 0 as a cosmetic pen, one pixel wide at any scale; the minimum of 1 makes
  // thin lines scale with the page.
  pen.setWidth(std::max(s.Epaisseur, 1));
  pen.setStyle(s.Style == TStyleStylo::TiretPoint ? Qt::DashDotLine : Qt::SolidLine);
  return pen;
}

}  // namespace

QFont PoliceQtImp(const TPoliceImp& police) {
  const QString nom = rejeuTexte(police.Nom);
  QFont f(nom == "Arial" || nom == "System" || nom.isEmpty() ? QStringLiteral("Liberation Sans") : nom);
  // Only the magnitude of the height counts: -13 and 13 both give 13 pixels. QFont rejects a pixel
  // size of 0, hence the minimum.
  f.setPixelSize(std::max(std::abs(police.Hauteur), 1));
  f.setBold(police.Gras);
  f.setItalic(police.Italique);
  f.setUnderline(police.Souligne);
  f.setStrikeOut(police.Barre);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

std::int32_t TMesureTexteQt::Largeur(const TPoliceImp& police, std::string_view texte) const {
  // Rounded up so that the text fits: an advance of 41.2 gives 42.
  return static_cast<std::int32_t>(std::ceil(QFontMetricsF(PoliceQtImp(police)).horizontalAdvance(rejeuTexte(texte))));
}

std::int32_t TMesureTexteQt::Hauteur(const TPoliceImp& police, std::string_view) const {
  return static_cast<std::int32_t>(std::ceil(QFontMetricsF(PoliceQtImp(police)).height()));
}

void RejouerOperation(QPainter& p, const TOperationImp& o) {
  switch (o.Genre) {
    case TOperationImp::Ligne:
      p.setPen(rejeuStylo(o.Stylo));
      p.drawLine(QPoint(o.Rect.Left, o.Rect.Top), QPoint(o.Rect.Right, o.Rect.Bottom));
      break;
    case TOperationImp::Remplir:
      p.fillRect(VersQRect(o.Rect), VersQColor(o.Couleur));
      break;
    case TOperationImp::Texte: {
      p.save();
      // Set before the translation and rotation, so the clip stays in page coordinates; the
      // restore below ends it with this text.
      if (o.Decoupe) p.setClipRect(VersQRect(o.Clip));
      const QFont f = PoliceQtImp(o.Police);
      p.setFont(f);
      p.setPen(VersQColor(o.Police.Couleur));
      p.translate(o.Rect.Left, o.Rect.Top);
      // Orientation counts tenths of a degree counter-clockwise while QPainter turns clockwise:
      // 900 becomes a rotation of -90, a text reading upwards.
      if (o.Police.Orientation != 0) p.rotate(-o.Police.Orientation / 10.0);
      // drawText places the baseline, so the ascent is added to bring the top of the text to the
      // corner of Rect.
      p.drawText(QPointF(0, QFontMetricsF(f).ascent()), rejeuTexte(o.Chaine));
      p.restore();
      break;
    }
    case TOperationImp::Pixels: {
      // This QImage wraps the recorded buffer without copying it: four bytes a pixel, rows without
      // padding. The buffer must stay alive until drawImage returns.
      const QImage image(reinterpret_cast<const uchar*>(o.Image->data()), o.LargeurPixels, o.HauteurPixels,
                         o.LargeurPixels * 4, QImage::Format_RGB32);
      p.drawImage(VersQRect(o.Rect), image);
      break;
    }
    case TOperationImp::SansDecoupage:
      // Also drops a clip the caller had set; within RejouerPage the final restore brings it back.
      p.setClipping(false);
      break;
  }
}

void RejouerPage(QPainter& p, const TPageEnregistree& page, double echelle) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.scale(echelle, echelle);
  for (const TOperationImp& o : page.Operations()) RejouerOperation(p, o);
  p.restore();
}

QImage PageEnImage(const TPageEnregistree& page, double echelle) {
  QImage image(std::max(1, static_cast<int>(std::lround(page.Largeur * echelle))),
               std::max(1, static_cast<int>(std::lround(page.Hauteur * echelle))), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  RejouerPage(p, page, echelle);
  p.end();
  return image;
}

bool ExporterPagePNG(const TRapport& rapport, std::int32_t n, QIODevice& flux) {
  const TPageEnregistree* page = rapport.GetPage(n);
  if (page == nullptr || !rapport.Contexte.Convertisseur) return false;
  const TConvertisseurUnitesImp& c = *rapport.Contexte.Convertisseur;
  const int l = std::max(1, c.PixelsVersEcranX(page->Largeur)), h = std::max(1, c.PixelsVersEcranY(page->Hauteur));
  QImage image(l, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    // Each axis has its own factor, since width and height are converted and rounded separately;
    // the page then fills the image exactly.
    p.scale(static_cast<double>(l) / std::max(page->Largeur, 1), static_cast<double>(h) / std::max(page->Hauteur, 1));
    RejouerPage(p, *page);
  }
  return image.save(&flux, "PNG");
}

void TImageQtImp::Rendre(TColor fond, std::int32_t& largeur, std::int32_t& hauteur, TypeTableauPixels& pixels) const {
  QImage rendu(image_.size(), QImage::Format_RGB32);
  rendu.fill(VersQColor(fond));
  {
    QPainter p(&rendu);
    p.drawImage(0, 0, image_);
  }
  largeur = rendu.width();
  hauteur = rendu.height();
  pixels.resize(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur));
  for (int y = 0; y < hauteur; ++y) {
    const auto* ligne = reinterpret_cast<const QRgb*>(rendu.constScanLine(y));
    // The alpha byte is cleared, so opaque red 0xFFFF0000 is stored as 0x00FF0000. Rows follow
    // each other without gaps: with a width of 10, pixel x 3 of row 2 is at index 23.
    for (int x = 0; x < largeur; ++x) pixels[static_cast<std::size_t>(y) * largeur + x] = ligne[x] & 0x00FFFFFFu;
  }
}

}  // namespace brevanor
