/*
 * Defines the ident arrays, parameter and column through macros and registers them in
 * InitialiserIdent, which also ties the parameter class to the type name TYPEIDENT.
 */
#include "netbase/Ident.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(Ident, TMethodesIdent)
BV_DEFINIR_CLASSE_META(TParametreIdent, TCustomParametre, TParametreIdent::TMeta)
BV_DEFINIR_CHAMP(TChampIdent)

void InitialiserIdent() {
  EnregistrerClasse(TArrayOfIdent::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfIdent::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfIdent::ClasseStatique());
  EnregistrerClasse(TParametreIdent::ClasseStatique());
  TAssociationNomClasse::Enregistrer(TParametreIdent::ClasseStatique(), "TYPEIDENT");
  EnregistrerChamp<TChampIdent>();
}

}  // namespace brevanor
