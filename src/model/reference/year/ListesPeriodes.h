#pragma once
// The alternations that suit a period in a calendar, and the temporary lists of a calendar's
// periods that the period windows show (two per base, kept in the base's context and freed
// with it), with the date texts of their entries.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// No alternation suits the period.
inline constexpr std::uint32_t AucuneAlternanceTrouvee = 2147483647u;

// The alternations of the relations (P, C) that have no other relation in C, sorted; the
// no-alternation article alone when there is none; empty when P and C are not related.
std::vector<std::uint32_t> AlternancesPropresALaPeriode(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier);
// The single alternation of that list; otherwise, when the list is greater than the same list
// for the whole-year period without calendar (more elements, or a greater number at the first
// difference), the alternation "H"; else AucuneAlternanceTrouvee.
std::uint32_t AlternanceDePeriode(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier);

// Dates of a week set from the year's first date F and an offset A in days: the first day of
// its first week, the last day of its last week; "16 septembre 24" (day, long month name of
// the dictionary, two-digit year); empty for an empty set.
std::string TexteDateDebutPeriode(const TypeDomaineHebdomadaire& semaines, double premierJour, std::int32_t decalage);
std::string TexteDateFinPeriode(const TypeDomaineHebdomadaire& semaines, double premierJour, std::int32_t decalage);

// One entry of a temporary list.
struct TEntreePeriodeTemporaire {
  std::string Libelle;      // the name, or "name (i)" for the i-th run of weeks (at most 25)
  std::string Abreviation;  // at most 2
  TypeDomaineHebdomadaire Semaines{};
  std::uint32_t Alternance = 0;
  std::uint32_t NombreSemaines = 0;  // counted weeks (holiday weeks left out)
  std::uint32_t Cle = 0;             // first week of the run × 100 + week count
  std::uint32_t Periode = 0;
};

// (Re)builds temporary list R (1 or 2; any other: nothing) for the calendar of rank R given by
// its number: each period of it but the whole year gives, in mode 4, one entry with its
// weeks, number, name and short name; in other modes one entry per run of consecutive weeks,
// modes other than 1 adding the number and name, mode 0 the short name, the alternation, the
// counted weeks and the key, mode 3 naming the runs "name (i)" when there are several. A list
// left empty is freed. The holiday weeks count out of the week counts.
void ConstruireListePeriodesCalendrier(TNetBase* base, std::int32_t rang, std::uint32_t calendrier, std::int32_t mode,
                                       const TypeDomaineHebdomadaire& feriees = {});
// Entries of list R in index 1 order (name, then weeks); empty without a list.
std::vector<TEntreePeriodeTemporaire> ListePeriodesTemporaire(TNetBase* base, std::int32_t rang);
std::uint32_t NombreEntreesListePeriodes(TNetBase* base, std::int32_t rang);
// The alternation text of an entry: its code, "  ( ", its numerator, "/", the base's weeks
// and " )"; "?" when the alternation is missing or its numerator 0. The code and numerator
// come from the caller (the alternation kind).
std::string TexteAlternanceEntree(const std::string& code, std::uint32_t numerateur, std::uint32_t nombreSemaines);

}  // namespace brevanor
