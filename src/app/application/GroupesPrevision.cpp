#include "app/application/GroupesDeTravail.h"

namespace brevanor {

const TDeclarationGroupe GroupeDeTravailPrevision{"TGroupeDeTravailPrevision", "", "", 2, {}, nullptr, {}};
const TDeclarationGroupe GroupeDeTravailPreparation{"TGroupeDeTravailPreparation", "", "", 3, {}, nullptr, {}};
const TDeclarationGroupe GroupeDeTravailPreRentree{"TGroupeDeTravailPreRentree", "", "", 1, {}, nullptr, {}};

}  // namespace brevanor
