#pragma once
// The short texts of a course that the grid cards, the prints and the daily-life windows take
// from the course list, and the course genre's conversions between a row's element and its
// resource in the displays' selections.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// The names of the rooms of the current course that take part in some week of W, joined by
// ", " (by the separator when one is given).
std::string TexteSallesCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                    std::string_view separateur = {});
// The subject, the teachers and the classes of the current course (of a course, the table's
// position kept; empty for a number that is not a course) on the active period's weeks,
// joined by " -- ".
std::string TexteDescriptionCoursCourant(TNetBase* base);
std::string TexteDescriptionCours(TNetBase* base, std::uint32_t cours);

// The week-by-week status of a course on the weeks W, long and short form ("Absence" / "AB",
// "Cours annulé" / "CA", "Permanence" / "PM", and for a replacement course "Maintenu" / "MN",
// "Déplacé" / "DP", "Modifié" / "MD", "Exceptionnel" / "EX", "Remplacement" / "RP", "?"):
// empty for a normal course that W leaves as it is, for a class council and for a number that
// is not a course. With the detailed flag a replacement names its replacing teachers.
std::string TexteStatutSemaineCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                    bool detaille);
std::string AbreviationStatutSemaineCours(TNetBase* base, std::uint32_t cours,
                                          const TypeDomaineHebdomadaire& semaines, bool detaille);

// Resource to element: accepted only when the two resource numbers are equal (the genres are
// not looked at), the element being that number (0 otherwise).
bool RessourceVersElementCours(std::int32_t ressource, std::uint8_t genre, std::uint32_t secondeRessource,
                               std::uint32_t& element, std::uint8_t secondGenre);
// Element to resource: the element's number with genre 0 for both pairs; always accepted.
bool ElementVersRessourceCours(std::uint32_t element, std::uint32_t& ressource, std::uint8_t& genre,
                               std::uint32_t& secondeRessource, std::uint8_t& secondGenre);

// The choosers' rows: the course labels' names in their name order (case ignored); row 0 (or
// below) of the label chooser is the translation of "FicCoursAucun", row r the r-th name
// (empty past the last).
std::vector<std::string> NomsLibellesCoursParNom(TNetBase* base);
std::string TexteChoixLibelleCours(const std::vector<std::string>& noms, int ligne);

}  // namespace brevanor
