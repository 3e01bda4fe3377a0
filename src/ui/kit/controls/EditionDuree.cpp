// The duration entry over the core's durations.
#include "core/objects/Duree.h"
#include "ui/kit/controls/Edition.h"

namespace brevanor {

bool SaisirDureeTDuree(QWidget* parent, const TRect& r, bool autoSelection, bool decimal, int bord, const TDuree& minimum,
                       const TDuree& maximum, TDuree& valeur) {
  int v = valeur.EnUnites(1440);
  if (!SaisirDuree(parent, r, autoSelection, false, decimal, bord, minimum.EnUnites(1440), maximum.EnUnites(1440), v))
    return false;
  valeur.DepuisUnites(1440, v);
  return true;
}

}  // namespace brevanor
