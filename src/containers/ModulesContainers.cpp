#include "containers/ModulesContainers.h"

namespace brevanor {

namespace {

constexpr TModule modules[] = {
    {"RetoursLigne", nullptr, nullptr},
    {"EGACoule", nullptr, nullptr},
};

}  // namespace

std::span<const TModule> ModulesContainers() { return modules; }

}  // namespace brevanor
