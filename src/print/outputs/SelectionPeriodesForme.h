#pragma once
// The period selection window ("Sélection des périodes") on the kit: the school year's strip cut
// into the base's periods with the weeks of the periods ticked marked, and one box per period.
// Closed with OK, the caller takes the weeks from the model (TModeleSelectionPeriodes,
// print/timetables/CadresEmailEmploi.h).
#include <functional>
#include <vector>

#include "print/timetables/models/CadresEmailEmploi.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVChoixPeriodes;
class TBVCustomBoiteDeDialogue;
class TBVSkinCheckBox;

class TFrameSelectionPeriodes : public TBVSkinFrame {
 public:
  explicit TFrameSelectionPeriodes(QWidget* parent = nullptr);
  // Binds the frame to its model (not owned) on the school year's days; shown without firing
  // a handler.
  void Lier(TModeleSelectionPeriodes& modele, double premierJour, double dernierJour);
  TModeleSelectionPeriodes* Modele() const { return modele_; }

  TBVChoixPeriodes* Choix = nullptr;
  std::vector<TBVSkinCheckBox*> CasesPeriodes;  // in the model's order

 private:
  void Montrer();
  TModeleSelectionPeriodes* modele_ = nullptr;
};

// Shows the window modally over the model: true when closed with OK (the model then gives the
// weeks). Before the loop runs, pendant (when set) gets the dialog, for the tests that drive it.
bool ExecuterSelectionPeriodes(TModeleSelectionPeriodes& modele, double premierJour, double dernierJour,
                               QWidget* owner = nullptr,
                               const std::function<void(TBVCustomBoiteDeDialogue&)>& pendant = {});

}  // namespace brevanor
