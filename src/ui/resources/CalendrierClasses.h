#pragma once
// The class calendar change on the kit (its logic: models/CalendrierClasses.h): the questions
// and refusals shown through AfficherMessage, a Yes/No box for a question and an OK box for a
// refusal; the week selection of the main window's period chooser read through the hook the
// application installs (none: no week selected).
#include <functional>

#include "ui/resources/models/CalendrierClasses.h"

namespace brevanor {

class TServicesCalendrierClassesKit : public IServicesCalendrierClasses {
 public:
  bool Poser(const TQuestionAction& q) override;
  bool SelectionSemainesActive() override { return SemainesSelectionnees && SemainesSelectionnees(); }
  // Whether the union of the weeks selected in the main window's period chooser is not empty.
  std::function<bool()> SemainesSelectionnees;
};

}  // namespace brevanor
