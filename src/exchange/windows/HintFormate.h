#pragma once
// The hint window of the column import previews: a white rounded hint whose text is a
// heading, a line break and a body; the heading is drawn centred in bold, the body below it
// word-wrapped, its ampersands shown as they are.
#include "ui/kit/controls/Hints.h"

namespace brevanor {

class TBVHintArrondiBlancFormate : public TBVHintArrondiBlanc {
 public:
  using TBVHintArrondiBlanc::TBVHintArrondiBlanc;
  // The white rounded hint's size, 40 pixels wider when the body is narrower than the bold
  // heading.
  QSize CalculerTaille(const QString& texte, int largeurMax) const override;
  // The heading and the body of a hint text, split at its first line break (CR LF or LF).
  static std::pair<QString, QString> EnteteEtCorps(const QString& texte);

 protected:
  void DessinerTexte(QPainter& p, const TRect& r) override;
};

}  // namespace brevanor
