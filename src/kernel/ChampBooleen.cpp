/*
 * Compiles the boolean instance of the field template and its metaclass.
 */
#include "kernel/ChampBooleen.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampBooleen)

}  // namespace brevanor
