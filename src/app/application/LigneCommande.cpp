/*
 * Splits the parameters at the first "--" and answers the start-up questions from what comes
 * before it: a headless job, a base to open, or neither. File lookups and environment reads go
 * through functions that the caller can replace.
 */
#include "app/application/LigneCommande.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/application/TachePrincipale.h"

namespace brevanor {
namespace {

std::string cheminComplet(const std::string& nom) {
  std::error_code erreur;
  const std::filesystem::path complet = std::filesystem::absolute(nom, erreur);
  // When no absolute path can be made, the name is returned as given. Normalising works on the
  // text alone: "/a/b/../c" becomes "/a/c" without reading the disk.
  return erreur ? nom : complet.lexically_normal().string();
}

}  // namespace

bool FichierExiste(const std::string& chemin) {
  std::error_code erreur;
  // The error_code overload does not throw for a file system error, which here counts as a missing
  // file.
  return std::filesystem::exists(chemin, erreur);
}

TCmdLine::TCmdLine(std::vector<std::string> arguments) : Arguments(std::move(arguments)) {
  // Without a "--", find returns the end and all parameters count; {"x", "--", "y"} gives 1.
  Nombre = static_cast<int>(std::find(Arguments.begin(), Arguments.end(), "--") - Arguments.begin());
}

std::string TCmdLine::Parametre(int position) const {
  if (position < 1 || position > Nombre) return {};
  return Arguments[static_cast<std::size_t>(position - 1)];
}

bool EstTacheSansFenetre(const TCmdLine& ligne) { return EstTachePrincipale(ligne.Parametre(1)); }

bool AffichageGraphiqueDisponible(const TLireEnvironnement& lire) {
  for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* valeur = lire ? lire(nom) : std::getenv(nom);
    if (valeur != nullptr && *valeur != '\0') return true;
  }
  return false;
}

std::string TexteSansAffichage() {
  return "Aucun affichage graphique n'est disponible : les fenêtres ne peuvent pas s'ouvrir.\n"
         "Travaux possibles sans fenêtre :\n" +
         UsageTachePrincipale();
}

std::string BaseLigneDeCommande(const TCmdLine& ligne, const TExisteFichier& existe) {
  for (int i = 1; i <= ligne.NombreParametres(); ++i) {
    const std::string parametre = ligne.Parametre(i);
    // Existence is asked only for a leading "/": "/opt" naming no file is skipped, while
    // "absent.dat" is returned even if missing.
    if (parametre.empty() || (parametre.front() == '/' && !existe(parametre))) continue;
    return cheminComplet(parametre);
  }
  return {};
}

std::string BaseDeposee(const std::vector<std::string>& fichiers, const TExisteFichier& existe) {
  if (fichiers.size() != 1 || fichiers.front().empty() || !existe(fichiers.front())) return {};
  return cheminComplet(fichiers.front());
}

}  // namespace brevanor
