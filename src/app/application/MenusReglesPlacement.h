#pragma once
// The questions that the rules of the Locks, Extract, calculation and Options menus put to the
// records, selections and open windows.
#include <cstdint>
#include <string_view>

namespace brevanor {

class IEtatMenusPlacement {
 public:
  virtual ~IEtatMenusPlacement() = default;
};

}  // namespace brevanor
