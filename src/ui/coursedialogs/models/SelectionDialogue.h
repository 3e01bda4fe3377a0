#pragma once
// The selection dialog without its window: the dialog kinds and their resource genres, the
// per-kind option records and admitted constraint sets that stay in force for the whole run,
// the placement beside a screen rectangle, the sizing, the rule of the focus loss and the
// other decisions of a preparation and an execution, as functions of plain values.
#include <array>
#include <cstdint>
#include <string_view>

#include "ui/kit/models/Rectangle.h"

namespace brevanor {

// The dialog kinds (the first argument of the preparation).
inline constexpr std::uint8_t NombreGenresSelection = 17;
enum : std::uint8_t {
  SelectionLibre = 0,
  SelectionMatieres = 1,
  SelectionProfesseurs = 2,
  SelectionGroupes = 3,
  SelectionClasses = 4,
  SelectionParties = 5,
  SelectionSalles = 6,
  SelectionClassesDuGroupe = 7,
  SelectionProfesseursRequete = 8,
  SelectionProfesseursRencontres = 9,
  SelectionRemplacants = 10,
  SelectionCorrespondance = 11,
  SelectionPole = 12,
  SelectionPoleResponsable = 13,
  SelectionPonderations = 14,
  SelectionModalites = 15,
  SelectionExportCarnet = 16,
};

// The dialog kind of a resource genre (only its low 7 bits count): teacher 0 gives 2, group 1
// gives 3, class 2 gives 4, part 3 gives 5, room 4 gives 6, any other 0.
std::uint8_t GenreSelectionDeGenre(std::uint8_t genre);
// The resource genre a kind searches and lists (kind 1: 0, its rows carry subjects).
std::uint8_t GenreRessourceDeSelection(std::uint8_t genreSelection);
// The text key of the only-extracted box's caption.
std::string_view CleCaseExtraits(std::uint8_t genreSelection);

// The per-kind option record: sixteen one-byte flags.
enum : std::uint8_t {
  OptionPanneauMEF = 0,
  OptionConformesMEFActive = 1,
  OptionCaseExtraitVisible = 2,
  OptionProfesseursSimultanes = 3,
  OptionPanneauSTSWEB = 4,
  OptionPonderationsNonConformes = 5,
  OptionPanneauCoenseignement = 6,
  OptionModalitesNonConformes = 7,
  OptionLibrePourTous = 8,
  OptionUniquementExtraits = 9,
  OptionPanneauAffectation = 10,
  OptionRemplacement = 11,
  OptionCorrespondance = 12,
  OptionAffecterTout = 13,
  OptionAffecterSelection = 14,
  OptionAffecterSelectionActive = 15,
};
using TOptionsSelection = std::array<std::uint8_t, 16>;
// The admitted constraint sets of the resource kinds 2 to 7 (bit N: constraint N).
inline constexpr std::uint64_t ContraintesSeulementLibres = (1ULL << 0) | (1ULL << 2) | (1ULL << 52);

// What the dialog keeps from one use to the next (one per run, in the dialogs' session).
struct TEtatSelection {
  std::uint8_t Genre = 0;  // the kind of the last preparation
  std::array<TOptionsSelection, NombreGenresSelection> Options{};
  std::array<std::uint64_t, 6> ContraintesAdmises{};  // kinds 2 to 7
  bool PlacerPresDuRectangle = true;  // placement at the next execution
  bool Ctrl = false;                  // Ctrl was held when the dialog lost the focus
  std::uint8_t Masque = 0;            // the mask given to the last execution
  bool ListeVide = true, TousCompatibles = true, RessourceLibreTrouvee = false;

  TOptionsSelection& OptionsDe(std::uint8_t genre) { return Options[genre < NombreGenresSelection ? genre : 0]; }
  std::uint64_t& ContraintesAdmisesDe(std::uint8_t genre);  // kinds 2 to 7 (another: kind 2's)
};
// The option records' defaults (run once at start-up).
void ReinitialiserOptionsSelection(TEtatSelection& etat);
// Kinds 2 to 7 admit only the only-free set (run when a base is opened).
void ReinitialiserContraintesAdmises(TEtatSelection& etat);

// The place of the window beside a rectangle (screen coordinates): its top at the rectangle's
// top minus 12 when that top is above 0; centred when its bottom would pass the screen; then,
// unless the rectangle's left is 0 (the work area), right of the rectangle when it fits, else
// left of it when that starts above 0, else centred.
struct TPlaceSelection {
  int Gauche = 0, Haut = 0;
  bool operator==(const TPlaceSelection&) const = default;
};
TPlaceSelection PlacerPresDuRectangle(const TRect& rectangle, TPlaceSelection actuelle, int largeur, int hauteur,
                                      int largeurEcran, int hauteurEcran);

// The sizing of the window from what it shows.
struct TEntreeTailleSelection {
  int HauteurListe = 0;  // the list's needed height
  int HauteurLigne = 17;
  int HauteursPanneaux = 0;  // the shown elements above the list (panels, labels, boxes)
  int HauteurBoutons = 26;
  int HautFenetre = 0;      // the window's top on its monitor
  int HauteurMoniteur = 0;  // the monitor holding the window
  int LargeurForcee = 0;
  int LargeurBoutons = 0;  // the visible buttons' widths
  int LargeurListe = 0;    // the list's needed width
  int LargeurContraintes = 0;  // the client width the shown detailed constraint boxes need
  bool ContraintesDetaillees = false, CaseExtrait = false, PanneauMEF = false, BoutonsPeriode = false,
       PanneauAffectation = false;
};
struct TTailleSelection {
  int Largeur = 0, Hauteur = 0;
  int EcartColonne = 0;  // what the absorbing column of the list gains (or loses)
};
TTailleSelection CalculerTailleSelection(const TEntreeTailleSelection& e);

// The window a focus loss goes to.
enum class TFenetreActivee : std::uint8_t { Autre, Fantome, Patience };
// Whether the dialog cancels (result 2 unless set) and hides when that window becomes active.
bool AnnuleSurPerteActivation(TFenetreActivee activee);

// The diagnostic flag of a preparation.
struct TEntreeDiagnosticSelection {
  std::uint8_t Genre = 0;
  bool AvecCours = false;
  bool GroupeConseils = false;  // the current work group is the councils' (type 10)
  std::uint32_t NombreCoursEdites = 0;
  std::uint8_t ContexteCreation = 0;
  std::uint8_t StatutCours = 0;
  std::uint8_t EtatCours = 0;
};
bool DiagnosticSelection(const TEntreeDiagnosticSelection& e);

// Whether "Nouveau" shows its caption at an execution.
bool CaptionNouveauVisible(std::uint32_t nombreLignes, bool forcer, std::uint8_t genre, bool listeVide);
// Whether the list keeps its options (multiple choice, modification) at an execution.
bool ListeGardeSesOptions(bool consultation, std::uint8_t contexteCreation, bool planningOuvert, std::uint8_t masque);

// The result of the modal loop after one turn: the application ending gives 2; a window
// hidden without a result gives 2; else the result as set (0 goes on).
int ResultatBoucleSelection(int resultat, bool applicationFinie, bool visible);

// What the option panels read of the base's settings (the school parameters).
struct TParametresBaseSelection {
  bool PoidsPedagogiques = false;  // the three pedagogical-weight settings do not sum to 0
  bool DemiPension = false;        // the base manages half-board
  bool Sites = false;              // the base manages sites
  // The MEF checks: the setting on, the MEF taken from the administration (with that source's
  // setting and its MEF count) or the base's own MEF.
  bool ControleMEF = false;
  bool MEFAdministration = false, SourceMEFAdministrationActive = false;
  std::uint32_t NombreMEFAdministration = 0;
  bool MEFPropres = false;
  std::uint8_t ModeAdministration = 0;
  bool DepuisSTSWEB = false;
  bool operator==(const TParametresBaseSelection&) const = default;
};

// The resources' relations the rules read.
class IRelationsSelection {
 public:
  virtual ~IRelationsSelection() = default;
  // Two resources share a timetable: a class with its parts and the groups that hold it, a
  // part with its class, the groups that hold it and its linked parts.
  virtual bool PartagentEmploiDuTemps(std::uint8_t genreA, std::uint32_t a, std::uint8_t genreB, std::uint32_t b) = 0;
  // Two groups hold one class or part (or a class and one of its parts).
  virtual bool PartagentComposante(std::uint32_t groupeA, std::uint32_t groupeB) = 0;
  // The room group at the top of a room's chain of groups (0: the room is in none).
  virtual std::uint32_t GroupeRacineSalle(std::uint32_t salle) = 0;
  // How many courses a room takes at once.
  virtual std::uint32_t SimultaneSalle(std::uint32_t salle) = 0;
};

// What the MEF availability of a preparation reads (flags 0 and 1 of kinds 1, 4 and 5).
struct TEntreeMEFSelection {
  TParametresBaseSelection Parametres;
  bool AvecCours = false;
  std::uint8_t ContexteCreation = 0;
  bool FicheAvecMatiere = false;              // the course record holds a subject
  bool FicheAvecClasseOuPartie = false;       // ... a class or a part
  bool ClassesDeLaFicheAvecMEF = false;       // every class of the record (and of its parts) has a MEF
};

}  // namespace brevanor
