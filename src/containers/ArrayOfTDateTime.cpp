/*
 * Defines the three array variants of date-time doubles from TMethodesTDateTime;
 * InitialiserArrayOfTDateTime registers each of their classes.
 */
#include "containers/ArrayOfTDateTime.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(TDateTime, TMethodesTDateTime)

void InitialiserArrayOfTDateTime() {
  EnregistrerClasse(TArrayOfTDateTime::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfTDateTime::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfTDateTime::ClasseStatique());
}

}  // namespace brevanor
