/*
 * Defines the Boolean arrays and hands the plain, paged and fixed class descriptors to the class
 * registry.
 */
#include "containers/ArrayOfBooleen.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(Booleen, TMethodesBooleen)

void InitialiserArrayOfBooleen() {
  EnregistrerClasse(TArrayOfBooleen::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfBooleen::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfBooleen::ClasseStatique());
}

}  // namespace brevanor
