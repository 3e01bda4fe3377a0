#pragma once
// The list row a meeting list shows a model row on: under the list's header rows, however many.
#include <cstddef>

#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {

// The list row of the model's row (from 0) of a meeting list.
inline int LigneRencontre(const TBVSkinListe& liste, std::size_t rang) {
  return liste.FixedRows() + static_cast<int>(rang);
}

}  // namespace brevanor::test
