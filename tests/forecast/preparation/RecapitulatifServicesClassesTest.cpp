// The class service summary of a level over preparation services the transfer made: a second
// service of one subject in a class takes a second column, the kinds of each class, switching
// a service off; and the print's slices of classes and its pages.
#include "forecast/preparation/RecapitulatifServicesClasses.h"

#include <gtest/gtest.h>

#include "forecast/preparation/RecuperationClassesPrev.h"
#include "forecast/windows/models/EssaiStructures.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/ProceduresGenres.h"

namespace brevanor::test {
namespace {

class RecapitulatifServicesClasses : public EssaiStructures {};

TEST_F(RecapitulatifServicesClasses, ColumnsRowsKindsAndSwitchingOff) {
  const std::uint32_t mef = MefNiveau("M1");
  const std::uint32_t maths = Matiere("MATHS");
  const std::vector<std::uint32_t> relations{RelationDe(mef, maths, 3 * Heure)};
  ClassePrev("6A", relations);
  DureeService(ServiceClasse(ClassePrev("6B", relations), maths), "TOrdreModifierDureeDedoubleeServiceClassePrev", Heure);
  ASSERT_TRUE(RecupererClassesEtServicesPrevisionnels(Base, [](const std::string&) { return true; }).Faite);
  TRecapitulatifServicesClasses recap(Base, Niveau1);
  ASSERT_EQ(recap.Lignes().size(), 2u);
  EXPECT_EQ(recap.NomClasseLigne(0), "6A");
  EXPECT_EQ(recap.Lignes()[0].Genres, 1);
  EXPECT_EQ(recap.Lignes()[1].Genres, 3);
  ASSERT_EQ(recap.Colonnes().size(), 1u);
  EXPECT_EQ(recap.CodeMatiereColonne(0), "MATHS");
  const TCelluleRecapitulatif* b = recap.Cellule(0, 1);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(recap.TexteDuree(*b, 1).empty());
  EXPECT_TRUE(recap.TexteDuree(*b, 2).empty());

  // A second MATHS service of 6A: a second column, empty for 6B.
  TypeServicePrevisionnel s;
  ASSERT_TRUE(LireServicePrevisionnel(Base, recap.Cellule(0, 0)->Service, s));
  s.Position = 0, s.Ident = 0, s.DureeClasse = Heure;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSurModeleGenre(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevisionnelSurModele", &s, &r, 0))
      << Texte(r);
  recap.Reconstruire();
  ASSERT_EQ(recap.Colonnes().size(), 2u);
  EXPECT_EQ(recap.Colonnes()[1].Repetition, 2u);
  EXPECT_NE(recap.Cellule(1, 0), nullptr);
  EXPECT_EQ(recap.Cellule(1, 1), nullptr);

  ASSERT_TRUE(recap.ModifierDesactiveCellule(0, 1, false, {}));
  ASSERT_NE(recap.Cellule(0, 1), nullptr);
  EXPECT_FALSE(recap.Cellule(0, 1)->Active);
  EXPECT_FALSE(recap.ModifierDesactiveCellule(0, 1, false, {}));  // already off
  recap.SetNiveau(0);
  EXPECT_TRUE(recap.Lignes().empty());
  EXPECT_EQ(TRecapitulatifServicesClasses::MarqueModalite(2), "(O)");
  EXPECT_EQ(TRecapitulatifServicesClasses::MarqueModalite(9), "");
}

TEST(RecapitulatifImpression, SlicesAndPages) {
  EXPECT_EQ(TranchesRecapitulatif(std::vector<int>(10, 2), 7), (std::vector<std::size_t>{3, 3, 3, 1}));
  EXPECT_EQ(TranchesRecapitulatif({9, 1, 1}, 7), (std::vector<std::size_t>{1, 2}));  // a wide class alone
  EXPECT_EQ(ColonnesGenresDeClasse(0), 1);
  EXPECT_EQ(ColonnesGenresDeClasse(7), 3);
  EXPECT_EQ(ColonnesGenresParPage(1000, 100), 6);
  EXPECT_EQ(ColonnesGenresParPage(500, 100), 3);
  const std::vector<TPageRecapitulatif> pages = PagesRecapitulatif(2, 30, 22);
  ASSERT_EQ(pages.size(), 4u);
  const std::size_t attendu[4][3] = {{0, 0, 20}, {1, 0, 20}, {0, 20, 10}, {1, 20, 10}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(pages[i].Tranche, attendu[i][0]) << i;
    EXPECT_EQ(pages[i].PremiereLigne, attendu[i][1]) << i;
    EXPECT_EQ(pages[i].NombreLignes, attendu[i][2]) << i;
  }
}

}  // namespace
}  // namespace brevanor::test
