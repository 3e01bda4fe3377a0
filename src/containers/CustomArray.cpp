#include "containers/CustomArray.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCustomArray, TObjetInterfacable, ISerializable)

}  // namespace brevanor
