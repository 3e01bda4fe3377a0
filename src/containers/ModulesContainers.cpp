#include "containers/ModulesContainers.h"

#include "containers/ArrayOfBooleen.h"
#include "containers/ArrayOfCardinal.h"
#include "containers/ArrayOfDouble.h"
#include "containers/ArrayOfInt64.h"
#include "containers/ArrayOfInteger.h"
#include "containers/ArrayOfObject.h"
#include "containers/ArrayOfReal.h"
#include "containers/ArrayOfSingle.h"

namespace brevanor {
namespace {

constexpr TModule modules[] = {
    {"ArrayOfBooleen", &InitialiserArrayOfBooleen, nullptr},
    {"ArrayOfCardinal", &InitialiserArrayOfCardinal, nullptr},
    {"ArrayOfInteger", &InitialiserArrayOfInteger, nullptr},
    {"ArrayOfInt64", &InitialiserArrayOfInt64, nullptr},
    {"ArrayOfDouble", &InitialiserArrayOfDouble, nullptr},
    {"ArrayOfReal", &InitialiserArrayOfReal, nullptr},
    {"ArrayOfSingle", &InitialiserArrayOfSingle, nullptr},
    {"ArrayOfObject", &InitialiserArrayOfObject, nullptr},
    {"ArrayOfIInterface", nullptr, nullptr},
};

}  // namespace

std::span<const TModule> ModulesContainers() { return modules; }

}  // namespace brevanor
