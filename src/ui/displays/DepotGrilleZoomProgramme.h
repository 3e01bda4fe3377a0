#pragma once
// Rows dragged out of a list and released over a labelled grid of the zoomed timetable window,
// in the program: the window found by its interfacer, the selection read from the current
// display of the running application.
namespace brevanor {

// True when a grid of the zoomed window (its second panel on) took the dragged rows and now
// shows their resource; false when the window is not open or the pointer lies over none.
bool DeposerSelectionSurGrilleZoom();

}  // namespace brevanor
