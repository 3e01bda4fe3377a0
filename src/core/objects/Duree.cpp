#include "core/objects/Duree.h"

#include <charconv>

#include "platform/Nombres.h"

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

namespace {
// A number's text written as an integer (the value is whole).
std::string EntierEnTexteDebogage(double n) {
  char t[400];
  const auto r = std::to_chars(t, t + sizeof t, n, std::chars_format::fixed, 0);
  return std::string(t, r.ptr);
}
}  // namespace

std::string TexteDureeDebogage(TDuree duree) {
  const double v = duree.Valeur();
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v > 0 ? "+ infini" : "- infini";
  if (TDuree::Egal(duree, 0.0)) return "0";
  std::string r = platform::FormaterReelGeneral(v);
  for (char& c : r)
    if (c == platform::SeparateurDecimal()) c = '.';
  r += " soit";
  double reste = v;
  if (v < 0) {
    r += "- ";
    reste = -v;
  }
  struct TPalier {
    double facteur;
    const char* singulier;
    const char* pluriel;
  };
  static constexpr TPalier paliers[] = {{1, "jour", "jours"},
                                        {24, "heure", "heures"},
                                        {60, "minute", "minutes"},
                                        {60, "seconde", "secondes"},
                                        {1000, "milli-seconde", "milli-secondes"}};
  for (const TPalier& p : paliers) {
    reste *= p.facteur;
    const double n = std::trunc(reste);
    reste -= n;
    if (n == 1) {
      r += " 1 ";
      r += p.singulier;
    } else if (n > 1) {
      r += " " + EntierEnTexteDebogage(n) + " " + p.pluriel;
    }
  }
  return r;
}

}  // namespace brevanor
