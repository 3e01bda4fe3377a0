/*
 * Reads a file into memory in one go: its size is checked against the bound first, then exactly
 * that many bytes are read.
 */
#include "platform/LectureFichier.h"

#include <string>

#include "platform/Flux.h"

namespace platform {

std::string LireFichierEntier(const std::string& nom, std::int64_t tailleMax) {
  TFluxFichier fichier(nom, ModeFichier::Lecture);
  const std::int64_t taille = fichier.Taille();
  // A file of exactly tailleMax bytes is accepted. The shift gives whole mebibytes for the
  // message: 268435456 becomes 256.
  if (taille > tailleMax)
    throw EFichierTropGrand("Le fichier \"" + nom + "\" dépasse la taille de " + std::to_string(tailleMax >> 20) +
                            " Mio qu'il peut avoir");
  // A file that grows meanwhile is read no further than the bound, and refused.
  std::string contenu(static_cast<std::size_t>(taille < 0 ? 0 : taille), '\0');
  if (fichier.Lire(contenu.data(), taille) != taille) throw EErreurFlux("Erreur de lecture du fichier \"" + nom + "\"");
  char deplus = 0;
  // Anything read here lies past the size taken at the start.
  if (fichier.Lire(&deplus, 1) != 0) throw EErreurFlux("Le fichier \"" + nom + "\" a changé pendant sa lecture");
  return contenu;
}

}  // namespace platform
