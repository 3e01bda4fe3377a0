#include "engine/ModulesEngine.h"

#include <array>

#include "engine/ContraintesMatiereClasse.h"
#include "engine/RelationsClasseMatiere.h"
#include "engine/OrdresAssouplissement.h"
#include "engine/OrdresViolations.h"
#include "engine/RelationsAssouplissementMatiere.h"
#include "engine/Violations.h"

namespace brevanor {

namespace {
constexpr auto modules = std::to_array<TModule>({
    {"WinRelationClasseMatiere", &InitialiserRelationsClasseMatiere, nullptr},
    {"WinContrainteMatiereClasse", &InitialiserContraintesMatiereClasse, nullptr},
    {"OrdresZOK_Assouplissement", &InitialiserOrdresAssouplissement, nullptr},
    {"WinViolation", &InitialiserViolations, nullptr},
    {"OrdresZOK_Violation", &InitialiserOrdresViolations, nullptr},
    {"WinRelationAssouplissementMatiereRessource", &InitialiserRelationsAssouplissementMatiere, nullptr},
});
}  // namespace

std::span<const TModule> ModulesEngine() { return modules; }

}  // namespace brevanor
