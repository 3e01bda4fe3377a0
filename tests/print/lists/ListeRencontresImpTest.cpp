// The meeting lists' rows on a school built by the product's orders with invented families: the
// headers on every page, a list per resource under its title (continued), the guardians met
// separately in two lists, a student without guardians record left out while the others print,
// the not-placed time, and the display's list closing a page exactly without a blank page.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "print/lists/meetings/ListeRencontresImp.h"
#include "print/lists/OutilsRencontresImp.h"

namespace brevanor::test {
namespace {

class ListeRencontresImp : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-liste-rencontres-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "rencontres.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(0, 2, 3, 2, 1), Ecole))
        << Ecole.Erreur;
    r.base = Base;
    Familles.Base = Base;
    r.Classes = {Ecole.Classes[0], Ecole.Classes[1]};
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }
  void Rencontre(std::uint32_t professeur, std::uint32_t eleve, std::vector<std::uint32_t> responsables,
                 std::int32_t place, std::uint8_t etat = 1) {
    TRencontreImp m;
    m.Numero = static_cast<std::uint32_t>(r.Rencontres.size()) + 1;
    m.Session = 1;
    m.Professeur = professeur;
    m.Eleve = eleve;
    m.Matiere = Ecole.Matieres[0];
    m.Place = place;
    m.Duree = 10;
    m.Etat = etat;
    m.Responsables = std::move(responsables);
    r.Rencontres.push_back(m);
  }
  std::vector<TLigneListeRessource> Lignes(std::int32_t genre, const std::vector<std::uint32_t>& ressources,
                                           std::int32_t L, bool unElement) {
    TContenuListeRencontreParentsProfesseurImp c(Base, &r, &r, genre);
    return c.Lignes(ressources, L, unElement);
  }
  static std::vector<std::string> Titres(const std::vector<TLigneListeRessource>& lignes) {
    std::vector<std::string> t;
    for (const auto& l : lignes)
      if (l.Sorte == SorteTitreRencontres) t.push_back(l.Textes[0]);
    return t;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TRencontresEssai r;
  TFamillesEssai Familles;
};

TEST_F(ListeRencontresImp, TeacherListsEachOnItsPagesWithHeadersAndContinuedTitle) {
  const std::uint32_t p1 = Ecole.Professeurs[0], p2 = Ecole.Professeurs[1];
  const std::uint32_t e = Familles.Eleve("MARTIN", "Léa", Ecole.Classes[0]);
  for (int k = 0; k < 12; ++k) Rencontre(p1, e, {}, 8 * 60 + 10 * k);
  Rencontre(p2, e, {}, 1440, 0);  // not placed
  const std::int32_t L = 10;
  const auto lignes = Lignes(2, {p1, p2}, L, true);
  ASSERT_EQ(lignes.size() % L, 0u);
  // Every page begins with the title and its headers.
  for (std::size_t debut = 0; debut < lignes.size(); debut += L) {
    EXPECT_EQ(lignes[debut].Sorte, SorteTitreRencontres) << debut;
    EXPECT_EQ(lignes[debut + 2].Sorte, SorteT1Rencontres) << debut;
    EXPECT_EQ(lignes[debut + 3].Sorte, SorteT2Rencontres) << debut;
    // A meeting row keeps three rows under it on its page.
    for (std::size_t i = debut; i < debut + L; ++i)
      if (lignes[i].Sorte == SorteListeRencontres) EXPECT_LE(i - debut + 1 + 3, static_cast<std::size_t>(L)) << i;
  }
  const auto titres = Titres(lignes);
  const std::string de = TraduireOuCle("FicImpListeRencontreRencontreDe") + " ";
  ASSERT_GE(titres.size(), 3u);
  EXPECT_EQ(titres[0].rfind(de, 0), 0u);
  EXPECT_EQ(titres[0].find(TraduireOuCle("FicImpListeRencontreSuite")), std::string::npos);
  EXPECT_NE(titres[1].find(TraduireOuCle("FicImpListeRencontreSuite")), std::string::npos);
  // The second teacher's list: a page of its own, the not-placed text in the time column.
  const auto& derniere = lignes[lignes.size() - L + 4];
  EXPECT_EQ(derniere.Ressource, p2);
  EXPECT_EQ(derniere.GenreImp, GenreImpProfesseur);
  EXPECT_EQ(derniere.Textes[0], TraduireOuCle("FicImpListerencontreNonPlace"));
  std::int32_t rencontres = 0;
  for (const auto& l : lignes) rencontres += l.Sorte == SorteListeRencontres ? 1 : 0;
  EXPECT_EQ(rencontres, 13);
  // Without a list per teacher: one list, no title, no resource.
  const auto une = Lignes(2, {p1, p2}, L, false);
  EXPECT_TRUE(Titres(une).empty());
  EXPECT_EQ(une.front().GenreImp, -1);
}

TEST_F(ListeRencontresImp, StudentsGuardiansMetSeparatelyAndAStudentWithoutGuardiansRecordLeftOut) {
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t sans = Familles.Eleve("ABEL", "Tom", Ecole.Classes[0]);  // no guardians record
  const std::uint32_t e = Familles.Eleve("BRUN", "Zoé", Ecole.Classes[0]);
  const std::uint32_t g1 = Familles.Responsable("BRUN", "Marc"), g2 = Familles.Responsable("ROUX", "Léa");
  Familles.Lier(e, g1, g2, true);
  Rencontre(p, sans, {}, 8 * 60);
  Rencontre(p, e, {g1}, 9 * 60);
  Rencontre(p, e, {g2}, 10 * 60);
  const auto lignes = Lignes(4, {sans, e}, 20, true);
  // The student without record is left out; the next one gets a list per guardian.
  const auto titres = Titres(lignes);
  ASSERT_EQ(titres.size(), 2u);
  EXPECT_NE(titres[0].find("BRUN"), std::string::npos);
  EXPECT_EQ(titres[0].find("ROUX"), std::string::npos);
  EXPECT_NE(titres[1].find("ROUX"), std::string::npos);
  for (const auto& t : titres) EXPECT_NE(t.find("BRUN Zoé"), std::string::npos) << t;
  std::vector<std::string> heures;
  for (const auto& l : lignes)
    if (l.Sorte == SorteListeRencontres) {
      heures.push_back(l.Textes[0]);
      EXPECT_EQ(l.Ressource, e);
    }
  EXPECT_EQ(heures, (std::vector<std::string>{"9h00", "10h00"}));
  // Without a list per student the other students still make one list of all.
  const auto toutes = Lignes(4, {sans, e}, 20, false);
  std::int32_t n = 0;
  for (const auto& l : toutes) n += l.Sorte == SorteListeRencontres ? 1 : 0;
  EXPECT_EQ(n, 2);
}

TEST_F(ListeRencontresImp, DisplayListEndingOnTheLastLineAddsNoBlankPage) {
  const std::uint32_t e = Familles.Eleve("MARTIN", "Léa", Ecole.Classes[0]);
  for (int k = 0; k < 6; ++k) Rencontre(Ecole.Professeurs[0], e, {}, 8 * 60 + 10 * k);
  TPagesRencontres pages(Base, 10);
  pages.EcrireListeAffichage(r.LignesListeRencontres());
  const auto lignes = pages.Lignes();
  // Two headers, six meetings, the blank and the legend: one page exactly.
  ASSERT_EQ(lignes.size(), 10u);
  EXPECT_EQ(lignes.back().Sorte, SorteLegendeRencontres);
  // Three meetings more: the ninth opens the next page under the headers.
  for (int k = 0; k < 3; ++k) Rencontre(Ecole.Professeurs[0], e, {}, 10 * 60 + 10 * k);
  TPagesRencontres suite(Base, 10);
  suite.EcrireListeAffichage(r.LignesListeRencontres());
  const auto deux = suite.Lignes();
  ASSERT_EQ(deux.size(), 20u);
  EXPECT_EQ(deux[10].Sorte, SorteT1Rencontres);
  EXPECT_EQ(deux[12].Sorte, SorteListeRencontres);
  // Too short a page for the headings and one meeting is refused, never looped over.
  TPagesRencontres court(Base, 7);
  const std::string titre = "Rencontres";
  EXPECT_THROW(court.EcrireListe(r.LignesListeRencontres(), 1, 0, &titre), EExceptionImpressionImpossibleEspace);
}

}  // namespace
}  // namespace brevanor::test
