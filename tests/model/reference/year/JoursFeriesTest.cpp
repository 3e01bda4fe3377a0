// Public holidays: creation merging the holidays it meets, regrouping of touching ones, the
// school year's change, and the refusals that leave the table as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "model/GenresEssai.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/JoursFeries.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using Plages = std::vector<std::pair<double, double>>;

// Poser sets up the table without the creation's merging, so touching or overlapping holidays can
// be there at the start. Creer and Regrouper run the real procedures and reduce their outcome to a
// pair that Code builds, and Feries reads back what the table holds.
class JoursFeriesEssai : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    ASSERT_NE(TableJoursFeries(base), nullptr);
  }
  // Holidays straight in the table.
  void Poser(const Plages& plages) {
    for (auto [d, f] : plages) {
      TypeJourFerie j;
      j.DateDebut = d;
      j.DateFin = f;
      Ajouter(GenreJourFerie, &j);
    }
  }
  Plages Feries() {
    Plages p;
    for (const auto& [n, j] : JoursFeries(base)) p.emplace_back(j.DateDebut, j.DateFin);
    return p;
  }
  // (code, element) of a procedure's result; (0, 0) on success.
  static std::pair<std::uint32_t, std::uint32_t> Code(bool succes, TResultatParCode* r) {
    if (succes) {
      Liberer(r);
      return {0, 0};
    }
    EXPECT_NE(r, nullptr);
    // This pair matches no expected code, so a failure without a result cannot pass for a known
    // refusal.
    if (r == nullptr) return {~0u, ~0u};
    EXPECT_EQ(r->GetCode(), ModuleJourFerie);
    // Both numbers are copied out before the result is released, since r must not be read
    // afterwards.
    const std::pair<std::uint32_t, std::uint32_t> c{r->GetCodeSecondaire(), r->GetNumero()};
    Liberer(r);
    return c;
  }
  std::pair<std::uint32_t, std::uint32_t> Creer(double d, double f, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    const bool ok = CreerJourFerie(base, d, f, &r, mode);
    return Code(ok, r);
  }
  std::pair<std::uint32_t, std::uint32_t> Regrouper(std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    const bool ok = RegrouperLesJoursFeries(base, &r, mode);
    return Code(ok, r);
  }
};

// Touching joins on one side only: 14-20 extends 10-13, while 10-12 stays apart from a holiday
// starting on 13. In the third case 10-20 meets 9-12, which makes the start 9, and 5-8 then
// touches it, giving 5-20.
TEST_F(JoursFeriesEssai, CreationFusionneLesJoursQuElleTouche) {
  struct Cas {
    Plages avant;
    double debut, fin;
    Plages apres;
  };
  const Cas cas[] = {
      {{{10, 13}}, 14, 20, {{10, 20}}},                  // touching: 14 = 13 + 1
      {{{13, 15}}, 10, 12, {{10, 12}, {13, 15}}},        // the next one starts after the end + 1
      {{{5, 8}, {9, 12}}, 10, 20, {{5, 20}}},            // the walk backwards absorbs both
      {{{10, 12}}, 1, 3, {{1, 3}, {10, 12}}},
      {{{12, 13}, {15, 16}}, 10, 20, {{10, 20}}},        // the earlier start is kept
      {{{3, 30}}, 10, 12, {{3, 30}}},                    // inside one
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.debut << "-" << c.fin);
    // Each case needs an empty base; without this the holidays of the previous case would merge
    // with the new ones.
    TearDown();
    SetUp();
    Poser(c.avant);
    EXPECT_EQ(Creer(c.debut, c.fin), (std::pair<std::uint32_t, std::uint32_t>{0, 0}));
    EXPECT_EQ(Feries(), c.apres);
  }
}

TEST_F(JoursFeriesEssai, CreationDonneLeJourGardeOuCree) {
  Poser({{10, 13}});
  const std::uint32_t existant = JoursFeries(base)[0].first;
  std::uint32_t cree = 0;
  ASSERT_TRUE(CreerJourFerie(base, 14, 20, nullptr, 0, &cree));
  // 14 touches 10-13, so that holiday is extended and its number is given back. 30-31 is clear of
  // 10-20 and gets a new number.
  EXPECT_EQ(cree, existant);
  ASSERT_TRUE(CreerJourFerie(base, 30, 31, nullptr, 0, &cree));
  EXPECT_NE(cree, 0u);
  EXPECT_NE(cree, existant);
}

TEST_F(JoursFeriesEssai, CreationSurModeleDuMemeDebutRefusee) {
  Poser({{10, 12}});
  const std::uint32_t existant = JoursFeries(base)[0].first;
  TypeJourFerie j;
  j.DateDebut = 10;
  j.DateFin = 11;
  TResultatParCode* r = nullptr;
  // The order built on a model does not merge: a holiday already starting on 10 makes it fail with
  // 37 and that holiday's number.
  const bool ok = ExecuterOrdreGenre(OrdreCreerJourFerieSurModele(base, j, 0), &r);
  EXPECT_EQ(Code(ok, r), (std::pair<std::uint32_t, std::uint32_t>{37, existant}));
  EXPECT_EQ(Feries(), (Plages{{10, 12}}));
  EXPECT_TRUE(ExisteJourFerieDebutantLe(base, 10));
  // The lookup goes by start date alone: 11 lies inside 10-12 but no holiday starts there.
  EXPECT_FALSE(ExisteJourFerieDebutantLe(base, 11));
}

TEST_F(JoursFeriesEssai, DatesInvalidesRefusees) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = HUGE_VAL;
  // NaN compares false with everything, so a check for a start after the end would not catch it;
  // 5-4 is the plain reversed range. Both ways of creating answer 5.
  for (auto [d, f] : Plages{{nan, 3}, {1, inf}, {-inf, 3}, {5, 4}}) {
    EXPECT_EQ(Creer(d, f).first, 5u);
    TypeJourFerie j;
    j.DateDebut = d;
    j.DateFin = f;
    TResultatParCode* r = nullptr;
    const bool ok = ExecuterOrdreGenre(OrdreCreerJourFerieSurModele(base, j, 0), &r);
    EXPECT_EQ(Code(ok, r).first, 5u);
  }
  EXPECT_TRUE(Feries().empty());
  Poser({{10, 12}});
  const std::uint32_t n = JoursFeries(base)[0].first;
  for (auto [d, f] : Plages{{nan, 12}, {10, inf}, {12, 10}}) {
    // The modification order is given no holiday number, so the holiday to change must be current
    // before each attempt. The refusal is 4 here, not 5, and carries its number.
    ASSERT_TRUE(TableJoursFeries(base)->AllerA(n));
    TResultatParCode* r = nullptr;
    const bool ok = ExecuterOrdreGenre(OrdreModifierDatesJourFerie(base, 0, d, f), &r);
    EXPECT_EQ(Code(ok, r), (std::pair<std::uint32_t, std::uint32_t>{4, n}));
  }
  EXPECT_EQ(Feries(), (Plages{{10, 12}}));
}

TEST_F(JoursFeriesEssai, RegroupementJoinsLesJoursQuiSeSuivent) {
  Poser({{13, 15}});
  EXPECT_EQ(Creer(10, 12).first, 0u);  // touching before: a second holiday
  EXPECT_EQ(Feries(), (Plages{{10, 12}, {13, 15}}));
  EXPECT_EQ(Regrouper().first, 0u);
  EXPECT_EQ(Feries(), (Plages{{10, 15}}));

  TearDown();
  SetUp();
  Poser({{1, 3}, {4, 6}, {8, 9}});
  EXPECT_EQ(Regrouper().first, 0u);
  EXPECT_EQ(Feries(), (Plages{{1, 6}, {8, 9}}));

  TearDown();
  SetUp();
  // 4-6 and 7-9 become 4-9. In start order 2-2.5 comes between 1-3 and 4-6, and 1-3 stays separate
  // although 3 + 1 = 4.
  Poser({{1, 3}, {4, 6}, {7, 9}, {2, 2.5}});  // a chain, and an overlap left alone
  EXPECT_EQ(Regrouper().first, 0u);
  EXPECT_EQ(Feries(), (Plages{{1, 3}, {2, 2.5}, {4, 9}}));
}

TEST_F(JoursFeriesEssai, RegroupementEnControleSeulFinitSansEcrire) {
  Poser({{1, 3}, {4, 6}, {7, 9}});
  // Mode 1 writes nothing, so the touching pairs are still there after being examined; a walk that
  // waited for them to disappear would never end.
  EXPECT_EQ(Regrouper(1).first, 0u);
  EXPECT_EQ(Feries(), (Plages{{1, 3}, {4, 6}, {7, 9}}));
}

TEST_F(JoursFeriesEssai, AnneeScolaireAjusteChaqueJour) {
  Poser({{1, 10}, {31, 40}, {6, 9}, {20, 50}});
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(AjusterJoursFeriesAnneeScolaire(base, 5, 30, &r)) << TexteResultat(r);
  Liberer(r);
  // With the year 5-30, 1-10 is cut to 5-10, 20-50 to 20-30, and 31-40 is deleted as wholly
  // outside. 6-9 stays as it is: the adjustment does not merge it into 5-10.
  EXPECT_EQ(Feries(), (Plages{{5, 10}, {6, 9}, {20, 30}}));
}

TEST_F(JoursFeriesEssai, SupprimerTousEtParDefaut) {
  Poser({{1, 3}, {8, 9}});
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(ExecuterOrdreGenre(OrdreJourFerie(base, "TOrdreCreerJoursFeriesParDefaut", 0), &r));
  // The default order succeeds and leaves the count at 2, so the deletion that follows still has
  // holidays to remove.
  EXPECT_EQ(Feries().size(), 2u);
  EXPECT_TRUE(ExecuterOrdreGenre(OrdreJourFerie(base, "TOrdreSupprimerTousLesJoursFeries", 0), &r));
  EXPECT_TRUE(Feries().empty());
}

}  // namespace
