#include "kernel/ChampInt64.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampInt64)

}  // namespace brevanor
