#include "containers/AssociationCardinalDomaine.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TAssociationCardinalDomaine, TObjetInterfacable)

}  // namespace brevanor
