#pragma once
// The questions that the Edit menu's rules put to the records, selections and open windows.
#include <cstdint>
#include <string_view>

namespace brevanor {

class IEtatMenusEditer {
 public:
  virtual ~IEtatMenusEditer() = default;
};

}  // namespace brevanor
