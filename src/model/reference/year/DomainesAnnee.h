#pragma once
// Week sets that depend on the school year: the weeks that count (holiday weeks left out),
// the weeks a change may still take (closed periods left out), the re-mapping of week sets
// and fortnights when the year's first week moves, and the pairing of first-fortnight (Q1)
// and second-fortnight (Q2) weeks per block of periods. What is computed for a base is kept
// in the base's context (ParametresEvaluation), never per process.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TResultat;

// The weeks of S that are not holiday weeks.
std::int32_t NombreSemainesComptees(const TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& feriees);
// Counted weeks of A ∩ B over counted weeks of A; 0 when A counts none.
double ProportionSemaines(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b,
                          const TypeDomaineHebdomadaire& feriees);

// The same with the holiday weeks of the base's grid parameters.
std::int32_t NombreSemainesComptees(TNetBase* base, const TypeDomaineHebdomadaire& semaines);

// Re-maps S when the year's start moves by n weeks (V − n the new last week, K the old one):
// weeks 1 to 52 stay; weeks 1 to K become 1 to V − n; otherwise each week w becomes w − n
// within 1..V − n, and with prolonger the weeks new at either end are added when S reached
// that end. False, S emptied, when n reaches past S's last week or V before its first.
bool DecalerDomaine(TypeDomaineHebdomadaire& semaines, std::int32_t n, std::int32_t v, bool prolonger,
                    std::int32_t k);

// The grid's three week sets after the year's first week moved to old week d (V the new
// last week counted in old weeks, K the old last week): every week but the holiday weeks,
// the new Q1 weeks and the new Q2 weeks. New weeks at either end alternate, continuing the
// old order.
struct TQuinzaines {
  TypeDomaineHebdomadaire Semaines{};
  TypeDomaineHebdomadaire Q1{};
  TypeDomaineHebdomadaire Q2{};
};
TQuinzaines DecalerQuinzaines(std::int32_t d, std::int32_t v, std::int32_t k, const TypeDomaineHebdomadaire& feriees,
                              const TypeDomaineHebdomadaire& q1, const TypeDomaineHebdomadaire& q2);

// The state a base's windows compute after each change of periods, calendars, dates or
// fortnights, read by the engine, the grids and the week choosers.
struct TParametresEvaluation {
  // Weeks 1 to W of the school year (1 to 52 at start and when the year is longer).
  TypeDomaineHebdomadaire SemainesAnnee = TypeDomaineHebdomadaire::AnneeEntiere();
  // The first Q1 week and the first Q2 week of each block of periods.
  TypeDomaineHebdomadaire DebutsDeBlocs{};
  // For week w (index w − 1), the week it is paired with (itself when unpaired); 0 before
  // any computation.
  std::array<std::int32_t, 52> SemaineAppariee{};
  // By calendar: the block starts in its periods that hold one fortnight's start only.
  std::map<std::uint32_t, TypeDomaineHebdomadaire> DebutsDesequilibres;
  // Closed weeks: entry 0 the union over every calendar, then one entry per calendar rank.
  std::vector<TypeDomaineHebdomadaire> SemainesCloturees{TypeDomaineHebdomadaire{}};
  // The calendar numbers by rank (index rank − 1), as the last computation took them.
  std::vector<std::uint32_t> CalendriersParRang;
};
// The base's state in its context (made empty on first use); nil without a context.
TParametresEvaluation* ParametresEvaluation(TNetBase* base);

// The fortnight pairing over the base's periods, from the grid's three frequency sets (0
// every week, 1 Q1, 2 Q2): each block starts at the first week left, holds the weeks left
// that share every period with it, and pairs its first Q1 week with its first Q2 week.
void CalculerParametresEvaluation(TNetBase* base, const std::array<TypeDomaineHebdomadaire, 3>& frequences);
// The same from the frequency sets of the base's grid parameters.
void CalculerParametresEvaluation(TNetBase* base);
// The unbalanced block starts of calendar C; empty when none.
TypeDomaineHebdomadaire DomaineEvaluationCalendrier(TNetBase* base, std::uint32_t calendrier);

// The closed weeks of each calendar, the calendars given by rank (index rank − 1).
void CalculerSemainesClotureesDesCalendriers(TNetBase* base, const std::vector<std::uint32_t>& calendriersParRang);
// The weeks of C's periods that meet S, less, when asked, C's closed weeks (without a
// calendar: the weeks closed in every calendar; nothing when there is no calendar).
TypeDomaineHebdomadaire SemainesModifiablesDansPeriodes(TNetBase* base, std::uint32_t calendrier,
                                                        const TypeDomaineHebdomadaire& semaines, bool avecCloturees);

// The same with the calendar of a resource (groups, classes and class parts have one; other
// genres take the weeks closed in every calendar), given by number or as the current record
// of its genre's table.
TypeDomaineHebdomadaire SemainesModifiablesDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                      const TypeDomaineHebdomadaire& semaines, bool avecCloturees);
TypeDomaineHebdomadaire SemainesModifiablesDeRessourceCourante(TNetBase* base, std::uint8_t genre,
                                                              const TypeDomaineHebdomadaire& semaines,
                                                              bool avecCloturees);

// Writes the grid's three frequency week sets (0 every week, 1 Q1, 2 Q2) through the settings
// order of the base's context when they differ from the grid's, then recomputes the fortnight
// pairing. The base must be its context's current one (the settings order writes that one):
// otherwise nothing is written nor computed and the answer is false; false too when the order
// failed (its result in resultat when given, else dropped).
bool ModifierDomainesFrequencesEtEvaluer(TNetBase* base, const std::array<TypeDomaineHebdomadaire, 3>& frequences,
                                         TResultat** resultat = nullptr);

}  // namespace brevanor
