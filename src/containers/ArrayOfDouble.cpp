/*
 * Defines the arrays of reals and hands the plain, paged and fixed class descriptors to the class
 * registry.
 */
#include "containers/ArrayOfDouble.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(Double, TMethodesDouble)

void InitialiserArrayOfDouble() {
  EnregistrerClasse(TArrayOfDouble::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfDouble::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfDouble::ClasseStatique());
}

}  // namespace brevanor
