#pragma once
// The zoomed timetable window without its form: the module state that outlives the window
// (the saved genres and resources of the four grids, the planning choices' zoom change), the
// zoom choice and its refusal on a small screen, the layout of the bottom row and of the four
// labelled grid panels, the minimum row heights, the needed width, the week-domain filter of a
// grid, the bottom buttons' rules, the display modes the window keeps in step over its grids,
// the resource dropped from the course sheet, the change of current resource, the bracket of
// the base publisher's "API" topic, and the two record questions the buttons and the groups
// window ask (unplaced courses of a resource, a group that cannot be edited).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "ui/grid/models/GrilleAvecLabel.h"

namespace brevanor {

class TNetBase;
class TPublisherStd;
struct TypeFicheCours;

// The displays-module context of the zoomed window: owned by the application beside the list
// module's share (TEtatAffichagesRessources, which holds IndiceZoomGrilles); one per test.
struct TContexteGrilleZoom {
  // Saved by Sortir, given back to the new panels by Entrer; none at program start.
  std::array<std::uint8_t, 4> GenresGrillesZoom{};
  std::array<std::uint32_t, 4> RessourcesGrillesZoom{};
  // The open levels of the base publisher's "API" bracket.
  int NiveauxAPI = 0;
};

namespace grillezoom {

inline constexpr int NombreGrilles = 4;
// A screen this wide refuses three and four grids.
inline constexpr int LargeurEcranRefus = 800;
// Below this client height of the main window the rows are the small ones.
inline constexpr int HauteurFenetrePrincipalePetite = 600;

// --- Zoom choice ------------------------------------------------------------------------------

// The index the choice keeps (0 to 3) and whether the refusal message is shown: a screen 800
// pixels wide refuses the indexes 2 and 3, the index then stays; an index out of 0 to 3 also
// keeps the former one.
struct TChoixZoom {
  int Indice = 0;
  bool Refus = false;
  friend bool operator==(const TChoixZoom&, const TChoixZoom&) = default;
};
TChoixZoom ChoisirZoom(int indiceActuel, int indiceDemande, int largeurEcran);

// --- Layout -----------------------------------------------------------------------------------

using TZone = grillelabel::TZone;

struct TEntreeDisposition {
  int Largeur = 0, Hauteur = 0;  // the panel holding everything
  int NombreGrilles = 1;         // 1 to 4
  int HauteurBoutons = 25;
  int LargeurCombo = 110, HauteurCombo = 21;
  // The buttons' widths and whether each is visible; the domain button's visibility is the
  // layout's own rule (AvecPeriodes and several grids).
  int LargeurDomaine = 150, LargeurCoursNonPlaces = 120, LargeurOptimiser = 90, LargeurCoursGenants = 120;
  bool AvecPeriodes = false;
  bool CoursNonPlacesVisible = false, OptimiserVisible = false, CoursGenantsVisible = true;
};

struct TBoutonDispose {
  bool Visible = false;
  TZone Zone;
};

struct TDispositionZoom {
  TZone Combo;
  TBoutonDispose Domaine, CoursNonPlaces, Optimiser, CoursGenants;
  std::array<TZone, NombreGrilles> Panneaux{};
  std::array<bool, NombreGrilles> Visibles{};
  // The selected look of each panel's title.
  std::array<bool, NombreGrilles> AspectSelectionne{};
  // The layouts of one and two grids select grid 1.
  bool Grille1Selectionnee = false;
};
TDispositionZoom Disposer(const TEntreeDisposition& e);

// The minimum row heights of grids 1 to 4 for the grids shown, the main window's small height
// and the base's steps per hour; none: the height stays as it was (a grid not named, steps
// per hour other than 1, 2, 4, 6).
std::array<std::optional<int>, NombreGrilles> HauteursLignes(int nombreGrilles, bool petit, std::uint32_t pasParHeure);

// The width the display needs for a size class 0 to 9 (0 outside it): one grid, several grids
// on the course or student tab's timetable display of the zoomed work groups, several grids
// elsewhere.
int TailleNecessaire(int classe, int nombreGrilles, bool affichageZOK);
// The timetable display of the "COURS" or "ELEVE" tab in work group "ZOK" or "ZOKANNUEL".
bool EstAffichageZOK(const std::string& groupe, const std::string& onglet, const std::string& affichage);

// --- Week domains -----------------------------------------------------------------------------

// 0 the weeks meet only the first alternation's, 1 only the second's, 2 both, 3 neither.
std::uint8_t CodeAlternanceSemaines(const TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& q1,
                                    const TypeDomaineHebdomadaire& q2);

// A grid's calendar and weeks, and the alternation view they give.
struct TFiltreGrille {
  std::uint32_t Calendrier = 0;
  TypeDomaineHebdomadaire Semaines;
  std::uint8_t Alternance = 0;
};
// The current period as the filter reads it.
struct TPeriodeFiltre {
  TypeDomaineHebdomadaire Semaines;
  std::vector<std::uint32_t> Calendriers;
  TypeDomaineHebdomadaire Fermees, Q1, Q2;
};
TFiltreGrille FiltrerDomaineGrille(const TFiltreGrille& grille, bool parGrille, bool avecRessource,
                                   const TPeriodeFiltre& periode);

// --- Buttons ----------------------------------------------------------------------------------

struct TEtatBouton {
  bool Visible = false, Actif = false;
  friend bool operator==(const TEtatBouton&, const TEtatBouton&) = default;
};
// What the rules read.
struct TEntreeBoutons {
  std::uint8_t GenreAffichage = 0;
  int NombreGrilles = 1;
  bool Grille1AvecRessource = false;
  std::uint8_t GenreListeCourante = 0;
  bool Consultation = false;
  bool CoursNonPlaces = false;        // grid 1's resource has unplaced courses in the period
  bool OptimisationPossible = false;  // for grid 1's resource on the period's weeks
  bool AvecPeriodes = false;
  bool UneGrilleAvecRessource = false;  // some of the four grids shows a resource
  // Configuration: panel 1's title has a handler, some shown grid shows a labelled resource.
  bool AvecConfiguration = false, RessourceLibellee = false;
  // Hindering courses: some grid has its floating card shown outside permutable mode; some
  // grid shows them.
  bool BlocFlottantHorsPermutation = false, CoursGenantsAffiches = false;
};
TEtatBouton BoutonCoursNonPlaces(const TEntreeBoutons& e);
TEtatBouton BoutonOptimiser(const TEntreeBoutons& e);
// Whether the configuration button is to be refreshed, and its enabled state.
std::optional<bool> BoutonConfiguration(const TEntreeBoutons& e);
TEtatBouton BoutonDomaine(const TEntreeBoutons& e);
TEtatBouton BoutonCoursGenants(const TEntreeBoutons& e);
// The captions' keys of the domain and hindering-courses buttons.
const char* CleBoutonDomaine(bool parGrille);
const char* CleBoutonCoursGenants(bool affiches);

// --- Column footers --------------------------------------------------------------------------

// One of the three numbers of a class's day footer: its part of the footer (a third of the
// width each, integer division, what remains at the right left empty), its alignment (0 left,
// 1 centred, 2 right) and whether it passes its maximum (shown red).
struct TNombrePied {
  TZone Zone;
  std::uint8_t Alignement = 0;
  std::int32_t Valeur = 0;
  bool Depasse = false;
};
// The three day weights (first, second, third) against the base's maxima of the same order: the
// first right-aligned on the left, the third centred in the middle, the second left-aligned on
// the right; a maximum of 0 is none.
std::array<TNombrePied, 3> NombresPied(const TZone& pied, const std::array<std::int32_t, 3>& poids,
                                       const std::array<std::int32_t, 3>& maxima);

// --- Display modes ----------------------------------------------------------------------------

enum class TModeGrille : std::uint8_t {
  CoursPermutables,
  CoursEnEchec,
  SalleOuOccupation,
  DiagnosticEchec,
  Occupation,
  CoursSource,
  CoursCible,
};
inline constexpr int NombreModesGrille = 7;
// Where the window's setter writes a mode.
enum class TPorteeMode : std::uint8_t {
  QuatreGrilles,
  Grille1,
  // Panel 1: its grid, and its title's two choices shown as the mode.
  Panneau1ChoixDiagnostic,
  Panneau1ChoixOccupation,
};
TPorteeMode PorteeMode(TModeGrille mode);

// --- Change of resource -----------------------------------------------------------------------

// The course sheet window's lists, by position 1 to 6.
inline constexpr int ListeMatieresFenetre = 1;
inline constexpr int NombreListesFenetre = 6;
// The resource dropped from list `liste` (1 to 6) at its first selected row (0-based): the
// entry of rank (rows of the lists before it) + 1 + that row in the sheet's chain of entries;
// a class part dropped on a panel showing that part gives its class. None for the subjects'
// list, a list out of 1 to 6, no selected row, or a rank outside the sheet's entries.
struct TRessourceDeposee {
  std::uint8_t Genre = 0;  // resource genre
  std::uint32_t Numero = 0;
  friend bool operator==(const TRessourceDeposee&, const TRessourceDeposee&) = default;
};
std::optional<TRessourceDeposee> RessourceDeposee(const TypeFicheCours& fiche, const std::array<int, 6>& lignes,
                                                  int liste, int premiereLigne, std::uint8_t genreGrillePanneau,
                                                  std::uint32_t ressourcePanneau, std::uint32_t classeDePartie);
// The display genre of a list genre's display (5 groups, 3 classes, 6 rooms, 2 otherwise).
std::uint8_t GenreAffichageListe(std::uint8_t genreListe);
// A change of the list's genre that switches the display: the genres differ, one of them is a
// teacher, a group or a room, and the display genre is 2 to 6.
bool ChangementListeActiveAffichage(std::uint8_t ancien, std::uint8_t nouveau, std::uint8_t genreAffichage);
// "ZOKANNUEL" in annual-timetable mode, "ZOK" otherwise.
const char* GroupeDeTravailZoom(bool annuel);


// --- Records ----------------------------------------------------------------------------------

// The resource has a normal course, not a child, failed or not placed, within the period;
// false for no resource.
bool ARessourceCoursNonPlaces(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t periode);
// The group takes part in a child course whose father it does not take part in.
bool GroupeNonEditable(TNetBase* base, std::uint32_t groupe);

// --- The publisher's "API" bracket ------------------------------------------------------------

// The first level opened publishes the topic "API" with the start mark, the last level closed
// with the end mark; closing with no level open does nothing.
inline constexpr std::int32_t MarqueDebutAPI = 1, MarqueFinAPI = 2;
void DebuterAPI(TPublisherStd* publieur, int& niveaux);
void TerminerAPI(TPublisherStd* publieur, int& niveaux);
// One level open for the guard's life.
class TCrochetAPI {
 public:
  TCrochetAPI(TPublisherStd* publieur, int& niveaux);
  ~TCrochetAPI();
  TCrochetAPI(const TCrochetAPI&) = delete;
  TCrochetAPI& operator=(const TCrochetAPI&) = delete;

 private:
  TPublisherStd* Publieur;
  int& Niveaux;
};

}  // namespace grillezoom
}  // namespace brevanor
