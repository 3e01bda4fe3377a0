#include "containers/ArrayOfObject.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(TObject, TMethodesTObject)
BV_DEFINIR_TABLEAU(Classes, TMethodesClasses)

void InitialiserArrayOfObject() {
  EnregistrerClasse(TArrayOfTObject::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfTObject::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfTObject::ClasseStatique());
  EnregistrerClasse(TArrayOfClasses::ClasseStatique());
}

}  // namespace brevanor
