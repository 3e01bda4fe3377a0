#include "containers/AssociationStringCardinal.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TAssociationStringCardinal, TObjetInterfacable)

}  // namespace brevanor
