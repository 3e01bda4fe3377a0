// The typed fields of plain values: each instance of the field template is compiled once, here.
#include "kernel/Champs.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampBooleen)
BV_DEFINIR_CHAMP(TChampCardinal)
BV_DEFINIR_CHAMP(TChampDouble)
BV_DEFINIR_CHAMP(TChampDuree)
BV_DEFINIR_CHAMP(TChampInt64)
BV_DEFINIR_CHAMP(TChampInteger)
BV_DEFINIR_CHAMP(TChampInterface)
BV_DEFINIR_CHAMP(TChampReal)
BV_DEFINIR_CHAMP(TChampSingle)
BV_DEFINIR_CHAMP(TChampString)
BV_DEFINIR_CHAMP(TChampTDateTime)
BV_DEFINIR_CHAMP(TChampWideString)

}  // namespace brevanor
