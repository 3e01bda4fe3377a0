#pragma once
// The texts of the course field changes: the confirmation asked before a field of the selected
// courses changes (its words depend on how many courses change, on the active period and on
// the closed periods), the report of the courses left unchanged, and the rows of the frequency
// chooser. Plain functions of counts, flags and period names.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

// The fields the course list changes on a selection.
enum class TChampModifieCours : std::uint8_t {
  Libelle,
  Ponderation,
  Alternance,
  Discipline,
  Site,
  Modalite,
  CoEnseignement,
  Duree,
  Frequence,
  InterClasse
};

// What the confirmation of a field change depends on.
struct TEtatModificationCours {
  std::int32_t Nombre = 0;                    // the courses to change
  std::uint32_t Fixes = 0;                    // of them, the fixed ones
  bool AnneeEntiere = true;                   // the active period is the whole year
  bool TousDansPeriodeActive = true;          // every course lies wholly inside the active period
  std::string NomPeriodeActive;
  bool DansPeriodesCloturees = false;         // some course has weeks in closed periods
  bool UnePeriodeCloturee = false, PlusieursPeriodesCloturees = false;
  std::string NomsPeriodesCloturees;
  bool CoursExtraits = false;                 // the marked courses rather than the selection
  bool SingulierSeulement = false;            // the cell editor's one course
};

// The key the field uses to say that several courses change on the periods not closed.
const char* CleModifiesSurPeriodesNonCloturees(TChampModifieCours champ);

// The confirmation: title, text, whether it asks and whether the change is restricted to part
// of the year. Its ask flag is the plain one; a restricted change is asked even when the
// confirmations are off (QuestionActionPosee).
TQuestionAction QuestionModificationCours(TChampModifieCours champ, const TEtatModificationCours& etat,
                                          const TTraductionAction& traduire);

// The report after the run, from the initial count and the count of changed courses: no course
// changed, or how many of the initial ones were left unchanged; Demander false when there is
// nothing to say. Shown only when the confirmations are on.
TQuestionAction CompteRenduModificationCours(std::int32_t initial, std::int32_t modifies, bool afficherConfirmations,
                                             const TTraductionAction& traduire);

// The rows of the frequency chooser: five when every selected course is placed (both
// fortnight halves can then be chosen), four otherwise. Each row's text (its prefix
// underlined or not, then its key's text) and the week kind and week choice it gives.
struct TLigneFrequenceCours {
  std::string Prefixe;
  bool PrefixeSouligne = false;
  std::string Texte;
  std::uint8_t Periode = 0;
  std::uint8_t ChoixSemaine = 0;
};
std::vector<TLigneFrequenceCours> LignesChoixFrequence(bool tousPlaces, const TTraductionAction& traduire);

}  // namespace brevanor
