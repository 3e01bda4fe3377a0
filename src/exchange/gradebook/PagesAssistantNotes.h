#pragma once
// The pages of the grade-book export assistant, in order, each a declaration, and the sequence
// that moves through them: forward moves that skip the pages whose test passes, jumps to a
// page on demand, and the state of the three buttons. The window draws what this holds; what
// a page does on entry and what its test asks are the window's (TPagesAssistantNotes).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace brevanor {

// Behaviour bits of a page.
inline constexpr std::uint8_t PageMontree = 1;        // shown on arrival
inline constexpr std::uint8_t PageSauteeSiTest = 2;   // skipped when its test passes
inline constexpr std::uint8_t PageAvantTest = 4;      // shown before its test runs
inline constexpr std::uint8_t PageSurDemande = 8;     // reached only by a jump

struct TDefinitionPageNotes {
  int Etape;
  const char* Feuille;
  const char* Titre;    // "%d" stands for the step
  const char* Libelle;  // the step's label in the column of steps; nullptr: none
  std::uint8_t Comportement;
  bool AvecTest;
};

enum PageNotes : int {
  PA_ValidationCoursExportables, PA_CoursNonValides, PA_DefCoursProf, PA_VerifCoursAPasExporter,
  PA_VerifNomGroupes, PA_VerifServicesRedondants, PA_ChoixServicesRedondants, PA_verifServicesNotation,
  PA_VerifActivationEleves, PA_VerifPresenceEleves, PA_VerifClassesVides, PA_ChoixRepertoire, NombrePagesNotes
};
const std::array<TDefinitionPageNotes, NombrePagesNotes>& PagesAssistantNotes();

// The page's title with its step.
std::string TitrePageNotes(int page);
// The labels of the column of steps, "N. label", in page order.
std::vector<std::string> EtapesAssistantNotes();

// What the next button does.
enum class TActionSuivant : std::uint8_t { Avancer, PoursuivreApresAnalyse, ValiderNomsGroupes, PoursuivreVersRepertoire, Aucune };

struct TBoutonsAssistantNotes {
  bool RetourVisible = false;
  bool FermerVisible = true, SuivantVisible = true, SuivantActif = true;
  std::string TexteFermer = "&Fermer", TexteSuivant = "&Suivant >", BulleSuivant;
  TActionSuivant Action = TActionSuivant::Avancer;
  bool SuivantValide = false;  // the next button closes the window with OK ("&Terminer")
};

// What the window does for the pages: a page is shown (its controls filled; it may change the
// buttons), a page declared with a test runs it, the next button's action is about to run (the
// analysis brought up to date, the group names given). Unset: nothing, tests that fail.
struct TPagesAssistantNotes {
  std::function<void(int page, TBoutonsAssistantNotes& boutons)> Entrer;
  std::function<bool(int page)> Tester;
  std::function<void(TActionSuivant action)> AvantSuivant;
};

class TSequencePagesNotes {
 public:
  explicit TSequencePagesNotes(TPagesAssistantNotes pages) : Pages(std::move(pages)) {}
  // Moves by delta pages: a page of behaviour "shown" or "before its test" is shown; its test
  // then runs unless it is an on-demand page, and a passed test of a skippable page moves on;
  // an on-demand page reached by a move is passed.
  void Avancer(int delta);
  // Shows the page without its test.
  void Sauter(int page);
  // The next button clicked: its current action.
  void Suivant();
  // The buttons back to their plain state.
  void ReinitialiserBoutons();

  [[nodiscard]] int PageCourante() const { return Courante; }
  [[nodiscard]] int EtapeCourante() const {
    return Courante >= 0 && Courante < NombrePagesNotes ? PagesAssistantNotes()[Courante].Etape : 0;
  }
  [[nodiscard]] const std::vector<int>& PagesMontrees() const { return Montrees; }
  TBoutonsAssistantNotes Boutons;

 private:
  void Afficher(int page);
  TPagesAssistantNotes Pages;
  int Courante = -1;
  std::vector<int> Montrees;
};

}  // namespace brevanor
