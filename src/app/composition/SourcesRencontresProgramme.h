#pragma once
// The meetings' part of the program: the scheduler of each base, remade with the main base's
// engine and reading the base's locking option from the shell's preferences, and the sources
// the meeting windows read over a base (the scheduler and the solver's meetings on the meetings
// sessions table's current session).

namespace brevanor {

class TApplicationClientServeur;

void InstallerRencontresProgramme(TApplicationClientServeur& application);
void RetirerRencontresProgramme();

}  // namespace brevanor
