#pragma once
// The print windows' module, of the printing layer and linked into the program: while it runs,
// the application has its print context (the errors of a run in the kit's OK box) and the list
// print dialogs print through the program's panel, report and targets.
#include <span>

#include "core/objects/Modules.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

std::span<const TModule> ModulesImpressionUI();
// What the program's list print dialogs print with (its print context, common options, base
// preferences and page headers), and the application's first colour set: for the print dialogs
// the layers above register themselves.
TEnvironnementImpressionListes EnvironnementImpressionProgramme();
TJeuxCouleurs JeuCouleursImpressionProgramme();

}  // namespace brevanor
