// What the subject deletion asks, counted from the subjects' usage flags, and the rules of the
// creation row's code and the typed headcount; texts through the identity translation.
#include <gtest/gtest.h>

#include <string>

#include "ui/resources/courses/models/TraductionIdentite.h"
#include "ui/resources/models/SuppressionMatieresQuestions.h"

namespace brevanor::test {

namespace {

// Each flag word stands for one subject. The class returned for it is dropped because only the
// totals gathered in u matter to the message tests.
TUsagesSuppressionMatieres Compter(std::initializer_list<std::uint32_t> drapeaux) {
  TUsagesSuppressionMatieres u;
  for (const std::uint32_t d : drapeaux) (void)CompterUsageMatiere(u, d);
  return u;
}

}  // namespace

TEST(SuppressionMatieresQuestions, UsageFlagsSortTheSubjects) {
  TUsagesSuppressionMatieres u;
  EXPECT_EQ(CompterUsageMatiere(u, 0), TUsageSuppressionMatiere::Libre);
  EXPECT_EQ(CompterUsageMatiere(u, 0x40), TUsageSuppressionMatiere::Libre);  // outside the mask
  // The courses class wins over the other uses: UMat_CoursBis is enough for it, even with UMat_Mef
  // set beside it.
  EXPECT_EQ(CompterUsageMatiere(u, UMat_CoursBis | UMat_Mef), TUsageSuppressionMatiere::DansCours);
  EXPECT_EQ(CompterUsageMatiere(u, UMat_Mef | UMat_ServicesPrevision), TUsageSuppressionMatiere::Ailleurs);
  // Every call adds to the selected total, free subjects included, so the three classes sum to it:
  // 2 + 1 + 1 = 4.
  EXPECT_EQ(u.Selectionnees, 4u);
  EXPECT_EQ(u.Libres, 2u);
  EXPECT_EQ(u.DansCours, 1u);
  EXPECT_EQ(u.Ailleurs, 1u);
  // A subject used in courses puts none of its other uses in the groups.
  EXPECT_TRUE(u.Mef);
  // Set by the fourth call's flags. No call passes the bits of the two groups below, so they stay
  // false.
  EXPECT_TRUE(u.ServicesPrevision);
  EXPECT_FALSE(u.OptionsEleves);
  EXPECT_FALSE(u.StructuresPrevision);
}

TEST(SuppressionMatieresQuestions, NoticeAndQuestionsFollowTheCounts) {
  const TTraductionAction tr = &TraductionIdentite;
  const TQuestionAction une = AvisMatieresToutesUtilisees(Compter({UMat_Cours}), tr);
  EXPECT_TRUE(une.Avis && une.Toujours);
  EXPECT_EQ(une.Texte, "FicMatieUtiliseeDansCours\r\nFicMatiereElleNeSeraPasSuprimee");
  // The wording turns plural from two subjects. The keys are compared letter for letter, uneven
  // capitals included, as the identity translation returns them unchanged.
  EXPECT_EQ(AvisMatieresToutesUtilisees(Compter({UMat_Cours, UMat_Cours}), tr).Texte,
            "FicMAtiereToutesLesMatieresSontUtilisees\r\nFicMAtiereEllesNeSerontPasSuprimees");

  struct Cas {
    std::initializer_list<std::uint32_t> drapeaux;
    const char* texte;
  };
  // Use elsewhere alone leaves the plain question. Subjects used in courses put a counted sentence
  // before it: {UMat_Cours, UMat_CoursBis, 0} gives 2, since either course flag counts, and so the
  // plural keys.
  for (const Cas& c : {Cas{{0, UMat_Mef}, "FicMatieVoulezVousSupprimerSelection"},
                       Cas{{UMat_Cours, 0}, "1 FicMatieMatiere FicMatieUtiliseeNeSeraPasSupprimee\r\nFicMatiereVVSupprimerAutres"},
                       Cas{{UMat_Cours, UMat_CoursBis, 0},
                           "2 FicMatieMatieres FicMatieUtiliseesNeSerontPasSupprimees\r\nFicMatiereVVSupprimerAutres"}}) {
    const TQuestionAction q = QuestionSuppressionMatieres(Compter(c.drapeaux), tr);
    EXPECT_EQ(q.Texte, c.texte);
    EXPECT_TRUE(q.Toujours);
    EXPECT_FALSE(q.Avis);
  }
  EXPECT_TRUE(SuppressionMatieresSansObjet(TUsagesSuppressionMatieres{}));
  // A subject used only outside courses can still be deleted, so there is something to ask about.
  EXPECT_FALSE(SuppressionMatieresSansObjet(Compter({UMat_Mef})));
}

TEST(SuppressionMatieresQuestions, SecondQuestionListsTheGroupsInTheirOrder) {
  const TTraductionAction tr = &TraductionIdentite;
  EXPECT_EQ(QuestionMatieresUtiliseesAilleurs(Compter({UMat_Mef}), tr).Texte,
            "FicMatieUneMatiereEstUtilisee\r\n\t- FicMatieLesMefs\r\nFicMatieVoulezVousLaSupprimer");
  // The number counts subjects, not groups: three subjects fill four lines because the second
  // carries two flags. The lines keep a fixed order, so the options come last although their
  // subject is first.
  const TQuestionAction q = QuestionMatieresUtiliseesAilleurs(
      Compter({UMat_OptionsEleves, UMat_ServicesPrevision | UMat_StructuresPrevision, UMat_Mef}), tr);
  EXPECT_EQ(q.Texte,
            "3 FicMatieXMatieresUtilisees\r\n\t- FicMatieLesMefs\r\n\t- FicMatieStructuresPrv\r\n"
            "\t- FicMatieServicesPrv\r\n\t- FicMatieOptionsEleve\r\nFicMatieVoulezVousLesSupprimer");
  EXPECT_TRUE(q.Toujours);
}

TEST(SuppressionMatieresQuestions, CodeFromLabelAndTypedHeadcount) {
  struct Cas {
    const char* libelle;
    const char* code;
  };
  // The code is the label in capitals, cut to six characters and then trimmed: "Sport collectif"
  // gives "SPORT " and so "SPORT", while the inner space of "LV2 ES" stays. The accented capital
  // counts as one character, whatever its size in bytes.
  for (const Cas& c : {Cas{"Histoire", "HISTOI"}, Cas{"éducation musicale", "ÉDUCAT"}, Cas{"Art", "ART"},
                       Cas{"LV2 es", "LV2 ES"}, Cas{"Sport collectif", "SPORT"}, Cas{"", ""}})
    EXPECT_EQ(CodeDuLibelleMatiere(c.libelle), c.code) << c.libelle;
  EXPECT_EQ(TexteMatiereRogne("  Latin \t"), "Latin");
  // A negative entry loses its sign; it is neither brought to zero nor wrapped to a huge unsigned
  // value.
  EXPECT_EQ(EffectifParGroupeSaisi(-12), 12u);
  EXPECT_EQ(EffectifParGroupeSaisi(0), 0u);
  EXPECT_EQ(EffectifParGroupeSaisi(25), 25u);
}

}  // namespace brevanor::test
