#pragma once
// The program's main job on a base file: "nouvelle FICHIER" creates a base there and saves
// it; "verifier FICHIER" opens it read-only, replays its journal, verifies it and prints
// its messages (0 when coherent, 1 otherwise), leaving the file as it was; "enregistrer
// FICHIER" opens it, replays its journal and saves it whole; "calculer FICHIER [options]" runs
// the automatic placement on it and saves it (TacheCalcul.h). A bad command line answers 2.
#include <ostream>
#include <string>
#include <vector>

namespace brevanor {

// The usage lines of these jobs, printed on a bad command line.
std::string UsageTachePrincipale();

// Whether the word names one of these jobs ("nouvelle", "verifier", "enregistrer", "calculer").
bool EstTachePrincipale(const std::string& commande);

// The exit code of the job; the arguments are those after the program's name.
int ExecuterTachePrincipale(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs);

}  // namespace brevanor
