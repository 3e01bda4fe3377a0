#include "kernel/ChampString.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampString)

}  // namespace brevanor
