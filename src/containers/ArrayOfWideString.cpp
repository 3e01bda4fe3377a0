/*
 * Defines the three array variants of std::u16string elements from TMethodesWideString, and
 * registers their classes when InitialiserArrayOfWideString is called.
 */
#include "containers/ArrayOfWideString.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(WideString, TMethodesWideString)

void InitialiserArrayOfWideString() {
  EnregistrerClasse(TArrayOfWideString::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfWideString::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfWideString::ClasseStatique());
}

}  // namespace brevanor
