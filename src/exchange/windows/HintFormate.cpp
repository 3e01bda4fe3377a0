/*
 * Splits a hint at its line break and shows a centred bold heading over a wrapped body; sizing and
 * painting use the same split, so they agree on where the heading ends.
 */
#include "exchange/windows/HintFormate.h"

#include <QPainter>

namespace brevanor {

namespace {
constexpr int hintFormateElargissement = 40;

QFont PoliceGrasse(const QFont& normale) {
  QFont gras = normale;
  gras.setBold(true);
  return gras;
}

QRect ZoneTexte(const QFontMetrics& m, const QString& texte, int largeur) {
  // The great height leaves only the width to bound the text; a width of zero or less counts as 1.
  return m.boundingRect(QRect(0, 0, std::max(largeur, 1), 100000), Qt::TextWordWrap, texte);
}
}  // namespace

std::pair<QString, QString> TBVHintArrondiBlancFormate::EnteteEtCorps(const QString& texte) {
  int i = texte.indexOf(QLatin1String("\r\n"));
  int l = 2;
  if (i < 0) {
    i = texte.indexOf(QLatin1Char('\n'));
    l = 1;
  }
  if (i < 0) return {texte, QString()};
  // l is the length of the break: "AB\r\nCD" gives i = 2 and l = 2, so the body starts at 4.
  return {texte.left(i), texte.mid(i + l)};
}

QSize TBVHintArrondiBlancFormate::CalculerTaille(const QString& texte, int largeurMax) const {
  QSize s = TBVHintArrondiBlanc::CalculerTaille(texte, largeurMax);
  const auto [entete, corps] = EnteteEtCorps(texte);
  const QRect e = ZoneTexte(QFontMetrics(PoliceGrasse(font())), entete, largeurMax);
  const QRect c = ZoneTexte(fontMetrics(), corps, largeurMax);
  if (c.width() < e.width()) s.rwidth() += hintFormateElargissement;
  return s;
}

void TBVHintArrondiBlancFormate::DessinerTexte(QPainter& p, const TRect& r) {
  const auto [entete, corps] = EnteteEtCorps(Texte);
  const QFont normale = p.font();
  p.setFont(PoliceGrasse(normale));
  QRect zoneEntete;
  p.drawText(VersQRect(r), Qt::TextWordWrap | Qt::AlignHCenter, entete, &zoneEntete);
  p.setFont(normale);
  if (corps.isEmpty()) return;
  QRect z = VersQRect(r);
  // The body starts below the height the heading really took, wrapped lines included.
  z.setTop(z.top() + zoneEntete.height());
  p.drawText(z, Qt::TextWordWrap, corps);
}

}  // namespace brevanor
