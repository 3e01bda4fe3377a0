#include "containers/AssociationStringObject.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TAssociationStringObject, TObjetInterfacable)

}  // namespace brevanor
