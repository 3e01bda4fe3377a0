#include "print/lists/ListesSourcesImp.h"

#include <algorithm>

namespace brevanor {

std::array<std::uint32_t, 3> ComptesListeSources(ISourcesRessourcesImp& sources, std::int32_t genreListe) {
  TNombresParChoix nombres{};
  TListeRessourcesImp::CompterRessources(sources, genreListe, true, nombres);
  std::array<std::uint32_t, 3> comptes{};
  for (std::size_t i = 0; i < comptes.size(); ++i)
    comptes[i] = static_cast<std::uint32_t>(std::max(0, TotalRessources(nombres[i])));
  return comptes;
}

std::vector<TEntreeRessourceImp> TContenuListeSourcesImp::Entrees(std::int32_t choix) {
  const std::uint8_t c = choix >= 0 && choix <= 2 ? static_cast<std::uint8_t>(choix) : 2;
  return Sources.Liste(GenreListe, c);
}

}  // namespace brevanor
