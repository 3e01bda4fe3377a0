#include "engine/rooms/GroupesSalles.h"

#include "core/objets/Format.h"
#include "core/objets/Traduction.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_GroupesSallesCycle{"GroupesSalles_RS_Cycle",
                                                   "Les groupes de salles forment un cycle autour de la salle %d."};
}  // namespace

ECycleGroupesSalles::ECycleGroupesSalles(std::uint32_t salle)
    : std::runtime_error(Formater(TexteRessource(RS_GroupesSallesCycle), {static_cast<std::int64_t>(salle)})),
      Salle(salle) {}

std::vector<std::uint32_t> SallesOccupeesParSalle(std::uint32_t salle, std::uint32_t groupeDistribue,
                                                   const std::function<std::uint32_t(std::uint32_t)>& groupeDe,
                                                   std::uint32_t nombreSalles) {
  std::vector<std::uint32_t> salles;
  for (std::uint32_t s = salle; s != 0 && s != groupeDistribue; s = groupeDe(s)) {
    if (salles.size() >= nombreSalles) throw ECycleGroupesSalles(salle);
    salles.push_back(s);
  }
  return salles;
}

}  // namespace brevanor
