/*
 * Climbs from a room through its successive groups by repeated lookup, collecting each room
 * passed.
 */
#include "engine/rooms/GroupesSalles.h"

namespace brevanor {

std::vector<std::uint32_t> SallesOccupeesParSalle(std::uint32_t salle, std::uint32_t groupeDistribue,
                                                   const std::function<std::uint32_t(std::uint32_t)>& groupeDe,
                                                   std::uint32_t nombreSalles) {
  std::vector<std::uint32_t> salles;
  for (std::uint32_t s = salle; s != 0 && s != groupeDistribue; s = groupeDe(s)) {
    // With nombreSalles 3, a fourth step throws, so relations that loop cannot run forever.
    if (salles.size() >= nombreSalles) throw ECycleGroupesSalles(salle);
    salles.push_back(s);
  }
  return salles;
}

}  // namespace brevanor
