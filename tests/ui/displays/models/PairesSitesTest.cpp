// The site pairs over a school built through the product's orders: three sites give six rows in
// the order of the first name then the second (case ignored), a journey recorded from A to B
// marks (A, B) only, with its record and duration, the journey table's position kept; a name
// of more than 30 characters cut whole characters; one site gives an empty table, and a rebuild
// replaces the former one.
#include "ui/displays/models/PairesSites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/orders/TableGenre.h"
#include "ui/displays/models/EcolePairesSites.h"

namespace brevanor {
namespace {

class PairesSitesTest : public ::testing::Test, public essai::EcolePairesSites {
 protected:
  void SetUp() override { Construire(); }
  void TearDown() override { Detruire(); }
  // The rows as "first>second:journey".
  std::vector<std::string> Lignes() const {
    std::vector<std::string> l;
    TypePaireSites p;
    for (std::uint32_t i = 1; LirePaireSites(Etat, i, p); ++i)
      l.push_back(PremierSitePaire(p) + ">" + SecondSitePaire(p) + ":" + TexteDureePaire(p));
    return l;
  }
  TEtatPairesSites Etat;
};

TEST_F(PairesSitesTest, ThreeSitesGiveSixRowsSortedWithTheJourneyOfTheirDirection) {
  // The new school's default site is the third.
  const std::uint32_t principal = TSite::NumeroSiteParDefaut(base), annexe = Site("annexe"), gymnase = Site("Gymnase");
  ASSERT_EQ(TSite::NomSite(base, principal), "Site principal");
  ASSERT_EQ(TSite::Nombre(base), 3u);
  Trajet(annexe, gymnase, 1.5 / 24);
  Trajet(principal, annexe, 0);
  ASSERT_TRUE(ChercherTrajetSite(base, annexe, gymnase));
  TNetGenre* trajets = TableTrajetsSites(base);
  const std::uint32_t ag = TypeQo::ArticleCourant(trajets->Curseur());
  ASSERT_TRUE(ChercherTrajetSite(base, principal, annexe));
  const std::uint32_t pa = TypeQo::ArticleCourant(trajets->Curseur());

  ConstruirePairesSites(Etat, base);
  EXPECT_EQ(NombrePairesSites(Etat), 6u);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"annexe>Gymnase:1h30", "annexe>Site principal:", "Gymnase>annexe:",
                                                "Gymnase>Site principal:", "Site principal>annexe:0h00",
                                                "Site principal>Gymnase:"}));
  TypePaireSites p;
  ASSERT_TRUE(LirePaireSites(Etat, 1, p));
  EXPECT_EQ(p.AvecTrajet, 1);
  EXPECT_EQ(p.Trajet, ag);
  EXPECT_DOUBLE_EQ(p.DureeTrajet, 1.5 / 24);
  ASSERT_TRUE(LirePaireSites(Etat, 3, p));
  EXPECT_EQ(p.AvecTrajet, 0);
  EXPECT_EQ(p.Trajet, 0u);
  EXPECT_EQ(p.DureeTrajet, 0);
  // A journey of zero duration is still a journey.
  ASSERT_TRUE(LirePaireSites(Etat, 5, p));
  EXPECT_EQ(p.AvecTrajet, 1);
  EXPECT_EQ(p.Trajet, pa);
  // The journey table stays where it was.
  EXPECT_EQ(TypeQo::ArticleCourant(trajets->Curseur()), pa);
  EXPECT_FALSE(LirePaireSites(Etat, 7, p));
  EXPECT_FALSE(LirePaireSites(Etat, 0, p));
}

TEST_F(PairesSitesTest, LongNamesAreCutToThirtyWholeCharacters) {
  const std::string long40 = "Établissement annexe de la rue Gambetta";
  Site(long40);
  Site("Été");
  ConstruirePairesSites(Etat, base);
  const std::string coupe = "Établissement annexe de la rue";
  EXPECT_EQ(Lignes(), (std::vector<std::string>{coupe + ">Été:", coupe + ">Site principal:", "Été>" + coupe + ":",
                                                "Été>Site principal:", "Site principal>" + coupe + ":",
                                                "Site principal>Été:"}));
  TypePaireSites p;
  ASSERT_TRUE(LirePaireSites(Etat, 1, p));
  EXPECT_EQ(p.PremierSite.Longueur, 30);
}

TEST_F(PairesSitesTest, OneSiteGivesAnEmptyTableAndARebuildReplacesIt) {
  EXPECT_EQ(NombrePairesSites(Etat), 0u);
  ASSERT_EQ(TSite::Nombre(base), 1u);
  ConstruirePairesSites(Etat, base);
  EXPECT_NE(Etat.Table, nullptr);
  EXPECT_EQ(NombrePairesSites(Etat), 0u);
  const std::uint32_t a = Site("A");
  ConstruirePairesSites(Etat, base);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"A>Site principal:", "Site principal>A:"}));
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerSite(base, a, true, &r));
  Liberer(r);
  ConstruirePairesSites(Etat, base);
  EXPECT_EQ(NombrePairesSites(Etat), 0u);
  LibererPairesSites(Etat);
  EXPECT_EQ(Etat.Table, nullptr);
  EXPECT_EQ(NombrePairesSites(Etat), 0u);
  TypePaireSites p;
  EXPECT_FALSE(LirePaireSites(Etat, 1, p));
}

}  // namespace
}  // namespace brevanor
