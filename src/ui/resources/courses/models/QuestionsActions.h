#pragma once
// What a course action asks before it runs or reports after: its title and text, whether it
// asks (a Yes/No question), and whether the change is restricted (to the active period, or to
// the periods not closed), which is asked even when the plain confirmations are off. The course
// actions build them with plain functions from counts, flags and period names; the keys are
// turned into texts by the translation given (the tests give the identity, which keeps them).
#include <functional>
#include <string>
#include <string_view>

namespace brevanor {

using TTraductionAction = std::function<std::string(std::string_view cle)>;

struct TQuestionAction {
  std::string Titre;
  std::string Texte;
  bool Demander = false;
  bool Restreinte = false;
};

}  // namespace brevanor
