#include "core/Duree.h"

namespace brevanor {

TDuree TDuree::MinutesEnCentiemes() const {
  if (std::isnan(Jours) || std::fabs(Jours) > 372827.0220486111) return *this;
  const double q = Jours * 5760;  // quarter minutes
  const std::int32_t k = TMethodesMathematique::Plancher(q / 12);  // whole blocks of 3 minutes
  const double r = q - 12.0 * k;
  double s;  // quarter hundredths
  if (r < 3) s = r;
  else if (r < 4) s = 5 * r - 12;
  else if (r < 8) s = r + 4;
  else if (r < 9) s = 5 * r - 28;
  else s = r + 8;
  return TDuree((20.0 * k + s) / 9600);
}

TDuree TDuree::CentiemesEnMinutes() const {
  if (std::isnan(Jours) || std::fabs(Jours) > 223696.21322916666) return *this;
  const double q = Jours * 9600;  // quarter hundredths
  const std::int32_t k = TMethodesMathematique::Plancher(q / 20);
  const double r = q - 20.0 * k;
  double s;  // quarter minutes
  if (r < 3) s = r;
  else if (r < 8) s = (r + 12) / 5;
  else if (r < 12) s = r - 4;
  else if (r < 17) s = (r + 28) / 5;
  else s = r - 8;
  return TDuree((12.0 * k + s) / 5760);
}

}  // namespace brevanor
