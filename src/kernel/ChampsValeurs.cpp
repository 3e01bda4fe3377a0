// The fields of the value types: each instance of the field template is compiled once, here.
#include "kernel/ChampsValeurs.h"

namespace brevanor {

#define BV_DEFINIR_CHAMP_VALEUR(Nom) BV_DEFINIR_CHAMP(TChamp##Nom)
BV_VALEURS_SIMPLES(BV_DEFINIR_CHAMP_VALEUR)
#undef BV_DEFINIR_CHAMP_VALEUR
BV_DEFINIR_CHAMP(TChampInterface)

}  // namespace brevanor
