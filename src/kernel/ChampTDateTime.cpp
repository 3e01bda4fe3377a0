/*
 * Compiles the date and time instance of the field template and its metaclass.
 */
#include "kernel/ChampTDateTime.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampTDateTime)

}  // namespace brevanor
