#include "app/application/GroupesDeTravail.h"

namespace brevanor {

const TDeclarationGroupe GroupeDeTravailAbsence{"TGroupeDeTravailAbsence", "", "", 8, {}, nullptr, {}};
const TDeclarationGroupe GroupeDeTravailVieQuotidienne{"TGroupeDeTravailVieQuotidienne", "", "", 9, {}, nullptr, {}};

}  // namespace brevanor
