#pragma once
// What the group of week-set selectors decides without a window: the group's layout as a
// function of its size and options, the six presets and the rules of the preset, "+", "-" and
// copy buttons on week sets (with the spacing of a set's weeks), the buttons' enabling, whether
// a selector may become the current one, the calendar chooser's choice after a refill, and the
// states of the pending edit (saved selection, blinking captions).
#include <array>
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

enum TypeOptionDomaine { OdNormal, OdEdition, OdDefinition, OdSansBouton };
enum TypeOrientationBoutons { ObHaut, ObDroite };
enum TypeBoutonDomaine { BoutonT, BoutonR, BoutonP1, BoutonP2, BoutonP3, BoutonP4 };

namespace objetdomaine {

using TDomaine = TypeDomaineHebdomadaire;
using periodes::TZone;

constexpr int NombreBoutonsPrincipaux = 6;
constexpr int NombreBoutons = 18;  // tags 0-5 main buttons, 6-11 "+", 12-17 "-"
// The blink period of the captions of a pending edit.
constexpr int IntervalleClignotement = 300;
// The captions' colours: black, then green and yellow in turn while an edit is pending.
constexpr TColor CouleurLibelleNormal = 0x000000, CouleurLibelleVert = 0x008000, CouleurLibelleJaune = 0x00FFFF;

enum class TGenreBouton { Principal, Plus, Moins };
// The kind of a button's tag (0 to 17) and its preset (tag mod 6).
TGenreBouton GenreDeTag(int tag);
inline TypeBoutonDomaine BoutonDeTag(int tag) { return static_cast<TypeBoutonDomaine>(tag % NombreBoutonsPrincipaux); }

// The six presets in button order: T weeks 1-52, R none, P1 1-13, P2 14-26, P3 26-39, P4 40-52.
const std::array<TDomaine, NombreBoutonsPrincipaux>& Presets();

// Walks the weeks from the first to the last week of d with a position running 1..a, 1..a...:
// without drapeau every week whose position is above a - c is set (valeur) or cleared (not
// valeur); with drapeau every week whose position is below c. Answers the number of complete
// cycles (0 for an empty set or a below 1). With valeur false, drapeau false and c = a - 1 it
// keeps one week in a, counted from the set's first week.
int EspacerSemaines(bool valeur, bool drapeau, TDomaine& d, int a, int c);

// What a preset button does to the current selector: the new selection (to give to
// SetDomaineSelectionActif) and the hatched weeks after it. Change: whether the edit begins
// (the selection or the hatched weeks differ: a click that changes nothing does nothing).
struct TEffetBouton {
  bool Change = false;
  TDomaine Selection, Hachure;
};
// tag 0-17; actif: the selector's active weeks; selectionActive: its selected active weeks;
// hachure: its hatched weeks. In OdDefinition only the main buttons act (T all weeks, R none,
// P1 to P4 one week in tag - 1 of the selection); elsewhere the main button gives preset AND
// active, "+" adds the preset, "-" takes it away.
TEffetBouton EffetBouton(TypeOptionDomaine option, int tag, const TDomaine& actif, const TDomaine& selectionActive,
                         const TDomaine& hachure);

// The copy of selector 2 on selector 1: selector 1's selection with its active part replaced
// by selector 2's selection; Change false when that is its selection already.
struct TEffetCopie {
  bool Change = false;
  TDomaine Selection;
};
TEffetCopie EffetCopie(const TDomaine& selection2, const TDomaine& actif1, const TDomaine& selection1);

// Whether a selector may become current: it must be enabled and have active weeks, or offer
// its value box (shown and enabled) when it has none.
bool AccepterCourant(bool active, bool avecSemainesActives, bool saisieValeurOuverte);

// The enabled state of the 18 buttons by tag: a main button when a selector is current and its
// preset is not empty (always for R); "+" and "-" when their main button is, except R's.
std::array<bool, NombreBoutons> BoutonsActives(bool avecCourant);

// The calendar chosen after the chooser is filled with nombre items: -1 without item, 0 when the
// previous choice lies beyond the new count, else the previous choice.
int CalendrierApresRemplissage(int ancien, int nombre);

// What the group's layout reads.
struct TEntreeDisposition {
  int Largeur = 0, Hauteur = 0;
  TypeOptionDomaine Option = OdNormal;
  TypeOrientationBoutons Orientation = ObHaut;
  int WidthCommandes = -1;         // -1: one fifth of the width
  bool AvecInfo = false;           // the information event is set
  bool AvecCopie = false;
  std::vector<int> HauteursMois;   // the months-row height of selectors 1 to n
};

// A child's place in its parent's coordinates, and whether it shows.
struct TPlace {
  TZone Zone;
  bool Visible = false;
  friend bool operator==(const TPlace&, const TPlace&) = default;
};

struct TDisposition {
  // In the group.
  TZone Selecteurs;
  TPlace Commandes, Zone;  // the command column and the button area
  // In the command column.
  TPlace Info, Copie;
  // In the selectors' panel: selector 1 to n (index 0 is selector 1, the lowest).
  std::vector<TZone> Domaines;
  // In the button area.
  TPlace Calendrier, Boutons, Validation;
  // In the calendar panel: label, combo (its item height) and "..." button.
  TZone Libelle, Combo, Points;
  int HauteurElement = 0;
  // In the buttons panel, by tag (0-5 main, 6-11 "+", 12-17 "-").
  std::array<TPlace, NombreBoutons> BoutonsDomaine;
  // In the validation panel.
  TZone Annuler, Valider;
};
TDisposition Disposer(const TEntreeDisposition& e);

// The pending edit of OdNormal: open from the first change to validate or cancel, with the
// selections of the group's selectors (selector 1 first) saved when it began, so that a cancel
// gives every selector back what it had, and the captions' blinking colour.
class TEditionEnAttente {
 public:
  // Opens the edit with the selections to restore on cancel; false when one is open already.
  bool Commencer(std::vector<TDomaine> selections);
  // One blink: green when the captions are not green, yellow otherwise.
  void Clignoter();
  // Ends the edit: the captions go back to black, the saved selections are dropped.
  void Terminer();
  bool Ouverte() const { return EstOuverte; }
  const std::vector<TDomaine>& Sauvegarde() const { return Selections; }
  TColor CouleurLibelles() const { return Couleur; }

 private:
  bool EstOuverte = false;
  std::vector<TDomaine> Selections;
  TColor Couleur = CouleurLibelleNormal;
};

}  // namespace objetdomaine
}  // namespace brevanor
