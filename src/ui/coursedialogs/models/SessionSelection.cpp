#include "ui/coursedialogs/models/SessionSelection.h"

namespace brevanor {

TSessionSelection& SessionSelection(TContexteDialoguesCours& contexte) {
  if (auto* s = dynamic_cast<TSessionSelection*>(contexte.Selection.get())) return *s;
  contexte.Selection = std::make_unique<TSessionSelection>();
  return static_cast<TSessionSelection&>(*contexte.Selection);
}

}  // namespace brevanor
