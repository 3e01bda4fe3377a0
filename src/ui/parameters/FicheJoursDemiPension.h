#pragma once
// The half-board days dialog of a selection of teachers or classes: a skinned dialog with the
// title and text of the days' model, one three-state check box per grid day (the days the
// school does not manage disabled) and the OK and Cancel buttons.
#include <functional>

#include "ui/parameters/models/JoursDemiPension.h"

namespace brevanor {

class TBVSkinBoiteDeDialogueNCheckBox;

class TDialogueJoursDemiPensionSkin : public IDialogueJoursDemiPension {
 public:
  bool Montrer(const std::string& titre, const std::string& texte, std::vector<TCaseJourDemiPension>& cases) override;
  // Called once the dialog is built, before it shows (tests act on it there).
  std::function<void(TBVSkinBoiteDeDialogueNCheckBox&)> SurConstruction;
};

}  // namespace brevanor
