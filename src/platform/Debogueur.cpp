/*
 * Sends the text and its line feed to stderr in one fwrite call.
 */
#include "platform/Debogueur.h"

#include <cstdio>
#include <string>

namespace platform {

void SortieDebogueur(std::string_view texte) {
  std::string ligne(texte);
  ligne += '\n';
  std::fwrite(ligne.data(), 1, ligne.size(), stderr);
}

}  // namespace platform
