#pragma once
// The field changes of the selected courses (the course list's cell editors and the main
// menu): label, weighting, alternation, discipline, site, modality, co-teaching, duration,
// frequency and inter-class. Each takes the course selection (the global course sheet of the
// running context, AffichageCoursFiches.h), drops the courses that cannot be changed in the
// active period, asks its confirmation, lets the user choose the value, runs one facade order
// per course through the batch driver, reports how many courses were left unchanged and
// refreshes the displays. A course counts as changed only when the facade refused nothing.
#include <cstdint>
#include <vector>

#include "kernel/TableauIndices.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/models/TextesModificationsCours.h"

namespace brevanor {

void ModifierLibelleSelection();
// The label cell editor's change of the current course: nothing in read-only mode or when the
// active period is closed; true when the course had no label before.
bool ModifierLibelleCellule(bool lectureSeule);
void ModifierPonderationSelection();
void ModifierAlternanceSelection();
void ModifierDisciplineSelection();
void ModifierSiteSelection();
void ModifierModaliteSelection();
// The co-teaching flag: the opposite of the course's own when one course is selected, else
// the value given.
void ModifierCoEnseignementSelection(bool valeur);
// The duration chooser (one row per step of a day), then ModifierDureeCours with the steps
// chosen (the context's DureeChoisie) and the sheet's summary recomputed.
void ModifierDureeSelection();
// Gives the chosen duration to the selected courses: a course is placed again at its place
// with the new duration, or left unchanged when the duration is beyond what it may reach
// there.
void ModifierDureeCours();
// Places the course again at the place with the week kind on the weeks and the duration (a
// child course inside its father, its father then brought up to date from its children);
// false when the facade refused it or there is no running course-list context.
bool ModifierDureeUnCours(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                          const TypeDomaineHebdomadaire& semaines, std::uint32_t duree);
// Whether a child of the father would begin before its start or end after the duration once
// the start is shifted; false for a course that is not a father.
bool RepartitionRompueParDuree(TNetBase* base, std::uint32_t cours, std::uint32_t duree, std::int32_t decalage);
// The question before a father course whose child courses would leave its span becomes a
// simple course (its children go): true when it may go on.
bool ConfirmerDepersonnalisationDureeCours(std::uint32_t cours, std::uint32_t duree, std::int32_t decalage);
// The same for a set: the courses whose change into a simple course is refused are taken out
// of it; false on No.
bool ConfirmerDepersonnalisationDureeSelection(TTableauIndices& cours, std::uint32_t duree, std::int32_t decalage);
// The frequency chooser (five rows when every selected course is placed, else four), then
// ModifierFrequenceCours with the chosen row's week kind and week choice.
void ModifierFrequenceSelection();
void ModifierFrequenceCours(std::uint8_t periode, std::uint8_t choixSemaine);
// The inter-class flag of the selection (whole selection) or of the marked courses.
void ModifierInterClasseSelection(bool valeur, bool toutLaSelection);

// The confirmation of a change of the selection (steps shared by the members whose value is
// known first): the untreatable courses dropped (their report shown when none is left), the
// question asked when it must be; true when the change may go on.
bool ConfirmerModificationSelection(TChampModifieCours champ);
// The allowed and refused sites of the context for the courses (option 0 the course list, 1
// the course dialogs): every site allowed, then each site a course refuses moved to the
// refused ones.
void CalculerSitesRefuses(const TTableauIndices& cours, std::uint8_t option);

// The rows of the choosers (the texts of their first column).
IAffichagesFichesCours::TChoixSelectionCours ChoixLibelles(TNetBase* base);
IAffichagesFichesCours::TChoixSelectionCours ChoixAlternances(TNetBase* base);
IAffichagesFichesCours::TChoixSelectionCours ChoixDisciplines(TNetBase* base);
IAffichagesFichesCours::TChoixSelectionCours ChoixSites(TNetBase* base);
IAffichagesFichesCours::TChoixSelectionCours ChoixDurees(TNetBase* base);
IAffichagesFichesCours::TChoixSelectionCours ChoixFrequences(bool tousPlaces);

}  // namespace brevanor
