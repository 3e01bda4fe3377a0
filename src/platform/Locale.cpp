/*
 * Gives the language or the country code of a locale. InfoLocale chooses the source: identifier 0
 * parses the environment variables, another one is looked up by ICU, and both paths fill a TLocale
 * of which one field is returned.
 */
#include "platform/Locale.h"

#include <unicode/uloc.h>

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

struct TLocale {
  std::string langue;
  std::string pays;
};

// "ll_CC.encoding@modifier": the language up to "_", "." or "@"; the country after "_".
TLocale LocaleUtilisateur() {
  std::string_view valeur;
  for (const char* nom : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(nom);
    // A variable set to an empty text counts as unset, and the next one is tried.
    if (v != nullptr && v[0] != '\0') {
      valeur = v;
      break;
    }
  }
  const std::size_t finLangue = valeur.find_first_of("_.@");
  // With no separator finLangue is npos and substr takes the whole text: "fr" gives the language
  // "fr" and no country.
  TLocale r{std::string(valeur.substr(0, finLangue)), {}};
  if (r.langue.empty() || r.langue == "C" || r.langue == "POSIX") return {"fr", "FR"};
  if (finLangue != std::string_view::npos && valeur[finLangue] == '_') {
    const std::string_view reste = valeur.substr(finLangue + 1);
    r.pays = std::string(reste.substr(0, reste.find_first_of(".@")));
  }
  return r;
}

TLocale LocaleDeIdentifiant(std::uint32_t identifiant) {
  char nom[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode err = U_ZERO_ERROR;
  // One byte less than the zero-filled array is offered, so the name stays terminated even when
  // ICU fills that room.
  uloc_getLocaleForLCID(identifiant, nom, sizeof nom - 1, &err);
  if (U_FAILURE(err) || nom[0] == '\0') return {};
  char langue[ULOC_LANG_CAPACITY] = {};
  char pays[ULOC_COUNTRY_CAPACITY] = {};
  err = U_ZERO_ERROR;
  uloc_getLanguage(nom, langue, sizeof langue - 1, &err);
  if (U_FAILURE(err)) return {};
  err = U_ZERO_ERROR;
  uloc_getCountry(nom, pays, sizeof pays - 1, &err);
  // A country that cannot be read does not lose the language already found.
  if (U_FAILURE(err)) pays[0] = '\0';
  return {langue, pays};
}

}  // namespace

std::string InfoLocale(std::uint32_t identifiant, TGenreInfoLocale genre) {
  const TLocale l = identifiant == 0 ? LocaleUtilisateur() : LocaleDeIdentifiant(identifiant);
  return genre == TGenreInfoLocale::LangueIso639 ? l.langue : l.pays;
}

}  // namespace platform
