#pragma once
// What belongs to no single grid object: the set-up of any week grid control from the
// current base's school parameters and the release of what it took, the row titles of a week
// grid, the separator line between two time steps, and the default tables of the lines shown
// on the course cards.
#include <cstdint>
#include <span>

#include "ui/kit/grid/Grille.h"

namespace brevanor {

// Sets up a week grid from the current base's grid parameters (nothing without a grid);
// with avecSaisie 1, installs the direct entry of the row labels.
void PreparerGrilleSemaine(TCustomGrille* grille, std::uint8_t avecSaisie);
// Releases the cursor-set reference PreparerGrilleSemaine took for this grid (none: nothing).
void ReleverCurseurs(TCustomGrille* grille);
// Fills the row titles of a week grid of `nombre` rows.
void TitresLignesGrille(TCustomGrille* grille, int nombre, std::uint8_t avecSaisie);
// The separator between two time steps at a cell.
TSeparateurGrille TypeTraitPas(TCustomGrille* grille, const TCoordonneeGrille& cellule);
// The default card-line tables (both tables and the copy kept for RetirerLigneSite).
void InitialiserLignesCartes();
// The card-line configuration of the user's display preferences (90 bytes) into the tables:
// an entry outside 0 .. 8 is skipped, a short or missing record keeps the defaults.
void ChargerLignesCartes(std::span<const std::uint8_t> configuration);
// Takes the site line out of the card-line tables when sites are not used.
void RetirerLigneSite();

}  // namespace brevanor
