#include "engine/ModulesEngine.h"

#include <array>

#include "engine/OrdresAssouplissement.h"
#include "engine/Violations.h"

namespace brevanor {

namespace {
constexpr auto modules = std::to_array<TModule>({
    {"OrdresZOK_Assouplissement", &InitialiserOrdresAssouplissement, nullptr},
    {"WinViolation", &InitialiserViolations, nullptr},
});
}  // namespace

std::span<const TModule> ModulesEngine() { return modules; }

}  // namespace brevanor
