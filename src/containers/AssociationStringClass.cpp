#include "containers/AssociationStringClass.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TAssociationStringClass, TObjetInterfacable)

}  // namespace brevanor
