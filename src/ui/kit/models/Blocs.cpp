/*
 * Turns block transfers, file state changes and text conversions into simple answers. The static
 * block functions build a formatter on the stream and pass the work to TBVStreamInfo, which judges
 * success by the byte count. The TFichier setters store a new value and then call the matching
 * notice, if one is set. The conversions from text accept a text as a whole or give a fixed
 * fallback value.
 */
#include "ui/kit/models/Blocs.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>

#include "core/objects/Serialisation.h"
#include "platform/Dates.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {

// A decimal number with "." and an optional exponent, the whole text; nothing else.
bool LireReel(const std::string& texte, double& valeur) {
  // An empty text has to be refused before front() and the first character are read.
  if (texte.empty() || std::isspace(static_cast<unsigned char>(texte.front())) != 0) return false;
  const char* debut = texte.data();
  const char* fin = debut + texte.size();
  // std::from_chars does not accept a leading plus sign, so it is stepped over here.
  if (*debut == '+') ++debut;
  const auto [p, ec] = std::from_chars(debut, fin, valeur, std::chars_format::general);
  // The whole text must be consumed, so "1.5x" and "1,5" fail. The isfinite test refuses "inf" and
  // "nan", which from_chars reads as numbers.
  return ec == std::errc() && p == fin && std::isfinite(valeur);
}

// Only the first text is lowered, so b must be given in lower case. Both must end together: "tru"
// and "truex" differ from "true".
bool MinusculesEgales(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return i == a.size() && b[i] == '\0';
}

}  // namespace

// The formatter is created inside the try block, so a standard exception from its construction
// also becomes false.
bool TBVStream::EcrireBloc(platform::TFlux& flux, const void* tampon, std::int32_t longueur) {
  try {
    TPossede<TBinaryFormatterWithSize> f = CreerPossede<TBinaryFormatterWithSize>(&flux, false);
    return TBVStreamInfo(*f).EcrireBloc(tampon, longueur);
  } catch (const std::exception&) {
    return false;
  }
}

bool TBVStream::LireBloc(platform::TFlux& flux, void* tampon, std::int32_t longueur) {
  try {
    TPossede<TBinaryFormatterWithSize> f = CreerPossede<TBinaryFormatterWithSize>(&flux, false);
    return TBVStreamInfo(*f).LireBloc(tampon, longueur);
  } catch (const std::exception&) {
    return false;
  }
}

// The formatter's count includes the length prefix: with a 4-byte prefix, a block of 10 bytes
// succeeds when 14 are reported. Exceptions pass through to the caller here, unlike in TBVStream.
bool TBVStreamInfo::EcrireBloc(const void* tampon, std::int32_t longueur) {
  return Formatter.EcrireBloc(tampon, longueur) == longueur + Formatter.GetTaillePrefixeBloc();
}

bool TBVStreamInfo::LireBloc(void* tampon, std::int32_t longueur) {
  return Formatter.LireBloc(tampon, longueur) == longueur + Formatter.GetTaillePrefixeBloc();
}

void TFichier::SetNomFichier(const std::string& nom) {
  if (nom == Nom) return;
  Nom = nom;
  if (OnNomFichier) OnNomFichier(this);
}

// The folder is normalised before it is compared, so going from "/a" to "/a/" changes nothing and
// sends no notice. A real change shares the notice of the file name.
void TFichier::SetRepertoire(const std::string& dossier) {
  const std::string d = NormaliserRepertoire(dossier);
  if (d == Dossier) return;
  Dossier = d;
  if (OnNomFichier) OnNomFichier(this);
}

void TFichier::SetCharge(bool v) {
  if (v == EstCharge) return;
  EstCharge = v;
  if (OnCharge) OnCharge(this);
  // Unloading also clears the modified state, after OnCharge has run; a handler of OnCharge can
  // thus still see that the file was modified.
  if (!v) SetModifie(false);
}

void TFichier::SetModifie(bool v) {
  if (v == EstModifie) return;
  EstModifie = v;
  if (OnModifie) OnModifie(this);
}

void TFichier::SetActive(bool v) {
  if (v == EstActive) return;
  EstActive = v;
  if (OnActivation) OnActivation(this, v ? 1 : 0);
}

std::string TFichier::NormaliserRepertoire(const std::string& dossier) {
  if (dossier.size() > 1 && dossier.back() == '/') return dossier.substr(0, dossier.size() - 1);
  return dossier;
}

double TConversionImportExport::TexteVersDate(const std::string& texte) {
  int a = 0, m = 0, j = 0;
  char fin = 0;
  // The final %c catches anything after the day: "2024-05-01x" fills four fields and is refused,
  // while exactly three means the text ended there.
  if (std::sscanf(texte.c_str(), "%d-%d-%d%c", &a, &m, &j, &fin) != 3) return 0;
  // The month is checked before JoursDuMois is called with it. 2023-02-29 is refused because that
  // month has 28 days.
  if (a < 1 || a > 9999 || m < 1 || m > 12 || j < 1 || j > platform::JoursDuMois(a, m)) return 0;
  return platform::EncoderDate(a, m, j);
}

std::int64_t TConversionImportExport::TexteVersEntier(const std::string& texte) {
  std::int64_t v = -1;
  const char* fin = texte.data() + texte.size();
  const auto [p, ec] = std::from_chars(texte.data(), fin, v);
  // The upper bound is the largest signed 32-bit value, 2147483647; a larger number gives -1
  // although the 64-bit variable could hold it.
  if (texte.empty() || ec != std::errc() || p != fin || v < 0 || v > 0x7FFFFFFF) return -1;
  return v;
}

double TConversionImportExport::TexteVersReel(const std::string& texte) {
  double v = 0;
  // The result of LireReel decides, not v: for "1.5x" the variable may already hold 1.5, yet the
  // answer is 0.
  return LireReel(texte, v) ? v : 0;
}

bool TConversionImportExport::TexteVersBooleen(const std::string& texte) {
  if (MinusculesEgales(texte, "true")) return true;
  if (MinusculesEgales(texte, "false")) return false;
  double v = 0;
  return LireReel(texte, v) && v != 0;
}

std::string TConversionImportExport::DateVersTexte(double date) {
  const platform::TDateJMA d = platform::DecoderDate(date);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", d.Annee, d.Mois, d.Jour);
  return texte;
}

std::string TConversionImportExport::CardinalVersTexte(std::uint32_t valeur, std::uint32_t minimum,
                                                       std::uint32_t maximum) {
  // A bound of -1 converted to unsigned 32 bits becomes this value. With bounds 5 and 10, 3 gives
  // "5" and 12 gives "10".
  constexpr std::uint32_t sansBorne = 0xFFFFFFFFu;
  if (minimum != sansBorne && valeur < minimum)
    valeur = minimum;
  else if (maximum != sansBorne && valeur > maximum)
    valeur = maximum;
  return std::to_string(valeur);
}

std::string TConversionImportExport::ReelVersTexte(double valeur) {
  // The empty text reads back as 0 through TexteVersReel, so zero survives the round trip.
  if (valeur == 0) return {};
  char texte[40];
  std::snprintf(texte, sizeof texte, "%.15G", valeur);
  return texte;
}

std::string TConversionImportExport::BooleenVersTexte(bool valeur) { return valeur ? "true" : "false"; }

std::string TConversionImportExport::MinutesVersTexte(int minutes) {
  char texte[32];
  // Hours are not wrapped at 24: 1500 minutes give "2500".
  std::snprintf(texte, sizeof texte, "%.2d%.2d", minutes / 60, minutes % 60);
  return texte;
}

}  // namespace brevanor
