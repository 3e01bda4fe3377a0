#include "model/ModulesModel.h"

#include <array>

#include "model/OrdresDB.h"
#include "model/ResultatParCode.h"

namespace brevanor {

namespace {
constexpr std::array<TModule, 2> modules{{{"ResultatParCode", &InitialiserResultatParCode, nullptr},
                                            {"OrdresDB", &InitialiserOrdresDB, nullptr}}};
}  // namespace

std::span<const TModule> ModulesModel() { return modules; }

}  // namespace brevanor
