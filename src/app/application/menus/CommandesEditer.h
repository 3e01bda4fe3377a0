#pragma once
// What the Edit menu's commands compute without a window: the kinds they map the current
// genre to, the print options by Tag, and the texts of their messages and questions.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/menus/CommandesMenus.h"

namespace brevanor {

// A command of the Edit menu written out: its handler name and its routine.
struct TCommandeEditerEcrite {
  const char* Gestionnaire;
  void (*Executer)(IContexteCommandes& contexte, const TElementMenu& element);
};
// Those on courses (CommandesEditerCours.cpp).
std::span<const TCommandeEditerEcrite> CommandesEditerCours();

// The family kind of a display's genre: 1 subjects, 2 teachers, 4 classes, 7 students,
// 3 groups, 5 rooms, 6 courses; 0 for any other genre.
std::int32_t GenreFamilleDeGenre(std::uint8_t genre);
// The key that names the resources of a family kind in "no family made for the ...";
// empty for the kinds 0 and 6 (nothing is shown).
std::string_view CleFamillesNonCreees(std::int32_t genreFamille);
// The list kind of the list editor for a display's genre; none for a genre without one.
std::optional<std::int32_t> GenreEditeurListes(std::uint8_t genre);

// The print options of the courses' sessions by the item's Tag: 0 none (every session), 1 one
// block naming the parts, 2 one block naming the groups, 3 one block; none for another Tag.
inline constexpr std::int32_t OptionSeancesEnUnBloc = 1;
inline constexpr std::int32_t OptionNommerGroupes = 2;
inline constexpr std::int32_t OptionNommerParties = 4;
std::optional<std::int32_t> OptionsImpressionSeances(std::int32_t tag);

// What follows the transformation of N courses of which T could be transformed: none
// transformed, "WinAffCoursAucunCoursModifie"; some left, "WinAffCoursDesCoursPasModifies"
// and " (N-T/N)"; none when all were.
std::optional<std::string> MessageTransformationCours(std::int32_t nombre, std::int32_t transformables);
// The message key of a refused permutation of groups (1 to 5); empty for another verdict.
std::string_view ClePermutationImpossible(std::int32_t verdict);
// The question on the courses that could not be distributed by teacher (one, or several).
std::string QuestionCoursNonRepartis(std::size_t nombre);

// The title and question before courses are changed over the working weeks: the courses,
// whether the working weeks are the whole year, whether some courses lie outside them, the
// closed periods they touch, how many are fixed, and the active period's text.
struct TSituationCours {
  std::size_t Nombre = 0;
  bool AnneeComplete = true;
  bool HorsSemaines = false;
  std::vector<std::string> Cloturees;
  std::int32_t Fixes = 0;
  std::string PeriodeActive;
};
// The command's own texts: its question for one course and for several when nothing is in
// the way (none: no question), and the confirmation after "the courses change on the active
// period".
struct TTextesModificationCours {
  std::optional<std::string> UnCours;
  std::string PlusieursCours;
  std::string PeriodeActive;
};
struct TQuestionModificationCours {
  std::string Titre;
  std::optional<std::string> Question;  // none: nothing to ask
};
TQuestionModificationCours QuestionModificationCours(const TSituationCours& situation,
                                                     const TTextesModificationCours& textes);

}  // namespace brevanor
