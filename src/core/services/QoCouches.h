#pragma once
// Transaction layers opened on many record tables at once: a nested transaction of a product base
// opens one on every record table of its base.
#include <cstddef>
#include <span>

#include "core/services/Qo.h"

namespace brevanor {

// TypeQo::DebuterTransaction on the table of each cell that holds one (a cell holding none is
// passed over), in the cells' order, each layer written from `couches` on (room for one per
// cell, none of the cells); the number of layers written.
std::size_t DebuterTransactionsQo(std::span<void** const> cellules, TTransactionQo* couches);
// The layers so written (no nil among them) ended: TypeQo::ValiderTransaction of each in order,
// or TypeQo::AnnulerTransaction of each from the last to the first; the handles are left as
// they are, for the caller to drop. `finies`: how many ended (all of them, or, when the end of
// one raises, those ended before it: the first ones of a commit, the last ones of a rollback;
// the exception then goes on).
void ValiderTransactionsQo(std::span<const TTransactionQo> couches, std::size_t& finies);
void AnnulerTransactionsQo(std::span<const TTransactionQo> couches, std::size_t& finies);

}  // namespace brevanor
