#pragma once
// The classes the array and parameter targets read, by the index their first byte gives
// (shared with the corpus generator).
#include <cstddef>
#include <string_view>

namespace fuzz {

inline constexpr const char* ClassesTableaux[] = {
    "TArrayOfBooleen",      "TArrayOfCardinal",      "TArrayOfInteger",       "TArrayOfInt64",
    "TArrayOfDouble",       "TArrayOfReal",          "TArrayOfSingle",        "TArrayOfString",
    "TArrayOfWideString",   "TArrayOfTDateTime",     "TArrayOfDuree",         "TArrayOfDomaine",
    "TArrayOfTObject",      "TPagedArrayOfCardinal", "TFixedArrayOfCardinal", "TPagedArrayOfTObject",
    "TArrayOfNumero",       "TPagedArrayOfDouble",   "TFixedArrayOfString",   "TArrayOfClasses"};

inline constexpr const char* ClassesParametres[] = {
    "TParametreBooleen",   "TParametreCardinal", "TParametreInteger",       "TParametreInt64",
    "TParametreDouble",    "TParametreReal",     "TParametreSingle",        "TParametreTDateTime",
    "TParametreDuree",     "TParametreString",   "TParametreWideString",    "TParametreObject",
    "TParametreInterface", "TProprietePubliee",  "TParametrePublie",        "TListeParametresPublies",
    "TListeProprietesPubliees", "TSerializable"};

// The first byte that chooses the class in the list (and the format).
template <std::size_t N>
unsigned char Choix(const char* const (&classes)[N], std::string_view nom, bool avecTaille) {
  for (std::size_t i = 0; i < N; ++i)
    if (nom == classes[i]) return static_cast<unsigned char>((i << 1) | (avecTaille ? 1 : 0));
  return 0xFF;
}

}  // namespace fuzz
