#pragma once
// Transaction layers opened on many record tables at once: a nested transaction of a product base
// opens one on every record table of its base.
#include <cstddef>
#include <span>

#include "core/services/Qo.h"

namespace brevanor {

// TypeQo::DebuterTransaction on the table of each cell that holds one (a cell holding none is
// passed over), in the cells' order, each layer written from `couches` on (room for one per
// cell); the number of layers written.
std::size_t DebuterTransactionsQo(std::span<void** const> cellules, TTransactionQo* couches);

}  // namespace brevanor
