#pragma once
// The period bar of a course: one cell per period of the course's calendar, in the period's
// colour when the course has weeks in it and white otherwise; closed periods can be hatched
// and the active period raised. Here the rules and the cell geometry; the bar is painted by
// ui/resources/courses/BarrePeriodes.h.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TNetBase;
struct TypeCours;

// White: a period the course does not meet.
inline constexpr TColor BlancPeriode = 0x00FFFFFF;

// A period of a calendar, as the bar reads it.
struct TPeriodeBarre {
  TypeDomaineHebdomadaire Semaines{};
  TColor Couleur = 0;
  bool Cloturee = false;
};

// The bar's width: minimum + step × max(5, (available − minimum) div step), at most the
// maximum; a step of 0 gives the minimum.
std::int32_t LargeurBandePeriodes(std::int32_t disponible, std::int32_t maximum, std::int32_t minimum,
                                  std::int32_t pas);

// One colour per period in list order: the period's colour when its weeks meet the week set,
// else white; the number of periods met.
std::vector<TColor> CouleursPeriodes(const std::vector<TPeriodeBarre>& periodes, const TypeDomaineHebdomadaire& semaines,
                                     std::int32_t& nombre);
// As CouleursPeriodes, and for each period met its colour when its weeks also meet the active
// weeks (white otherwise).
std::vector<TColor> CouleursPeriodesEtActive(const std::vector<TPeriodeBarre>& periodes,
                                             const TypeDomaineHebdomadaire& semaines,
                                             const TypeDomaineHebdomadaire& actives, std::vector<TColor>& couleursActives,
                                             std::int32_t& nombre);
// The closed flag of each period, in list order.
std::vector<bool> PeriodesCloturees(const std::vector<TPeriodeBarre>& periodes);

// Cell i (from 0) of n over the rectangle with a margin, flat and raised; the hatched cell.
TRect CellulePeriode(const TRect& r, std::int32_t n, std::int32_t marge, std::int32_t i);
TRect CellulePeriodeRelevee(const TRect& r, std::int32_t n, std::int32_t marge, std::int32_t i);
TRect CellulePeriodeHachuree(const TRect& r, std::int32_t n, std::int32_t i);

// The periods of the course's calendar (of rank 1 or 2), in the order of weeks and names; the
// whole-year period alone when the calendar has no period of its own. None when the course
// has no calendar or its calendar's rank is not 1 or 2: no bar is drawn.
std::optional<std::vector<TPeriodeBarre>> PeriodesBarreCours(TNetBase* base, const TypeCours& cours);

}  // namespace brevanor
