#include "core/objects/Frequences.h"

#include "core/objects/Traduction.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_PerioQ1{"WinPerio_RS_PerioQ1", "Q1"};
constexpr TChaineDeRessource RS_PerioQ2{"WinPerio_RS_PerioQ2", "Q2"};
constexpr TChaineDeRessource RS_PerioH{"WinPerio_RS_PerioH", "H"};
constexpr TChaineDeRessource RS_PerioQ{"WinPerio_RS_PerioQ", "Q"};
}  // namespace

std::string LibelleFrequence(std::uint8_t periode) {
  static constexpr const TChaineDeRessource* frequencesTextes[] = {&RS_PerioQ1, &RS_PerioQ2, &RS_PerioH, &RS_PerioQ};
  return periode < 4 ? TexteRessource(*frequencesTextes[periode]) : std::string();
}

}  // namespace brevanor
