#pragma once
// The kit's durations as the application gives them: a number of grid steps of the current
// base in the display mode chosen for durations, the same in hours and minutes, and the choice
// of that mode, all over the application context's duration toolbox.
#include <QString>

#include "ui/kit/DureesKit.h"

namespace brevanor {

class TContexteApplication;

class TDureesKitApplication final : public IDureesKit {
 public:
  explicit TDureesKitApplication(TContexteApplication& contexte) : Contexte(contexte) {}

  QString FormaterNombreDePas(int pas) const override;
  QString FormaterPasEnHeures(int pas) const override;
  void SetModeAffichage(bool heuresMinutes) override;

 private:
  TContexteApplication& Contexte;
};

}  // namespace brevanor
