#pragma once
// What the week-by-week timetable lays over a normal course, as the absence displays and the
// placement windows ask it: the substitution courses of its links that meet a week set (a
// replacement whose comparison with the course falls in a category, one put in study hall, one
// maintained or moved), and the arrangements of a week set (substitution courses and
// cancellations) with their removal.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// Filter bits of the substitutes of a course.
inline constexpr std::uint8_t SansSubstitutsAnnules = 1, SansPermanences = 2;

// The substitution courses of the course's links meeting the weeks, sorted, less those the
// filter drops (bit 0 the cancelled replacements, bit 1 the study halls).
std::vector<std::uint32_t> SubstitutsDuCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                             std::uint8_t filtre = 0);
// A replacement course (status 2) whose comparison with its normal course on the weeks falls in
// one of the categories; the cancelled replacement is the category 1.
bool CategorieSubstitutDans(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                            std::initializer_list<std::uint8_t> categories);
bool EstSubstitutAnnule(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// Over the substitutes (cancelled replacements left out) whose place and duration cover the
// grid place (every one for -1): one is a study hall; with tous, every one is (and one at least).
bool EstEnPermanence(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                     std::int64_t place, bool tous);
// The same for a substitute that maintains the course (comparison bits 0x20 and 0x100, not
// 0x10), and for one that moves it (0x100, 0x200 and 0x800, not 0x10).
bool EstMaintenu(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int64_t place,
                 bool tous);
bool EstDeplace(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int64_t place,
                bool tous);

// The filtered substitute list is empty.
bool SansSubstitut(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint8_t filtre = 0);
// The sum of the durations in steps of the filtered substitutes.
std::uint32_t DureeSubstituts(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                              std::uint8_t filtre = 0);
// One of the substitutes (none left out) has no resource on the weeks.
bool ASubstitutSansRessource(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// Per resource genre (0 to 4), the resources the substitutes (cancelled replacements left out;
// only `substitut` when it is not 0) bring on their link weeks within the weeks, less the
// course's own resources on those weeks.
using TRessourcesParGenre = std::array<std::set<std::uint32_t>, 5>;
TRessourcesParGenre RessourcesApporteesParSubstituts(TNetBase* base, std::uint32_t cours, std::uint32_t substitut,
                                                     const TypeDomaineHebdomadaire& semaines);
// The teachers the replacement courses (status 2, cancelled ones left out) bring to the course on
// the weeks, by number; empty when none.
std::vector<std::uint32_t> ProfesseursRemplacants(TNetBase* base, std::uint32_t cours,
                                                  const TypeDomaineHebdomadaire& semaines);
// The teachers' full names, joined by ", ".
std::string TexteListeProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs);
// The replacing teachers' names, after "Maintenu" when a substitute maintains the course and
// after "En permanence" when one puts it in study hall (each word followed by ", " when a text
// follows).
std::string TexteRemplacement(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// The resource takes part in the course on the week (a relation of the genre on it), the course
// is placed that week, and the grid place lies within its place and duration.
bool RessourceDansCoursALaPlace(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::int32_t semaine,
                                std::uint32_t place, std::uint32_t ressource);
// Every week of the set (one at least) is cancelled by an absence for the course.
bool EstAnnuleParAbsenceSurDomaine(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// A child course of the father is cancelled or substituted on the weeks.
bool CoursFilsModifieSurDomaine(TNetBase* base, std::uint32_t pere, const TypeDomaineHebdomadaire& semaines);
// The weeks of a cancellation, and those on which a course is substituted, whose date of the
// course lies between the days, both included.
TypeDomaineHebdomadaire DomaineAnnulationEntreDates(TNetBase* base, std::uint32_t annulation, double debut, double fin);
TypeDomaineHebdomadaire DomaineSubstitueEntreDates(TNetBase* base, std::uint32_t cours, double debut, double fin);

// EstEnPermanence for the current course of the base's course table.
bool CoursCourantEnPermanence(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool tous, std::int64_t place);
// The substitutes of the course on the weeks whose date of the course lies between the days
// (filter as SubstitutsDuCours), each with those of its own placed weeks between the days that
// are weeks of the course there; with parAbsence, only the weeks its course is cancelled on by an
// absence when its link meets its placed weeks, else all of them or none as its link meets the
// weeks its course is cancelled on by an absence. Substitutes left without a week are left out.
std::map<std::uint32_t, TypeDomaineHebdomadaire> SubstitutsEntreDates(TNetBase* base, std::uint32_t cours,
                                                                      std::uint8_t filtre, bool parAbsence,
                                                                      double debut, double fin);

// How the course stands on the weeks for one of its resources, as flags: 8 a substitute that is
// not a cancelled replacement, or a cancellation not made by an absence; 1 a cancellation by an
// absence of that very resource (the first found); 2 one by an absence tied to it (the class
// absence its accompanying teacher's absence covers, or the reverse); 4 one by another absence.
inline constexpr std::uint8_t AnnulationParRessource = 1, AnnulationParAbsenceLiee = 2,
                              AnnulationParAutreAbsence = 4, ModificationSansAbsence = 8;
std::uint8_t EtatAnnulationPourRessource(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                         const TypeDomaineHebdomadaire& semaines, std::uint32_t ressource);

// Some arrangement meets the weeks: a substitution course (with tous any, else one that is not a
// replacement of the categories 1 or 7), or a cancellation (with tous any, else one whose cause
// is no absence).
bool ExisteModificationsSurDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool tous);
// Every cancellation meeting the weeks loses them (one order), but those of absences, which stand
// as long as their absences do, and every substitution course is put down on them (one that cannot
// be is left), in one operation of the week-by-week timetable; false (nothing changed) when the
// cancellations' order was refused.
bool SupprimerModificationsSurDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
