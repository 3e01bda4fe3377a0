/*
 * Reduces comparisons to -1, 0 or 1 and answers true when the keys differ, so a comparison on
 * several keys can stop at the first difference.
 */
#include "ui/displays/models/TableAffichage.h"

#include "platform/Collation.h"

namespace brevanor {

namespace {
bool taResultat(int r, int& resultat) {
  resultat = r < 0 ? -1 : (r > 0 ? 1 : 0);
  return resultat != 0;
}
}  // namespace

bool ComparerChaines(std::string_view a, std::string_view b, int& resultat) {
  return taResultat(platform::ComparerOctets(a, b), resultat);
}

bool ComparerOctets(std::uint8_t a, std::uint8_t b, int& resultat) { return taResultat((a > b) - (a < b), resultat); }

// Subtracting the two tests avoids unsigned wraparound: 1 against 2 gives 0 - 1 = -1.
bool ComparerEntiers(std::uint32_t a, std::uint32_t b, int& resultat) {
  return taResultat((a > b) - (a < b), resultat);
}

}  // namespace brevanor
