/*
 * Hands a window's chosen columns to the list control and converts between grid rows and sort
 * positions. For data rows the two conversions are inverses: with 2 fixed rows, grid row 2 is
 * position 1, and position 1 is grid row 2.
 */
#include "ui/resources/ColonnesFicheListe.h"

#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

int EnregistrerColonnesFicheListe(TBVSkinListe& liste, std::span<const TColonneFicheListe> colonnes,
                                  const TEnregistrementColonnesFicheListe& e) {
  int n = 0;
  for (const TColonneFicheListe& c : colonnes) {
    // A skipped column is not counted, so the answer can be smaller than colonnes.size().
    if (c.Numero < 0 || static_cast<std::size_t>(c.Numero) >= e.Identifiants.size()) continue;
    const std::string nom = e.Identifiants[static_cast<std::size_t>(c.Numero)];
    TRappelEdition rappel = e.Edition ? e.Edition(c.Numero) : TRappelEdition{};
    // Read before the handler is moved into the list; after the move, rappel no longer reliably
    // tells whether there was one.
    const bool modifiable = static_cast<bool>(rappel);
    liste.AjouterColonne(nom, c.Largeur, c.Aide, std::move(rappel),
                         e.PeintreCellule ? e.PeintreCellule(c.Numero) : TPeintreCellule{}, e.PeintreCreation,
                         e.PeintreTitre);
    liste.SetColonneModifiable(nom, modifiable);
    ++n;
  }
  return n;
}

bool EstLigneCreation(const TZoKCustomList& liste, int ligne) {
  // With 2 fixed rows the creation row is grid row 1.
  return (liste.ZoKOptions() & AvecCreation) != 0 && ligne == liste.FixedRows() - 1;
}

std::uint32_t PositionDeLigneGrille(const TZoKCustomList& liste, int ligne) {
  return ligne < liste.FixedRows() ? 0 : static_cast<std::uint32_t>(ligne - liste.FixedRows() + 1);
}

int LigneGrilleDePosition(const TZoKCustomList& liste, std::uint32_t position) {
  return position == 0 ? -1 : static_cast<int>(position) + liste.FixedRows() - 1;
}

std::uint32_t PositionSelectionnee(const TZoKCustomList& liste, int i) { return liste.LigneSelectionnee(i); }

int LigneGrilleSelectionnee(const TZoKCustomList& liste, int i) {
  return LigneGrilleDePosition(liste, PositionSelectionnee(liste, i));
}

void SelectionnerPosition(TZoKCustomList& liste, std::uint32_t position) {
  // Position 0 means no row, so the selection is left as it was.
  if (position != 0) liste.SelectionnerLigne(static_cast<int>(position));
}

}  // namespace brevanor
