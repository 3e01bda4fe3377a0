#include "engine/ModulesEngine.h"

#include <array>

#include "engine/ContraintesMatiereClasse.h"
#include "engine/RelationsClasseMatiere.h"

namespace brevanor {

namespace {
constexpr auto modules = std::to_array<TModule>({
    {"WinRelationClasseMatiere", &InitialiserRelationsClasseMatiere, nullptr},
    {"WinContrainteMatiereClasse", &InitialiserContraintesMatiereClasse, nullptr},
});
}  // namespace

std::span<const TModule> ModulesEngine() { return modules; }

}  // namespace brevanor
