#pragma once
// Lists whose objects are freed with them: the one loop that frees the objects a list
// holds, for the lists that own their objects by class and for the holders of a list that
// does not own its objects but is freed with them (TListePossedante).
#include <cstdint>
#include <functional>
#include <memory>

#include "core/objects/Classe.h"

namespace brevanor {

// Frees, from the last element to the first, the object each element holds (the element
// itself by default; a projection such as &TypeItem::Objet for records). The list keeps its
// elements: its owner frees or empties it next.
template <class L, class P = std::identity>
void LibererObjetsDe(L& liste, P objet = {}) {
  for (std::int32_t i = liste.NombreElements() - 1; i >= 0; --i) Liberer(std::invoke(objet, liste.ElementDeRang(i)));
}

// Frees a list of objects with the objects it holds (the list itself frees none).
template <class L>
struct TLibereurListe {
  void operator()(L* liste) const {
    if (liste == nullptr) return;
    LibererObjetsDe(*liste);
    liste->Free();
  }
};
template <class L>
using TListePossedante = std::unique_ptr<L, TLibereurListe<L>>;

}  // namespace brevanor
