/*
 * Defines the plain, paged and fixed arrays of double; their classes are registered only when
 * InitialiserArrayOfReal runs.
 */
#include "containers/ArrayOfReal.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(Real, TMethodesReal)

void InitialiserArrayOfReal() {
  EnregistrerClasse(TArrayOfReal::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfReal::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfReal::ClasseStatique());
}

}  // namespace brevanor
