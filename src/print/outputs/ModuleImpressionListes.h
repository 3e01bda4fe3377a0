#pragma once
// The print windows' module, of the printing layer and linked into the program: while it runs,
// the application has its print context (the errors of a run in the kit's OK box) and the list
// print dialogs print through the program's panel, report and targets.
#include <span>

#include "core/objects/Modules.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

struct TEnvironnementImpressionListes;

std::span<const TModule> ModulesImpressionUI();
// What the program's print dialogs print with while the module runs (its print context, the
// PDF target's folder, the preferences and page headers of the current base).
TEnvironnementImpressionListes EnvironnementImpressionProgramme();
TJeuxCouleurs JeuCouleursImpressionProgramme();
// What the program's grid print dialogs are made with while the module runs (its print context,
// the current base, the preferences, the current display's genre and the displays' resources).
struct TFabriqueFichePlanning;
TFabriqueFichePlanning FabriqueFicheGrilleProgramme();

class IEnvoiEmailEmploi;
// The mail sender of the dialogs that mail the program makes by class name (the timetable,
// planning-by-week, student list, meeting grid, teacher sheet and course list dialogs; not
// owned; none: they offer no e-mail target), for those registered now and from now on.
void InstallerEnvoiEmailImpressions(IEnvoiEmailEmploi* envoi);

}  // namespace brevanor
