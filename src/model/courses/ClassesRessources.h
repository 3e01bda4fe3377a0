#pragma once
// The class kind as the class reads of the class services (IRessourcesClasses): the reads of
// genre 2 come from the class table of the base, every other read from the services that
// were installed before (none: nothing, false, 0). One per base number in the context.
#include <cstdint>

namespace brevanor {

class TNetBase;
struct IRessourcesClasses;

// Installs, for the base's number, the class kind in front of the class services installed
// there (kept for the other reads); answers the services now installed. Installing again
// keeps one link in front.
IRessourcesClasses* InstallerClassesDuGenre(TNetBase* base);
// Puts back the services that were installed before; nothing when the kind is not in front.
void RetirerClassesDuGenre(TNetBase* base);

}  // namespace brevanor
