#pragma once
// The rule the rounded frames share without a window: the border a content keeps inside a
// rounded frame.
#include <cmath>

namespace brevanor {

// The least border inside a rounded frame: its border width + 0.3 x its radius, rounded.
inline int BordureMinimaleArrondi(unsigned largeurBordure, int rayon) {
  return static_cast<int>(largeurBordure) + static_cast<int>(std::lround(rayon * 0.3));
}

}  // namespace brevanor
