#include "kernel/ChampObject.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampObject)

}  // namespace brevanor
