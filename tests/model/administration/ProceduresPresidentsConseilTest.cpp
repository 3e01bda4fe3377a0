// The council-president procedures over the system's kind: creation made current, the field
// orders on the current president with the names cut to 30, the array orders, and nothing run
// without the table.
#include <gtest/gtest.h>

#include <cstddef>

#include "core/services/Qo.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPersonnes.h"
#include "model/administration/ProceduresPresidentsConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"

namespace brevanor::test {

namespace {
using TPE = TypePresidentConseil;
}  // namespace

class PresidentsConseil : public BasePersonnesEssai {
 protected:
  void SetUp() override {
    InitialiserPresidentsConseil();
    BasePersonnesEssai::SetUp();
  }
  TPE Lu(std::uint32_t n) {
    TPE p;
    EXPECT_TRUE(TypeQo::LireArticle(Table(GenrePresidentConseil)->Curseur(), n, &p));
    return p;
  }
  std::uint32_t Courant() { return TypeQo::ArticleCourant(Table(GenrePresidentConseil)->Curseur()); }
};

TEST_F(PresidentsConseil, ProceduresActOnTheCurrentPresident) {
  TPE m = TPresidentsConseil::ArticleVierge(base);
  EcrireTexteCourt(&m.Nom, 30, "DUPONT");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPresidentConseilSurModele(base, &m, &r)) << Codes(r);
  const std::uint32_t a = Courant();
  EcrireTexteCourt(&m.Nom, 30, "MARTIN");
  ASSERT_TRUE(CreerPresidentConseilSurModele(base, &m, &r)) << Codes(r);
  const std::uint32_t b = Courant();
  ASSERT_NE(a, b);
  ASSERT_TRUE(Table(GenrePresidentConseil)->AllerA(a));
  ASSERT_TRUE(ModifierNomPresidentConseil(base, std::string(35, 'N'), &r)) << Codes(r);
  ASSERT_TRUE(ModifierPrenomPresidentConseil(base, "Jean-Baptiste-Marie-Emmanuel-Joseph", &r)) << Codes(r);
  ASSERT_TRUE(ModifierCivilitePresidentConseil(base, madame, &r)) << Codes(r);
  const TPE lu = Lu(a);
  EXPECT_EQ(LireTexteCourt(&lu.Nom), std::string(30, 'N'));
  EXPECT_EQ(LireTexteCourt(&lu.Prenom), "Jean-Baptiste-Marie-Emmanuel-J");
  EXPECT_EQ(lu.Civilite, madame);
  const TPE luB = Lu(b);
  EXPECT_EQ(LireTexteCourt(&luB.Nom), "MARTIN");
  ASSERT_TRUE(ModifierAvecSMSTableauPresidentConseil(base, {a, b}, true, &r)) << Codes(r);
  EXPECT_EQ(Lu(a).AvecSMS, 1);
  EXPECT_EQ(Lu(b).AvecSMS, 1);
  TPE modele = Lu(b);
  EcrireTexteCourt(&modele.Prenom, 30, "Paul");
  ASSERT_TRUE(Table(GenrePresidentConseil)->AllerA(b));
  ASSERT_TRUE(ModifierPresidentConseilSurModele(base, &modele, &r)) << Codes(r);
  const TPE lub = Lu(b);
  EXPECT_EQ(LireTexteCourt(&lub.Prenom), "Paul");
  // Checking only deletes nothing; then the current one goes, and the array.
  ASSERT_TRUE(SupprimerPresidentConseilCourant(base, false, &r, 1)) << Codes(r);
  EXPECT_TRUE(Table(GenrePresidentConseil)->Existe(b));
  ASSERT_TRUE(SupprimerPresidentConseilCourant(base, false, &r)) << Codes(r);
  EXPECT_FALSE(Table(GenrePresidentConseil)->Existe(b));
  ASSERT_TRUE(SupprimerTableauDePresidentsConseil(base, {a}, &r)) << Codes(r);
  EXPECT_EQ(Table(GenrePresidentConseil)->NombreArticles(), 0u);
  // A missing current president is refused by its order.
  EXPECT_FALSE(ModifierNomPresidentConseil(base, "X", &r));
  EXPECT_NE(r, nullptr);
  Liberer(r);
  // Without the table nothing runs.
  EXPECT_FALSE(CreerPresidentConseilSurModele(nullptr, &m, &r));
  EXPECT_EQ(r, nullptr);
}

}  // namespace brevanor::test
