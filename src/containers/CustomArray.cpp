/*
 * Defines the metaclass of the abstract array root, naming ISerializable too.
 */
#include "containers/CustomArray.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCustomArray, TObjetTemporaire, ISerializable)

}  // namespace brevanor
