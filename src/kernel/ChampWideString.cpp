/*
 * Compiles the field template instance for UTF-16 text columns, once, here.
 */
#include "kernel/ChampWideString.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampWideString)

}  // namespace brevanor
