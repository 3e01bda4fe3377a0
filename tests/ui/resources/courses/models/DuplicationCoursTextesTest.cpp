// The duplication's question for each case of the selection and the periods, and the texts of
// a creation that cannot be made, read through the identity translation.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ui/resources/courses/models/DuplicationCoursTextes.h"
#include "ui/resources/courses/models/TraductionIdentite.h"

namespace brevanor::test {
namespace {


TEST(QuestionDuplication, EachCaseOfTheSelectionAndThePeriods) {
  struct Cas {
    std::uint32_t Nombre;
    bool Active, Dedans, Fixe, Cloture;
    std::string Titre, Texte;
    bool Restreinte, Choix;
  };
  const std::string actif = "WinAffCoursPeriodeActive T1";
  const Cas cas[] = {
      {1, true, true, true, true, "", "WinAffCoursConfirmezCetteDuplication", false, false},
      {1, true, false, true, false, actif + "\r\nWinAffCoursAttentionCoursFixe",
       "WinAffCoursConfirmezVousDuplicationCoursSurPeriodeActive", true, false},
      {1, true, false, false, true, actif,
       "WinAffCoursCoursEstDupliqueSurPeriodeActive\r\nWinAffCoursConfirmezCetteDuplication", true, false},
      {1, false, false, true, true, "WinAffCoursPeriodeCloturee P2",
       "WinAffCoursCoursDupliqueUniquementPeriodesNonCloturees\r\nWinAffCoursConfirmezLaDuplication", true, false},
      {1, false, false, true, false, "", "WinAffCoursConfirmezCetteDuplication", false, false},
      {3, true, true, true, false, "", "WinAffCoursConfirmezLaDuplication", false, false},
      {3, true, false, true, false, actif, "WinAffCoursCoursSontDupliquesSurPeriodeActive", true, true},
      {3, true, false, false, false, actif,
       "WinAffCoursCoursSontDupliquesSurPeriodeActive\r\nWinAffCoursConfirmezCetteDuplication", true, false},
      {3, false, false, false, true, "WinAffCoursPeriodeCloturee P2",
       "WinAffCoursCoursSontDupliquesUniquementSurPeriodesNonCloturees\r\nWinAffCoursConfirmezLaDuplication", true,
       false},
      {3, false, false, true, false, "", "WinAffCoursConfirmezCetteDuplication", false, false},
  };
  for (const Cas& c : cas) {
    TSituationDuplication s;
    s.Nombre = c.Nombre;
    s.PeriodeActiveRestreinte = c.Active;
    s.TousDansPeriodeActive = c.Dedans;
    s.ContientFixe = c.Fixe;
    s.ContientCloture = c.Cloture;
    s.NomPeriodeActive = "T1";
    s.NomsPeriodesCloturees = "P2";
    s.AfficherConfirmations = false;
    const TQuestionDuplication q = QuestionDuplicationCours(s, TraductionIdentite);
    const std::string quoi = std::to_string(c.Nombre) + " " + c.Texte;
    EXPECT_EQ(q.Question.Titre, c.Titre) << quoi;
    EXPECT_EQ(q.Question.Texte, c.Texte) << quoi;
    EXPECT_EQ(q.Question.Restreinte, c.Restreinte) << quoi;
    // With the confirmations off only a restricted duplication asks.
    EXPECT_EQ(q.Question.Demander, c.Restreinte) << quoi;
    EXPECT_EQ(q.AvecChoix, c.Choix) << quoi;
  }
}

TEST(QuestionDuplication, TheReportFollowsAndSeveralClosedPeriodsChangeTheTitle) {
  TSituationDuplication s;
  s.Nombre = 2;
  s.ContientCloture = true;
  s.UneSeulePeriodeCloturee = false;
  s.NomsPeriodesCloturees = "P1, P2";
  s.CompteRendu = "un cours retiré";
  const TQuestionAction q = QuestionDuplicationCours(s, TraductionIdentite).Question;
  EXPECT_EQ(q.Titre, "WinAffCoursPeriodesCloturees P1, P2");
  EXPECT_EQ(q.Texte,
            "WinAffCoursCoursSontDupliquesUniquementSurPeriodesNonCloturees\r\nWinAffCoursConfirmezLaDuplication"
            "\r\nun cours retiré");
  // On the whole year with no closed period, asked only with the confirmations on.
  s.ContientCloture = false;
  s.CompteRendu.clear();
  EXPECT_TRUE(QuestionDuplicationCours(s, TraductionIdentite).Question.Demander);
  s.AfficherConfirmations = false;
  EXPECT_FALSE(QuestionDuplicationCours(s, TraductionIdentite).Question.Demander);
}

TEST(MessageCreationImpossible, TitleAndTextOfEachRefusal) {
  struct Cas {
    TRefusCreationCours Raison;
    std::string Titre, Texte;
  };
  for (const Cas& c : {Cas{TRefusCreationCours::CalendrierIncoherent, "WinAffCoursCreationCoursImpossible",
                           "WinAffCoursCalendrierCoursIncohérent"},
                       Cas{TRefusCreationCours::SansRessource, "WinAffCoursCreationCoursImpossible",
                           "WinAffCoursCoursSansRessource"},
                       Cas{TRefusCreationCours::ErreurOrdre, "CreerCoursSelonLaFiche",
                           "WinAffCoursCreationCoursImpossible"}}) {
    const TQuestionAction q = MessageCreationImpossible(c.Raison, TraductionIdentite);
    EXPECT_EQ(q.Titre, c.Titre);
    EXPECT_EQ(q.Texte, c.Texte);
    EXPECT_TRUE(q.Demander);
  }
}

}  // namespace
}  // namespace brevanor::test
