/*
 * Turns a day range, a row count and pixel sizes into grid geometry: column and row counts,
 * visible cells, day titles and minimum cell sizes. The layout and title functions first pass
 * their range through BornerJoursRessourcesChoisies and raise the steps per day to at least 1, so
 * both number the columns alike. The size lookups share one search over two constant tables, and
 * no state is kept between calls.
 */
#include "ui/displays/models/DispositionRessourcesChoisies.h"

#include <algorithm>
#include <array>

namespace brevanor {
namespace {

// The sizes by steps per hour: for size class 1, then for the others.
struct TDrcTailles {
  int Pas;
  TTaillesMinimalesPlanning Petite, Autre;
};

constexpr std::array<TDrcTailles, 4> drcRessourcesChoisies{{
    {1, {10, 38}, {30, 10}},
    {2, {5, 19}, {5, 5}},
    {4, {2, 5}, {8, 5}},
    {6, {2, 5}, {5, 5}},
}};

constexpr std::array<TDrcTailles, 4> drcParJour{{
    {1, {10, 38}, {10, 30}},
    {2, {5, 19}, {5, 15}},
    {4, {5, 10}, {5, 8}},
    {6, {5, 8}, {5, 5}},
}};

// The step count must match an entry exactly; 3 steps per hour finds nothing rather than the
// nearest entry.
std::optional<TTaillesMinimalesPlanning> drcChercher(const std::array<TDrcTailles, 4>& table, int classeTaille,
                                                     int pasParHeure) {
  for (const TDrcTailles& t : table)
    if (t.Pas == pasParHeure) return classeTaille == 1 ? t.Petite : t.Autre;
  return std::nullopt;
}

}  // namespace

int LignesVisiblesRessourcesChoisies(int lignes, int hauteurGrille) {
  if (lignes <= 11) return 12;
  return std::min(lignes, std::max(1, hauteurGrille / 25));
}

// The last day is bounded first because it limits the first: with 5 open days, a range of 5 to 6
// becomes 4 to 4. A negative last day stays negative, which callers count as zero days.
TJoursRessourcesChoisies BornerJoursRessourcesChoisies(TJoursRessourcesChoisies jours) {
  jours.DernierJour = std::min(jours.DernierJour, std::max(0, jours.JoursOuverts - 1));
  jours.PremierJour = std::clamp(jours.PremierJour, 0, std::max(0, jours.DernierJour));
  return jours;
}

TDispositionRessourcesChoisies DispositionRessourcesChoisies(const TJoursRessourcesChoisies& donnes, int lignes,
                                                             int hauteurGrille) {
  const TJoursRessourcesChoisies jours = BornerJoursRessourcesChoisies(donnes);
  TDispositionRessourcesChoisies d;
  const int pas = std::max(1, jours.PasParJour);
  const int nombreJours = std::max(0, jours.DernierJour - jours.PremierJour + 1);
  d.Colonnes = nombreJours * pas;
  // Days 1 to 3 at 8 steps give 24 columns; with two days on screen 16 are visible, and the first
  // place is 8.
  d.ColonnesVisibles = std::max(1, std::min(nombreJours, jours.NombreJoursMax)) * pas;
  d.Lignes = std::max(0, lignes);
  d.LignesVisibles = LignesVisiblesRessourcesChoisies(d.Lignes, hauteurGrille);
  d.PremierePlace = jours.PremierJour * pas;
  d.GrilleVisible = d.Lignes > 0;
  return d;
}

std::optional<int> JourTitreColonneRessourcesChoisies(int colonne, const TJoursRessourcesChoisies& donnes) {
  const TJoursRessourcesChoisies jours = BornerJoursRessourcesChoisies(donnes);
  const int pas = std::max(1, jours.PasParJour);
  const int colonnes = std::max(0, jours.DernierJour - jours.PremierJour + 1) * pas;
  // With 8 steps and first day 1, column 12 passes (12 mod 8 = 4) and gives day 12 / 8 + 1 = 2.
  if (colonne < 0 || colonne >= colonnes || colonne % pas != pas / 2) return std::nullopt;
  return colonne / pas + jours.PremierJour;
}

std::optional<TTaillesMinimalesPlanning> TaillesMinimalesRessourcesChoisies(int classeTaille, int pasParHeure) {
  return drcChercher(drcRessourcesChoisies, classeTaille, pasParHeure);
}

std::optional<TTaillesMinimalesPlanning> TaillesMinimalesPlanningParJour(int classeTaille, int pasParHeure) {
  return drcChercher(drcParJour, classeTaille, pasParHeure);
}

int ColonnesVisiblesPlanningParJour(int colonnes, int largeur) {
  if (colonnes <= 5) return 6;
  return std::min(colonnes, std::max(1, largeur / 60));
}

}  // namespace brevanor
