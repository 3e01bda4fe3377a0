#pragma once
// The engine's quicksort: the entry at the middle index ((first + last) / 2) is the pivot;
// i climbs while its entry compares below the pivot, j falls while its entry compares
// above it, entries i and j are exchanged when i <= j and both move on; the left part is
// sorted by recursion and the right part in the same loop. Not stable: equal entries may
// change order, but the same input always gives the same order. The verifier's lists sort
// with it, and so do the engine's other lists whose order must follow the same rules.
#include <cstdint>
#include <vector>

#include "containers/Liste.h"

namespace brevanor {

// Sorts entries premier..dernier of a (both included); comparer(x, y) is negative when x
// goes before y. The pivot is kept as a value while the entries move.
template <class T, class C>
void TriRapideMoteur(T* a, std::int32_t premier, std::int32_t dernier, C&& comparer) {
  if (a == nullptr || premier >= dernier) return;
  detail::TriRapide(a, premier, dernier, comparer);
}

template <class T, class C>
void TriRapideMoteur(std::vector<T>& v, C&& comparer) {
  if (v.size() > 1) TriRapideMoteur(v.data(), 0, static_cast<std::int32_t>(v.size()) - 1, comparer);
}

}  // namespace brevanor
