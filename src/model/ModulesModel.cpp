#include "model/ModulesModel.h"

#include <array>

#include "model/OrdreEmploiDuTemps.h"
#include "model/OrdresDB.h"
#include "model/ResultatParCode.h"

namespace brevanor {

namespace {
constexpr std::array<TModule, 3> modules{{{"ResultatParCode", &InitialiserResultatParCode, nullptr},
                                            {"OrdresDB", &InitialiserOrdresDB, nullptr},
                                            {"OrdreEmploiDuTemps", &InitialiserOrdreEmploiDuTemps, nullptr}}};
}  // namespace

std::span<const TModule> ModulesModel() { return modules; }

}  // namespace brevanor
