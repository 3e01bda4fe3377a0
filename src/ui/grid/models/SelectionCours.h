#pragma once
// The rules of a click on a course card of the timetable grid, without the window: what the
// click does from its modifiers and the state of the selection, the reference course a
// child stands for, and the bookkeeping of the grid's posted requests (a refresh of the
// displays posted only when none is queued, a course selection replacing a queued one).
#include <cstdint>

namespace brevanor::selection {

// What a click on a course does.
enum class TActionClic : std::uint8_t {
  Rien,               // Ctrl and Alt together, or a search running
  Basculer,           // Ctrl: the course added to or removed from the selection
  NouvelleSelection,  // the selection becomes the clicked course
  Permutation,        // Alt on the selected course: the permutation search
  Evaluer,            // a second click on the selected course: evaluated, floating card shown
};

// What the click rules read of the grid and of its course sheet record.
struct TEtatClic {
  bool Ctrl = false;
  bool Alt = false;
  bool EnCours = false;           // a permutation search runs
  int NombreCoursFiche = 0;       // the courses of the course sheet record
  std::uint32_t CoursFiche = 0;   // its first course
  std::uint32_t CoursClique = 0;
  std::uint32_t CoursReference = 0;  // CoursReference() of the clicked course
  bool SansJournee = false;       // the grid has no strip
  std::uint8_t MarqueGrille = 0;
  bool SemainesToutesCloturees = false;  // every shown week is in a closed period
  bool FicheHorsSemaines = false;  // the record's course has none of the operation's weeks
  bool FicheAutresSemaines = false;  // weekly planning: the record's weeks differ
  bool PermutationPossible = false;  // permutation allowed and the calendar fits
};
TActionClic ActionDuClic(const TEtatClic& etat);

// The course a click evaluates: a child's father outside the week-by-week windows (contexts
// 3 and 6), else the course.
std::uint32_t CoursReference(int contexte, std::uint8_t parente, std::uint32_t cours, std::uint32_t pere);
// Whether Ctrl empties the selection before adding a course (the week-by-week windows and
// the absences: contexts 3, 4 and 6).
bool ViderAvantAjout(int contexte);

// The grid's posted requests.
class TRequetesEnAttente {
 public:
  // A refresh asked: true when an event must be posted (none queued).
  bool DemanderActualisation();
  // The queued refresh runs: false when none was queued.
  bool PrendreActualisation();
  // A selection asked: true when an event must be posted (none queued); a queued one for
  // another course now carries this course.
  bool DemanderSelection(std::uint32_t cours);
  // The queued selection runs: its course, 0 when none.
  std::uint32_t PrendreSelection();
  bool ActualisationEnAttente() const { return Actualisation; }
  std::uint32_t SelectionEnAttente() const { return Selection; }
  // A floating card repaint asked: true when an event must be posted.
  bool DemanderRepeint();
  bool PrendreRepeint();

 private:
  bool Actualisation = false;
  bool Repeint = false;
  std::uint32_t Selection = 0;
};

}  // namespace brevanor::selection
