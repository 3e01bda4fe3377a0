#pragma once
// What the week-by-week timetable lays over a normal course, as the absence displays and the
// placement windows ask it: the substitution courses of its links that meet a week set (a
// replacement whose comparison with the course falls in a category, one put in study hall, one
// maintained or moved), and the arrangements of a week set (substitution courses and
// cancellations) with their removal.
#include <cstdint>
#include <initializer_list>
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
