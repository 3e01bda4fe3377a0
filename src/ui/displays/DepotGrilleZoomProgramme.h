#pragma once
// Rows dragged out of a list and released over a labelled grid of the zoomed timetable window,
// in the program: the window found by its interfacer, the selection read from the current
// display of the running application. What the course sheet asks of the zoomed timetable
// window and of the work groups, in the program.
#include "ui/coursedialogs/models/InformationsFicheCours.h"

namespace brevanor {

// True when a grid of the zoomed window (its second panel on) took the dragged rows and now
// shows their resource; false when the window is not open or the pointer lies over none.
bool DeposerSelectionSurGrilleZoom();

// The course sheet's windows in the program: the current display's work group type; the
// zoomed window open, its shown grids showing more than one calendar, a screen point over one
// of them; a row of the resident sheet's lists dragged there given to the window (its
// resource shown by the grid under the pointer).
TFenetresFicheCours FenetresFicheCoursProgramme();

}  // namespace brevanor
