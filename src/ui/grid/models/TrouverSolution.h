#pragma once
// Finding a solution step by step: the rules of the window without a widget. The trail of the
// courses a solution moves (four records: the course asked for, then the courses its steps
// displace), the places the small grid offers (a click's cell and half to a solution of the
// step), and the run of the steps over the base: each applied step is a nested transaction of
// the base, "Retour" rolls back the last one, "Valider" commits them all; the search for a
// step's places only explores (the engine rolls its own transaction back).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/constraints/TypesDiagnostics.h"
#include "engine/search/RechercheMeilleurePlace.h"
#include "model/courses/Cours.h"
#include "ui/grid/models/PermutationCoursModele.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetBaseZoK;
class TNetTransaction;

// ---- The trail ------------------------------------------------------------------------------

inline constexpr std::size_t TailleTraceSolution = 4;
inline constexpr std::int64_t CoursTraceLibre = -1;

// One course of the trail: the step that displaced it (-1 for the course asked for and for a
// free record), the course (-1: free), its record when it entered the trail and its places
// for its step.
struct TypeEnregistrementTrace {
  std::int32_t EtapeOrigine = -1;
  std::int64_t Cours = CoursTraceLibre;
  TypeCours CopieCours{};
  TypeSolutionsPasAPas Solutions;
  bool Libre() const { return Cours < 0; }
};

class TTraceSolution {
 public:
  // The record at that index; nil outside the trail.
  TypeEnregistrementTrace* Enregistrement(std::int64_t index);
  const TypeEnregistrementTrace* Enregistrement(std::int64_t index) const;
  // The course asked for in record 0, the other records freed.
  void Initialiser(std::uint32_t cours, const TypeCours& copie, TypeSolutionsPasAPas solutions);
  // The free records among 1 to 3.
  std::size_t NombreLibres() const;
  // The course enters the first free record among 1 to 3, displaced at that step: its index,
  // or nothing when the trail is full.
  std::optional<std::size_t> Entrer(std::int32_t etape, std::uint32_t cours, const TypeCours& copie);
  void Liberer(std::size_t index);
  // Frees the records filled at the step before `etape` (EtapeOrigine + 1 = etape).
  void LibererEntresAvant(std::int32_t etape);
  // The courses of the records that hold one.
  std::vector<std::uint32_t> Cours() const;

 private:
  std::array<TypeEnregistrementTrace, TailleTraceSolution> Enregistrements{};
};

// ---- The places offered ---------------------------------------------------------------------

// The courses a solution moves away: its displaced courses but the course itself.
std::vector<std::uint32_t> GenantsSolution(const TypeSolutionPasAPas& solution, std::uint32_t cours);
// The solutions the window offers: those of the course's week kind (a week-A course in week
// A, a week-B course in week B, an every-week course every week, a course of either fortnight
// in one of them) whose courses to move fit in the trail's free records.
TypeSolutionsPasAPas SolutionsOffertes(const TypeSolutionsPasAPas& solutions, std::uint32_t cours,
                                       std::uint8_t periodeCours, std::size_t recordsLibres);
// The week kind a click chooses: the whole cell (2) for a course of every week, else the left
// half week A (0), the right half week B (1).
std::uint8_t PeriodeDuClic(std::uint8_t periodeCours, bool moitieDroite);
// The solution at that place and week kind; nothing when none.
std::optional<std::size_t> SolutionA(const TypeSolutionsPasAPas& solutions, std::int32_t place,
                                     std::uint8_t periode);
// What a cell of the small grid shows: one zone per solution at that place, its week kind
// (0 left half, 1 right half, 2 whole cell) and whether the place is free (white, else yellow).
struct TZoneCaseSolution {
  std::uint8_t Periode = 2;
  bool Libre = true;
  bool operator==(const TZoneCaseSolution&) const = default;
};
std::vector<TZoneCaseSolution> ZonesCaseSolution(const TypeSolutionsPasAPas& solutions, std::uint32_t cours,
                                                 std::int32_t place);

// ---- The run of the steps -------------------------------------------------------------------

// What the steps ask of the program; the defaults answer as a program that shows nothing.
struct IProgrammeTrouverSolution {
  virtual ~IProgrammeTrouverSolution() = default;
  // Runs the work under the waiting window of that text.
  virtual void Patienter(const std::string& cle, const std::function<void()>& travail) {
    (void)cle;
    travail();
  }
  // The refusal of a step shown to the user (its translated text).
  virtual void SignalerRefus(const std::string& texte) { (void)texte; }
  // The application's exclusive mode asked for (message key, empty: none shown).
  virtual bool DemanderModeExclusif(const std::string& cle) {
    (void)cle;
    return true;
  }
  virtual void SuspendreTachesAutomatiques(bool suspendre) { (void)suspendre; }
};

// The outcome of "Placer".
enum class TIssueEtape : std::uint8_t { Appliquee, Refusee, Impossible };

class TPasAPasSolution {
 public:
  TPasAPasSolution(TContexteApplication& contexte, std::int32_t numeroBase, IProgrammeTrouverSolution& programme);
  // Every step still stacked is rolled back.
  ~TPasAPasSolution();
  TPasAPasSolution(const TPasAPasSolution&) = delete;
  TPasAPasSolution& operator=(const TPasAPasSolution&) = delete;

  // The engine's step-by-step search for the course on its weeks of the year, the course
  // taken out of the courses to place, with publication on the base's topics suspended; the
  // offered solutions (empty when none).
  TypeSolutionsPasAPas ChercherSolutions(std::uint32_t cours, const std::vector<std::uint32_t>& deplaces,
                                         const std::vector<std::uint32_t>& deposes);
  // Step 0 on the course asked for: false when no solution is offered.
  bool Demarrer(std::uint32_t cours, std::int32_t nombreCoups);

  // The current step's course and its places.
  std::uint32_t CoursEtape() const;
  const TypeSolutionsPasAPas& SolutionsEtape() const;
  // "Placer" with the step's solution of that index.
  TIssueEtape Placer(std::size_t solution, bool reinitialiserFamille = false);
  // "Retour": the last step rolled back (false at step 0 or when the exclusive mode is refused).
  bool Retour();
  // "Valider": every step committed, from the last to the first; the error text (shown),
  // empty when all went through.
  std::string Valider();
  bool PeutFermer() const { return Transactions.empty(); }
  // Every displaced course found a place.
  bool Complete() const { return Etape > 0 && CoursDeposes.empty(); }
  std::size_t NombreEtapesEmpilees() const { return Transactions.size(); }

  std::int32_t NombreCoups = 1;
  std::int32_t Etape = 0;
  std::vector<std::uint32_t> CoursDeplaces;  // placed by the applied steps, ascending
  std::vector<std::uint32_t> CoursDeposes;   // un-placed by them and waiting for a place, ascending
  TTraceSolution Trace;
  bool EtapeSuivante = true;  // the next "Placer" applies a step (off: it validates)
  std::string DernierRefus;   // the text of the last refused step

  TNetBase* Base() const;

 private:
  struct TEtapeAppliquee {
    TNetTransaction* Transaction = nullptr;
    std::vector<std::uint32_t> Deplaces, Deposes;
  };
  // The work of "Placer" under the waiting window: the step's transaction stacked, the
  // courses to move into the trail and off the grid, the course placed.
  void AppliquerEtape(const TypeSolutionPasAPas& solution, const std::vector<std::uint32_t>& genants,
                      std::uint32_t cours, TIssueEtape& issue);
  void PreparerEtape();
  TIssueEtape Refuser(const std::string& texte);

  TContexteApplication& Contexte;
  std::int32_t Numero;
  IProgrammeTrouverSolution& Programme;
  std::vector<TEtapeAppliquee> Transactions;
};

// ---- What the window shows ------------------------------------------------------------------

// The window's caption: "Trouver une solution en" N "coup(s)".
std::string CaptionTrouverSolution(std::int32_t nombreCoups);
// The title of the small grid: places possible while steps remain, else free places.
std::string TitreGrilleSolution(const TPasAPasSolution& pasAPas);

// The buttons after a step (ActualiserBoutons) and once a place is chosen.
struct TEtatBoutonsTrouverSolution {
  std::string CleAnnuler = "FicTrouvBoutonAnnuler";  // "Retour" from step 1 on
  bool AnnulerFerme = true;                           // its modal result Cancel (Escape)
  std::string CleValider = "FicTrouvBoutonPlacer";    // "FicTrouvValider" once complete
  bool ValiderActif = false;
  bool ValiderEchap = false;
};
TEtatBoutonsTrouverSolution EtatBoutonsTrouverSolution(const TPasAPasSolution& pasAPas, bool placeChoisie);

// A short description of a course: its fortnight ("FicTrouvA", "FicTrouvB") while steps
// remain, the hours of its place, its subject and the short names of its resources in the
// active weeks.
std::string DescriptionCourteCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                   bool avecQuinzaine);
// Whether the causes at the card's place hold a subject conflict (the subject line is then
// red): causes 14 to 19 or 21 to 28.
bool MatiereEnConflit(const TypeDiagnostics& causes);
// Whether a resource line is red: its causes at the card's place hold 47 to 49 (the resource
// taken by a course, by a locked course, by a course locked at its place); the picture beside
// it: "VerrouRougePetit" for 49, "VerrouVertPetit" for 48, none otherwise.
bool RessourceEnConflit(const TypeDiagnostics& causes);
std::string ImageVerrouRessource(const TypeDiagnostics& causes);

// The causes a line of the step's course sheet reads at the floating card's place: on the
// card's weeks, on its week-A weeks and on its week-B weeks. The subject line reads the
// course's own table, a resource line that resource's table.
struct TCausesLigneCarte {
  TypeDiagnostics Carte, SemaineA, SemaineB;
};
// The diagnostic marks of column 2 of a line while the card shows: the week-A (left) and
// week-B (right) squares in the colours of the permutation dialog (a resource's square of a
// fortnight the card's week kind excludes is not drawn), then the pictures one after the
// other, 8 pixels apart from x + 13: on the subject line the break and the fortnight
// distribution; on a resource line the guaranteed hours, incompatible subjects, the gaps,
// the day maxima, the half-days, the succession, the half-board (on half-board bases), the
// lunch and the sites (on bases with sites).
TMarquesPermutation MarquesLigneTrouverSolution(std::uint8_t liste, const TCausesLigneCarte& causes,
                                                std::uint8_t periodeCarte, bool demiPension, bool sites);
// Column 2 without the card: the resource's count in the sheet, shown when the sheet holds
// several courses or the resource is a room that takes several courses at once (0: none).
std::uint32_t NombreColonneSansCarte(std::uint32_t nombre, std::size_t coursDeLaFiche, bool salleSimultanee);
// ---- The step's course sheet ----------------------------------------------------------------

// The six lists of the sheet: subjects, teachers, groups, classes, class parts, rooms; each
// opens on a header row (its caption and its count of lines).
inline constexpr std::size_t NombreListesFicheSolution = 6;
// The caption key of a list's header row.
std::string_view CleTitreListeSolution(std::size_t liste);
// One line of a list: its resource (lists 1 to 5; none on the subject list), its text, how
// often the sheet's courses name it and whether it is a room that takes several courses at
// once; then what it shows: red, the lock picture at its left (empty: none), column 2's marks
// while the floating card shows, column 2's count without the card (0: none), and the room's
// count at the end of column 1 while the card shows (0: none).
struct TLigneFicheSolution {
  std::optional<std::pair<std::uint8_t, std::uint32_t>> Ressource;
  std::string Texte;
  std::uint32_t NombreFiche = 0;
  bool SalleSimultanee = false;
  bool Rouge = false;
  std::string Verrou;
  TMarquesPermutation Marques;
  std::uint32_t Nombre = 0;
  std::uint32_t NombreSalle = 0;
};
using TFicheSolution = std::array<std::vector<TLigneFicheSolution>, NombreListesFicheSolution>;
// The line of a list's row (row 0 is the header row): nil on the header row and past the end.
const TLigneFicheSolution* LigneDeRang(const TFicheSolution& fiche, std::size_t liste, int rang);
TLigneFicheSolution* LigneDeRang(TFicheSolution& fiche, std::size_t liste, int rang);
// The resource a row leads to (a click or a drop on the grid): lines of lists 1 to 5 only.
std::optional<std::pair<std::uint8_t, std::uint32_t>> RessourceDeRang(const TFicheSolution& fiche, std::size_t liste,
                                                                      int rang);
// The resource the grid shows first: the first line after the subject list.
std::optional<std::pair<std::uint8_t, std::uint32_t>> PremiereRessourceFiche(const TFicheSolution& fiche);
// Without the card: no marks, black, no lock, the counts in column 2 (NombreColonneSansCarte).
void ActualiserFicheSansCarte(TFicheSolution& fiche, std::size_t coursDeLaFiche);
// A line at the card's place from its causes (TCausesLigneCarte) and the causes its text reads
// on the course's weeks: the subject line red on a subject conflict; a resource line red with
// its lock picture when the place is taken for it, and a room's count at its end.
void ActualiserLigneCarte(TLigneFicheSolution& ligne, bool matiere, const TCausesLigneCarte& causes,
                          const TypeDiagnostics& texte, std::uint8_t periodeCarte, bool demiPension, bool sites);

// The three information lines: the history of the steps (white on blue), then the courses the
// chosen solution moves away (red when locked), the rest empty.
struct TLigneInformation {
  std::string Texte;
  bool Historique = false;
  bool Verrouille = false;
  bool operator==(const TLigneInformation&) const = default;
};
std::array<TLigneInformation, 3> LignesInformation(TContexteApplication& contexte, std::int32_t numeroBase,
                                                   const TPasAPasSolution& pasAPas,
                                                   std::optional<std::size_t> solution);

// ---- The entry of the main menu's commands --------------------------------------------------

// What the entry asks of the program beside the steps.
struct IApplicationTrouverSolution : IProgrammeTrouverSolution {
  // Whether the weeks hold substitution arrangements, and their deletion.
  virtual bool ExisteAmenagements(const TypeDomaineHebdomadaire& semaines) {
    (void)semaines;
    return false;
  }
  virtual void SupprimerAmenagements(const TypeDomaineHebdomadaire& semaines) { (void)semaines; }
  // A Yes/No question (6 Yes, 7 No).
  virtual int Question(const std::string& texte, const std::string& titre) {
    (void)texte;
    (void)titre;
    return 6;
  }
  // Whether the active period is the whole year, and its translated suffix otherwise.
  virtual bool PeriodeAnneeComplete() { return true; }
  // The window run modally on the steps.
  virtual void ExecuterFenetre(TPasAPasSolution& pasAPas) { (void)pasAPas; }
  virtual void CreerAnnulationsManquantes() {}
};

// Whether the menu's question ticks "FicMenusPermettreLePlacement" at first: the base
// tolerates causes.
bool PermettrePlacementParDefaut(const TypeDiagnostics& causesTolerees);
// The tolerated causes a run of the search starts from: the optional unavailabilities when
// the placement on them is allowed, else none.
TypeDiagnostics CausesTolereesTrouverSolution(bool permettre);
// TrouverSolution: the current course searched in that many moves, the window run on its
// solutions; false when no solution was found. A refused question or exclusive mode answers
// true. The base's tolerated causes are the choice given for the whole run and after it, and
// the automatic tasks are resumed, on every exit.
bool TrouverSolution(TContexteApplication& contexte, std::int32_t numeroBase, IApplicationTrouverSolution& application,
                     std::uint32_t cours, std::int32_t nombreCoups, bool permettrePlacement);

}  // namespace brevanor
