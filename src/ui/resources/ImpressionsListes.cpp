/*
 * Draws the cells and column headers of the printed lists with a QPainter. The surface class
 * measures, shortens and paints text, backgrounds, borders and images inside rectangles supplied
 * by its caller. The header painter asks EnteteColonneImpression whether a column has a caption to
 * draw, and what it is, before touching the painter. Where font, pen or clip are changed, the
 * painter is saved first and restored after.
 */
#include "ui/resources/ImpressionsListes.h"

#include <QFontMetrics>
#include <QImage>

#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"

namespace brevanor {

namespace {
QString qt(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }
}  // namespace

QFont TSurfaceImpressionQt::PoliceDe(bool gras) const {
  QFont f = Police;
  f.setBold(gras);
  return f;
}

void TSurfaceImpressionQt::DessinerFond(const TRect& r, TColor couleur) {
  Peintre.fillRect(VersQRect(r), VersQColor(couleur));
}

void TSurfaceImpressionQt::DessinerBordures(const TRect& r, TColor couleur) {
  if (r.Vide()) return;
  const QColor c = VersQColor(couleur);
  // Right and Bottom are exclusive: with Left 10 and Right 20 the right border fills x = 19, so
  // all four lines stay inside the rectangle.
  Peintre.fillRect(QRect(r.Left, r.Top, r.Largeur(), 1), c);
  Peintre.fillRect(QRect(r.Left, r.Bottom - 1, r.Largeur(), 1), c);
  Peintre.fillRect(QRect(r.Left, r.Top, 1, r.Hauteur()), c);
  Peintre.fillRect(QRect(r.Right - 1, r.Top, 1, r.Hauteur()), c);
}

std::int32_t TSurfaceImpressionQt::LargeurTexte(std::string_view texte, bool gras) {
  return QFontMetrics(PoliceDe(gras)).horizontalAdvance(qt(texte));
}

void TSurfaceImpressionQt::DessinerTexte(const TRect& r, std::string_view texte, TAlignementImpression alignement,
                                         bool gras, TColor couleur) {
  const TRect zone = r.Reduit(MargeTexte);
  if (zone.Vide()) return;
  // Measured by LargeurTexte with the same bold flag as the drawing below; a width taken in the
  // regular font could let bold text overrun the zone.
  const std::string court =
      RaccourcirAvecPoint(texte, zone.Largeur(), [&](std::string_view t) { return LargeurTexte(t, gras); });
  const Qt::Alignment h = alignement == TAlignementImpression::Droite   ? Qt::AlignRight
                          : alignement == TAlignementImpression::Centre ? Qt::AlignHCenter
                                                                        : Qt::AlignLeft;
  Peintre.save();
  Peintre.setFont(PoliceDe(gras));
  Peintre.setPen(VersQColor(couleur));
  Peintre.setClipRect(VersQRect(zone));
  Peintre.drawText(VersQRect(zone), static_cast<int>(h | Qt::AlignVCenter) | Qt::TextSingleLine, qt(court));
  Peintre.restore();
}

void TSurfaceImpressionQt::DessinerImage(const TRect& r, std::string_view nom) {
  const QImage image = ImageParNom(std::string(nom));
  if (!r.Vide()) Peintre.drawImage(VersQRect(r), image);
}

bool TPeintreEnteteListesImpression::Dessiner(QPainter& p, const TRect& r, std::uint8_t liste,
                                              const TLigneCatalogueColonne& ligne) const {
  QFont f = p.font();
  // A bold copy of the painter's font, used for measuring only at this point: the painter must
  // stay untouched if the header is declined.
  f.setBold(true);
  const QFontMetrics m(f);
  const TEnteteImpression e = EnteteColonneImpression(
      liste, GenreAffichageCourant ? GenreAffichageCourant() : std::uint8_t{0}, ligne, r.Largeur(),
      [&](std::string_view t) { return m.horizontalAdvance(qt(t)); });
  if (!e.Dessiner) return false;
  p.save();
  p.setFont(f);
  p.drawText(QRect(r.Left, r.Top + TEnteteImpression::MargeHaut, r.Largeur(),
                   r.Hauteur() - TEnteteImpression::MargeHaut),
             static_cast<int>(Qt::AlignHCenter | Qt::AlignTop) | Qt::TextSingleLine, qt(e.Texte));
  p.restore();
  return true;
}

}  // namespace brevanor
