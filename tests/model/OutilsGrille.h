#pragma once
// Grids of bases by number without a base: a fixed grid installed as a base number's grid
// parameters in a context, and a grid built in a few words.
#include <cstdint>
#include <initializer_list>

#include "model/orders/OrdresParametres.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor::test {

struct TGrilleFixe : IParametresGrille {
  TGrilleSemaine Valeur;
  TGrilleSemaine Grille() override { return Valeur; }
};

// Steps of `minutes` minutes, `pasParJour` a day, the open days given by school-week day
// (0 the first weekday), as many grid days as open days; year bounds given.
inline TGrilleSemaine GrilleEssai(std::uint32_t minutes, std::uint32_t pasParJour,
                                  std::initializer_list<std::uint32_t> joursOuvres, std::uint32_t premierJour = 2,
                                  double debutAnnee = 0.0, double finAnnee = 0.0) {
  TGrilleSemaine g;
  g.PasParJour = pasParJour;
  g.LongueurPas = minutes / 1440.0;
  g.PasParHeure = minutes > 0 && minutes <= 60 ? 60 / minutes : 1;
  g.LongueurHeure = g.LongueurPas * g.PasParHeure;
  g.PremierJourSemaine = premierJour;
  g.JoursOuvres = {};
  for (std::uint32_t j : joursOuvres) g.JoursOuvres[j] = true;
  g.NombreJours = static_cast<std::uint32_t>(joursOuvres.size());
  g.PlaceNonPlacee = g.NombreJours * g.PasParJour;
  g.DebutAnnee = debutAnnee;
  g.FinAnnee = finAnnee;
  return g;
}

}  // namespace brevanor::test
