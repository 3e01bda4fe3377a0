/*
 * Defines the 32-bit integer arrays and hands the plain, paged and fixed class descriptors to the
 * registry.
 */
#include "containers/ArrayOfInteger.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(Integer, TMethodesInteger)

void InitialiserArrayOfInteger() {
  EnregistrerClasse(TArrayOfInteger::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfInteger::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfInteger::ClasseStatique());
}

}  // namespace brevanor
