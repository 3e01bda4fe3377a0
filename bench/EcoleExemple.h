#pragma once
// The sample school of the program's main job (scripts/lancer.sh): a school of a real size,
// built through the product's own orders (tests/engine/OutilsEcoleOrdres.h, the one source of
// the sample schools) into a new base file, for `brevanor calculer` to run on.
#include <string>

#include "engine/OutilsEcoleOrdres.h"

namespace brevanor::banc {

// About 40 classes (each split into two halves), 15 groups of two classes, 80 teachers (a
// daily maximum of 6 steps, one in three hard unavailable on a half-day), 60 rooms and 3 room
// groups, 14 subjects and 1,000 courses of 1 to 3 steps: 15 % on one fortnight, 5 % fathers
// with a week-A and a week-B child.
essai::TDescriptionEcole DescriptionEcoleExemple();

// Creates a new base file at chemin and builds the school in it through the orders, then saves
// it. False, with the reason in the school's error, when the path already names a file (it is
// left as it was), the base cannot be created or saved, or an order refused.
bool EcrireEcoleExemple(const std::string& chemin, const essai::TDescriptionEcole& description,
                        essai::TEcoleConstruite& ecole);

// One line saying what the school holds, for the tool's output.
std::string ResumeEcoleExemple(const essai::TDescriptionEcole& description, const essai::TEcoleConstruite& ecole);

}  // namespace brevanor::banc
