#pragma once
// The week sets of a base following a new school year: the courses and their resource
// relations shifted when the year's first week moves, and the removal of every week-by-week
// change. Each runs as one base transaction written through the timetable access (and the
// facade where a course is taken off the grid or deleted), rolled back whole when an exception
// passes; a base opened for consultation is refused before anything starts.
#include <cstdint>

#include "core/objets/DomaineHebdomadaire.h"
#include "model/DomainesAnnee.h"

namespace brevanor {

class TNetBase;

// The shift of a school year: S the number of weeks by which the new first week follows the old
// one (negative when earlier), E the new last week counted from the old first week, W the old
// number of weeks. The new year holds weeks 1 to E - S.
struct TDecalageAnnee {
  std::int32_t S = 0;
  std::int32_t E = 0;
  std::int32_t W = 0;
  // The callers' form: S + 1 (the old week that becomes week 1).
  static TDecalageAnnee DepuisPremiereSemaine(std::int32_t sPlus1, std::int32_t e, std::int32_t w) {
    return {sPlus1 - 1, e, w};
  }
};

// The set shifted by the year's rule (DecalerDomaine, with or without the extension); with
// anneeEntiere a result covering the whole new year becomes weeks 1 to 52. False, the set
// emptied, when nothing is left.
bool DecalerSemainesAnnee(TypeDomaineHebdomadaire& semaines, const TDecalageAnnee& decalage, bool prolonger,
                          bool anneeEntiere = true);

// What the adaptations answer.
enum class ResultatAdaptation : std::uint8_t {
  Faite,          // done (nothing to change counts as done)
  LectureSeule,   // refused: the base is opened for consultation
  SansBase,       // no base, context or facade
  Refusee,        // an order refused a step: nothing was changed
};

// Every normal course that is not a child (children through their father): its possible weeks
// shifted with the extension, its placed weeks those within its frequency's weeks of the new
// fortnight table, each relation shifted (set to no week when nothing remains); a course left
// with no possible week is deleted (a child's father with it); a father whose placed child would
// keep no placed week is taken off the grid first. The place values are computed again and the
// resources refreshed afterwards. An exception rolls everything back and passes on.
ResultatAdaptation AdapterCoursALaNouvelleAnnee(TNetBase* base, std::int32_t sPlus1, std::int32_t e, std::int32_t w,
                                                const TQuinzaines& quinzaines);

// The week-by-week records follow the shift, without the extension: each substitution link
// keeps its shifted weeks (its substitution course taken off them when none is left), each
// substitution course gets its shifted placed weeks as placed and possible weeks with its
// relations (taken off its weeks when none is left), each cancellation keeps its shifted weeks
// or is deleted. One base transaction, rolled back whole on an exception.
ResultatAdaptation AdapterSubstitutsALaNouvelleAnnee(TNetBase* base, std::int32_t sPlus1, std::int32_t e,
                                                    std::int32_t w);

// When the base has more than one period: every period but the whole year shifted with the
// extension (the whole new year becoming weeks 1 to 52), deleted when no week is left, and every
// alternation shifted the same way; one base transaction, rolled back whole on a refusal or an
// exception. A base with the whole-year period alone is left as it is.
ResultatAdaptation AdapterPeriodesALaNouvelleAnnee(TNetBase* base, std::int32_t sPlus1, std::int32_t e,
                                                   std::int32_t w);

// Every replacement, cancelled and study-hall course taken off all its weeks by the week-by-week
// layer, and the weeks of every course cancellation cleared; one operation of that layer,
// rolled back whole when it raises.
ResultatAdaptation SupprimerModificationsHebdomadaires(TNetBase* base);

// The public holidays of the school year computed (replacing the existing ones when asked).
// With demander the user is asked first: without holidays, Yes computes them; with some, Yes
// computes them again replacing them, No computes them keeping them, Cancel does nothing.
// True when they were computed.
bool ProposerCalculJoursFeries(TNetBase* base, bool demander, bool remplacer);

}  // namespace brevanor
