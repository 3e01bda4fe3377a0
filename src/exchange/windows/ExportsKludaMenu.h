#pragma once
// The three exports to KLUDA as the menu starts them (item tags 0, 1 and 2): the courses of the
// current period, the courses with their exact weeks, the students' memberships. Each asks for
// its file (the week-exact one also for its weeks), writes it and says it is done; a base opened
// for consultation is refused before any dialog. True when a line was written.
#include <functional>
#include <string>

namespace brevanor {

class TContexteApplication;
class TNetBase;

// The file chooser: the proposed path in, the chosen one out; false when cancelled. None: the
// save-file dialog.
using TChoixFichierKluda = std::function<bool(std::string& fichier)>;

bool ExporterVersKLUDAParMenu(TContexteApplication& contexte, TNetBase* base, int genre,
                              const TChoixFichierKluda& choisir = {});

}  // namespace brevanor
