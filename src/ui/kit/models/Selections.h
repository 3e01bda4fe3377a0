#pragma once
// What the multi-list and the selection windows compute without a window: the sharing of a
// multi-list's height among its lists, the automatic narrowing or widening of a list's
// columns towards a target width, and the selection window's columns, rows, placement next
// to its anchor and tick cycle. Pure functions over plain numbers.
#include <cstdint>
#include <vector>

namespace brevanor {

namespace multiliste {

// The positions (0-based, creation order) of the lists sorted by decreasing number of rows:
// for each position from the first, the first later list with the most rows is exchanged into
// it when it has more rows than the list there.
std::vector<int> TrierParLignes(const std::vector<int>& nombresLignes);

// The visible rows each list gets (creation order) when a panel of that height shares itself
// among lists of these numbers of rows (header row included), every row taking hauteurLigne + 1.
// Each list gets at most its rows; the others share what is left.
std::vector<int> RepartirHauteur(const std::vector<int>& nombresLignes, int hauteurPanneau, int hauteurLigne);

// The height of a list of a multi-list: its needed height when it shows all its rows, otherwise
// visible rows x (row height + 1) + 1 (1 for no visible row).
int HauteurListe(int lignesVisibles, int nombreLignes, int hauteurNecessaire, int hauteurLigne);
// The height that shows n rows: 2 for none, otherwise n x row height + (n - 1) x line width + 2.
int HauteurPourLignes(int n, int hauteurLigne, int largeurTrait);

// A column taking part in the automatic sizing, for the list's current width class.
struct TColonneRetaillee {
  int Largeur = 0;  // in: the initial width; out: the width reached
  int Minimum = 0;
  int Pas = 1;
  bool AbsorbeReste = false;
};
// The columns a sizing run works on: the needed width of the list (the columns that count
// in it and what lies outside them), and one step of a column — shrinking refused at its
// minimum, growing never; `unPixel` moves by one pixel instead of the column's step. A step
// answers false when refused or when it changes nothing.
class IColonnesRetaillables {
 public:
  virtual ~IColonnesRetaillables() = default;
  virtual std::int64_t Necessaire() const = 0;
  virtual int Nombre() const = 0;  // the registered columns
  virtual bool AbsorbeReste(int i) const = 0;
  virtual bool Ajuster(int i, bool retrecir, bool unPixel) = 0;
};
// Narrows (target below the needed width) or widens the columns by passes of one step each
// over the list's named columns, until the needed width reaches the target or a pass changes
// nothing (or leaves the needed width as it was); the first absorbing column then moves back
// one pixel at a time towards the target (never below its minimum). More named columns than
// registered ones fails (false) with the widths as far as they got.
[[nodiscard]] bool RetaillerColonnes(IColonnesRetaillables& colonnes, int nombreNommees, int cible);
// The same over plain column records (`horsColonnes`: the needed width outside them).
[[nodiscard]] bool Retailler(std::vector<TColonneRetaillee>& colonnes, int horsColonnes, int cible,
                             int nombreColonnesListe);

}  // namespace multiliste

namespace selec {

// A column width as given to a selection window: -10 < w < 10 becomes 10 x the sign of w.
// Above 0 a proportional share, otherwise a fixed width of -w pixels.
int NormaliserColonne(int w);

// The data rows a selection window shows: every item without a maximum, otherwise at most the
// maximum, and at least 2.
int LignesVisibles(int nombre, int nombreLignesMax);

// Spreads a width over the proportional columns (entries above 0 hold the width, used as the
// share), the fixed part (fixeCoche + the fixed columns) taken off first. Unless exact the
// list's non-column width is taken off too; the width is raised to at least plancher (the
// window's minimum width + the list's margins - the non-column width) and to the fixed part.
// A column coming out under 10 pixels refuses the spread: false, widths unchanged. The last
// proportional column gets what rounding left.
[[nodiscard]] bool RepartirLargeurs(std::vector<int>& colonnes, int largeur, bool exacte, int fixeCoche,
                                    int horsColonnes, int plancher);

struct TPosition {
  int X = 0, Y = 0;
};
// Where a window of that size opens next to an anchor (screen rectangle, right and bottom
// excluded), kept within the monitor's area: below right of the anchor, moved back by an
// overflow; overflowing both ways, a window wider than tall goes to the anchor's left and any
// other above it.
TPosition PlacerPresAncre(int ancreGauche, int ancreHaut, int ancreDroite, int ancreBas, int largeur, int hauteur,
                          int moniteurGauche, int moniteurHaut, int moniteurDroite, int moniteurBas);

// The entries of a ticked selection: an explicit tick is the item, an explicit untick -1 - item.
inline int CoderEntree(int etat, int item) { return etat == 1 ? item : -1 - item; }
// True for an explicit tick; false for an untick, the entry becoming the item.
inline bool DecoderEntree(int& entree) {
  if (entree >= 0) return true;
  entree = -1 - entree;
  return false;
}
// The state of an item (0 off, 1 on, 2 grey) from the selection and its default state.
int EtatCoche(const std::vector<int>& selection, int item, int defaut);
// A click on an item in tick mode: the explicit state cycles, the selection (ascending) keeps
// only the states that differ from the default. Cycles: default 0 off, on, off; default 1 on,
// off, on; default 2 grey, on, off, grey.
void Cocher(std::vector<int>& selection, int item, int defaut);

}  // namespace selec
}  // namespace brevanor
