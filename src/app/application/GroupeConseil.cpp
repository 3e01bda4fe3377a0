#include "app/application/GroupesDeTravail.h"

namespace brevanor {

const TDeclarationGroupe GroupeDeTravailConseil{"TGroupeDeTravailConseil", "", "", 10, {}, nullptr, {}};

}  // namespace brevanor
