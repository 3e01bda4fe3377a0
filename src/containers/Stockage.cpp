/*
 * Keeps the elements contiguous in storing order, in memory sized by blocks of ten. Empiler
 * appends at the end, while Extraire takes from the end or the front. Both resize through
 * ChangerBlocs.
 */
#include "containers/Stockage.h"

#include <cstring>

#include "core/objects/Memoire.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TStockage, TObject)
BV_DEFINIR_CLASSE(TPile, TStockage)

TStockage::~TStockage() {
  void* bloc = Elements;
  LibererMemoire(bloc);
}

void TStockage::ChangerBlocs(std::int32_t blocs) {
  void* bloc = Elements;
  // Blocs must still hold the old count here, as it gives the old size.
  ReallouerMemoire(bloc, static_cast<std::size_t>(Blocs) * ElementsParBloc * sizeof(TElement),
                   static_cast<std::size_t>(blocs) * ElementsParBloc * sizeof(TElement));
  Elements = static_cast<TElement*>(bloc);
  Blocs = blocs;
}

void TStockage::Empiler(TElement element) {
  ++Nombre;
  if (Nombre > Blocs * ElementsParBloc) ChangerBlocs(Blocs + 1);
  Elements[Nombre - 1] = element;
}

void TStockage::EmpilerStockage(const TStockage* autre) {
  if (autre == nullptr) return;
  // Read the count first: a store given itself doubles its contents once.
  const std::int32_t n = autre->Nombre;
  // Elements is reread each turn because Empiler may move this store's own memory.
  for (std::int32_t i = 0; i < n; ++i) Empiler(autre->Elements[i]);
}

TStockage::TElement TStockage::Extraire() {
  if (Nombre == 0) return 0;
  TElement resultat;
  if (Pile) {
    resultat = Elements[Nombre - 1];
  } else {
    resultat = Elements[0];
    std::memmove(Elements, Elements + 1, static_cast<std::size_t>(Nombre - 1) * sizeof(TElement));
  }
  --Nombre;
  // With 2 blocks, going from 11 to 10 elements gives one block back.
  if (Blocs * ElementsParBloc - ElementsParBloc >= Nombre) ChangerBlocs(Blocs - 1);
  return resultat;
}

}  // namespace brevanor
