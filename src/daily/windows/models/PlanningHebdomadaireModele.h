#pragma once
// The weekly planning of daily management without windows: the default weeks of a genre, the
// grid genre of an extended genre, the cell sizes by steps per hour, the rows shown, the
// separators between days, the needed width, and whether showing a resource on weeks changes
// anything.
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

// The current week (1 before the year starts, at most the last week) and the two after it,
// within the year.
TypeDomaineHebdomadaire SemainesPlanningParDefaut(double debutAnnee, double finAnnee, double aujourdhui);
// The smallest column width and row height for the steps per hour (small: the smallest size class).
struct TTailleCellulesPlanning {
  int Largeur = 0, Hauteur = 0;
};
TTailleCellulesPlanning TailleMinimaleCellulesPlanning(std::uint32_t pasParHeure, bool petit);
// The rows shown: 12 when there are at most 11 weeks, else at most what 15 pixels a row allow.
int LignesVisiblesPlanning(int semaines, int hauteurGrille);
// A day's separator after column or row index (1 columns, 2 rows priority).
bool SeparateurJourPlanning(int prioriteCadre, bool colonne, int indice, std::uint32_t pasParJour);
// The needed width by size class (1 to 7), 100 less for the daily displays.
int LargeurNecessairePlanning(int classeTaille, bool affichageQuotidien);

// What the planning shows; showing the same resource on the same weeks does nothing, other
// weeks are added to those shown.
struct TEtatPlanning {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  TypeDomaineHebdomadaire Semaines;
};
// False when nothing changes; otherwise the state becomes the one shown.
bool AfficherRessourceSurSemaines(TEtatPlanning& etat, std::uint8_t genre, std::uint32_t ressource,
                                  const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
