#pragma once
// A column of every record of a Qo table renumbered at once: a whole table written again in
// the order of an index (each record at the next place of a file) takes its new places in one
// pass, where writing each record with its place would move it in every index reading that
// place, one shift of the records in between for each.
#include <cstdint>

namespace brevanor {

// Record k (from 0) in the order of index `parcours` takes the 32-bit integer debut + k × pas
// in its bytes decalage to decalage + 3; the table is then as TypeQo::Modifier of each record
// in that order leaves it (the indexes reading those bytes in their keys' order, the records
// noted written, the current record's buffer), at the cost of one pass and one sort of each
// such index. The values must be distinct (pas not 0, no wrap). False, nothing changed, while
// a transaction layer is open on the table or when a unique index reads those bytes: the
// caller then writes the records one by one.
bool NumeroterColonneQo(void* table, std::int32_t parcours, std::uint32_t decalage, std::uint32_t debut,
                        std::uint32_t pas);
// Whether NumeroterColonneQo of those bytes would be done now (it then is until the table next
// changes otherwise).
bool ColonneNumerotableQo(void* table, std::uint32_t decalage);

}  // namespace brevanor
