#pragma once
// The exchange log table: a record table of 88-byte records with one index on the real
// number at the start of each record, compared as a real. The module makes it at its start
// and frees it at its stop; it is kept empty for the exchanges that will log into it.
#include <cstdint>

namespace brevanor {

struct TypeArticleJournalEchanges {
  double Cle = 0;                 // the key of the index
  std::uint8_t Donnees[80] = {};  // the rest of the record
};
static_assert(sizeof(TypeArticleJournalEchanges) == 88);

// The index by key.
constexpr std::int32_t IndexJournalEchangesParCle = 1;

// The table's handle (its current-record buffer); nil outside the module's life.
void* TableJournalEchanges();

void InitialiserJournalEchanges();
void FinaliserJournalEchanges();

}  // namespace brevanor
