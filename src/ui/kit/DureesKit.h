#pragma once
// The durations as the kit shows and enters them, given by the application's durations and
// installed in the kit context (faked in tests).
#include <QString>

namespace brevanor {

class IDureesKit {
 public:
  virtual ~IDureesKit() = default;
  // A number of grid steps in the display mode chosen for durations.
  virtual QString FormaterNombreDePas(int pas) const = 0;
  // A number of steps in hours and minutes, for the current base's step length.
  virtual QString FormaterPasEnHeures(int pas) const = 0;
  // The display mode of durations: true in hours and minutes ("0h30").
  virtual void SetModeAffichage(bool heuresMinutes) = 0;
};

// The durations installed in the current kit context (not owned); raises when none is.
IDureesKit& DureesKit();
// Installs them in the current kit context (nil: none).
void InstallerDureesKit(IDureesKit* durees);

}  // namespace brevanor
