/*
 * Composes the words around a field change on selected courses: the question before it, the report
 * after it, and the frequency rows to choose from. The question looks for a restriction by period
 * first and falls back to a plain question for several courses. The functions keep no state and
 * only return texts and flags, so the caller shows them and makes the change.
 */
#include "ui/resources/courses/models/TextesModificationsCours.h"

namespace brevanor {

// Several of these keys differ only in the case of a letter or two, as in "SonT" and
// "Surperiodes", so each must stay exactly as spelled; tidying one would name another key.
const char* CleModifiesSurPeriodesNonCloturees(TChampModifieCours champ) {
  switch (champ) {
    case TChampModifieCours::Libelle:
      return "WinAffCoursLesCoursSonTModifiésSurperiodesNonCloturees";
    case TChampModifieCours::Duree:
      return "WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees";
    case TChampModifieCours::Alternance:
      return "WinAffCoursAlternanceAffecteeAuxCoursSurperiodesNonCloturees";
    default:
      return "WinAffCoursLesCoursSontModifiésSurPeriodesNonCloturees";
  }
}

TQuestionAction QuestionModificationCours(TChampModifieCours champ, const TEtatModificationCours& etat,
                                          const TTraductionAction& traduire) {
  // SingulierSeulement wins over the count: with Nombre at 3 the singular words are still used.
  const bool plusieurs = etat.Nombre > 1 && !etat.SingulierSeulement;
  const bool alternance = champ == TChampModifieCours::Alternance;
  TQuestionAction q;
  // The change is restricted when the active period leaves some course out, or when the
  // whole year is active and some course lies in closed periods.
  std::string cle;
  // A shorter active period that holds every course enters neither branch, even if
  // DansPeriodesCloturees is set; cle then stays empty and the change counts as unrestricted.
  if (!etat.AnneeEntiere && !etat.TousDansPeriodeActive) {
    q.Titre = traduire("WinAffCoursPeriodeActive") + " " + etat.NomPeriodeActive;
    if (alternance)
      cle = plusieurs ? "WinAffCoursAlternanceAffecteeAuxCoursSurPeriodeActive"
                      : "WinAffCoursAlternanceAffecteeAuCoursSurPeriodeActive";
    else
      cle = plusieurs ? "WinAffCoursLesCoursSontModifiésSurPeriodeActive" : "WinAffCoursLeCoursEstModifieSurPeriodeActive";
  } else if (etat.AnneeEntiere && etat.DansPeriodesCloturees) {
    if (etat.UnePeriodeCloturee)
      q.Titre = traduire("WinAffCoursPeriodeCloturee") + " " + etat.NomsPeriodesCloturees;
    else if (etat.PlusieursPeriodesCloturees)
      q.Titre = traduire("WinAffCoursPeriodesCloturees") + " " + etat.NomsPeriodesCloturees;
    if (plusieurs)
      cle = CleModifiesSurPeriodesNonCloturees(champ);
    else
      cle = alternance ? "WinAffCoursAlternanceAffecteeAuCoursSurperiodesNonCloturees"
                       : "WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees";
  }
  // A non-empty cle is the mark of a restricted change. It asks even for a single course, unlike
  // the plain case below.
  if (!cle.empty()) {
    q.Texte = traduire(cle) + "\r\n" + traduire("WinAffCoursConfirmezModification");
    q.Demander = true;
    q.Restreinte = true;
    if (etat.Fixes > 0)
      q.Titre += "\r\n" + traduire(plusieurs ? "WinAffCoursAttentionCoursFixes" : "WinAffCoursAttentionCoursFixe");
    return q;
  }
  // One course with no restriction gets no text and Demander is not set, so the default q is
  // returned.
  if (plusieurs) {
    q.Texte = traduire(etat.CoursExtraits ? "WinAffCoursConfirmezModificationCoursExtraits"
                                          : "WinAffCoursConfirmezModificationTouteLaSelection");
    q.Demander = true;
  }
  return q;
}

TQuestionAction CompteRenduModificationCours(std::int32_t initial, std::int32_t modifies, bool afficherConfirmations,
                                             const TTraductionAction& traduire) {
  TQuestionAction r;
  // 10 courses asked for and 7 changed give "(3/10)", the ones left unchanged over the total. When
  // all changed, the text stays empty and so Demander is false. 0 out of 0 is reported as no
  // course changed.
  if (modifies == 0)
    r.Texte = traduire("WinAffCoursAucunCoursModifie");
  else if (modifies != initial)
    r.Texte = traduire("WinAffCoursDesCoursPasModifies") + " (" + std::to_string(initial - modifies) + "/" +
              std::to_string(initial) + ")";
  r.Demander = afficherConfirmations && !r.Texte.empty();
  return r;
}

std::vector<TLigneFrequenceCours> LignesChoixFrequence(bool tousPlaces, const TTraductionAction& traduire) {
  // Week kinds: 0 week A, 1 week B, 2 weeks A and B, 3 either week; week choices 1 A, 2 B, 3 both.
  std::vector<TLigneFrequenceCours> lignes;
  lignes.push_back({"", false, traduire("FicCoursHebdomadaire"), 2, 3});
  // One weekly row, two fortnight rows here and two single-week rows below make five; the other
  // branch adds one fortnight row open to either week and makes four.
  if (tousPlaces) {
    lignes.push_back({"Q1 ", false, traduire("FicCoursEnQuinzaine"), 0, 3});
    lignes.push_back({"Q2 ", false, traduire("FicCoursEnQuinzaine"), 1, 3});
  } else {
    lignes.push_back({"", false, traduire("FicCoursQuinzaine"), 3, 3});
  }
  // These two rows reuse week kinds 0 and 1 but narrow the week choice to the matching single
  // week, 1 or 2, where the rows above leave both open with 3. The underlined prefix sets them
  // apart from the fortnight rows with the same "Q1 " and "Q2 ".
  lignes.push_back({"Q1 ", true, traduire("FicCoursSemaineEspaceA"), 0, 1});
  lignes.push_back({"Q2 ", true, traduire("FicCoursSemaineEspaceB"), 1, 2});
  return lignes;
}

}  // namespace brevanor
