#include "ui/kit/ModulesKit.h"

#include "ui/kit/Images.h"

namespace brevanor {
namespace {

const TModule modules[] = {
    {"Patienc2", &InitialiserPatience2, &FinaliserPatience2},
};

}  // namespace

std::span<const TModule> ModulesKit() { return modules; }

}  // namespace brevanor
