#pragma once
// The class part links print: for the class part selected alone in the current display, every
// other part of its class and whether a link between the two forbids simultaneous courses, in
// three columns (part A, link, part B), each part with the mark of its partition's colour.
#include <cstdint>
#include <string>
#include <vector>

#include "print/lists/ListesRessources.h"

namespace brevanor {

class ISourcesRessourcesImp;

// Row kinds: the header row, a line of two parts.
inline constexpr std::int32_t SorteEnTeteLiens = 0, SorteLigneLiens = 1;

// The rows for the display's selection (its number of selected elements and the selected one):
// none unless exactly one class part is selected whose class has other parts.
std::vector<TLigneListeRessource> LignesLiensParties(TNetBase* base, std::uint32_t nombreSelectionnes,
                                                     std::uint8_t genre, std::uint32_t numero);

class TImprimableLiensParties : public TImprimableListeRessources {
  BV_CLASSE(TImprimableLiensParties)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;

 private:
  void DessinerCellule(std::int32_t colonne, const TRect& r, TCanevasImp& c);
};

extern const TDeclarationListeRessource DeclarationLiensParties;

// The display's selection as the dialog reads it.
struct TSelectionLiensImp {
  std::uint32_t Nombre = 0;
  std::uint8_t Genre = 0;  // the data kind of the selected element
  std::uint32_t Numero = 0;
};

class TContenuLiensPartiesImp : public TContenuMembreListe<TImprimableLiensParties> {
 public:
  TContenuLiensPartiesImp(TNetBase* base, TSelectionLiensImp selection);
  // No data choice: the selected part.
  std::array<std::uint32_t, 3> Comptes() override { return {1, 0, 0}; }
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  // Refused unless exactly one class part is selected.
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  // Font sizes 5 to 20, no data choice shown.
  TPanneauMembre PanneauMembre() const override { return {5, 20, false, false}; }
  TSelectionLiensImp Selection;
};

}  // namespace brevanor
