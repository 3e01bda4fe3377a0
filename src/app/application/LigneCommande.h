#pragma once
// The program's command line: the headless jobs are recognised first; otherwise the windows
// start and the base named among the parameters is opened. Only the parameters before the
// first that is exactly "--" are read; a parameter that begins with "/" and names no existing
// file is an option of another program and is passed over; any other parameter, one that
// begins with "-" included, names a file.
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

// Whether a path names an existing file or folder.
using TExisteFichier = std::function<bool(const std::string& chemin)>;
// The file system's answer.
bool FichierExiste(const std::string& chemin);

// The parameters of one command line (those after the program's name).
class TCmdLine {
 public:
  explicit TCmdLine(std::vector<std::string> arguments);
  // The number of parameters before the first that is exactly "--" (all when there is none).
  int NombreParametres() const { return Nombre; }
  // The parameter at that position (from 1); empty beyond the count.
  std::string Parametre(int position) const;

 private:
  std::vector<std::string> Arguments;
  int Nombre = 0;
};

// Whether the command line asks for a headless job of ExecuterTachePrincipale (its first
// parameter names one: "nouvelle", "verifier", "enregistrer", "calculer").
bool EstTacheSansFenetre(const TCmdLine& ligne);

// Whether the windows can open: a display is named (DISPLAY or WAYLAND_DISPLAY) or a Qt
// platform is given (QT_QPA_PLATFORM); an empty variable names nothing. The lookup answers
// nil for an unset variable (the environment's by default).
using TLireEnvironnement = std::function<const char*(const char* nom)>;
bool AffichageGraphiqueDisponible(const TLireEnvironnement& lire = {});
// What the program prints, before it exits with 1, when no display is available: the fact,
// then the jobs it can run without windows.
std::string TexteSansAffichage();

// The base to open at start-up: the first parameter, from 1 to the count, that is not empty
// and is not passed over, made a full path; empty when there is none.
std::string BaseLigneDeCommande(const TCmdLine& ligne, const TExisteFichier& existe = FichierExiste);

// The base to open from files dropped on the main window: the one file when exactly one is
// dropped and it exists, made a full path; empty otherwise (two files open nothing).
std::string BaseDeposee(const std::vector<std::string>& fichiers, const TExisteFichier& existe = FichierExiste);

}  // namespace brevanor
