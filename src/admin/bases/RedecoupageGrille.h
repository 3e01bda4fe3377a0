#pragma once
// The grid of an open base re-cut by sequences added or removed at the start and at the end
// of the day (the length of a sequence and its steps unchanged): every placed course keeps
// its day, its duration, its weeks and its lock, and moves by the steps added or removed at
// the start. A course that would leave the day (it sits in a sequence removed) refuses the
// whole re-cut, before anything changes. The re-cut runs through the settings orders and the
// timetable facade in one base transaction, rolled back whole on the first failure.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;

// A placed course before and after the re-cut (week places: day x steps of a day + step).
struct TCoursRedecoupe {
  std::uint32_t Cours = 0;
  std::uint32_t Place = 0;
  std::uint32_t NouvellePlace = 0;
  std::uint32_t Duree = 0;
  bool DansGrille = true;  // the new place keeps the whole course inside the day
};

// What a re-cut gives: an empty error text when it ran (or can run), else the reason, and
// with it the courses that would leave the day.
struct TResultatRedecoupage {
  std::string Erreur;
  std::vector<std::uint32_t> CoursHorsGrille;
  std::vector<TCoursRedecoupe> Cours;
  bool Reussi() const { return Erreur.empty(); }
};

// The week place a course starting at `place` takes once `decalagePas` steps are added
// (negative: removed) at the start of each day and a day holds `pasParJourNouveau` steps;
// false when the course of that duration would not lie wholly inside the new day.
[[nodiscard]] bool PlaceRedecoupee(std::uint32_t place, std::uint32_t duree, std::uint32_t pasParJourAncien,
                                   std::uint32_t pasParJourNouveau, std::int32_t decalagePas,
                                   std::uint32_t& nouvellePlace);

// The check alone on base n (negative: the current base): `debut` and `fin` sequences added
// (positive) or removed (negative) at each end. Errors: "FicParametresGrilleSequencesInvalides"
// when the day would hold fewer than 2 or more sequences than fit (at most 24),
// "FicParametresGrilleRedecoupageCoursHorsGrille" with the courses in the way,
// "FicParametresGrilleRedecoupageDisponibilites" when the base holds availabilities
// (their ranges of places are not re-cut), "FicParametresGrilleRedecoupageSansBase".
[[nodiscard]] TResultatRedecoupage VerifierRedecoupage(TContexteApplication& contexte, std::int32_t numero,
                                                       std::int32_t debut, std::int32_t fin);
// The check, then the re-cut of the current base: the grid settings, the place times (the
// day starting as many sequences earlier or later), then every placed course placed again
// at its new place with its lock. An order that fails rolls everything back
// ("FicParametresGrilleRedecoupageRefuse" with the course refused, when one was).
[[nodiscard]] TResultatRedecoupage RedecouperGrille(TContexteApplication& contexte, std::int32_t debut,
                                                    std::int32_t fin);

}  // namespace brevanor
