#pragma once
// The program's store of the replacement choices (search option, wished subjects, teaching
// teams, free room of the initial course), shared by the replacement list and both replacement
// windows, and the reading and writing of the list's choices there. Made on first use.
#include "daily/windows/models/SelectionRemplacantModele.h"

namespace brevanor {

class TProprietes;

TProprietes& ProprietesRemplacement();
// A stored option outside 0-7, and a missing one, read as option 1 is used.
TOptionsSelectionRemplacant LireOptionsRemplacement(const TProprietes& p);
void EcrireOptionsRemplacement(TProprietes& p, const TOptionsSelectionRemplacant& o);

}  // namespace brevanor
