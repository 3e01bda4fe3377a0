/*
 * Turns counts, flags and period names into the questions, refusals and notices for adding,
 * replacing or removing a course's resources and for changing its subject. Nothing is displayed
 * here: each function fills a TQuestionAction, whose flags QuestionActionPosee weighs against the
 * user's confirmation preference. For resource edits, rfctCas first reduces the periods to one of
 * three cases, which then picks the title, the text and the restricted flag. Refusals pass through
 * RefusFicheCours, and an empty optional means there is nothing to say. The translation must hold
 * a function, since calling an empty std::function throws.
 */
#include "ui/resources/courses/models/RessourcesFicheCoursTextes.h"

#include "core/objects/Format.h"

namespace brevanor {

namespace {

// The message kinds of the warnings and of the information notices.
constexpr std::uint8_t GenreMessageAlerteFiche = 5, GenreMessageInformationFiche = 3;

// A refusal: a warning, always shown.
TQuestionAction RefusFicheCours(TQuestionAction q) {
  // Avis turns the record into a notice after which the action stops, and Toujours shows it even
  // with confirmations off. QuestionActionPosee drops a notice whose text is empty, so Texte must
  // be filled by the caller.
  q.Avis = q.Toujours = true;
  q.Genre = GenreMessageAlerteFiche;
  return q;
}

const char* const rfctLigne = "\r\n";

std::string rfctJoindre(const std::string& a, const std::string& b) { return a + rfctLigne + b; }

// The period situation that decides the wording: limited to the active period, some periods
// closed, or neither.
enum class TRfctCas : std::uint8_t { Active, Cloturees, Autre };

TRfctCas rfctCas(const TPeriodesModification& p) {
  // The active period wins: with a restricted active period and two closed ones the case is
  // Active, and the closed periods are not mentioned.
  if (p.PeriodeActiveRestreinte) return TRfctCas::Active;
  if (p.NombrePeriodesCloturees > 0) return TRfctCas::Cloturees;
  return TRfctCas::Autre;
}

// The title of the sheet's edits: the active period, the closed periods, or none.
std::string rfctTitreEdition(TRfctCas c, const TPeriodesModification& p, const TTraductionAction& tr) {
  // The singular key is used for exactly one closed period. In the remaining case the title stays
  // empty, as the edit touches no special period.
  switch (c) {
    case TRfctCas::Active:
      return tr("WinEditePeriodeActive") + " " + p.NomPeriodeActive;
    case TRfctCas::Cloturees:
      return tr(p.NombrePeriodesCloturees == 1 ? "WinEditePeriodeCloturee" : "WinEditePeriodesCloturees") + " " +
             p.NomsPeriodesCloturees;
    case TRfctCas::Autre:
      break;
  }
  return {};
}

// The same titles in the course list's words, with the fixed-course warning.
std::string rfctTitreListe(TRfctCas c, const TPeriodesModification& p, bool fixe, bool plusieurs,
                       const TTraductionAction& tr) {
  std::string t;
  if (c == TRfctCas::Active)
    t = tr("WinAffCoursPeriodeActive") + " " + p.NomPeriodeActive;
  else if (c == TRfctCas::Cloturees)
    t = tr(p.NombrePeriodesCloturees == 1 ? "WinAffCoursPeriodeCloturee" : "WinAffCoursPeriodesCloturees") + " " +
        p.NomsPeriodesCloturees;
  // The fixed-course warning is a second line under a period title. Without a title it is left
  // out, so it cannot stand alone.
  if (fixe && !t.empty())
    t = rfctJoindre(t, tr(plusieurs ? "WinAffCoursAttentionCoursFixes" : "WinAffCoursAttentionCoursFixe"));
  return t;
}

// The translation keys of one gesture, one per period case; the closed case takes two, shown on
// two lines: what happens to the closed periods, then the question about the others.
struct TRfctTextes {
  const char* Active;
  const char* Cloturees1;
  const char* Cloturees2;  // nil: the fixed text of the single-course addition
  const char* Autre;
};

}  // namespace

TQuestionAction QuestionModificationRessource(TGesteRessource geste, bool plusieursCours,
                                              const TPeriodesModification& p, bool afficherConfirmations,
                                              const TTraductionAction& tr) {
  // The pointers start null and each gesture below fills all four. A gesture added to the
  // enumeration needs its own case here, because a null pointer cannot be turned into the
  // string_view that tr takes.
  TRfctTextes t{};
  switch (geste) {
    case TGesteRessource::Remplacer:
      // The number of courses changes only the last two keys; the active-period and closed-period
      // sentences are common to both.
      t = plusieursCours
              ? TRfctTextes{"WinEditeRemplacementRessourcePeriodeActive", "WinEditeRemplaceePeriodeCloturee",
                           "WinEditeRemplacementRessourceAutresPeriodesCours", "WinEditeRemplacementRessourceSelection"}
              : TRfctTextes{"WinEditeRemplacementRessourcePeriodeActive", "WinEditeRemplaceePeriodeCloturee",
                           "WinEditeRemplacementRessourceAutresPeriodes", "WinEditeRemplacementRessource"};
      break;
    case TGesteRessource::AjouterPlusieurs:
      // Adding several resources has one wording, whatever the number of courses.
      t = {"WinEditeAjoutRessourcesperiodeActive", "WinEditeRessourcesAjouteesPeriodeCloturee",
           "WinEditeAjoutRessourcesPeriodesCours", "WinEditeConfirmezAjoutRessources"};
      break;
    case TGesteRessource::AjouterUne:
      t = plusieursCours ? TRfctTextes{"WinEditeAjoutRessourcePeriodeActive", "WinEditePasAjouteePeriodeCloturee",
                                      "WinEditeAjoutRessourcesAutresPeriodes", "WinEditeAjoutRessourceSelection"}
                         : TRfctTextes{"WinEditeAjoutRessourcePeriodeActive", "WinEditePasAjouteePeriodeCloturee",
                                      "WinEditeAjoutRessourceAutresPeriodesDuCours", "WinEditeAjoutRessource"};
      break;
  }
  const TRfctCas c = rfctCas(p);
  TQuestionAction q;
  q.Titre = rfctTitreEdition(c, p, tr);
  q.Restreinte = c != TRfctCas::Autre;
  q.Demander = afficherConfirmations;
  switch (c) {
    case TRfctCas::Active:
      q.Texte = tr(t.Active);
      break;
    case TRfctCas::Cloturees:
      q.Texte = rfctJoindre(tr(t.Cloturees1), tr(t.Cloturees2));
      break;
    case TRfctCas::Autre:
      q.Texte = tr(t.Autre);
      break;
  }
  return q;
}

TQuestionAction QuestionRetraitRessource(bool plusieursCours, const TPeriodesModification& p,
                                         const TTraductionAction& tr) {
  const TRfctCas c = rfctCas(p);
  TQuestionAction q;
  q.Titre = rfctTitreEdition(c, p, tr);
  q.Restreinte = c != TRfctCas::Autre;
  // Toujours makes a removal ask even when the user has switched confirmations off, whatever the
  // period case.
  q.Demander = q.Toujours = true;
  switch (c) {
    case TRfctCas::Active:
      q.Texte = tr("WinEditeEnleverRessourcePeriodeActive");
      break;
    case TRfctCas::Cloturees:
      // The first line covers the closed periods, the second the remaining ones; only the second
      // depends on the number of courses.
      q.Texte = rfctJoindre(tr("WinEditeRessourceEnleveePeriodeCloturee"),
                        tr(plusieursCours ? "WinEditeEnleverRessourceAutrePeriodeCours"
                                          : "WinEditeRessourceEnleveeAutrePeriode"));
      break;
    case TRfctCas::Autre:
      q.Texte = tr(plusieursCours ? "WinEditeEnleverRessourceCoursSelectionnes" : "WinEditeEnleverRessourceCours");
      break;
  }
  return q;
}

std::optional<TQuestionAction> RefusRetraitCoEnseignement(bool coEnseignement, std::uint32_t professeurs,
                                                          const TTraductionAction& tr) {
  // A count equal to the minimum is refused, while one above it passes and still leaves the
  // minimum after one removal. Courses without co-teaching have no such limit.
  if (!coEnseignement || professeurs > MinimumProfesseursCoEnseignement) return std::nullopt;
  TQuestionAction q;
  q.Titre = tr("WinEditeRetraitImpossible");
  q.Texte = Formater(tr("WinEditeCoEnseignementMinprofs"), {static_cast<int>(MinimumProfesseursCoEnseignement)});
  q.Demander = true;
  // Sets the notice flags last. For a notice QuestionActionPosee looks at Toujours and the text,
  // not at Demander.
  return RefusFicheCours(q);
}

std::optional<TQuestionAction> RefusAjoutCoEnseignement(bool coEnseignement, bool remplacement,
                                                        std::uint32_t professeurs, const TTraductionAction& tr) {
  // A replacement passes even at the maximum, since it swaps a teacher rather than adding one. For
  // an addition, one below the maximum passes and reaches it; the maximum itself is refused.
  if (!coEnseignement || remplacement || professeurs < MaximumProfesseursCoEnseignement) return std::nullopt;
  TQuestionAction q;
  q.Titre = tr("WinEditeAjoutImpossible");
  q.Texte = Formater(tr("WinEditeCoEnseignementMaxprofs"), {static_cast<int>(MaximumProfesseursCoEnseignement)});
  q.Demander = true;
  return RefusFicheCours(q);
}

TQuestionAction RefusRetraitRessourceUnique(bool nommerPeriode, const std::string& nomPeriode,
                                            const TTraductionAction& tr) {
  TQuestionAction q;
  q.Titre = tr("WinEditeRetraitImpossible");
  // The period's name is used only when nommerPeriode is set; otherwise nomPeriode is ignored and
  // may be empty.
  q.Texte = nommerPeriode ? Formater(tr("WinEditeImpossibleSupprimerUniqueRessourceSurPeriode"), {nomPeriode})
                          : tr("WinEditeImpossibleSupprimerUniqueRessource");
  q.Demander = true;
  return RefusFicheCours(q);
}

std::optional<TQuestionAction> QuestionRetraitRessourcesGenre(const TSituationRetraitGenre& s,
                                                              const TTraductionAction& tr) {
  const TRfctCas c = rfctCas(s.Periodes);
  const bool plusieurs = s.Nombre > 1;
  TQuestionAction q;
  // When all the courses lie within the active period, the restriction cuts nothing off. Control
  // then goes to the last branch, even if some periods are closed, because the case is still
  // Active.
  if (c == TRfctCas::Active && !s.TousDansPeriodeActive) {
    q.Titre = rfctTitreListe(c, s.Periodes, s.ContientFixe, plusieurs, tr);
    q.Texte = rfctJoindre(tr(plusieurs ? "WinAffCoursLesCoursSontModifiésSurPeriodeActive"
                                   : "WinAffCoursLeCoursEstModifieSurPeriodeActive"),
                      tr("WinAffCoursConfirmezModification"));
  } else if (c == TRfctCas::Cloturees) {
    q.Titre = rfctTitreListe(c, s.Periodes, s.ContientFixe, plusieurs, tr);
    q.Texte = rfctJoindre(tr(plusieurs ? "WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees"
                                   : "WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees"),
                      tr("WinAffCoursConfirmezModification"));
  } else {
    // One course asks nothing; several ask per the confirmation option.
    if (!plusieurs) return std::nullopt;
    // This question carries no title and is not restricted, so with confirmations off it is not
    // put. A count of 0 or 1 has already returned without a question.
    q.Texte = tr("WinAffCoursConfirmezModificationTouteLaSelection");
    q.Demander = s.AfficherConfirmations;
    return q;
  }
  // Reached only by the two period cases. Both flags together make QuestionActionPosee ask even
  // when confirmations are off.
  q.Restreinte = true;
  q.Demander = true;
  return q;
}

std::optional<TQuestionAction> CompteRenduRetraitRessourcesGenre(std::uint32_t modifies, std::uint32_t nombre,
                                                                 const TTraductionAction& tr) {
  // A full success needs no report. This test also keeps the unsigned subtraction below from
  // wrapping when modifies exceeds nombre.
  if (modifies >= nombre) return std::nullopt;
  TQuestionAction q;
  q.Demander = q.Toujours = q.Avis = true;
  q.Genre = GenreMessageInformationFiche;
  // The figures give the courses left unchanged out of the total: 3 modified of 5 gives "(2/5)".
  // When none was modified a plain sentence replaces them.
  q.Texte = modifies == 0 ? tr("WinAffCoursAucunCoursModifie")
                          : tr("WinAffCoursDesCoursPasModifies") + " (" + std::to_string(nombre - modifies) + "/" +
                                std::to_string(nombre) + ")";
  return q;
}

}  // namespace brevanor

namespace brevanor {

// Chooses between a refusal, a question and silence for a subject change. The order of the tests
// matters: all courses in closed periods first, then a single course, then a selection partly in
// closed periods, and last the active-period restriction.
TQuestionChangementMatiere QuestionChangementMatiere(const TSituationChangementMatiere& s, const TTraductionAction& tr) {
  TQuestionChangementMatiere r;
  const TPeriodesModification& p = s.Periodes;
  const std::string titreActif = tr("WinEditePeriodeActive") + " " + p.NomPeriodeActive;
  const std::string titreClos =
      tr(p.NombrePeriodesCloturees <= 1 ? "WinEditePeriodeCloturee" : "WinEditePeriodesCloturees") + " " +
      p.NomsPeriodesCloturees;
  // True when the active period is restricted but some course also reaches outside it. The subject
  // cannot differ from one period to another, so the user must then agree to change the whole
  // course.
  const bool coupe = p.PeriodeActiveRestreinte && !s.TousDansPeriodeActive;
  TQuestionAction q;
  // The test above zero keeps an empty selection, 0 of 0, from being refused.
  if (s.DansPeriodesCloturees > 0 && s.DansPeriodesCloturees >= s.Nombre) {
    q.Titre = titreClos;
    q.Texte = tr("WinEditeAucunCoursNAEteModifie");
    if (!s.CompteRendu.empty()) q.Texte = rfctJoindre(q.Texte, s.CompteRendu);
    q.Demander = true;
    q = RefusFicheCours(q);
    // The only path that sets Arret: no course can be changed, so the record is a refusal rather
    // than a question.
    r.Arret = true;
    r.Question = q;
    return r;
  }
  if (s.Nombre <= 1) {
    // A single course not cut by the active period asks nothing: the result goes back as it was
    // built. A closed count above zero cannot reach this point, since with Nombre at 1 or less the
    // refusal has already taken it.
    if (!coupe) return r;
    q.Titre = titreActif;
    q.Texte = rfctJoindre(tr("WinEditeLaMatiereNePeutEtreDifferentePeriodeALAutre"),
                          tr("WinEditeConfirmezCetteModificationSurToutesLesPeriodesDuCours"));
    q.Demander = q.Restreinte = true;
  } else if (s.DansPeriodesCloturees > 0) {
    q.Titre = titreClos;
    // Tells how many courses are left out: 2 of 5 in closed periods gives "(2/5).". This case
    // comes before the active-period one, so it is the text shown when both apply.
    q.Texte = tr("WinEditeDesCoursNOntPasEteModifies") + " (" + std::to_string(s.DansPeriodesCloturees) + "/" +
              std::to_string(s.Nombre) + ").";
    q.Demander = s.AfficherConfirmations;
  } else if (!coupe) {
    q.Texte = tr("WinEditeConfirmezCetteModificationSurTouteLaSelection");
    q.Demander = s.AfficherConfirmations;
  } else {
    q.Titre = titreActif;
    q.Texte = rfctJoindre(tr("WinEditeLaMatiereNePeutEtreDifferentePeriodeALAutre"),
                          tr("WinEditeConfirmezCetteModificationSurToutesLesPeriodesDesCours"));
    // Restricted, so it is asked even with confirmations off, unlike the two preceding questions,
    // which follow the user's option.
    q.Demander = q.Restreinte = true;
  }
  r.Question = q;
  return r;
}

}  // namespace brevanor
