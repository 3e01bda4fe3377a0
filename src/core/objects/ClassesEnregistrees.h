#pragma once
// The walk of the class-name registry: every class registered by name, in name order.
#include <vector>

namespace brevanor {

class TClasse;

std::vector<const TClasse*> ClassesEnregistrees();

}  // namespace brevanor
