#pragma once
// The working record of the periods change of the selected courses: for calendar ranks 1 and
// 2, the weeks some of the courses have (A) and those all of them have (B) — after the periods
// dialog, the weeks a course may keep (A) and those every course gets (B) —, whether a
// selected course has that rank and whether one of that rank has the whole year. A course
// whose calendar has no rank among 1 and 2 is counted with rank 1.
#include <array>
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

struct TChoixPeriodesCours {
  std::array<TypeDomaineHebdomadaire, 2> A{};
  std::array<TypeDomaineHebdomadaire, 2> B{};
  std::array<std::uint8_t, 2> Vu{};
  std::array<std::uint8_t, 2> AnneeEntiere{};

  // The index of a calendar rank in the arrays (ranks other than 2 count as 1).
  static std::size_t Indice(std::int32_t rang) { return rang == 2 ? 1 : 0; }
  // Sets A and B and the seen flags cleared (the whole-year flags kept).
  void Effacer() {
    A = {};
    B = {};
    Vu = {};
  }
  // Adds the weeks of a course of that rank: A gains the weeks outside B, B keeps only the
  // weeks the course has (the others move to A); the first course of a rank fills B.
  void Repartir(std::int32_t rang, const TypeDomaineHebdomadaire& semaines) {
    const std::size_t i = Indice(rang);
    Vu[i] = 1;
    if (semaines == TypeDomaineHebdomadaire::AnneeEntiere()) AnneeEntiere[i] = 1;
    if (!A[i].EstVide() || !B[i].EstVide()) {
      A[i] = A[i] | (semaines - B[i]);
      A[i] = A[i] | (B[i] - semaines);
      B[i] = B[i] & semaines;
    } else {
      B[i] = semaines;
    }
  }
  // The weeks a course of that rank keeps from its weeks: B and its weeks within A.
  TypeDomaineHebdomadaire NouvellesSemaines(std::int32_t rang, const TypeDomaineHebdomadaire& semaines) const {
    const std::size_t i = Indice(rang);
    return B[i] | (semaines & A[i]);
  }
  // False when a course of that rank would be left with no week.
  bool Couvre(std::int32_t rang, const TypeDomaineHebdomadaire& semaines) const {
    const std::size_t i = Indice(rang);
    return Vu[i] == 0 || !B[i].EstVide() || !(semaines & A[i]).EstVide();
  }
};

}  // namespace brevanor
