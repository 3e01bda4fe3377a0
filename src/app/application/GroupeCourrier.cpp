#include "app/application/GroupesDeTravail.h"

namespace brevanor {

const TDeclarationGroupe GroupeDeTravailCourrier{"TGroupeDeTravailCourrier", "", "", 12, {}, nullptr, {}};

}  // namespace brevanor
