/*
 * Defines and registers the arrays of durations and gives their elements a debugging text.
 */
#include "containers/ArrayOfDuree.h"

#include "core/objets/Duree.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(Duree, TMethodesDuree)

std::string TMethodesDuree::EnTexte(const TypeDureeStockee& e) {
  // The stored form is turned back into a duration before it is formatted.
  return TexteDureeDebogage(TypeDureeStockee::DepuisStockee(e));
}

void InitialiserArrayOfDuree() {
  EnregistrerClasse(TArrayOfDuree::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfDuree::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfDuree::ClasseStatique());
}

}  // namespace brevanor
