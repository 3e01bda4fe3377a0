/*
 * Turns what is typed for page settings into bounded values, and stored values back into text. The
 * parsers accept a text only if all of it is a number. Margins are then held between the device's
 * border and a share of the paper, and picture sizes go through screen pixels, the unit they are
 * stored in.
 */
#include "print/framework/SaisiesPage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "print/framework/ImpressionOptions.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/ImpressionUnites.h"

namespace brevanor {

// On "12a" v already holds 12 although the result is false, so v counts only after true. A leading
// space, a "+" or a value beyond 32 bits also fails.
bool EntierSaisiPage(const std::string& s, std::int32_t& v) {
  if (s.empty()) return false;
  const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v);
  return erreur == std::errc() && fin == s.data() + s.size();
}

bool ReelSaisiPage(const std::string& s, double& v) {
  if (s.empty()) return false;
  const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan", which isfinite turns away.
  return erreur == std::errc() && fin == s.data() + s.size() && std::isfinite(v);
}

std::string DeuxDecimalesPage(double v) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.2f", v);
  return tampon;
}

double MargeMinimaleCible(const TCibleRapport* cible, int cote) {
  if (cible == nullptr || !cible->Options || cote < 0 || cote > 3) return 0.0;
  return cible->Options->MargesPeripherique.Valeurs[static_cast<std::size_t>(cote)];
}

// cote must be 0 to 3. On paper of 2100 by 2970 the limit is 2100 / 150 = 14 cm, so with 3 cm
// opposite, 12 becomes 11.
double LimiterMargePage(const TRapport& rapport, const TCibleRapport* cible, int cote, double valeur) {
  const TMarges& m = rapport.Options().Marges;
  const double limite = std::min(rapport.TaillePapierX, rapport.TaillePapierY) / 150.0;
  // Two steps round the four sides reach the opposite one: 0 and 2, 1 and 3.
  const double opposee = m.Valeurs[static_cast<std::size_t>((cote + 2) % 4)];
  if (valeur + opposee > limite) valeur = limite - opposee;
  // The border comes last, so it wins over the limit, even when the opposite margin leaves less
  // than nothing.
  return std::max(valeur, MargeMinimaleCible(cible, cote));
}

std::string TexteTailleRendu(const TRenduImage& rendu, const TConvertisseurUnitesImp& ecran, bool largeur) {
  const std::int32_t px = largeur ? rendu.Largeur : rendu.Hauteur;
  if (rendu.Unite == 0)
    return std::to_string(ArrondiImp(largeur ? ecran.PixelsEcranXEnMillimetres(px) : ecran.PixelsEcranYEnMillimetres(px)));
  return std::to_string(px);
}

bool SaisirTailleRendu(TRenduImage& rendu, const TConvertisseurUnitesImp& ecran, bool largeur, const std::string& saisie) {
  std::int32_t v = 0;
  if (!EntierSaisiPage(saisie, v)) return false;
  // The bounds of the picture in pixels: at least 1 wide and HauteurMin high, at most
  // LargeurMax wide and 10,000 pixels high.
  constexpr std::int32_t hauteurMaxImage = 10000;
  const bool mm = rendu.Unite == 0;
  // Bounded before the conversion so that a huge entry cannot overflow the pixel count; a negative
  // one becomes 0, then the minimum below.
  const std::int32_t borne = std::clamp(v, 0, 100000);
  const std::int32_t px =
      mm ? (largeur ? ecran.MillimetresEnPixelsEcranX(borne) : ecran.MillimetresEnPixelsEcranY(borne)) : v;
  if (largeur)
    rendu.Largeur = std::clamp(px, 1, TRenduImage::LargeurMax);
  else
    rendu.Hauteur = std::clamp(px, TRenduImage::HauteurMin, hauteurMaxImage);
  return true;
}

}  // namespace brevanor
