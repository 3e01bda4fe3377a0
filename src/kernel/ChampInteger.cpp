/*
 * Compiles the signed 32-bit instance of the field template and its metaclass.
 */
#include "kernel/ChampInteger.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampInteger)

}  // namespace brevanor
