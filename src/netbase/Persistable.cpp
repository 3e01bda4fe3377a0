/*
 * Tests persistence and the context pointer before asking the context about its journaling.
 */
#include "netbase/Persistable.h"

#include "netbase/ContexteApplication.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TPersistable, TObject)

bool TPersistable::SansJournal() const { return Persistant && Contexte != nullptr && Contexte->JournalisationSuspendue(); }

}  // namespace brevanor
