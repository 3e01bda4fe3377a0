#pragma once
// The registration of a resource kind's columns with a list window's list control, written
// once for every kind: the columns a window chooses, in its order, each with its identifier
// from the kind's identifier table, its width and hint, the kind's cell painter and edit
// handler for that column number, and the list's creation-row and title painters. A column
// without an edit handler is not modifiable. Also the mapping of the list's grid rows to the
// positions of the contents' sort order (the data rows below the fixed rows, from 1).
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "ui/kit/lists/ListeChaines.h"

namespace brevanor {

class TBVSkinListe;

// A column a window registers.
struct TColonneFicheListe {
  std::int32_t Numero = 0;  // the column number in the kind's tables
  int Largeur = 0;
  std::string Aide;  // the hint key; empty: none
};

// What the kind gives the registration.
struct TEnregistrementColonnesFicheListe {
  std::span<const char* const> Identifiants;  // the kind's column identifiers, by number
  std::function<TPeintreCellule(std::int32_t colonne)> PeintreCellule;
  std::function<TRappelEdition(std::int32_t colonne)> Edition;  // none, or an empty handler: not edited
  TPeintreCellule PeintreCreation;  // every column's creation-row painter; none: the list's own
  TPeintreCellule PeintreTitre;     // every column's title painter
};

// Registers the columns in their order (a number outside the identifier table is skipped);
// answers the number of columns registered.
int EnregistrerColonnesFicheListe(TBVSkinListe& liste, std::span<const TColonneFicheListe> colonnes,
                                  const TEnregistrementColonnesFicheListe& enregistrement);

// Whether the grid row is the list's creation row (the last fixed row of a list that creates).
bool EstLigneCreation(const TZoKCustomList& liste, int ligne);
// The position in the sort order of a grid row (from 1); 0 for a fixed row.
std::uint32_t PositionDeLigneGrille(const TZoKCustomList& liste, int ligne);
// The grid row of a position of the sort order; -1 for position 0.
int LigneGrilleDePosition(const TZoKCustomList& liste, std::uint32_t position);
// The list control keeps its selected rows numbered from 1 below the fixed rows, which is the
// position in the sort order: the position of the i-th selected row (from 1; 0 past the
// selection), its grid row (-1 past the selection), and a position selected.
std::uint32_t PositionSelectionnee(const TZoKCustomList& liste, int i);
int LigneGrilleSelectionnee(const TZoKCustomList& liste, int i);
void SelectionnerPosition(TZoKCustomList& liste, std::uint32_t position);

}  // namespace brevanor
