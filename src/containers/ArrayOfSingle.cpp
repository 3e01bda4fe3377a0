/*
 * Defines the three array variants of float elements from TMethodesSingle, and registers their
 * classes when InitialiserArrayOfSingle is called.
 */
#include "containers/ArrayOfSingle.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(Single, TMethodesSingle)

void InitialiserArrayOfSingle() {
  EnregistrerClasse(TArrayOfSingle::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfSingle::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfSingle::ClasseStatique());
}

}  // namespace brevanor
