#pragma once
// Which kind of grid a card lies on, from what the grid is and what the current display
// shows (the grid context's answer, ContexteGrilleZok.h).
#include <string>

namespace brevanor {

struct TSituationGrille {
  bool GrilleComplexe = false;     // the complex-course grid
  bool PlanningConseils = false;   // the class-council planning grid
  bool GrilleEmploiDuTemps = false;  // a timetable grid
  // The current display window.
  bool FenetreGrilleSemaine = false, FenetreGrilleAbsences = false, FenetrePlanningHebdomadaire = false;
  // The current work group, tab and display.
  std::string Groupe, Onglet, Affichage;
};

// The first that holds: complex grid 2, week grid window 3, absence grid window 4, weekly
// planning window 6, council unavailability tabs 5, council planning 1, timetable grid 0;
// else -1.
int GenreDeSituationGrille(const TSituationGrille& situation);

}  // namespace brevanor
