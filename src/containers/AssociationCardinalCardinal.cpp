#include "containers/AssociationCardinalCardinal.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TAssociationCardinalCardinal, TObjetInterfacable)
BV_DEFINIR_CLASSE(TMultiAssociationCardinalCardinal, TObjetInterfacable)

}  // namespace brevanor
