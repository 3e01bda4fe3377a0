/*
 * Compiles the interface reference instance of the field template and its metaclass.
 */
#include "kernel/ChampInterface.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampInterface)

}  // namespace brevanor
