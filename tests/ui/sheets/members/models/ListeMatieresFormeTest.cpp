// The subject list form's rules without a widget, on schools built through the product's
// orders: the default head counts carried to the MEFs and subjects that followed them, in one
// transaction and through the settings order of the base they belong to; the head counts typed
// in the dialog; continued entry's stops.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Mef.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/Transactions.h"
#include "ui/sheets/members/models/ListeMatieresForme.h"
#include "ui/sheets/members/models/SaisieContinueListes.h"

namespace brevanor::test {
namespace {

class ListeMatieresFormeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-matieresforme-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 3, 2, 2, 2), ecole)) << ecole.Erreur;
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t) {
      Messages.push_back(texte);
      return 1;
    };
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }
  std::uint32_t MEF(const char* code, std::uint32_t effectif) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerMEF(base, code, "", "", code, true, &r)) << essai::detail::ecoleOrdresTexte(r);
    Liberer(r);
    const std::uint32_t mef = TypeQo::ArticleCourant(TMEF::Table(base)->Curseur());
    if (effectif != EffectifClasseDefautBase(base)) EXPECT_TRUE(ModifierEffectifParClasseMEF(base, effectif));
    return mef;
  }
  std::uint32_t EffectifMEF(std::uint32_t mef) {
    TypeMEF m;
    EXPECT_TRUE(TMEF::LireArticle(base, mef, m));
    return m.EffectifParClasse;
  }
  std::uint32_t EffectifMatiere(std::uint32_t matiere) {
    TypeMatiere m;
    EXPECT_TRUE(TMatiere::Lire(base, matiere, m));
    return m.EffectifParGroupe;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBase* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::vector<std::string> Messages;
};

TEST_F(ListeMatieresFormeTest, EffectifDeClasseSuiviParLesMEFsQuiSuivaientLeDefaut) {
  ASSERT_EQ(EffectifClasseDefautBase(base), 30u);
  const std::uint32_t a = MEF("A", 30), b = MEF("B", 30), c = MEF("C", 25);
  ASSERT_EQ(EffectifMEF(c), 25u);
  EXPECT_TRUE(ModifierEffectifParClasseDefaut(base, 28));
  EXPECT_EQ(EffectifMEF(a), 28u);
  EXPECT_EQ(EffectifMEF(b), 28u);
  EXPECT_EQ(EffectifMEF(c), 25u);  // changed by hand: stays
  EXPECT_EQ(EffectifClasseDefautBase(base), 28u);
  EXPECT_TRUE(Messages.empty());
  // The same value again changes nothing.
  EXPECT_TRUE(ModifierEffectifParClasseDefaut(base, 28));
  EXPECT_EQ(EffectifMEF(c), 25u);
}

TEST_F(ListeMatieresFormeTest, EffectifDeGroupeSuiviParLesMatieresEnUneTransaction) {
  const std::uint32_t defaut = EffectifGroupeDefautBase(base);
  ASSERT_GE(ecole.Matieres.size(), 3u);
  // The subjects following the default, the third one's head count then set by hand.
  {
    auto tous = CreerPossede<TArrayOfNumero>();
    for (const std::uint32_t m : ecole.Matieres) (void)tous->Ajouter(m);
    ASSERT_TRUE(ModifierEffectifParGroupeTableauMatieres(TMatiere::Table(base), *tous, defaut));
    auto tableau = CreerPossede<TArrayOfNumero>();
    (void)tableau->Ajouter(ecole.Matieres[2]);
    ASSERT_TRUE(ModifierEffectifParGroupeTableauMatieres(TMatiere::Table(base), *tableau, defaut + 3));
  }
  for (std::size_t i = 0; i < 2; ++i) ASSERT_EQ(EffectifMatiere(ecole.Matieres[i]), defaut);
  const std::uint32_t nouveau = defaut + 5;
  // Inside a transaction rolled back afterwards: the subjects and the default go back together
  // (the default went through the base's settings order, not written in place).
  {
    TTransactionGardee englobante(static_cast<TNetBaseZoK*>(base)->DebuterTransaction(false));
    EXPECT_TRUE(ModifierEffectifParGroupeDefaut(base, nouveau));
    EXPECT_EQ(EffectifMatiere(ecole.Matieres[0]), nouveau);
    EXPECT_EQ(EffectifGroupeDefautBase(base), nouveau);
    englobante.Annuler();
  }
  EXPECT_EQ(EffectifMatiere(ecole.Matieres[0]), defaut);
  EXPECT_EQ(EffectifGroupeDefautBase(base), defaut);
  EXPECT_TRUE(ModifierEffectifParGroupeDefaut(base, nouveau));
  EXPECT_EQ(EffectifMatiere(ecole.Matieres[0]), nouveau);
  EXPECT_EQ(EffectifMatiere(ecole.Matieres[1]), nouveau);
  EXPECT_EQ(EffectifMatiere(ecole.Matieres[2]), defaut + 3);
  EXPECT_EQ(EffectifGroupeDefautBase(base), nouveau);
}

TEST_F(ListeMatieresFormeTest, AutreBaseOuverteParSonOrdreDeReglages) {
  // A second open base, not the current one.
  auto* autre = static_cast<TNetBaseZoK*>(contexte.BaseParNumero(1));
  ASSERT_NE(autre, nullptr);
  autre->CreerBase((Dossier / "autre.ZOK").string(), {}, nullptr);
  ASSERT_EQ(contexte.NumeroBaseCourante(), 0);
  {
    TTransactionGardee transaction(autre->DebuterTransaction(false));
    EXPECT_TRUE(ModifierEffectifParClasseDefaut(autre, 24));
    EXPECT_EQ(EffectifClasseDefautBase(autre), 24u);
    // Undone with that base's transaction: it was that base's order.
    transaction.Annuler();
  }
  EXPECT_EQ(EffectifClasseDefautBase(autre), 30u);
  EXPECT_TRUE(ModifierEffectifParClasseDefaut(autre, 24));
  EXPECT_EQ(EffectifClasseDefautBase(autre), 24u);
  EXPECT_EQ(EffectifClasseDefautBase(base), 30u);
  EXPECT_EQ(contexte.NumeroBaseCourante(), 0);
}

TEST(ListeMatieresFormeRegles, EffectifSaisiEtSaisieContinue) {
  struct Cas {
    const char* Texte;
    std::optional<std::uint32_t> Attendu;
  };
  for (const Cas& c : {Cas{"28", 28u}, Cas{"0", 0u}, Cas{"999", 999u}, Cas{"1000", std::nullopt}, Cas{"", std::nullopt},
                       Cas{"2a", std::nullopt}, Cas{"é1", std::nullopt}, Cas{"-5", std::nullopt}})
    EXPECT_EQ(LireEffectifSaisi(c.Texte), c.Attendu) << c.Texte;
  // From row 2 of 6: rows 3 and 4 have their value, row 5 does not.
  EXPECT_EQ(LignesJusquAValeurManquante(2, 6, [](std::int32_t l) { return l == 5; }), 3);
  EXPECT_EQ(LignesJusquAValeurManquante(2, 6, [](std::int32_t) { return false; }), 5);  // past the last
  EXPECT_EQ(LignesJusquAValeurManquante(2, 6, {}), 1);  // no rule: one row
  const auto avecCode = OrdreSaisieCreationMatieres(true), sansCode = OrdreSaisieCreationMatieres(false);
  EXPECT_STREQ(avecCode[0], "ColMatiereLibelle");
  EXPECT_STREQ(avecCode[1], "ColMatiereCode");
  EXPECT_STREQ(sansCode[0], "ColMatiereLibelle");
  EXPECT_STREQ(sansCode[1], "ColMatiereCouleur");
  const auto affichage = [](const char* groupe) {
    return [groupe](const char* g, const char* o, const char* a) {
      return std::string(g) == groupe && std::string(o) == "MAT" && std::string(a) == "CONT";
    };
  };
  EXPECT_STREQ(TitreLongListeMatieres(affichage("ZOKANNUEL")), "FicListeMatieresATitre");
  EXPECT_STREQ(TitreLongListeMatieres(affichage("PREV")), "FicListeMatieresTitreLong");
  EXPECT_STREQ(TitreLongListeMatieres({}), "FicListeMatieresTitreLong");
  EXPECT_TRUE(BoutonConfigurationMatieres(2, false));
  EXPECT_FALSE(BoutonConfigurationMatieres(2, true));
  EXPECT_FALSE(BoutonConfigurationMatieres(4, false));
}

}  // namespace
}  // namespace brevanor::test
