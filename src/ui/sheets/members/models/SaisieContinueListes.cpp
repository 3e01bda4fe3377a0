#include "ui/sheets/members/models/SaisieContinueListes.h"

namespace brevanor {

std::int32_t LignesJusquAValeurManquante(std::int32_t ligne, std::int32_t lignes,
                                         const std::function<bool(std::int32_t ligne)>& manquante) {
  if (!manquante) return 1;
  std::int32_t suivante = ligne + 1;
  while (suivante <= lignes && !manquante(suivante)) ++suivante;
  return suivante - ligne;
}

}  // namespace brevanor
