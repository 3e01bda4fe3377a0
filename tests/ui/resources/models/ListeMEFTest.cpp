// The MEF lists' shared table on a base whose MEF are made by the product's orders: the order
// of every sort column (a MEF without headcount last), one row per MEF, and the creation of a
// MEF from a row.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Mef.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "ui/resources/models/ListeMEF.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

class ListeMEFEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-listemef-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "mef.ZOK");
    ASSERT_NE(TMEF::Table(Base), nullptr);
  }
  void TearDown() override {
    LibererTableListeMEF();
    std::filesystem::remove_all(Dossier);
  }
  std::uint32_t Mef(const std::string& code, const std::string& code2, const std::string& libelle,
                    std::uint32_t effectif, std::uint32_t parClasse) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerMEF(Base, code, code2, "", libelle, true, &r)) << essai::detail::ecoleOrdresTexte(r);
    const std::uint32_t n = TypeQo::ArticleCourant(TMEF::Table(Base)->Curseur());
    EXPECT_TRUE(ModifierEffectifMEFMEFN(Base, n, effectif, &r)) << essai::detail::ecoleOrdresTexte(r);
    EXPECT_TRUE(TMEF::Table(Base)->AllerA(n));
    EXPECT_TRUE(ModifierEffectifParClasseMEF(Base, parClasse, &r)) << essai::detail::ecoleOrdresTexte(r);
    return n;
  }
  static Numeros Ordre() {
    Numeros n;
    const TContenuListe& c = TableListeMEF()->Contenu;
    for (std::uint32_t p = 1; p <= c.NombreLignes(); ++p) n.push_back(c.RessourceALaPosition(p));
    return n;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
};

// The codes' order differs from the labels' so that each column shows its own order; the MEF
// without headcount (B, D) come after the others on both headcounts, in the codes' order.
TEST_F(ListeMEFEssai, EachSortColumnOrdersTheRowsAndMEFWithoutHeadcountComeLast) {
  const std::uint32_t a = Mef("M4", "z", "alpha", 25, 0);
  const std::uint32_t b = Mef("M3", "y", "Bravo", 0, 28);
  const std::uint32_t c = Mef("M2", "a", "charlie", 10, 0);
  const std::uint32_t d = Mef("M1", "b", "Delta", 0, 12);
  struct Cas {
    const char* colonne;
    Numeros attendu;
  } cas[] = {{"ColLibelleMEF", {a, b, c, d}},  {"ColCode1MEF", {d, c, b, a}},
             {"ColCode2MEF", {c, d, b, a}},    {"ColEffectifMEF", {c, a, d, b}},
             {"ColEffectifMEFParClasse", {d, b, c, a}}};
  CreerTableListeMEF(Base);
  for (const Cas& k : cas) {
    TableListeMEF()->CritereTri = NumeroColonneMEF(k.colonne);
    RemplirListeMEF();
    EXPECT_EQ(Ordre(), k.attendu) << k.colonne;
  }
  EXPECT_EQ(NumeroColonneMEF("ColSalleNom"), ColMEFAucune);
}

// The level's position orders the level column; a MEF without level (position 0) comes last,
// as does a headcount of 0; the texts never count as empty.
TEST(ColonnesMEF, ALevelOrAHeadcountOfZeroSortsLast) {
  TLigneColonnesMEF l;
  l.Ligne.Libelle = "";
  EXPECT_EQ(ValeurTriColonne(DescriptionColonne(DescriptionsColonnesMEF, ColMEFNiveau), l), ValeurTriAbsente);
  EXPECT_EQ(ValeurTriColonne(DescriptionColonne(DescriptionsColonnesMEF, ColMEFEffectif), l), ValeurTriAbsente);
  EXPECT_EQ(ValeurTriColonne(DescriptionColonne(DescriptionsColonnesMEF, ColMEFLibelle), l), 0);
  l.PositionNiveau = 3;
  l.Ligne.Effectif = 17;
  l.TexteNiveau = "Seconde";
  EXPECT_EQ(ValeurTriColonne(DescriptionColonne(DescriptionsColonnesMEF, ColMEFNiveau), l), 3);
  EXPECT_EQ(TexteColonne(DescriptionColonne(DescriptionsColonnesMEF, ColMEFNiveau), l), "Seconde");
  EXPECT_EQ(ValeurTriColonne(DescriptionColonne(DescriptionsColonnesMEF, ColMEFEffectif), l), 17);
}

TEST_F(ListeMEFEssai, AddingTheSameMEFTwiceKeepsOneRowAndMakesItCurrent) {
  const std::uint32_t a = Mef("M1", "", "alpha", 5, 0);
  const std::uint32_t b = Mef("M2", "", "bravo", 6, 0);
  ASSERT_TRUE(TMEF::Table(Base)->AllerA(a));
  EXPECT_FALSE(AjouterMEFCourantALaListe()) << "no table yet";
  CreerTableListeMEF(Base);
  EXPECT_EQ(TableListeMEF()->Contenu.NombreLignes(), 0u);
  EXPECT_TRUE(AjouterMEFCourantALaListe());
  ASSERT_TRUE(TMEF::Table(Base)->AllerA(b));
  EXPECT_TRUE(AjouterMEFCourantALaListe());
  ASSERT_TRUE(TMEF::Table(Base)->AllerA(a));
  EXPECT_TRUE(AjouterMEFCourantALaListe());
  EXPECT_EQ(Ordre(), (Numeros{a, b}));
  void* table = TableListeMEF()->Contenu.TableLignes();
  EXPECT_EQ(static_cast<const TypeLigneListe*>(TypeQo::ArticleEnPlace(table, TypeQo::ArticleCourant(table)))->Numero, a);
  // The fill keeps one row per MEF too.
  RemplirListeMEF();
  EXPECT_EQ(Ordre(), (Numeros{a, b}));
}

TEST_F(ListeMEFEssai, AMEFIsCreatedFromARowByHandAndTheSameCodesAreRefused) {
  TypeLigneListeMEF ligne;
  ligne.Libelle = "Seconde générale";
  ligne.Code1 = "20010";
  ligne.Code2 = "A";
  ASSERT_TRUE(CreerMEFDeLigne(Base, ligne));
  const std::uint32_t n = TypeQo::ArticleCourant(TMEF::Table(Base)->Curseur());
  const TypeLigneListeMEF lue = LireLigneListeMEF(Base, n);
  EXPECT_EQ(lue.Libelle, ligne.Libelle);
  EXPECT_EQ(lue.Code1, "20010");
  EXPECT_EQ(lue.Code2, "A");
  EXPECT_EQ(lue.CreationManuelle, 1);
  EXPECT_EQ(lue.Numero, n);
  TResultatParCode* refus = nullptr;
  EXPECT_FALSE(CreerMEFDeLigne(Base, ligne, &refus));
  EXPECT_NE(refus, nullptr);
  EXPECT_EQ(TMEF::Nombre(Base), 1u);
}

}  // namespace
}  // namespace brevanor::test
