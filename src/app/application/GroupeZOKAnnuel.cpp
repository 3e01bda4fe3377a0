#include "app/application/GroupesDeTravail.h"

namespace brevanor {

const TDeclarationGroupe GroupeDeTravailZOKAnnuel{"TGroupeDeTravailZOKAnnuel", "", "", 5, {}, nullptr, {}};

}  // namespace brevanor
