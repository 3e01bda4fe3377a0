// The unavailability window's selector, cell colours and painting with the mouse.
#include <gtest/gtest.h>

#include <vector>

#include "model/timetable/EditionDisponibilites.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/EcoleGrilleStandard.h"
#include "ui/coursedialogs/models/IndisponibilitesCoherence.h"

namespace brevanor {
namespace {

using C = TSelectionneurIndisponibilites::TControles;
using A = TAffichageIndispo;

TEST(SelectionneurIndisponibilites, ControlsAndShownByCourseAndPairs) {
  const TPaireSelectionneur p1{2, 11}, p2{0, 12}, p3{4, 13};
  struct Cas { bool cours; std::vector<TPaireSelectionneur> paires; C controles; A affichage; };
  for (const Cas& c : {Cas{false, {p1}, C::Titre, A::Ressource}, Cas{true, {}, C::Titre, A::Cours},
                       Cas{false, {}, C::Titre, A::Rien}, Cas{true, {p1}, C::DeuxCases, A::Cours},
                       Cas{false, {p1, p2}, C::DeuxCases, A::Combinaison}, Cas{true, {p1, p2}, C::Combo, A::Cours},
                       Cas{false, {p1, p2, p3}, C::Combo, A::Combinaison}}) {
    const TSelectionneurIndisponibilites s(c.cours, c.paires, false);
    EXPECT_EQ(s.Controles(), c.controles) << c.cours << " " << c.paires.size();
    EXPECT_EQ(s.Affichage(), c.affichage) << c.cours << " " << c.paires.size();
  }
  EXPECT_FALSE(TSelectionneurIndisponibilites(false, {p1}, false).TitreVisible());
  EXPECT_TRUE(TSelectionneurIndisponibilites(false, {p1}, true).TitreVisible());
}

TEST(SelectionneurIndisponibilites, BoxesAndCombo) {
  const TPaireSelectionneur p1{2, 11}, p2{0, 12};
  TSelectionneurIndisponibilites avecCours(true, {p1}, false);
  avecCours.CliquerCase(1);  // radio buttons
  EXPECT_FALSE(avecCours.Case(0));
  EXPECT_EQ(avecCours.Affichage(), A::Ressource);
  avecCours.CliquerCase(1);  // unchecking the only checked one checks the other
  EXPECT_TRUE(avecCours.Case(0));
  EXPECT_EQ(avecCours.Affichage(), A::Cours);

  TSelectionneurIndisponibilites deux(false, {p1, p2}, false);
  deux.CliquerCase(0);
  EXPECT_EQ(deux.Affichage(), A::Ressource);
  EXPECT_EQ(deux.Ressource().Ressource, 12u);
  deux.CliquerCase(1);  // the only checked one: the other is checked
  EXPECT_TRUE(deux.Case(0));
  EXPECT_EQ(deux.Ressource().Ressource, 11u);

  TSelectionneurIndisponibilites combo(true, {p1, p2}, false);
  combo.ChoisirItem(2);
  EXPECT_EQ(combo.Affichage(), A::Ressource);
  EXPECT_EQ(combo.Ressource().Ressource, 12u);
}

TEST(PeintureDemiCellule, ColoursByModeAndFlags) {
  const TPaletteIndisponibilites p{1, 2, 3, 4, 5, 6, 7};
  const auto b = BitIndispo;
  struct Cas { std::uint32_t drapeaux; bool cours; std::uint32_t fond; std::vector<std::uint32_t> hachures; };
  for (const Cas& c : {Cas{b(27) | b(30), false, 2, {}}, Cas{b(27) | b(29), false, 3, {}},
                       Cas{b(30), false, 1, {2}}, Cas{b(29), false, 1, {6}}, Cas{b(28) | b(30), false, 1, {2}},
                       Cas{b(26) | b(30) | b(25), true, 3, {}}, Cas{b(26) | b(30) | b(27), true, 2, {7}},
                       Cas{b(26) | b(24), true, 5, {}}, Cas{b(30) | b(25), true, 1, {2, 6}},
                       Cas{b(24) | b(30), true, 1, {5}}, Cas{b(29), true, 1, {}}, Cas{0, false, 1, {}}}) {
    const TPeintureDemiCellule r = PeintureDemiCellule(c.drapeaux, c.cours, p);
    EXPECT_EQ(r.Fond, c.fond) << std::hex << c.drapeaux << " " << c.cours;
    EXPECT_EQ(r.Hachures, c.hachures) << std::hex << c.drapeaux << " " << c.cours;
  }
  EXPECT_EQ(BitPeint(false, IndispoOptionnelle), b(29));
  EXPECT_EQ(BitPeint(true, IndispoOptionnelle), b(25));
  EXPECT_EQ(BitPeint(true, IndispoDure), b(30));
}

TEST(QuinzainesVisibles, HiddenWithoutFortnights) {
  const std::vector<bool> tout{true, true, true, true}, q1{true, false, true, false}, q2{false, true, false, true};
  EXPECT_TRUE(QuinzainesVisibles(q1, q2, tout));
  EXPECT_FALSE(QuinzainesVisibles(tout, tout, tout));
  EXPECT_FALSE(QuinzainesVisibles(q1, tout, tout));
}

class PeintureIndisponibilitesEssai : public ::testing::Test {
 protected:
  // Two days of four steps.
  std::vector<std::uint32_t> q1 = std::vector<std::uint32_t>(8, 0), q2 = std::vector<std::uint32_t>(8, 0);
  TPeintureIndisponibilites peinture{4, q1, q2};
  const std::uint32_t bit = BitIndispo(30);
};

TEST_F(PeintureIndisponibilitesEssai, SingleClickTogglesOnePlace) {
  peinture.Appuyer(1, 2, bit, QuinzaineH);
  EXPECT_EQ(peinture.Relacher(), (TRectanglePeint{1, 1, 2, 2, true}));
  EXPECT_EQ(q1[6], bit);
  EXPECT_EQ(q2[6], bit);
  EXPECT_EQ(q1[5], 0u);
  peinture.Appuyer(1, 2, bit, QuinzaineH);
  EXPECT_EQ(peinture.Relacher(), (TRectanglePeint{1, 1, 2, 2, false}));
  EXPECT_EQ(q1[6], 0u);
}

TEST_F(PeintureIndisponibilitesEssai, DragFromAPlaceHoldingTheKindErasesTheRectangle) {
  q1[0] = q1[5] = q2[0] = bit;
  peinture.Appuyer(0, 0, bit, QuinzaineH);
  peinture.Deplacer(1, 1);
  EXPECT_EQ(peinture.Relacher(), (TRectanglePeint{0, 1, 0, 1, false}));
  EXPECT_EQ(q1[0] | q1[5] | q2[0], 0u);
}

TEST_F(PeintureIndisponibilitesEssai, RectangleFollowsTheMouseAndAReturnWritesNothing) {
  peinture.Appuyer(0, 1, bit, QuinzaineQ1);
  peinture.Deplacer(1, 3);
  EXPECT_EQ(q1[7], bit);
  peinture.Deplacer(0, 2);  // the rectangle shrinks: the old places come back
  EXPECT_EQ(q1[7], 0u);
  EXPECT_EQ(q1[2], bit);
  EXPECT_EQ(q2[2], 0u) << "with Q1 painted the second fortnight is left as it was";
  peinture.Deplacer(0, 1);
  EXPECT_EQ(peinture.Relacher(), std::nullopt);
  EXPECT_EQ(q1, std::vector<std::uint32_t>(8, 0));
}

// The data read from the base and written back, on a school built through the product's orders.
class DonneesIndisponibilitesEssai : public ::testing::Test, public essai::EcoleGrilleStandard {
 protected:
  struct TContexte : IContexteIndisponibilites {
    std::uint8_t Type = IndispoDure, Quinzaine = QuinzaineH;
    std::uint8_t GetTypeIndisponibilite() override { return Type; }
    void SetTypeIndisponibilite(std::uint8_t t) override { Type = t; }
    std::uint8_t GetQuinzaine() override { return Quinzaine; }
    void SetQuinzaine(std::uint8_t q) override { Quinzaine = q; }
    std::uint8_t GetGenreVariable() override { return 2; }
    bool CoursSuivant(std::int32_t& position, std::uint32_t& cours) override {
      position = -1;
      cours = 0;
      return false;
    }
    std::uint32_t NombreCours() override { return 0; }
  };
  void SetUp() override {
    ConstruireEcole();
    Dialogues.Base = base;
  }
  void TearDown() override { DetruireEcole(); }
  void Indisponibilite(std::uint8_t genre, std::uint32_t numero, std::uint32_t debut, std::uint32_t fin) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(AjouterDisponibilite(base, GenreArticleDeGenre(genre), numero, IndispoDure,
                                     TypeDomaineHebdomadaire::AnneeEntiere(), debut, fin, &r));
    Liberer(r);
  }
  TContexteDialoguesCours Dialogues;
  TContexte Contexte;
};

TEST_F(DonneesIndisponibilitesEssai, TwoResourcesAreCombinedAndOneIsPaintedAndWritten) {
  const std::uint32_t p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1], salle = ecole.Salles[0];
  Indisponibilite(GenreProfesseur, p1, 0, 0);
  Indisponibilite(GenreProfesseur, p2, 1, 1);
  TDonneesIndisponibilites d(Dialogues, Contexte, TypeDomaineHebdomadaire::AnneeEntiere(), GenreProfesseur, p1,
                             GenreProfesseur, p2, true);
  EXPECT_FALSE(d.RessourcesRetirees());
  ASSERT_EQ(d.Affichage(), A::Combinaison);
  // Both teachers' places, neither uniform any more once combined.
  EXPECT_NE(d.Q1[0] & BitIndispo(30), 0u);
  EXPECT_NE(d.Q1[1] & BitIndispo(30), 0u);
  EXPECT_FALSE(d.Peinture());
  EXPECT_FALSE(d.Ecrire({2, 2, 3, 3, true}));
  EXPECT_FALSE(IndisponibleAPlace(base, GenreProfesseur, p1, TypeDomaineHebdomadaire::AnneeEntiere(), false, 2 * d.PasParJour() + 3));

  d.Selectionneur().CliquerCase(1);  // the first teacher alone
  d.Actualiser();
  ASSERT_EQ(d.Affichage(), A::Ressource);
  EXPECT_EQ(d.Q1[0], BitIndispo(27) | BitIndispo(30));
  EXPECT_EQ(d.Q1[1], 0u);
  ASSERT_TRUE(d.Ecrire({1, 2, 3, 3, true}));
  for (std::uint32_t j = 1; j <= 2; ++j)
    for (std::uint32_t p = 3; p <= 3; ++p) EXPECT_NE(d.Q1[j * d.PasParJour() + p] & BitIndispo(30), 0u) << j;
  EXPECT_TRUE(IndisponibleAPlace(base, GenreProfesseur, p1, TypeDomaineHebdomadaire::AnneeEntiere(), false, 2 * d.PasParJour() + 3));
  ASSERT_TRUE(d.Ecrire({1, 1, 3, 3, false}));
  EXPECT_EQ(d.Q1[1 * d.PasParJour() + 3], 0u);
  EXPECT_NE(d.Q1[2 * d.PasParJour() + 3], 0u);

  // A resource without unavailability is dropped; read-only writes nothing.
  TDonneesIndisponibilites seule(Dialogues, Contexte, TypeDomaineHebdomadaire::AnneeEntiere(), GenreProfesseur, p1,
                                 GenreSalle, salle, true);
  EXPECT_TRUE(seule.RessourcesRetirees());
  EXPECT_TRUE(seule.Ressources(GenreSalle).empty());
  seule.LectureSeule = true;
  EXPECT_FALSE(seule.Ecrire({4, 4, 0, 0, true}));
}

}  // namespace
}  // namespace brevanor
