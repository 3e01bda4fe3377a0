/*
 * Keeps a single table handle that start-up fills once and shutdown resets to nil, so a later
 * start-up can create the table again.
 */
#include "core/services/JournalEchanges.h"

#include "core/services/Qo.h"

namespace brevanor {

namespace {
void* journal = nullptr;
}  // namespace

void* TableJournalEchanges() { return journal; }

void InitialiserJournalEchanges() {
  if (journal != nullptr) return;
  TypeQo::CreerTable(journal, 0, sizeof(TypeArticleJournalEchanges), 1);
  TypeQo::DeclarerIndex(journal, IndexJournalEchangesParCle, 1, 0);
  // The field's address inside the table's own buffer gives its offset, here 0; DeclarerIndex must
  // run first because it allocates the columns.
  TypeQo::DeclarerColonneIndex(journal, IndexJournalEchangesParCle, 1,
                               &static_cast<TypeArticleJournalEchanges*>(journal)->Cle, sizeof(double), &ComparerReels);
}

void FinaliserJournalEchanges() { TypeQo::DetruireTable(journal); }

}  // namespace brevanor
