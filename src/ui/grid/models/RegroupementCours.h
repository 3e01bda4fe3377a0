#pragma once
// The rules of a day strip that need no widget: how the courses of its places gather into
// cards (overlapping courses of one day make one card covering their joint extent), the
// cards' ranges over a run of places, the strips active after a scroll and the fortnight half
// under the pointer.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "kernel/TableauIndices.h"

namespace brevanor {

// The places of a strip: the course set of each place (offset from the strip's first place),
// the strip's first place in the week and the steps of a day.
struct TPlacesJournee {
  const std::deque<TTableauIndices>* Cours = nullptr;
  std::int32_t PremierePlace = 0;
  std::uint32_t PlacesParJour = 1;
  // The fortnight of a course: 0 first, 1 second, 2 every week.
  std::function<std::uint8_t(std::uint32_t cours)> Periode;
  std::int32_t Nombre() const { return Cours ? static_cast<std::int32_t>(Cours->size()) : 0; }
};

// A group of courses found from an offset: the courses (sorted), the first offset and the
// number of places they cover.
struct TGroupeCours {
  std::vector<std::uint32_t> Cours;
  std::int32_t Debut = 0;
  std::int32_t Longueur = 0;
};

// Grows the group of every course of half h (or weekly; any course when h is 2) met at the
// offset and the courses overlapping them, back and forth within one day.
TGroupeCours RegrouperCours(const TPlacesJournee& places, std::int32_t offset, std::uint8_t demi);

// The range of one card: offset of its first place, its length, the half it was gathered
// for (its courses decide its own fortnight) and its courses.
struct TPlageCarte {
  std::int32_t Debut = 0;
  std::int32_t Longueur = 0;
  std::uint8_t Demi = 2;
  std::vector<std::uint32_t> Cours;
};

// The fortnight a card of these courses takes: the first one's, 2 when they differ.
std::uint8_t QuinzaineDesCours(const TPlacesJournee& places, const std::vector<std::uint32_t>& cours);

// The cards over the absolute places [place, place + longueur): with the split flag, a card
// that mixes courses of the two fortnights (none weekly) gathered for both halves is made
// again as cards of the first and then of the second half. Nothing when the strip's first
// place is negative or the place before it.
std::vector<TPlageCarte> PlagesDesCartes(const TPlacesJournee& places, std::int32_t place, std::int32_t longueur,
                                         bool scinder, std::uint8_t demi);

// Whether strip k (from 1) is active after a scroll that shows `visibles` lines from the
// first visible line index d.
constexpr bool JourneeActiveApresDefilement(std::int32_t k, std::int32_t d, std::int32_t visibles) {
  return d < k && k <= d + visibles;
}

// The half under the pointer: the strip's own, or on a strip showing both halves 1 right of
// the middle of the cell (fraction across above 0.5), else 0.
constexpr std::uint8_t DemiSousPointeur(std::uint8_t quinzaineJournee, double fraction) {
  if (quinzaineJournee != 2) return quinzaineJournee;
  return fraction > 0.5 ? 1 : 0;
}

// The week of a date in the school year from its first date: (date - first) div 7 + 1.
std::int32_t SemaineDeDate(double date, double debutAnnee);

}  // namespace brevanor
