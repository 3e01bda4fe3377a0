#pragma once
// Helpers of the exchange tests: memory streams from and to text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Flux.h"

namespace brevanor::essai {

inline platform::TFluxMemoire FluxDe(std::string_view octets) {
  return platform::TFluxMemoire(std::vector<std::uint8_t>(octets.begin(), octets.end()));
}

inline std::string OctetsDe(const platform::TFluxMemoire& flux) {
  return std::string(flux.Octets().begin(), flux.Octets().end());
}

}  // namespace brevanor::essai
