#pragma once
// The texts the lists, their prints and the dialogs show of a course: every function reads
// the current record of the course table of the base (never changing it) and writes its text
// into the out text, empty when there is nothing to show. Tables other than the course table
// are read by number and keep their position.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
struct TypeCours;

// The duration of the current course (of a course record) in grid steps, as durations are shown.
void TexteDureeCoursCourant(TNetBase* base, std::string& texte);
void TexteDureeCours(TNetBase* base, const TypeCours& cours, std::string& texte);
// The time ("  " then the hour of the step in its day) and the day of a placed course.
void TexteHeureCoursCourant(TNetBase* base, std::string& texte);
void TexteJourCoursCourant(TNetBase* base, std::string& texte);
// The number of possible places of the course (given by the evaluation's count); empty for a
// child course.
void TexteNombrePlacesCoursCourant(TNetBase* base, const std::function<std::uint32_t(std::uint32_t cours)>& nombre,
                                   std::string& texte);
// The discipline's name, the separator and its label.
void TexteDisciplineCoursCourant(TNetBase* base, std::string_view separateur, std::string& texte);
// The subject: 1 the "not yet named" subject; with the subject codes on, its code and " - "
// (at most 9 characters) before its name, at most 39 characters in all.
void TexteMatiereCoursCourant(TNetBase* base, bool codesMatieres, std::string& texte);
// The site of the course, or the sites of its rooms met in the weeks, each with its rooms.
void TexteSiteCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::string& texte);
// The alternation in a form (0 name and N/W, 1 name, 2 N/W), or the count of weeks of a course
// without alternation; " *" when marked and a child or a teacher's relation differs.
void TexteAlternanceCoursCourant(TNetBase* base, std::uint8_t forme, bool avecMarque,
                                 const TypeDomaineHebdomadaire& semaines, std::string& texte);
void TexteModaliteCoursCourant(TNetBase* base, std::string& texte);
void TextePonderationCoursCourant(TNetBase* base, bool avecMarque, const TypeDomaineHebdomadaire& semaines,
                                  std::string& texte);
// The distribution mode of a father course ("S", "A", "SQ", "AQ" or the personal one).
void TexteRepartitionCoursCourant(TNetBase* base, std::string& texte);
void TexteLibelleCoursCourant(TNetBase* base, std::string& texte);
// The last modification's date and time; on the day of `maintenant` the "today" text and the
// time only.
void TexteDerniereModifCoursCourant(TNetBase* base, double maintenant, std::string& texte);
// The teachers of the course met in the weeks (", " between names, or the separator given).
void TexteRessourcesCoursCourant(TNetBase* base, std::string_view separateur, const TypeDomaineHebdomadaire& semaines,
                                 std::string& texte);
// The audience of the course met in the weeks: its groups (ascending), then its classes and
// class parts that are not components of those groups; the genres met (bit g for genre g).
void TexteClassesCoursCourant(TNetBase* base, std::uint8_t& genres, std::string_view separateur,
                              const TypeDomaineHebdomadaire& semaines, std::string& texte);
void TexteEffectifCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::string& texte);

// The head count of that audience, each resource counted once.
std::uint32_t EffectifCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines);
// The number of names of the audience text.
std::uint32_t NombreElementsPublicCoursCourant(TNetBase* base, std::uint8_t& genres,
                                               const TypeDomaineHebdomadaire& semaines);
// Adds every teacher of the course met in the weeks to the list (each once).
void ProfesseursDuCoursCourant(TNetBase* base, std::vector<std::uint32_t>& liste,
                               const TypeDomaineHebdomadaire& semaines);

// The "N/W" of an alternation (its weeks over the weeks of the year).
std::string TexteSemainesAlternance(TNetBase* base, std::uint32_t alternance);

}  // namespace brevanor
