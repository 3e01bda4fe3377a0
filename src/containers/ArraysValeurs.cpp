// The typed arrays of plain values: each instance is compiled once, here, with the module
// initialisation that registers its three classes by name.
#include "containers/ArrayOfBooleen.h"
#include "containers/ArrayOfDouble.h"
#include "containers/ArrayOfInt64.h"
#include "containers/ArrayOfInteger.h"
#include "containers/ArrayOfReal.h"
#include "containers/ArrayOfSingle.h"
#include "containers/ArrayOfString.h"
#include "containers/ArrayOfTDateTime.h"
#include "containers/ArrayOfWideString.h"
#include "containers/ArrayOfIInterface.h"

namespace brevanor {

#define BV_TABLEAUX_DE_VALEURS(Nom, M)                           \
  BV_DEFINIR_TABLEAUX(Nom, M)                                    \
  void InitialiserArrayOf##Nom() {                               \
    EnregistrerClasse(TArrayOf##Nom::ClasseStatique());          \
    EnregistrerClasse(TPagedArrayOf##Nom::ClasseStatique());     \
    EnregistrerClasse(TFixedArrayOf##Nom::ClasseStatique());     \
  }

BV_TABLEAUX_DE_VALEURS(Booleen, TMethodesBooleen)
BV_TABLEAUX_DE_VALEURS(Double, TMethodesDouble)
BV_TABLEAUX_DE_VALEURS(Int64, TMethodesInt64)
BV_TABLEAUX_DE_VALEURS(Integer, TMethodesInteger)
BV_TABLEAUX_DE_VALEURS(Real, TMethodesReal)
BV_TABLEAUX_DE_VALEURS(Single, TMethodesSingle)
BV_TABLEAUX_DE_VALEURS(String, TMethodesString)
BV_TABLEAUX_DE_VALEURS(TDateTime, TMethodesTDateTime)
BV_TABLEAUX_DE_VALEURS(WideString, TMethodesWideString)

#undef BV_TABLEAUX_DE_VALEURS

// Interface references: the plain variant only.
BV_DEFINIR_TABLEAU(IInterface, TMethodesIInterface)

}  // namespace brevanor
