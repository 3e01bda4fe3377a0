#pragma once
// The week sets of a base following a new school year: the courses and their resource
// relations shifted when the year's first week moves, and the removal of every week-by-week
// change. Each runs as one base transaction written through the timetable access (and the
// facade where a course is taken off the grid or deleted), rolled back whole when an exception
// passes; a base opened for consultation is refused before anything starts.
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/reference/year/DomainesAnnee.h"

namespace brevanor {

class TContexteApplication;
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
// alternation shifted the same way; then every calendar left with fewer than three periods loses
// the periods (but the whole year) tied to it by the empty alternation. One base transaction,
// rolled back whole on a refusal or an exception. A base with the whole-year period alone is left
// as it is.
ResultatAdaptation AdapterPeriodesALaNouvelleAnnee(TNetBase* base, std::int32_t sPlus1, std::int32_t e,
                                                   std::int32_t w);

// What the new school-year parameters ask of the courses.
struct TOptionsAdaptationParametres {
  bool SupprimerTout = false;     // every normal course is deleted
  bool SupprimerPeres = false;    // every father course is deleted
  bool Deposer = false;           // every placed course is taken off the grid and not placed again
  bool Depersonnaliser = false;   // fathers of real mode "Simple" become simple courses
  bool ParCalendrier = false;     // the new weeks are given per calendar
  TypeDomaineHebdomadaire SemainesA{};  // the new weeks of the calendar of rank 1 (or of every course without calendars)
  TypeDomaineHebdomadaire SemainesB{};  // the new weeks of the calendar of rank 2
};

// Every normal course that is not a child adapted to the new year of N weeks (O before): deleted
// when the options say so or when its possible weeks meet none of the new ones; otherwise its
// possible weeks cut to week N, or extended to it when they ended at week O (the whole year with
// per-calendar weeks), its placed weeks those of its frequency in the new fortnight table (a
// simple course left without any, or with the un-place option, taken off the grid), its
// relations alike, its children before it. With per-calendar weeks a placed course is taken off
// the grid first and placed again at its place, frequency and lock when it still can. The place
// values are computed again and the resources refreshed afterwards. One base transaction,
// rolled back whole when an exception passes; refused on a base opened for consultation, and
// (Refusee, nothing changed) when N or O is not 1 to 52.
ResultatAdaptation AdapterCoursAuxParametres(TNetBase* base, const TOptionsAdaptationParametres& options,
                                             std::int32_t n, std::int32_t o, const TQuinzaines& quinzaines);

// The periods following the new parameters. Without per-calendar weeks every calendar is deleted
// (by rank), its classes taken out of it, and every course given no calendar. With them, when the
// base has more than one period, every period but the whole year is deleted when it starts after
// week N, else reopened, cut to week N and extended to it when it ended at week O (its
// alternations following); then the calendars are cleaned as after a new year. One base
// transaction, rolled back whole on a refusal or an exception; refused (nothing changed) when N
// or O is not 1 to 52.
ResultatAdaptation AdapterPeriodesAuxParametres(TNetBase* base, bool parCalendrier, std::int32_t n, std::int32_t o);

// What the school parameters give the holiday weeks of a base: the change of the holiday weeks
// applied to the timetable (appliquer: as the confirmation decided; option: the caller's).
struct IChangementSemainesFeriees {
  virtual ~IChangementSemainesFeriees() = default;
  virtual void AppliquerChangementSemainesFeriees(const TypeDomaineHebdomadaire& anciennes,
                                                  const TypeDomaineHebdomadaire& nouvelles, bool appliquer,
                                                  std::uint8_t option) = 0;
};
// Per base slot; not owned. None installed: a change of the holiday weeks is neither stored
// nor applied, and MettreAJourSemainesFeriees answers SansService.
void InstallerChangementSemainesFeriees(TContexteApplication& contexte, std::int32_t numeroBase,
                                        IChangementSemainesFeriees* service);
IChangementSemainesFeriees* ChangementSemainesFeriees(TContexteApplication& contexte, std::int32_t numeroBase);

enum class ResultatSemainesFeriees : std::uint8_t {
  Inchangees,  // the recomputed holiday weeks are those stored: nothing to do
  Modifiees,   // stored and handed to the school parameters
  SansService, // they differ, but no school-parameter service is installed: nothing was changed
  SansBase,
};
// The holiday weeks recomputed from the school year and its holidays; when they differ from the
// stored ones they are stored and the change handed to the school parameters, with the apply
// flag the answer to "FicEtatModifSemainesFeriees" when asked (else not applied); with
// coursAussi each course's in-domain flag is computed again afterwards.
ResultatSemainesFeriees MettreAJourSemainesFeriees(TNetBase* base, bool demander, bool coursAussi,
                                                   std::uint8_t option);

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
