#pragma once
// The runs of council places: consecutive places of a council session's grid (numbered from 0
// over the session's days, the same number of places each day), first and last included. One
// value type holds their arithmetic for every kind that stores runs (the unavailabilities of
// councils and of participants): overlap and touch, the addition that merges what it meets,
// the removal that leaves the pieces outside it, the runs of a grid rectangle, the chain of
// runs overlapping one another, the shift of a session's start and the bounds of a session.
// The kinds turn a change into their orders, in one transaction.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brevanor {

struct TPlagePlaces {
  std::uint32_t Debut = 0;
  std::uint32_t Fin = 0;

  friend bool operator==(const TPlagePlaces&, const TPlagePlaces&) = default;

  // Both bounds included: each starts no later than the other ends.
  [[nodiscard]] bool Chevauche(const TPlagePlaces& autre) const { return Debut <= autre.Fin && autre.Debut <= Fin; }
  // One ends exactly one place before the other starts.
  [[nodiscard]] bool Touche(const TPlagePlaces& autre) const {
    return static_cast<std::uint64_t>(Fin) + 1 == autre.Debut || static_cast<std::uint64_t>(autre.Fin) + 1 == Debut;
  }
  // The first place is not past the last one and the last lies before place n.
  [[nodiscard]] bool DansSession(std::uint32_t n) const { return Debut <= Fin && Fin < n; }
};

// What an addition or a removal does to the runs written: the runs deleted (their positions in
// the list given, increasing) and the runs created, in this order. Empty: nothing changes.
struct TChangementPlages {
  std::vector<std::size_t> Supprimees;
  std::vector<TPlagePlaces> Creees;

  [[nodiscard]] bool Vide() const { return Supprimees.empty() && Creees.empty(); }
};

// Adding a run to runs that neither overlap nor touch: every run it overlaps or touches, and
// so on from the widened run, is deleted and the joined run created; nothing when one run
// already covers it. The runs written keep neither overlapping nor touching.
[[nodiscard]] TChangementPlages AjoutDePlage(std::span<const TPlagePlaces> existantes, TPlagePlaces ajout);
// Removing a run: every run it overlaps is deleted and its parts outside the removal created
// again (the left part, then the right part); nothing when it overlaps none.
[[nodiscard]] TChangementPlages RetraitDePlage(std::span<const TPlagePlaces> existantes, TPlagePlaces retrait);
// The runs once the change is applied, sorted by first place.
[[nodiscard]] std::vector<TPlagePlaces> AppliquerChangement(std::span<const TPlagePlaces> existantes,
                                                            const TChangementPlages& changement);

// The cells of a session grid's rectangle (columns gauche..droite are days, rows haut..bas are
// places of a day, placesParJour places a day) as runs: one run over whole days when the rows
// cover the day, else one run per day; none when the rectangle is empty or leaves the day.
[[nodiscard]] std::vector<TPlagePlaces> PlagesDuRectangle(std::uint32_t placesParJour, std::uint32_t gauche,
                                                          std::uint32_t droite, std::uint32_t haut, std::uint32_t bas);

// The chain of the other runs overlapping run i: from its run, each run overlapping the run
// widened so far is listed and widens it, until no other run overlaps. Touching runs are not
// part of it.
struct TDoublonsPlage {
  std::vector<std::size_t> Autres;  // positions in the list, in the order found
  TPlagePlaces Elargie;
};
[[nodiscard]] TDoublonsPlage DoublonsDePlage(std::span<const TPlagePlaces> plages, std::size_t i);

// A run once the session starts decalageJours days later (earlier when negative), with
// placesParJour places a day: none when it ends before the new start, its first place 0 when
// it straddles it.
[[nodiscard]] std::optional<TPlagePlaces> DecalerPlage(TPlagePlaces plage, std::int32_t decalageJours,
                                                       std::uint32_t placesParJour);
// A run kept in a session of n places: none when its first place is past its last or lies at
// or past n, its last place brought back to n - 1 when only that one lies past the session.
[[nodiscard]] std::optional<TPlagePlaces> BornerPlage(TPlagePlaces plage, std::uint32_t n);

// The places of the runs among the n places of a session (a place at or past n is ignored).
[[nodiscard]] std::vector<bool> MarquerPlages(std::span<const TPlagePlaces> plages, std::uint32_t n);
// The number of places of the runs.
[[nodiscard]] std::uint64_t CompterPlaces(std::span<const TPlagePlaces> plages);

// A change of resolution from p to q places in the same length of time (places per sequence
// while the sequence stays) for days of d places: the same times at the new resolution, a
// start rounded down and an end rounded up, so that nothing unavailable becomes available and
// a council keeps its whole time; the days then hold ceil(d × q / p) places.
struct TResolutionConvertie {
  TPlagePlaces Plage;  // places, end included
  std::uint32_t PlacesParJour = 0;
};
TResolutionConvertie ConvertirResolution(TPlagePlaces plage, std::uint32_t d, std::uint32_t p, std::uint32_t q);

// A council's place and duration taken to the same new resolution: a placed council (pose)
// widens to the whole places that hold its time; another keeps its place, its duration rounded up.
void ConvertirConseilResolution(bool pose, std::uint32_t& place, std::uint32_t& duree, std::uint32_t d, std::uint32_t p,
                                std::uint32_t q);

}  // namespace brevanor
