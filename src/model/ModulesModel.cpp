#include "model/ModulesModel.h"

#include <array>

#include "model/ResultatParCode.h"
#include "model/SaisiePrecision.h"

namespace brevanor {

namespace {
constexpr std::array<TModule, 2> modules{{
    {"ResultatParCode", &InitialiserResultatParCode, nullptr},
    {"WinSaisiePrecision", &InitialiserSaisiePrecision, nullptr},
}};
}  // namespace

std::span<const TModule> ModulesModel() { return modules; }

}  // namespace brevanor
