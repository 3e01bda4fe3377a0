#pragma once
// The teacher kind as the teacher reads of the class services (IRessourcesClasses): the reads
// of genre 0 come from the teacher table of the base, every other read from the services that
// were installed before (none: nothing, false, 0). One per base number in the context.
#include <cstdint>

namespace brevanor {

class TNetBase;
struct IRessourcesClasses;

// Installs, for the base's number, the teacher kind in front of the class services installed
// there (kept for the other reads); answers the services now installed. Installing again
// keeps one link in front.
IRessourcesClasses* InstallerProfesseursDuGenre(TNetBase* base);
// Puts back the services that were installed before; nothing when the kind is not in front.
void RetirerProfesseursDuGenre(TNetBase* base);

}  // namespace brevanor
