// The wishes display's rules: the columns and level titles of each layout for the people
// selected, and the quick entry over meetings made by the orders.
#include <gtest/gtest.h>

#include <algorithm>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "meetings/ui/meetings/models/SouhaitsRencontre.h"
#include "meetings/ui/meetings/models/DesideratasRencontre.h"
#include "model/courses/ProceduresClasse.h"
#include "model/people/RelationsRessourceEleve.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"

namespace brevanor::test {
namespace {

bool Montre(const TDispositionSouhaitsRencontre& d, std::string_view colonne) {
  const auto c = ColonnesSouhaitsRencontre(d);
  return std::ranges::find(c, colonne) != c.end();
}

TEST(SouhaitsRencontre, OneTeacherHidesTheTeacherColumnWithLongTitlesTwoShowItWithShortOnes) {
  const auto un = DispositionSouhaitsRencontre(GenreProfesseursRencontre, 1);
  EXPECT_TRUE(un.Professeur);
  EXPECT_FALSE(Montre(un, "ColNomProfesseur"));
  EXPECT_TRUE(Montre(un, "ColVoeuEleve"));
  EXPECT_STREQ(CleTitreNiveauSouhait(0, un), "FicAffDesideratasRencontreFacultative");
  const auto deux = DispositionSouhaitsRencontre(GenreProfesseursRencontre, 2);
  EXPECT_TRUE(Montre(deux, "ColNomProfesseur"));
  EXPECT_STREQ(CleTitreNiveauSouhait(2, deux), "FicAffDesideratasRencontreInd");
  // The family layout: one student shows neither the student nor the guardians column; one
  // guardian shows the student; two students show both, with the short titles.
  const auto eleve = DispositionSouhaitsRencontre(GenreElevesRencontre, 1);
  EXPECT_FALSE(eleve.Professeur);
  EXPECT_FALSE(Montre(eleve, "ColNomEleve") || Montre(eleve, "ColResponsable"));
  EXPECT_TRUE(Montre(eleve, "ColVoeuProfesseur") && Montre(eleve, "ColNomProfesseur"));
  EXPECT_TRUE(Montre(DispositionSouhaitsRencontre(GenreResponsablesRencontre, 1), "ColNomEleve"));
  const auto eleves = DispositionSouhaitsRencontre(GenreElevesRencontre, 2);
  EXPECT_TRUE(Montre(eleves, "ColNomEleve") && Montre(eleves, "ColResponsable"));
  EXPECT_STREQ(CleTitreNiveauSouhait(3, eleves), "FicAffDesideratasRencontrePas");
  EXPECT_EQ(CleTitreNiveauSouhait(4, eleves), nullptr);
}

class SouhaitsRencontreTest : public EssaiRencontres {};

TEST_F(SouhaitsRencontreTest, AQuickEntryWithoutSelectionAsksOnceAndChangesEveryListedMeeting) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::vector<std::uint32_t> listees = {Rencontre(s, Ecole.Eleves[0], p), Rencontre(s, Ecole.Eleves[1], p),
                                              Rencontre(s, Ecole.Eleves[2], p)};
  TEditionRencontres edition(Base, &Services);
  const auto professeur = DispositionSouhaitsRencontre(GenreProfesseursRencontre, 1);
  Services.Reponse = false;
  EXPECT_FALSE(SaisieRapideSouhaits(edition, Services, professeur, VoeuIndispensable, listees, {}, 0));
  ASSERT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(Services.Questions[0],
            TraduireOuCle("FicAffdesideratasRencontreVoulezVousRendreIndispensablesToutesLesRencontres"));
  for (const std::uint32_t n : listees) EXPECT_EQ(ArticleRencontre(n).VoeuProfesseur, VoeuSouhaite);
  Services.Reponse = true;
  Services.Questions.clear();
  EXPECT_TRUE(SaisieRapideSouhaits(edition, Services, professeur, VoeuIndispensable, listees, {}, 0));
  EXPECT_EQ(Services.Questions.size(), 1u);
  for (const std::uint32_t n : listees) {
    EXPECT_EQ(ArticleRencontre(n).VoeuProfesseur, VoeuIndispensable) << n;
    EXPECT_EQ(ArticleRencontre(n).VoeuEleve, VoeuSouhaite) << "the other side unchanged";
  }
  // The family layout with a selection: the second scope is every listed meeting, the first
  // only the selected ones; no question of its own.
  const auto famille = DispositionSouhaitsRencontre(GenreElevesRencontre, 1);
  Services.Questions.clear();
  EXPECT_TRUE(SaisieRapideSouhaits(edition, Services, famille, VoeuFacultatif, listees, {listees[1]}, 2));
  EXPECT_EQ(ArticleRencontre(listees[1]).VoeuEleve, VoeuFacultatif);
  EXPECT_EQ(ArticleRencontre(listees[0]).VoeuEleve, VoeuSouhaite);
  EXPECT_TRUE(SaisieRapideSouhaits(edition, Services, famille, VoeuIndispensable, listees, {listees[1]}, 1));
  for (const std::uint32_t n : listees) EXPECT_EQ(ArticleRencontre(n).VoeuEleve, VoeuIndispensable) << n;
  EXPECT_TRUE(Services.Questions.empty());
  // In consultation nothing changes.
  Services.Consulte = true;
  EXPECT_FALSE(SaisieRapideSouhaits(edition, Services, famille, VoeuFacultatif, listees, {}, 0));
  EXPECT_EQ(ArticleRencontre(listees[0]).VoeuEleve, VoeuIndispensable);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

TEST_F(SouhaitsRencontreTest, TheMainTeacherLineNamesOneOrBothMainTeachersOfTheStudentsClass) {
  const std::uint32_t eleve = Ecole.Eleves[0];
  const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(Base, eleve);
  ASSERT_NE(classe, 0u);
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  EXPECT_EQ(TexteProfesseursPrincipauxSouhaits(Base, eleve), "") << "no main teacher";
  EXPECT_EQ(TexteProfesseursPrincipauxSouhaits(Base, 0), "");
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, classe, p0, false));
  EXPECT_EQ(TexteProfesseursPrincipauxSouhaits(Base, eleve), "professeur principal " + NomProfesseurRencontre(Base, p0, 5));
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, classe, p1, true));
  EXPECT_EQ(TexteProfesseursPrincipauxSouhaits(Base, eleve), " professeurs principaux " + NomProfesseurRencontre(Base, p0, 5) +
                                                                 " et " + NomProfesseurRencontre(Base, p1, 5));
}

}  // namespace
}  // namespace brevanor::test
