#pragma once
// The headless automatic calculation on a base file ("calculer FICHIER"): the base is opened
// for writing, its engine installed, the automatic placement run with the engine's strategies
// on the courses the calculation window runs on (every course but the fathers whose children
// leave a resource of theirs unused, which stay not placed) under a follow-up that stops it at the time limit, optionally the optimiser of the teachers'
// timetables after it under a follow-up that stops it at its own limit, and the base saved
// whole through the base file's save (unless asked not to). It prints the placed courses of
// the calculation period over all of them, the courses left failed or not placed with their
// failure reasons, the failed courses counted by reason, the statistics totals of the teachers
// and the classes, the violations recorded, the time taken, and for the optimiser the teachers' three criteria before
// and after it, its improvements and its time.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TJournalRecherche;

// Options after the file: "--limite=SECONDES" (0, the default: none), "--resoluteur" (the
// integrated resolver after strategies 8 and 9), "--optimiser" or "--optimiser=MINUTES" (the
// optimiser after the placement, stopped after that many minutes; 0 or none: no limit), a week
// at most for either limit, "--sans-enregistrer" (the file is left as it was),
// "--journal-recherche=FICHIER" (what the search cost each course written to that file: every
// course failed or never reached, then the ten costliest, also printed).
struct TOptionsTacheCalcul {
  std::uint64_t LimiteMillisecondes = 0;
  bool Resoluteur = false;
  bool Optimiser = false;
  std::uint64_t LimiteOptimisationMillisecondes = 0;
  bool Enregistrer = true;
  std::string JournalRecherche;
  // A journal of the caller's own, noted by the placement (not owned; nil: none).
  TJournalRecherche* Journal = nullptr;
};

// The options read from the arguments after the file; false (and the faulty argument in
// erreur) for an unknown one or a bad number.
bool LireOptionsTacheCalcul(const std::vector<std::string>& options, TOptionsTacheCalcul& lues, std::string& erreur);

// The job on the base of number 0 of the context: 0 when it ran (whatever was placed), 1 when
// the base could not be opened for writing, its engine not installed or the save failed.
int ExecuterTacheCalcul(TContexteApplication& contexte, const std::string& fichier, const TOptionsTacheCalcul& options,
                        std::ostream& sortie, std::ostream& erreurs);

}  // namespace brevanor
