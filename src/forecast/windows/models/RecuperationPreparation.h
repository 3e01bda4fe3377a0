#pragma once
// The preparation class list's transfer button over a base: the question asked, the transfer
// run under a wait window, and the refusal or the list of skipped classes and services shown
// afterwards; an exception inside the transfer leaves the base as it was and is shown too.
#include <functional>
#include <string>

#include "forecast/windows/models/PreparationListeClasses.h"

namespace brevanor {

class TNetBase;

struct TDialoguesRecuperationClasses {
  std::function<bool(const std::string& question)> Demander;  // true: Yes
  std::function<void(const std::string& texte)> Informer;
  // The wait window shown once the user said Yes (true) and closed at the end (false), also
  // when an exception passes.
  std::function<void(bool)> Attendre;
};

// The transfer the button runs, on the base given when it runs (none: nothing runs): true
// once the transfer was committed.
TRecuperationClassesPrev RecuperationClassesSurBase(std::function<TNetBase*()> base, TDialoguesRecuperationClasses dialogues);

}  // namespace brevanor
