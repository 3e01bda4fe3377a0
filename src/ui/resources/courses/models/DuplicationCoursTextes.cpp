/*
 * Chooses the texts of the messages around duplicating courses: the confirmation question, the
 * labels of the choice between courses, and the warning when a course cannot be created. The
 * functions only fill structures from the situation given and the translator; showing them and
 * acting on the answer is left to the caller.
 */
#include "ui/resources/courses/models/DuplicationCoursTextes.h"

namespace brevanor {

namespace {

const char* const dctLigne = "\r\n";

// An empty side brings no line break, so optional parts can be joined without a test: "A" and ""
// give "A", "A" and "B" give "A\r\nB".
std::string dctJoindre(const std::string& a, const std::string& b) {
  if (b.empty()) return a;
  if (a.empty()) return b;
  return a + dctLigne + b;
}

}  // namespace

// The restricted active period is examined first, so closed periods count only when it is not
// restricted. A count of 0 takes the singular texts, like 1.
TQuestionDuplication QuestionDuplicationCours(const TSituationDuplication& s, const TTraductionAction& tr) {
  TQuestionDuplication q;
  std::string titre, texte;
  bool restreinte = false;
  const bool un = s.Nombre <= 1;
  const std::string titreActif = tr("WinAffCoursPeriodeActive") + " " + s.NomPeriodeActive;
  const std::string titreClos =
      tr(s.UneSeulePeriodeCloturee ? "WinAffCoursPeriodeCloturee" : "WinAffCoursPeriodesCloturees") + " " +
      s.NomsPeriodesCloturees;
  if (s.PeriodeActiveRestreinte) {
    if (s.TousDansPeriodeActive) {
      texte = tr(un ? "WinAffCoursConfirmezCetteDuplication" : "WinAffCoursConfirmezLaDuplication");
    } else if (s.ContientFixe) {
      restreinte = true;
      if (un) {
        titre = titreActif + dctLigne + tr("WinAffCoursAttentionCoursFixe");
        texte = tr("WinAffCoursConfirmezVousDuplicationCoursSurPeriodeActive");
      } else {
        titre = titreActif;
        texte = tr("WinAffCoursCoursSontDupliquesSurPeriodeActive");
        // The only case offering the choice: several courses, at least one fixed, not all in the
        // active period. With Nombre 3 the question is also restricted, hence asked even if
        // confirmations are off.
        q.AvecChoix = true;
      }
    } else {
      restreinte = true;
      titre = titreActif;
      texte = dctJoindre(tr(un ? "WinAffCoursCoursEstDupliqueSurPeriodeActive" : "WinAffCoursCoursSontDupliquesSurPeriodeActive"),
                      tr("WinAffCoursConfirmezCetteDuplication"));
    }
  } else if (s.ContientCloture) {
    restreinte = true;
    titre = titreClos;
    texte = dctJoindre(tr(un ? "WinAffCoursCoursDupliqueUniquementPeriodesNonCloturees"
                          : "WinAffCoursCoursSontDupliquesUniquementSurPeriodesNonCloturees"),
                    tr("WinAffCoursConfirmezLaDuplication"));
  } else {
    texte = tr("WinAffCoursConfirmezCetteDuplication");
  }
  q.Question.Titre = titre;
  // The report goes on its own line after the text; an empty one adds nothing.
  q.Question.Texte = dctJoindre(texte, s.CompteRendu);
  q.Question.Restreinte = restreinte;
  // A restricted duplication is asked about whatever the user's confirmation setting.
  q.Question.Demander = restreinte || s.AfficherConfirmations;
  return q;
}

TTextesChoixDuplication TextesChoixDuplication(const TTraductionAction& tr) {
  // The texts are given by position, so their order must follow TTextesChoixDuplication.
  return {tr("WinAffCoursCertainsCoursSontFixes"), tr("WinAffCoursConfirmezLaDuplication"),
          tr("WinAffCoursUniquementDesCoursVariables"), tr("WinAffCoursDeTousLesCours")};
}

TQuestionAction MessageCreationImpossible(TRefusCreationCours raison, const TTraductionAction& tr) {
  // A warning, always shown.
  constexpr std::uint8_t genreAlerte = 5;
  TQuestionAction q;
  q.Demander = q.Toujours = q.Avis = true;
  q.Genre = genreAlerte;
  // There is no default: a new reason without its own case would show a warning with empty title
  // and text.
  switch (raison) {
    case TRefusCreationCours::CalendrierIncoherent:
      q.Titre = tr("WinAffCoursCreationCoursImpossible");
      q.Texte = tr("WinAffCoursCalendrierCoursIncohérent");
      break;
    case TRefusCreationCours::SansRessource:
      q.Titre = tr("WinAffCoursCreationCoursImpossible");
      q.Texte = tr("WinAffCoursCoursSansRessource");
      break;
    case TRefusCreationCours::ErreurOrdre:
      q.Titre = tr("CreerCoursSelonLaFiche");
      // Here the "creation impossible" key is the text, while the other two reasons use it as
      // title.
      q.Texte = tr("WinAffCoursCreationCoursImpossible");
      break;
  }
  return q;
}

}  // namespace brevanor
