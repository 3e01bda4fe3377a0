#include "ui/grid/models/GenreContexteGrille.h"

#include <array>
#include <string_view>

namespace brevanor {

namespace {

constexpr std::array<std::string_view, 5> genreContexteOngletsIndisponibilites{"PART", "ELEVE", "RESP", "PERSONNEL",
                                                                                 "PROF"};

bool genreContexteIndisponibilitesConseils(const TSituationGrille& s) {
  if (s.Groupe != "CONS" || s.Affichage != "INDISPO") return false;
  for (const std::string_view onglet : genreContexteOngletsIndisponibilites)
    if (s.Onglet == onglet) return true;
  return false;
}

}  // namespace

int GenreDeSituationGrille(const TSituationGrille& s) {
  if (s.GrilleComplexe) return 2;
  if (s.FenetreGrilleSemaine) return 3;
  if (s.FenetreGrilleAbsences) return 4;
  if (s.FenetrePlanningHebdomadaire) return 6;
  if (genreContexteIndisponibilitesConseils(s)) return 5;
  if (s.PlanningConseils) return 1;
  if (s.GrilleEmploiDuTemps) return 0;
  return -1;
}

}  // namespace brevanor
