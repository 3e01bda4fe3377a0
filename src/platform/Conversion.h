#pragma once
// The platform's invalid-cast error: a checked type conversion to a class that the
// object is not.
#include <stdexcept>

namespace platform {

class EConversionInvalide : public std::runtime_error {
 public:
  EConversionInvalide() : std::runtime_error("Transtypage de classe incorrect") {}
};

}  // namespace platform
