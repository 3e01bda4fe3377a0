/*
 * Lists four initialisation routines of the model in a constant table and hands it out as a
 * read-only span.
 */
#include "model/ModulesModel.h"

#include <array>

#include "model/OrdreEmploiDuTemps.h"
#include "model/OrdresDB.h"
#include "model/ResultatParCode.h"
#include "model/SaisiePrecision.h"

namespace brevanor {

namespace {
constexpr std::array<TModule, 4> modules{{
    {"ResultatParCode", &InitialiserResultatParCode, nullptr},
    {"OrdresDB", &InitialiserOrdresDB, nullptr},
    {"OrdreEmploiDuTemps", &InitialiserOrdreEmploiDuTemps, nullptr},
    {"WinSaisiePrecision", &InitialiserSaisiePrecision, nullptr},
}};
}  // namespace

// The table has static storage, so the span never dangles.
std::span<const TModule> ModulesModel() { return modules; }

}  // namespace brevanor
