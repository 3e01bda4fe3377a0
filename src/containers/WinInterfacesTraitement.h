#pragma once
// An owning object list sorted by a comparison that each descendant defines.
#include <cstdint>

#include "core/objects/ObjetInterfacable.h"

namespace brevanor {

class TListeObjetTriable : public TListeObjetsInterfacable {
  BV_CLASSE(TListeObjetTriable)

 public:
  // An owning list: it frees its objects.
  TListeObjetTriable() : TListeObjetsInterfacable(true) {}

  // Negative, zero or positive; the option and the criterion are those given to Trier.
  virtual std::int32_t Comparer(TObject* objet1, TObject* objet2, std::uint8_t option, std::int32_t critere) = 0;
  // Sorts the list by Comparer (quicksort; the order among equal objects is not kept).
  void Trier(std::uint8_t option, std::int32_t critere);
};

// -1 when A is the larger, 1 when B is the larger, 0 when equal: largest first.
inline std::int32_t ComparerCardinauxDecroissant(std::uint32_t a, std::uint32_t b) {
  return a > b ? -1 : (a < b ? 1 : 0);
}

}  // namespace brevanor
