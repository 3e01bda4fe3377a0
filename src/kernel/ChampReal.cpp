#include "kernel/ChampReal.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampReal)

}  // namespace brevanor
