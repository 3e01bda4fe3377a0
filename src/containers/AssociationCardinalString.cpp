#include "containers/AssociationCardinalString.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TAssociationCardinalString, TObjetInterfacable)

}  // namespace brevanor
