/*
 * Lists the start-up functions of the engine's constraint and softening modules in one constant
 * table and hands it out as a view.
 */
#include "engine/ModulesEngine.h"

#include <array>

#include "engine/constraints/softenings/OrdresAssouplissement.h"
#include "engine/constraints/softenings/OrdresViolations.h"
#include "engine/constraints/softenings/RelationsAssouplissementMatiere.h"
#include "engine/constraints/softenings/Violations.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"

namespace brevanor {

namespace {
// The order of the rows is the order of start-up, so a new module goes where its turn comes. The
// table has static storage, which keeps the returned span valid for the whole run.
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
