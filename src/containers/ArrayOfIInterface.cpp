/*
 * Defines the array of interface references, with no registration function beside it.
 */
#include "containers/ArrayOfIInterface.h"

namespace brevanor {

BV_DEFINIR_TABLEAU(IInterface, TMethodesIInterface)

}  // namespace brevanor
