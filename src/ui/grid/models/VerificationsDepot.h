#pragma once
// The checks of a course's drop on the grid before anything is changed, as a decision table
// over what the grid read of the course, the target and the shown weeks: nothing to do, an
// error to tell, or the question to ask (with its texts) before the move is applied.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TNetBase;

struct TEntreeDepot {
  // The course and the user's preferences.
  bool VerrouilleEnPlace = false;            // Etat 1
  bool DeplacementVerrouillesPermis = true;  // DeplacementCoursVerrouilles
  bool StatutNormal = true;                  // a normal teaching course
  bool NePasDepositionnerVerrouilles = false;
  bool AfficherConfirmations = true;
  bool Fixe = false;  // not Fractionnable
  // The move.
  std::uint32_t PlacesSemaine = 0, Place = 0, Duree = 0;
  bool MemePlace = false;  // placed at the move's place and half already
  // Calendars and weeks.
  bool CalendrierOk = true;
  std::string CalendrierCours, CalendrierGrille;
  bool AnneeEntiere = true;                   // the shown weeks are weeks 1 to 52
  std::vector<std::string> PeriodesActives;   // the calendar's periods meeting the shown weeks
  std::vector<std::string> PeriodesCloturees; // the closed periods of the sheet's courses
  bool SemainesVides = false;      // W empty
  bool FrequenceVide = false;      // F empty
  // A father of every week one of whose normal children has no potential week left within F
  // and within its own fortnight's weeks.
  bool FilsSansSemaine = false;
  bool ResteHorsSemaines = false;  // potential weeks outside W
  bool Clotures = false;           // some shown weeks of the course are closed
  // The target.
  bool VerrouillesALaCible = false, ClotureesALaCible = false, Occupee = false;
  // A father with its badly-used-father flag: a warning, then the drop goes on.
  bool PereMalUtilise = false;
  // The collision analyser's answer on the occupied target (GS_ kinds of the week-by-week
  // layer): a room group saturated, closed courses or an invalid remainder refuse the drop;
  // an imposed or always-placed course met counts as a locked one.
  std::uint32_t GenesCible = 0;
  int NbVerrouilles = 0, NbCoupes = 0, NbCoupesFixes = 0;
  bool AutreCalendrier = false;
  bool CreationEnCours = false;
};

enum class TIssueDepot : std::uint8_t { Rien, Erreur, Question };

struct TDecisionDepot {
  TIssueDepot Issue = TIssueDepot::Rien;
  std::string Texte, Complement;
  // For a question: whether it is shown (a plain confirmation with confirmations off is
  // answered Yes at once).
  bool Montrer = true;
  // The warning shown before the error or the question (empty: none).
  std::string Avertissement;
  // A question that unplaces courses is asked in the confirmation window with its four texts
  // (the complement, the message, the courses unplaced, the confirmation) and the check box
  // that clears the moved-course flags; any other as a Yes/No question of Texte.
  bool Fenetre = false;
  std::string Message, Deplaces, Confirmation;
};

// The translation of a text key.
using TTraductionDepot = std::function<std::string(std::string_view cle)>;

TDecisionDepot DeciderDepot(const TEntreeDepot& e, const TTraductionDepot& t);

// The checks of a change of fortnight half or of length on the grid: the calendar error, or
// the question naming the active or closed periods (not shown when none applies). Reads
// CalendrierOk with its names, AnneeEntiere, PeriodesActives, ResteHorsSemaines, Clotures,
// PeriodesCloturees and Fixe.
enum class TGenreChangementCours : std::uint8_t { Frequence, Duree };
TDecisionDepot DeciderChangementCours(const TEntreeDepot& e, TGenreChangementCours genre, const TTraductionDepot& t);

// The checks of the menu command "Placer et aménager" on the picked course at the floating
// card's place: the calendar error (CalendrierGrille names the calendar tested), the course
// wholly closed on the active weeks (SemainesVides: Y empty) or without a week of the card's
// half (FrequenceVide: F empty), each with the whole-year key or the key of one or several
// active periods (AnneeEntiere, PeriodesActives), and a hard-locked course at the place
// (StatutNormal, NePasDepositionnerVerrouilles, VerrouillesALaCible). Otherwise the issue is
// Question, shown by no message (Montrer false): the dialog opens, after the warning of a
// badly-used father (PereMalUtilise) when there is one.
TDecisionDepot DeciderPlacerEtAmenager(const TEntreeDepot& e, const TTraductionDepot& t);

// The answer asked when a week-by-week placement meets courses at the place, from the
// error's flags (public holiday, closed courses, saturated room group, absent resource and,
// when the preference forbids it, normal courses to cancel are errors with the title as
// complement): without choice the Yes/No question whose text names the date of the wanted
// place in the first wanted week; with choice the confirmation window whose two boxes,
// "supprimer" (ticked) and "ajouter" (not ticked), say what happens to the replacing
// teacher's course or session; nothing for flags without a confirmation.
struct TQuestionPoseSubstitut {
  enum class EGenre : std::uint8_t { Aucune, Erreur, OuiNon, Choix };
  EGenre Genre = EGenre::Aucune;
  std::string Texte;  // the error, the question, or the window's message
  std::string Titre;  // the error's complement, the question's or the window's title
  std::string LibelleSupprimer, LibelleAjouter;
};
inline constexpr const char* CaseSupprimerSubstitut = "supprimer";
inline constexpr const char* CaseAjouterSubstitut = "ajouter";
TQuestionPoseSubstitut QuestionPoseSubstitut(std::uint32_t drapeaux, bool avecChoix, bool nePasAnnulerCoursGenants,
                                             const std::string& titre, const std::string& date,
                                             const TTraductionDepot& t);
// The date text of a place in a week: the short day name, a space, the day and the month;
// empty outside the school year's grid.
std::string TexteDatePlace(TNetBase* base, std::uint32_t place, std::int32_t semaine);
// 0 refused (or an error), 1 confirmed, 2 confirmed with "ajouter" ticked.
int ReponsePoseSubstitut(const TQuestionPoseSubstitut& q, bool confirme, bool ajouterCoche);

}  // namespace brevanor
