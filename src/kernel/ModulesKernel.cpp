#include "kernel/ModulesKernel.h"

#include "kernel/TableauIndices.h"

namespace brevanor {
namespace {

constexpr TModule modules[] = {
    {"TableauIndices", &InitialiserTableauIndices, nullptr},
};

}  // namespace

std::span<const TModule> ModulesKernel() { return modules; }

}  // namespace brevanor
