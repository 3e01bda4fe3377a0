/*
 * Defines the 64-bit integer arrays and hands their plain, paged and fixed descriptors to the
 * registry.
 */
#include "containers/ArrayOfInt64.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(Int64, TMethodesInt64)

void InitialiserArrayOfInt64() {
  EnregistrerClasse(TArrayOfInt64::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfInt64::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfInt64::ClasseStatique());
}

}  // namespace brevanor
