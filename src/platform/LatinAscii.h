#pragma once
// Latin letters made plain US-ASCII (accents dropped, ligatures spelt out: "é" gives "e", "œ"
// gives "oe", "ß" gives "ss"), over ICU's Latin-ASCII transliterator. A character that has no
// ASCII spelling becomes "?". Serves the accent-free comparisons of names and the upper-cased
// ASCII labels.
#include <string>
#include <string_view>

namespace platform {

// The UTF-8 text in US-ASCII; every byte of the answer is below 128.
std::string LatinVersAscii(std::string_view utf8);
// The same, then the letters a to z upper-cased.
std::string MajusculesAscii(std::string_view utf8);
// The two texts compare equal once both are upper-cased ASCII.
bool EgauxSansAccent(std::string_view a, std::string_view b);

}  // namespace platform
