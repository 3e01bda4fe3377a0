/*
 * Gathers the courses of a strip's places into cards by growing a group from one offset until no
 * neighbouring place of the day shares a course with it. PlagesDesCartes walks a run of places,
 * asks RegrouperCours for the group at each offset and jumps past its end. A group mixing both
 * fortnights can be gathered again half by half. Nothing is stored between calls: the functions
 * read only the places they are given.
 */
#include "ui/grid/models/RegroupementCours.h"

#include <algorithm>
#include <cmath>

namespace brevanor {

namespace {

// Null stands for no course set or an offset outside the strip, so callers can probe a
// neighbouring place without checking bounds first.
const TTableauIndices* regroupementPlace(const TPlacesJournee& places, std::int32_t offset) {
  if (!places.Cours || offset < 0 || offset >= places.Nombre()) return nullptr;
  return &(*places.Cours)[static_cast<std::size_t>(offset)];
}

// Adds to the group the courses of the place that belong to the half.
void regroupementAjouter(const TPlacesJournee& places, std::int32_t offset, std::uint8_t demi,
                         std::vector<std::uint32_t>& groupe) {
  const TTableauIndices* ensemble = regroupementPlace(places, offset);
  if (!ensemble) return;
  for (std::int32_t i = 1; i <= ensemble->GetNombreElements(); ++i) {
    const std::uint32_t cours = ensemble->Element(i);
    // Half 2 takes every course. Without a Periode function a course counts as weekly, so it
    // passes for either half.
    if (demi != 2) {
      const std::uint8_t periode = places.Periode ? places.Periode(cours) : 2;
      if (periode != demi && periode != 2) continue;
    }
    // Inserting at the lower bound keeps the group sorted and free of duplicates when a course
    // covers several places.
    auto it = std::lower_bound(groupe.begin(), groupe.end(), cours);
    if (it == groupe.end() || *it != cours) groupe.insert(it, cours);
  }
}

bool regroupementRencontre(const TPlacesJournee& places, std::int32_t offset, const std::vector<std::uint32_t>& groupe) {
  const TTableauIndices* ensemble = regroupementPlace(places, offset);
  if (!ensemble) return false;
  return std::any_of(groupe.begin(), groupe.end(), [&](std::uint32_t c) { return ensemble->Contient(c); });
}

// Gives the step within the day: first place 10, offset 7 and 8 steps per day give 17 mod 8 = 1.
// The sum is made in 64 bits, and the second modulo keeps the result from 0 up even for a negative
// sum.
std::int32_t regroupementPas(const TPlacesJournee& places, std::int32_t offset) {
  const std::int64_t ppj = places.PlacesParJour == 0 ? 1 : places.PlacesParJour;
  const std::int64_t absolue = static_cast<std::int64_t>(places.PremierePlace) + offset;
  return static_cast<std::int32_t>(((absolue % ppj) + ppj) % ppj);
}

void regroupementPlages(const TPlacesJournee& places, std::int32_t place, std::int32_t longueur, bool scinder,
                        std::uint8_t demi, std::vector<TPlageCarte>& plages) {
  if (places.PremierePlace < 0 || place < places.PremierePlace) return;
  std::int32_t offset = place - places.PremierePlace;
  const std::int32_t fin = place + longueur - places.PremierePlace;
  while (offset < fin) {
    TGroupeCours groupe = RegrouperCours(places, offset, demi);
    if (groupe.Cours.empty()) {
      ++offset;
      continue;
    }
    // Only a group gathered for both halves is split, and the two inner calls pass half 0 or 1, so
    // the recursion goes one level deep. One weekly course in the group prevents the split, since
    // it belongs to both halves.
    const bool melange = scinder && groupe.Cours.size() > 1 && demi == 2 &&
                         QuinzaineDesCours(places, groupe.Cours) == 2 &&
                         std::none_of(groupe.Cours.begin(), groupe.Cours.end(), [&](std::uint32_t c) {
                           return places.Periode && places.Periode(c) == 2;
                         });
    if (melange) {
      const std::int32_t debut = places.PremierePlace + groupe.Debut;
      regroupementPlages(places, debut, groupe.Longueur, scinder, 0, plages);
      regroupementPlages(places, debut, groupe.Longueur, scinder, 1, plages);
    } else {
      // Only the course list is moved out; the start and length are still read below.
      plages.push_back({groupe.Debut, groupe.Longueur, demi, std::move(groupe.Cours)});
    }
    // The group may begin before the offset: start 2 and length 3 found from offset 3 continue at
    // 5. The max guarantees progress by at least one place.
    offset = std::max(offset + 1, groupe.Debut + groupe.Longueur);
  }
}

}  // namespace

TGroupeCours RegrouperCours(const TPlacesJournee& places, std::int32_t offset, std::uint8_t demi) {
  TGroupeCours resultat;
  const std::int32_t ppj = static_cast<std::int32_t>(places.PlacesParJour == 0 ? 1 : places.PlacesParJour);
  std::int32_t o = offset;
  // Back while the previous place of the same day holds a course of the group.
  regroupementAjouter(places, o, demi, resultat.Cours);
  // A previous place that is the last step of its day belongs to the day before, so the group
  // stops there even if a course is in both places.
  while (!resultat.Cours.empty() && o > 0 && regroupementPas(places, o - 1) != ppj - 1 &&
         regroupementRencontre(places, o - 1, resultat.Cours)) {
    --o;
    regroupementAjouter(places, o, demi, resultat.Cours);
  }
  resultat.Debut = o;
  // Forth while the next place of the same day holds a course of the group.
  if (!resultat.Cours.empty()) {
    do {
      regroupementAjouter(places, o, demi, resultat.Cours);
      ++o;
    } while (regroupementPas(places, o) != 0 && o < places.Nombre() && regroupementRencontre(places, o, resultat.Cours));
  }
  resultat.Longueur = o - resultat.Debut;
  return resultat;
}

std::uint8_t QuinzaineDesCours(const TPlacesJournee& places, const std::vector<std::uint32_t>& cours) {
  // 3 lies outside the fortnight values 0 to 2 and marks an empty list.
  if (cours.empty()) return 3;
  auto periode = [&](std::uint32_t c) -> std::uint8_t { return places.Periode ? places.Periode(c) : 2; };
  const std::uint8_t premiere = periode(cours.front());
  for (std::uint32_t c : cours)
    if (periode(c) != premiere) return 2;
  return premiere;
}

std::vector<TPlageCarte> PlagesDesCartes(const TPlacesJournee& places, std::int32_t place, std::int32_t longueur,
                                         bool scinder, std::uint8_t demi) {
  std::vector<TPlageCarte> plages;
  regroupementPlages(places, place, longueur, scinder, demi, plages);
  return plages;
}

// Days 0 to 6 give week 1 and day 7 gives week 2. Rounding down instead of towards zero puts the
// day before the first date in week 0, not in week 1.
std::int32_t SemaineDeDate(double date, double debutAnnee) {
  return static_cast<std::int32_t>(std::floor((date - debutAnnee) / 7.0)) + 1;
}

}  // namespace brevanor
