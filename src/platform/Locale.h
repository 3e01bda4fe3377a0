#pragma once
// Locale information in the manner of the platform's locale identifiers.
#include <cstdint>
#include <string>

namespace platform {

enum class TGenreInfoLocale {
  LangueIso639,  // the two-letter language code ("fr")
  PaysIso3166,   // the two-letter country code ("FR")
};

// Information on a locale given by its numeric identifier (0x040C: French, France).
// Identifier 0 is the user's locale, taken from the environment (LC_ALL, then LC_MESSAGES,
// then LANG: "fr_FR.UTF-8" gives "fr" and "FR"); French (France) when none is set or the
// locale is "C" or "POSIX". Empty for an identifier that names no locale.
std::string InfoLocale(std::uint32_t identifiant, TGenreInfoLocale genre);

}  // namespace platform
