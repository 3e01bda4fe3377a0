#pragma once
// The stack of current bases and the conversions between the grids of two open bases (a
// merge, its report, the exports). The stack is the application context's; a conversion
// reads both bases' grids by number and leaves the current base as it found it.
#include <cstdint>

#include "core/objects/Duree.h"

namespace brevanor {

class TContexteApplication;
struct TGrilleSemaine;

// Pushes the current base number (which stays current).
void EmpilerBaseCourante(TContexteApplication& contexte);
// Pops the last number pushed into the current base number; false, nothing changed, when
// the stack is empty.
[[nodiscard]] bool DepilerBaseCourante(TContexteApplication& contexte);

// M rounded down to a multiple of base B's step in minutes (the step rounded to the nearest
// minute); a result of 0 becomes one step with `auMoinsUnPas`. False, M untouched, when M
// was already a multiple (or the step is under a minute).
[[nodiscard]] bool ArrondirMinutesAuPasDeBase(TContexteApplication& contexte, std::int32_t& minutes,
                                              std::int32_t base, bool auMoinsUnPas);
// The same on a duration taken in whole minutes (nearest), written back when rounded.
[[nodiscard]] bool ArrondirDureeAuPasDeBase(TContexteApplication& contexte, TDuree& duree, std::int32_t base,
                                            bool auMoinsUnPas);

// A place of the week grid of S (open-day rank x steps per day + step) in T's grid, the
// time of day shifted by H hours; T's number of places when it has no counterpart there
// (the day not open in T, the time outside T's day, a place off S's grid).
std::uint32_t ConvertirPlaceEntreBases(const TGrilleSemaine& source, const TGrilleSemaine& cible,
                                       std::uint32_t place, std::int32_t decalageHeures);
std::uint32_t ConvertirPlaceEntreBases(TContexteApplication& contexte, std::uint32_t place, std::int32_t baseSource,
                                       std::int32_t baseCible, std::int32_t decalageHeures);

// Dated places: open days after a start date x slots per day + slot. 0xFFFF: no counterpart.
inline constexpr std::int32_t PlaceDateeAucune = 0xFFFF;

// The parameters of a dated conversion: source slots per day V and per hour CS, target
// slots per hour CT and per day VT, start date D.
struct TConversionDatee {
  std::int32_t CreneauxParJourSource = 0;   // V
  std::int32_t CreneauxParHeureSource = 0;  // CS
  std::int32_t CreneauxParHeureCible = 0;   // CT
  std::int32_t CreneauxParJourCible = 0;    // VT
  double DateDebut = 0.0;                   // D
};

// Converts a start and an end place; false when either has no counterpart (that one is
// then 0xFFFF) or when the end comes before the start. A start before the target's school
// year moves to its first slot; an end before it has no counterpart. Walks over dates are
// bounded: a grid without an open day or dates beyond the calendar give no counterpart.
[[nodiscard]] bool ConvertirPlageDateeEntreBases(const TGrilleSemaine& source, const TGrilleSemaine& cible,
                                                 const TConversionDatee& c, std::int32_t& debut,
                                                 std::int32_t& fin);
[[nodiscard]] bool ConvertirPlageDateeEntreBases(TContexteApplication& contexte, std::int32_t baseSource,
                                                 std::int32_t baseCible, const TConversionDatee& c,
                                                 std::int32_t& debut, std::int32_t& fin);
// One dated place in T, or 0xFFFF.
std::int32_t ConvertirPlaceDateeEntreBases(const TGrilleSemaine& source, const TGrilleSemaine& cible,
                                           const TConversionDatee& c, std::int32_t place);
std::int32_t ConvertirPlaceDateeEntreBases(TContexteApplication& contexte, std::int32_t baseSource,
                                           std::int32_t baseCible, const TConversionDatee& c, std::int32_t place);

}  // namespace brevanor
