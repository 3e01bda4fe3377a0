#pragma once
// The batch driver of the course actions: one routine run on each course of a set (the
// course sheet's, or the course table's), the courses sorted into modified and not modified,
// the modified ones shown in the course sheet and the displays refreshed. It works on the
// running context of AffichageCoursFiches.h.
#include <cstdint>
#include <functional>
#include <vector>

#include "kernel/TableauIndices.h"

namespace brevanor {

// The step run on each course (the course table's current record): sets `modifie`.
using TRoutineCours = std::function<void(bool& modifie)>;

struct TOptionsTraitementParLot {
  bool DepuisFiche = true;          // the courses of the global course sheet (else every course)
  bool SeulementExtraits = false;   // with the walk: only extracted courses in the domain
  bool SansFiltre = false;          // the active-period filter switched off
  bool AvecJauge = false;           // the waiting window shows a gauge
  bool ActualiserClasses = false;   // the displays of the classes concerned refreshed after
};

// Runs the routine on each course of the set, then the final step (optional). The courses
// modified go to the course sheet and the displays are refreshed, also when a routine stops
// the treatment with an exception (then handed to the kit's exception handler); the current
// course is made current again. The courses modified.
std::vector<std::uint32_t> TraiterCoursParLot(const TRoutineCours& routine, const std::function<void()>& finale,
                                              const TOptionsTraitementParLot& options);

// Runs the routine on each child of the current course when it is a father, else on it.
void ParcourirCoursOuFils(const std::function<void()>& routine);

// The courses of `numeros` (from a list) or of the listed courses (the first extracted ones in
// the course table's first index order, as many as the course list shows) for which the test
// (on the current course) answers true, added to `resultat`.
void SelectionnerCoursSelonTest(bool depuisListe, const TTableauIndices& numeros,
                                const std::function<bool(std::uint32_t)>& test, TTableauIndices& resultat);

}  // namespace brevanor
