#include "model/ModulesModel.h"

#include <array>

#include "model/ResultatParCode.h"

namespace brevanor {

namespace {
constexpr std::array<TModule, 1> modules{{{"ResultatParCode", &InitialiserResultatParCode, nullptr}}};
}  // namespace

std::span<const TModule> ModulesModel() { return modules; }

}  // namespace brevanor
