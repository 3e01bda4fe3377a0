#pragma once
// The layout of a grid whose rows are chosen resources and whose columns are the steps of a
// range of the open days, shared by the planning window's chosen-resources layout and the
// subject-pole planning: its columns, visible cells, the day name of each column title and the
// grid's minimum cell sizes by steps per hour. The day layout of the planning window (one
// column per resource over the steps of one day) has its own sizes and visible columns here.
#include <cstdint>
#include <optional>

namespace brevanor {

// The minimum column width and row height of the grid.
struct TTaillesMinimalesPlanning {
  int LargeurColonne = 0, HauteurLigne = 0;
  friend bool operator==(const TTaillesMinimalesPlanning&, const TTaillesMinimalesPlanning&) = default;
};

// A range of open days (indices among the open days, 0 the first) and how many fit on screen,
// over the base's steps per day and its open days.
struct TJoursRessourcesChoisies {
  int PremierJour = 0, DernierJour = 0, NombreJoursMax = 1;
  int PasParJour = 1;
  int JoursOuverts = 7;
};
// The range kept within the open days (a setting kept from a week of more days, or a base whose
// day count is above its open days): the last day at most the last open day, the first at most
// the last.
TJoursRessourcesChoisies BornerJoursRessourcesChoisies(TJoursRessourcesChoisies jours);

// The range's geometry.
struct TDispositionRessourcesChoisies {
  int Colonnes = 0, ColonnesVisibles = 0;
  int Lignes = 0, LignesVisibles = 0;
  // The first place of every row's day strip.
  std::int32_t PremierePlace = 0;
  // The grid shows only with at least one row.
  bool GrilleVisible = false;
};

// Columns: the range's days times the steps per day; visible: as many days as fit on screen
// (at least one day); rows: one per resource, their visible count for the grid's height.
TDispositionRessourcesChoisies DispositionRessourcesChoisies(const TJoursRessourcesChoisies& jours, int lignes,
                                                             int hauteurGrille);
// 12 for 11 rows or fewer, else as many of 25 pixels as the height holds (at least one), never
// more than the rows.
int LignesVisiblesRessourcesChoisies(int lignes, int hauteurGrille);
// The open day (index among the open days) whose name is the title of column c (from 0): the
// middle column of each day, c mod D = D / 2; none for the other columns (the range bounded).
std::optional<int> JourTitreColonneRessourcesChoisies(int colonne, const TJoursRessourcesChoisies& jours);

// Minimum sizes by the display size class (1: the smallest windows) and the steps per hour
// (1, 2, 4 or 6); none for another count, which leaves the grid's sizes as they are.
std::optional<TTaillesMinimalesPlanning> TaillesMinimalesRessourcesChoisies(int classeTaille, int pasParHeure);
std::optional<TTaillesMinimalesPlanning> TaillesMinimalesPlanningParJour(int classeTaille, int pasParHeure);

// The day layout's visible columns: 6 for five columns or fewer, else as many of 60 pixels as
// the width holds (at least one), never more than the columns.
int ColonnesVisiblesPlanningParJour(int colonnes, int largeur);

}  // namespace brevanor
