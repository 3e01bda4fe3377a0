#pragma once
// What the absences count (a teacher's half-days of absence, the steps planned per day of the
// year, the steps of a course its teachers' absences take away) and how they follow a change
// of the school year's dates.
#include <array>
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

// The half-days the teacher is absent: each worked day that is no public holiday counts its
// morning when a morning step is absent, its afternoon when an afternoon step is, a step of
// the break between them its afternoon unless the morning is counted.
std::uint32_t DemiJourneesAbsenceProfesseur(TNetBase* base, std::uint32_t professeur);

// The steps planned on each weekday of each week (1 to 52): each placed normal course that is
// no father, its duration times its teachers, on its weeks but public holidays.
using TPasParJour = std::array<std::array<std::uint32_t, 7>, 52>;
TPasParJour PasPrevusParJour(TNetBase* base);

// The distinct year places at which the course (placed, no father, normal teaching) falls
// within an absence of one of its teachers, each absence taken week by week; a week whose
// day of the course is a public holiday counts nothing. No record is changed.
std::uint32_t PasCoursPerdusParAbsencesDesProfesseurs(TNetBase* base, std::uint32_t cours);
// The same for the absences of one teacher of the course.
std::uint32_t PasCoursPerdusParAbsencesDuProfesseur(TNetBase* base, std::uint32_t cours, std::uint32_t professeur);
// Installs the base's lost durations for the teachers' services (INonAssureService; the
// absences' table declared on a base).
void InstallerNonAssureService(TNetGenre* table);

// The absences lying outside weeks F to L, their number.
std::uint32_t NombreAbsencesHorsSemaines(TNetBase* base, std::int32_t premiere, std::int32_t derniere);
// The year now starts at former week F and ends with former week L: the absences before F or
// after L's last open day are deleted (their courses given back), the others move back by
// F - 1 weeks, cut to the new year. One base transaction: nothing stays of a refused move.
bool DecalerAbsences(TNetBase* base, std::int32_t premiere, std::int32_t derniere,
                     TResultatParCode** resultat = nullptr);
// The selected weeks of daily management after the same move (the former year of N weeks,
// today in former week T): every week stays every week; weeks 1 to N become the whole new year
// (1 to L - (F - 1)); a selection meeting F to L moves back by F - 1, the weeks falling outside
// the new year left out; any other becomes one week: today's moved back when T lies in F to L,
// week 1 when T is three weeks or more before F, else the new year's last week.
TypeDomaineHebdomadaire DecalerSemainesSelectionnees(const TypeDomaineHebdomadaire& semaines, std::int32_t premiere,
                                                     std::int32_t derniere, std::int32_t nombreSemaines,
                                                     std::int32_t semaineAujourdhui);

// The selected weeks of daily management of a base, kept in its context: a base first asked
// for them starts on today's week (InitialiserSemainesSelectionnees).
TypeDomaineHebdomadaire& SemainesSelectionnees(TNetBase* base);
// The selected weeks set to the week of today, counted from the school year's first day.
void InitialiserSemainesSelectionnees(TNetBase* base);
// The base's selected weeks moved as DecalerSemainesSelectionnees says, the former year of N
// weeks and today counted from the former first day (the year's dates not yet changed).
void DecalerSemainesSelectionneesGlobales(TNetBase* base, std::int32_t premiere, std::int32_t derniere,
                                          std::int32_t nombreSemaines);

}  // namespace brevanor
