#include "kernel/ChampDouble.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampDouble)

}  // namespace brevanor
