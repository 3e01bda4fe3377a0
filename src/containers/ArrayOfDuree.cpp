#include "containers/ArrayOfDuree.h"

#include "platform/Nombres.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(Duree, TMethodesDuree)

std::string TMethodesDuree::EnTexte(const TypeDureeStockee& e) { return platform::FormaterReelGeneral(e.Valeur); }

void InitialiserArrayOfDuree() {
  EnregistrerClasse(TArrayOfDuree::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfDuree::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfDuree::ClasseStatique());
}

}  // namespace brevanor
