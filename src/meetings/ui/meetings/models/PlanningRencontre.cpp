#include "meetings/ui/meetings/models/PlanningRencontre.h"

#include "meetings/ui/meetings/models/GrilleRencontreModele.h"
#include "model/reference/OutilDuree.h"

namespace brevanor {

std::vector<TTitreSallePlanning> TitresSallesPlanning(const std::vector<std::uint32_t>& sallesDesColonnes) {
  std::vector<TTitreSallePlanning> titres;
  for (std::size_t c = 0; c < sallesDesColonnes.size(); ++c) {
    if (!titres.empty() && titres.back().Salle == sallesDesColonnes[c]) {
      ++titres.back().Nombre;
      continue;
    }
    titres.push_back({c, 1, sallesDesColonnes[c]});
  }
  return titres;
}

bool LigneHeurePlanning(std::uint32_t minute, std::uint32_t debut, std::uint32_t duree) {
  return std::uint64_t{minute} + 1 < std::uint64_t{debut} + duree && (minute + 1) % 60 == 0;
}

std::string TitreLignePlanning(std::int32_t ligne, std::uint32_t debut) {
  if (ligne < 0 || ligne % 5 != 0) return {};
  std::string t;
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(static_cast<std::int32_t>(debut) + ligne, t);
  return t;
}

TCasePlanning CasePlanning(bool pause, bool indisponible, bool libreBlocDeplacement) {
  if (libreBlocDeplacement) return {CouleurLibreDeplacement, false};
  if (pause && indisponible) return {clSilver, true};
  if (indisponible) return {CouleurIndisponibleRencontre, false};
  if (pause) return {CouleurPauseRencontre, false};
  return {clGray, false};
}

}  // namespace brevanor
