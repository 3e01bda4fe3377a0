#include "kernel/ChampDuree.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampDuree)

}  // namespace brevanor
