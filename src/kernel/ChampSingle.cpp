#include "kernel/ChampSingle.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampSingle)

}  // namespace brevanor
