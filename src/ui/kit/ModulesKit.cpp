#include "ui/kit/ModulesKit.h"

#include "ui/kit/Images.h"
#include "ui/kit/Ressources.h"

namespace brevanor {
namespace {

// The resources first: the waiting window's picture comes from them.
const TModule modules[] = {
    {"Ressources", &InitialiserRessourcesKit, &FinaliserRessourcesKit},
    {"Patienc2", &InitialiserPatience2, &FinaliserPatience2},
};

}  // namespace

std::span<const TModule> ModulesKit() { return modules; }

}  // namespace brevanor
