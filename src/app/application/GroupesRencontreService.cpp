#include "app/application/GroupesDeTravail.h"

namespace brevanor {

const TDeclarationGroupe GroupeDeTravailService{"TGroupeDeTravailService", "", "", 6, {}, nullptr, {}};
const TDeclarationGroupe GroupeDeTravailRencontre{"TGroupeDeTravailRencontre", "", "", 11, {}, nullptr, {}};

}  // namespace brevanor
