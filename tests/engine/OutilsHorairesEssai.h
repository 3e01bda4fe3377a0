#pragma once
// The hour labels of a test base: the row titles of its week grids.
#include <cstdint>

#include "model/orders/OrdresParametres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::essai {

// Every place of the day starts at 8h00 plus its steps and ends one step later, both labels
// shown on the screen.
inline void DefinirHorairesParPasEssai(TNetBaseZoK* base) {
  TypeInfosBase& infos = base->Infos();
  const TGrilleSemaine g = GrilleDeBase(base);
  const double minutesParPas = 60.0 / (g.PasParHeure == 0 ? 1 : g.PasParHeure);
  for (std::uint32_t place = 0; place < g.PasParJour; ++place)
    for (std::uint32_t bord = 0; bord < 2; ++bord) {
      DefinirHeureLibelleHoraire(infos, bord, place, (8 * 60 + minutesParPas * (place + bord)) / 1440.0);
      DefinirAffichageLibelleHoraire(infos, bord, place, 0, true);
    }
}

}  // namespace brevanor::essai
