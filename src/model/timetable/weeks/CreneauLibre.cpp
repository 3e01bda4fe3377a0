/*
 * Marks which steps of a course's span the given spans cover, then scans the marks once for the
 * longest uncovered run.
 */
#include "model/timetable/weeks/CreneauLibre.h"

#include <algorithm>
#include <vector>

namespace brevanor {

TPlage ChercherCreneauLibre(TPlage cours, std::span<const TPlage> couverts) {
  std::vector<bool> marques(cours.Duree, false);
  // Ends are summed in 64 bits because Place + Duree can exceed 32 bits.
  const std::uint64_t finCours = static_cast<std::uint64_t>(cours.Place) + cours.Duree;
  for (const TPlage& c : couverts) {
    // A span wholly outside the course gives debut >= fin and marks nothing.
    const std::uint64_t debut = std::max<std::uint64_t>(c.Place, cours.Place);
    const std::uint64_t fin = std::min<std::uint64_t>(static_cast<std::uint64_t>(c.Place) + c.Duree, finCours);
    for (std::uint64_t p = debut; p < fin; ++p) marques[static_cast<std::size_t>(p - cours.Place)] = true;
  }
  std::uint32_t meilleurDebut = 0, meilleureLongueur = 0, debut = 0, longueur = 0;
  for (std::uint32_t i = 0; i < cours.Duree; ++i) {
    if (marques[i]) {
      longueur = 0;
      continue;
    }
    if (longueur == 0) debut = i;
    ++longueur;
    if (longueur > meilleureLongueur) {
      meilleureLongueur = longueur;
      meilleurDebut = debut;
    }
  }
  if (meilleureLongueur == 0) return cours;
  // Course {10, 6} covered by {12, 1}: runs of 2 and 3 steps, so {13, 3}.
  return {cours.Place + meilleurDebut, meilleureLongueur};
}

}  // namespace brevanor
