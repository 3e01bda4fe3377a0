#pragma once
// The catalogue of the grade-book dBase tables: each file one constant declaration of the
// table shape (TablesNotes.h), in the order the export writes them.
#include <span>

#include "exchange/gradebook/TablesNotes.h"

namespace brevanor {

// The tables in their order of writing.
std::span<const TTableNotes* const> CatalogueNotes();

// "hh:nn" of a time of day (a fraction of a day), always with ":".
std::string TexteHeureNotes(double heure);

}  // namespace brevanor
