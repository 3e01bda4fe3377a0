// The choice of accompanying teachers on a school built through the product's orders, its
// absences faked: every teacher but the empty and not-designated ones in name order; with the
// teaching-team box the absent class's team and the teachers already chosen; an absence that
// does not exist has no team; "Aucun" marked with teachers gives an empty choice.
#include <gtest/gtest.h>

#include <map>

#include "core/objects/Traduction.h"
#include "ui/sheets/members/models/ChoixAccompagnateurs.h"
#include "ui/sheets/members/models/EquipeEssai.h"

namespace brevanor::test {
namespace {

class TAbsencesEssai : public IAbsencesAccompagnement {
 public:
  struct TAbsence {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
  };
  std::map<std::uint32_t, TAbsence> Absences;
  std::map<std::uint32_t, std::vector<std::uint32_t>> Accompagnateurs;
  bool Existe(std::uint32_t a) override { return Absences.count(a) != 0; }
  bool Lire(std::uint32_t a, std::uint8_t& genre, std::uint32_t& ressource) override {
    const auto it = Absences.find(a);
    genre = it != Absences.end() ? it->second.Genre : 0;
    ressource = it != Absences.end() ? it->second.Ressource : 0;
    return it != Absences.end();
  }
  std::vector<std::uint32_t> AccompagnateursAbsence(std::uint32_t a) override {
    const auto it = Accompagnateurs.find(a);
    return it != Accompagnateurs.end() ? it->second : std::vector<std::uint32_t>{};
  }
};

class ChoixAccompagnateursTest : public EquipeEssaiTest {
 protected:
  void SetUp() override {
    EquipeEssaiTest::SetUp();
    if (HasFatalFailure()) return;
    // The class's team: Prof(1) and Prof(2) (through its part); Prof(3) teaches elsewhere.
    (void)Cours(Prof(1), 1, {{GenreClasse, Classe(1)}});
    (void)Cours(Prof(2), 1, {{GenrePartieDeClasse, Partie(1, 'a')}});
    (void)Cours(Prof(3), 1, {{GenreClasse, Classe(2)}});
    absences.Absences[7] = {GenreClasse, Classe(1)};
  }
  std::vector<std::uint32_t> ParRang(std::vector<std::uint32_t> p) const {
    std::sort(p.begin(), p.end(), [this](std::uint32_t a, std::uint32_t b) {
      return RangRessource(base, GenreProfesseur, a) < RangRessource(base, GenreProfesseur, b);
    });
    return p;
  }
  TAbsencesEssai absences;
};

TEST_F(ChoixAccompagnateursTest, TousLesProfesseursOuLEquipeEtLesDejaChoisis) {
  absences.Accompagnateurs[7] = {Prof(4)};
  TChoixAccompagnateurs c(base);
  c.Initialiser(absences, 7);
  ASSERT_NE(c.Equipe(), nullptr);
  EXPECT_EQ(c.Choisis(), (std::vector<std::uint32_t>{Prof(4)}));
  std::vector<int> marques;
  // Every designated teacher, "Aucun" first.
  EXPECT_EQ(c.Remplir(marques), static_cast<int>(ecole.Professeurs.size()) + 1);
  EXPECT_EQ(c.Affiches(), ParRang(ecole.Professeurs));
  ASSERT_EQ(marques.size(), 1u);
  EXPECT_EQ(c.Affiches()[static_cast<std::size_t>(marques[0] - 1)], Prof(4));
  // The team (through the class's part too) and the one already chosen.
  c.EquipeSeule = true;
  EXPECT_EQ(c.Remplir(marques), 4);
  EXPECT_EQ(c.Affiches(), ParRang({Prof(1), Prof(2), Prof(4)}));
  EXPECT_EQ(c.LibelleLigne(-1), "Professeur");
  EXPECT_EQ(c.LibelleLigne(0), "Aucun");
  EXPECT_EQ(c.LibelleLigne(1), TAccesProfesseurs::GetNomFormate(base, c.Affiches()[0], 2));
  EXPECT_EQ(c.LibelleLigne(9), "");
  // Marks rebuild the choice; unmarks (−1 − row) are not choices.
  c.MarquesModifiees({1, 3, -1 - 2});
  EXPECT_EQ(c.Choisis(), (std::vector<std::uint32_t>{std::min(c.Affiches()[0], c.Affiches()[2]),
                                                     std::max(c.Affiches()[0], c.Affiches()[2])}));
  // "Aucun" with teachers: an empty choice.
  c.MarquesModifiees({2, 0, 3});
  EXPECT_TRUE(c.Choisis().empty());
}

TEST_F(ChoixAccompagnateursTest, UneAbsenceInexistanteNaPasDEquipe) {
  absences.Accompagnateurs[99] = {Prof(3), Prof(5)};
  TChoixAccompagnateurs c(base);
  c.Initialiser(absences, 99);
  EXPECT_EQ(c.Equipe(), nullptr);
  c.EquipeSeule = true;
  std::vector<int> marques;
  EXPECT_EQ(c.Remplir(marques), 3);
  EXPECT_EQ(c.Affiches(), ParRang({Prof(3), Prof(5)}));
  EXPECT_EQ(marques, (std::vector<int>{1, 2}));
  // The program's absences: none exists.
  c.Initialiser(ServicesAbsencesAccompagnement(), 7);
  EXPECT_EQ(c.Equipe(), nullptr);
  EXPECT_EQ(c.Remplir(marques), 1);
}

}  // namespace
}  // namespace brevanor::test
