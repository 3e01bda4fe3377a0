/*
 * Each entry pairs a module's name with its start and finish functions, and callers view them
 * uncopied.
 */
#include "exchange/ModulesExchange.h"

#include <array>

#include "exchange/dbase/FichiersDBase.h"

namespace brevanor {

namespace {
constexpr auto exchangeModules = std::to_array<TModule>({
    {"DBase", &InitialiserDBase, &FinaliserDBase},
});
}  // namespace

std::span<const TModule> ModulesExchange() { return exchangeModules; }

}  // namespace brevanor
