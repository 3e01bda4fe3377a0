#include "app/application/GroupesDeTravail.h"

namespace brevanor {

const TDeclarationGroupe GroupeDeTravailGEP{"TGroupeDeTravailGEP", "", "", 7, {}, nullptr, {}};

}  // namespace brevanor
