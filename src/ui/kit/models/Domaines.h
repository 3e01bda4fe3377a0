#pragma once
// What the week-set selector decides without a window: the week numbering and labels, the
// last day and the number of weeks, the cell width and the cell under a point, the months
// row's scale, the selection gestures of each editing mode, the period markers' placement,
// drag limits and drops, and the control's layout as a function of its sizes and options.
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// The editing modes of the week-set selector.
enum TypeModeEditionCustomDomaine : std::uint8_t {
  meDomaine,            // a press toggles a range of weeks
  meDomaineCommeListe,  // selection as in a multi-selection list
  meUneSeuleSemaine,    // exactly one week
  mePeriode,            // the period starts of a calendar (markers)
  meFrequence,          // the owner's colour of each week, double-clicks reported
  meMois                // whole months chosen in the months row
};

// The options of the week-set selector: a set of the flags below.
using TypeOptionCustomDomaine = std::uint8_t;
inline constexpr TypeOptionCustomDomaine Ocd_Nombres = 1;  // week labels in the cells
inline constexpr TypeOptionCustomDomaine Ocd_Rect3d = 2;   // 3-D frames on the cells
inline constexpr TypeOptionCustomDomaine Ocd_Textes = 4;   // cell N shows character N of TexteDomaine

namespace domaines {

using TDomaine = TypeDomaineHebdomadaire;

// --- Weeks and days -------------------------------------------------------------------

// The last day shown: premierJour + 7 x nombreSemaines - 1 (whole days).
double DernierJourDe(double premierJour, int nombreSemaines);
// The last day asked for moved forward to the day before premierJour's week day, and the
// number of weeks up to it. Valide is false when that day is before premierJour (nothing
// changes then).
struct TDernierJour {
  bool Valide = false;
  double Jour = 0;
  int NombreSemaines = 0;
};
TDernierJour DernierJourEtSemaines(double premierJour, double dernierJourDemande);
// The label of week N: N, or with calendaires the ISO week of its first day; cut to its
// last character with couper.
std::string LibelleSemaine(int semaine, bool calendaires, double premierJour, bool couper);
// The last character of a label (UTF-8), the label itself when it has at most one.
std::string DernierCaractere(const std::string& texte);

// --- Cells ----------------------------------------------------------------------------

// The width of one cell: (row width - 1) div the number of weeks; 0 when no cell fits.
int LargeurCellule(int largeurRangee, int nombreSemaines);
// The cell under x: x div largeur + 1 within 1..nombreSemaines (1 for a negative x);
// 0 (no cell) when the width is 0 or there is no week.
int CelluleEnX(int x, int largeurCellule, int nombreSemaines);
// Cell N spans x from 1 + (N - 1) x largeur to 1 + N x largeur (right excluded).
struct TBornes {
  int Gauche = 0, Droite = 0;
  friend bool operator==(const TBornes&, const TBornes&) = default;
};
TBornes BornesCellule(int cellule, int largeurCellule);
// Whether x lies over the cells (1 to 1 + nombreSemaines x largeur, right included).
bool SurLesCellules(int x, int largeurCellule, int nombreSemaines);

// --- Months row -----------------------------------------------------------------------

// The months row's scale: S pixels per 1000 days, X0 the x of the first day of the first
// day's month. Valide is false when the cells have no width or the days no length (no
// month scale is drawn and no month is hit then).
struct TEchelleMois {
  bool Valide = false;
  int S = 0;
  int X0 = 0;
  double PremierJour = 0, DernierJour = 0, DebutPremierMois = 0;
};
TEchelleMois CalculerEchelle(double premierJour, double dernierJour, int largeurCellule, int nombreSemaines,
                             int gaucheRangeeSemaines);
// The x of a date on the months row.
int XDeDate(const TEchelleMois& e, double date);
// The month under x, numbered from 1 for the first day's month; 0 without a scale.
int MoisEnX(const TEchelleMois& e, int x);
// The months shown: rank (from 1), month number (1..12), and the boundaries: the previous
// boundary (Gauche) and this month's right boundary (Droite); the cell runs from Gauche + 3
// to Droite - 2.
struct TMoisRangee {
  int Rang = 0, Mois = 0;
  int Gauche = 0, Droite = 0;
};
std::vector<TMoisRangee> MoisDeLaRangee(const TEchelleMois& e);
// The width of a 31-day month.
int LargeurMois31(const TEchelleMois& e);
// The weeks of the months of a set (meMois), cut to nombreSemaines.
TDomaine SemainesDesMois(TypeEnsembleMois mois, double premierJour, int nombreSemaines);
// The months with at least one active week.
bool MoisAvecSemaineActive(int rang, double premierJour, int nombreSemaines, const TDomaine& actif);

// --- Gestures -------------------------------------------------------------------------

// The modifiers of a press.
struct TModificateurs {
  bool Shift = false, Ctrl = false;
};
// The selection after the gesture reached cell c (anchor a, snapshot taken at the press,
// the active weeks).
TDomaine AppliquerGeste(TypeModeEditionCustomDomaine mode, TModificateurs m, int ancre, int cellule,
                        const TDomaine& cliche, const TDomaine& actif);
// The months after a month gesture: the snapshot with the months from the anchor to c
// removed when the anchor month was in it, added otherwise.
TypeEnsembleMois AppliquerGesteMois(int ancre, int mois, TypeEnsembleMois cliche);

// The state of a gesture on the week row (or the months row, with months as cells): the
// anchor, the last cell reached, the snapshot, whether a drag runs and whether the previous
// press held Shift. The snapshot and the anchor survive between gestures.
struct TEtatGeste {
  int Ancre = 0;
  int Derniere = 0;
  TDomaine Cliche;
  TypeEnsembleMois ClicheMois = 0;
  bool Glissement = false;
  bool ShiftPrecedent = false;
  // A press on cell c with the current selection: takes the snapshot and the anchor by the
  // mode's rules; the drag begins when c is active (the answer).
  bool Appuyer(TypeModeEditionCustomDomaine mode, TModificateurs m, int cellule, const TDomaine& selection,
               bool active);
  bool AppuyerMois(TModificateurs m, int mois, TypeEnsembleMois selection, bool actif);
};

// --- Period markers -------------------------------------------------------------------

// The colour of week N in the period modes without the owner's colour: in mePeriode entry
// (k + 1) mod 10 of the periods' palette, k the 0-based index of the marker that holds N;
// otherwise green; in meFrequence a holiday week is red.
TColor CouleurPeriode(TypeModeEditionCustomDomaine mode, const std::vector<int>& semainesMarqueurs, int semaine,
                      bool ferie);
// The markers' start weeks: week 1, then the weeks 1 to 52 of the set, in increasing order.
std::vector<int> SemainesMarqueurs(const TDomaine& domainePeriodes);
// The marker (from 1) that holds week N: the last whose week is <= N; 0 when none.
int PeriodeDeSemaine(const std::vector<int>& semainesMarqueurs, int semaine);
// The left of a marker of width w at week s in a row of the given width.
int GaucheMarqueur(int semaine, int largeurMarqueur, int largeurRangee);
// The first marker (from 1) with left < x < left + width; 0 when none.
int MarqueurEnX(const std::vector<int>& gauches, int largeurMarqueur, int x);
// The name panels: panel i from the right of marker i to the left of marker i + 1 (the
// last to largeurCellule x nombreSemaines + 1); none with a single marker.
std::vector<TBornes> BornesNomsPeriodes(const std::vector<int>& gauches, int largeurMarqueur, int largeurCellule,
                                        int nombreSemaines);
// The horizontal limits of the drag of marker i (from 2) among the markers' lefts.
TBornes LimitesGlissement(const std::vector<int>& gauches, int index, int largeurMarqueur, int largeurCellule,
                          int nombreSemaines);
// The result of dropping marker i whose left is now `gauche`: a deletion (AgrandirPrecedent
// true when the previous period takes its weeks), a move to Semaine, or a selection of its
// own week.
enum class TGenreDepot { Suppression, Deplacement, Selection };
struct TDepot {
  TGenreDepot Genre = TGenreDepot::Selection;
  int Semaine = 0;
  bool AgrandirPrecedent = false;
};
TDepot DeposerMarqueur(int gauche, int largeurMarqueur, int largeurCellule, int nombreSemaines, int semaineAvant,
                       int semainePrecedent, int semaineSuivant);
// The week at which a double-click at x on the periods row starts a period: the cell
// boundary nearest to x.
int SemaineCreation(int x, int largeurCellule, int nombreSemaines);

// --- Layout ---------------------------------------------------------------------------

struct TZone {
  int X = 0, Y = 0, Largeur = 0, Hauteur = 0;
  bool Visible = false;
  friend bool operator==(const TZone&, const TZone&) = default;
};
struct TParametresDisposition {
  int Largeur = 0, Hauteur = 0;
  TypeModeEditionCustomDomaine Mode = meDomaine;
  bool InfosMois = false, SeparateursMois = false, InfosPeriodes = true, InfosSemaines = true;
  bool AvecLibelle = false, EditionValeur = false;
  int LeftDomaine = -1;
  int HauteurFontInfosMois = 0, HauteurFontInfosPeriodes = 0;
  int LargeurCellule = 0;  // the current one
};
// Where each child goes; a hidden child is at (-2, -2), 1 x 1.
struct TDisposition {
  TZone Mois, Periodes, Frequence, Libelle, Valeur, Semaines;
};
TDisposition Positionner(const TParametresDisposition& p);

}  // namespace domaines
}  // namespace brevanor
