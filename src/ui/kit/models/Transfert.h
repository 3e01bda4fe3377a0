#pragma once
// What the two-list transfer control decides without a window: the elements of its two sides
// (the origin kept sorted, the destination in the user's order), the acceptance of the elements
// asked to move and the move itself with the selections it leaves, the reordering of the
// destination, the states of the buttons and the layout of the sides and the button column.
#include <cstdint>
#include <functional>
#include <vector>

#include "containers/TypesIndex.h"

namespace brevanor::transfert {

using TElements = std::vector<std::uint32_t>;
// May this element move (unset: yes).
using TRequetePassage = std::function<bool(std::uint32_t Element)>;
// May the move of the accepted elements go ahead (unset: yes).
using TRequeteTransfert = std::function<bool(std::uint32_t Demandes, std::uint32_t Accordes)>;
// May the up (down) button be enabled (unset: yes).
using TRequeteAutoriser = std::function<bool()>;

// A move asked of one side: its elements in selection order (or all its elements), the
// selections of the giving and of the receiving side (elements), whether the receiving side keeps its selection ("Tous" and
// "Aucun") and whether the move is allowed at all (removing may be forbidden).
struct TDemandePassage {
  TElements Elements;
  TElements SelectionSource, SelectionCible;
  bool GarderSelectionCible = false;
  bool Autorise = true;
};
// What the move did: the accepted (sorted) and refused elements, whether it went ahead, and the
// selections the two sides show after it (elements).
struct TResultatPassage {
  TElements Acceptes, Refuses;
  bool Effectue = false;
  TElements SelectionSource, SelectionCible;
};

struct TEtatBoutons {
  bool Ajouter = false, Enlever = false, Tous = false, Aucun = false, Haut = false, Bas = false;
  friend bool operator==(const TEtatBoutons&, const TEtatBoutons&) = default;
};

class TModeleTransfert {
 public:
  TypeTableauIndices Origine;      // sorted
  TypeTableauIndices Destination;  // the user's order

  // Appends to the destination, or inserts into the origin at its sorted place once; true
  // when added.
  bool Ajouter(std::uint32_t element, bool versDestination);
  // The elements of a side in order, and the element of its row (from 1; 0 outside).
  TElements Elements(bool destination) const;
  std::uint32_t ElementDeLigne(bool destination, int ligne) const;
  // The row (from 1) of an element of a side; 0 when absent.
  int LigneDeElement(bool destination, std::uint32_t element) const;

  // Moves the asked elements of the origin to the destination (or back): each is accepted when
  // the move is allowed and the element request accepts it; the move goes ahead when allowed
  // and the transfer request accepts (elements asked, accepted). Then the accepted leave their
  // side, are appended to the destination (inserted at their sorted place in the origin) and
  // selected there, after the receiving side's selection is emptied unless kept; the refused
  // stay selected in the giving side. A move that does not go ahead changes no selection.
  TResultatPassage Passer(const TDemandePassage& demande, bool versDestination, const TRequetePassage& passage,
                          const TRequeteTransfert& transfert);

  // Swaps the destination's row with the one above (below); false when it cannot move. The two
  // elements in their new order (above, below).
  bool Monter(int ligne, std::uint32_t& dessus, std::uint32_t& dessous);
  bool Descendre(int ligne, std::uint32_t& dessus, std::uint32_t& dessous);

  // The buttons' states from the selected rows (from 1) of the two sides.
  TEtatBoutons EtatBoutons(const std::vector<int>& lignesOrigine, const std::vector<int>& lignesDestination,
                           bool enleverAutorise, bool avecHautBas,
                           const TRequetePassage& passage, const TRequeteAutoriser& haut,
                           const TRequeteAutoriser& bas) const;
};

// The layout of a control of that client size: the origin side's width the first time (half of
// the width less the button column, rounded toward zero), and the top of the four buttons.
inline constexpr int LargeurColonneBoutons = 60;
inline constexpr int LargeurOrigineCreation = 113;
int LargeurOrigineInitiale(int largeurClient);
// The tops of add, remove, "Tous" and "Aucun": from A = half the height - 53 (0 when half the
// height is below 54), 27 apart.
std::vector<int> HautsBoutons(int hauteurClient);
// Whether writing the origin side's width is taken: a different value below the control's
// width less the button column and 15.
bool LargeurOrigineAcceptee(int actuelle, int valeur, int largeurControle);

}  // namespace brevanor::transfert
