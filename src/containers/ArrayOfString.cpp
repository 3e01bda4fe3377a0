/*
 * Defines the three array variants of std::string elements from TMethodesString, with one function
 * that registers their classes.
 */
#include "containers/ArrayOfString.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(String, TMethodesString)

void InitialiserArrayOfString() {
  EnregistrerClasse(TArrayOfString::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfString::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfString::ClasseStatique());
}

}  // namespace brevanor
