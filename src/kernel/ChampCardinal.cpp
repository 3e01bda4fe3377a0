/*
 * Compiles the unsigned 32-bit instance of the field template and its metaclass.
 */
#include "kernel/ChampCardinal.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampCardinal)

}  // namespace brevanor
