#include "app/application/GroupesDeTravail.h"

namespace brevanor {

const TDeclarationGroupe GroupeDeTravailDonnee{"TGroupeDeTravailDonnee", "", "", 4, {}, nullptr, {}};

}  // namespace brevanor
