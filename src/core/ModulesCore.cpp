#include "core/Comparaison.h"
#include "core/Modules.h"
#include "core/ObjetEvent.h"
#include "core/Services.h"

namespace brevanor {
namespace {

// The module that declares the finalisable classes finalises them when it stops: it is
// the first to start and so the last to stop.
void FinaliserComparaison() { TClasseFinalisable::FinaliserClasses(); }

constexpr TModule modules[] = {
    {"Comparaison", nullptr, &FinaliserComparaison},
    {"ObjetInterfacable", nullptr, nullptr},
    {"Serialisation", nullptr, nullptr},
    {"ObjetEvent", &InitialiserObjetEvent, nullptr},
    {"ObjetTemporaire", nullptr, nullptr},
    {"Services", &InitialiserServices, nullptr},
    {"RamasseMiettes", nullptr, nullptr},
};

}  // namespace

std::span<const TModule> ModulesCore() { return modules; }

}  // namespace brevanor
