/*
 * Checks how an article object, its table and its class agree: the object follows a position of
 * the table until its article is deleted, and the class supplies the published fields and the
 * indexes a new table starts with. Each test builds its own table or field list, so none depends
 * on another. A refused creation shows as MaxInt and a refused deletion as false, with the reason
 * left in the table's last error.
 */
#include <gtest/gtest.h>

#include "ArticlesTest.h"

using namespace brevanor;
using namespace brevanor::test;

TEST(Article, AnArticleObjectDesignatesALivePositionOfItsTable) {
  auto t = CreerPossede<TTable>(TArticleTest::ClasseStatique(), nullptr);
  TEcrivain e(TArticleTest::ClasseStatique());
  e.Creer(*t, "a", 1);
  const std::int32_t n = e.Creer(*t, "b", 2, 2.5);
  TPossede<TArticle> a(TArticleTest::ClasseStatique().CreerArticle(t.get(), n, EA_Table));
  EXPECT_TRUE(a->EstValide());
  EXPECT_EQ(a->Numero(), n);
  EXPECT_EQ(a->Reference().Table, t.get());
  // A position is one less than the number: article 2 sits at position 1.
  EXPECT_EQ(a->Reference().Position, n - 1);
  EXPECT_EQ(a->GetString(0), "b");
  EXPECT_EQ(a->GetInteger(1), 2);
  EXPECT_EQ(a->GetDouble(2), 2.5);
  EXPECT_EQ(a->EnTexte(), "b | 2 | 2,5");
  // Text that is no number raises an error instead of reading as 0.
  EXPECT_THROW(a->GetInteger(0), platform::EConversionInvalide);
  EXPECT_THROW(a->GetInteger(3), platform::EConversionInvalide);

  // Created through the table, the object is pointed at its new article.
  auto nouveau = e.Test("c", 3);
  const std::int32_t m = t->CreerArticle(nouveau.get());
  EXPECT_EQ(nouveau->GetTable(), t.get());
  EXPECT_EQ(nouveau->Numero(), m);
  // The article created later has the greater handle.
  EXPECT_GT(nouveau->GetHandle(), a->GetHandle());

  // Deleting through the object also detaches it: its number becomes MaxInt and its reference
  // loses the table, so a second deletion finds no article.
  ASSERT_TRUE(t->Supprimer(a.get()));
  EXPECT_FALSE(a->EstValide());
  EXPECT_EQ(a->Numero(), MaxInt);
  EXPECT_EQ(a->Reference().Table, nullptr);
  EXPECT_FALSE(t->Supprimer(a.get()));
  EXPECT_EQ(t->GetDerniereErreur(), ErreurArticleInexistant);
  nouveau->MarquerMort();
  EXPECT_FALSE(nouveau->EstValide());
  EXPECT_EQ(nouveau->GetPosition(), MaxInt);
}

TEST(Article, PublishedFieldsCarryTheDeclaredReferenceOptions) {
  TPossede<TListeChampsPublies> liste(TArticleLien::ClasseStatique().ListeChampsPublies());
  ASSERT_EQ(liste->NombreElements(), 5);
  EXPECT_EQ(liste->Champ(0)->GetLibelle(), "Cible");
  EXPECT_EQ(liste->Champ(0)->GetNomDuType(), "TARTICLECIBLE");
  EXPECT_EQ(liste->Champ(0)->GetClasseValeur(), &TArticleCible::ClasseStatique());
  EXPECT_FALSE(liste->Champ(0)->GetReferenceNulle());
  EXPECT_EQ(liste->Champ(0)->GetRegleSuppressionReference(), RSR_SuppressionInterdite);
  EXPECT_TRUE(liste->Champ(1)->GetReferenceNulle());
  EXPECT_TRUE(liste->Champ(1)->GetReferenceIndexee());
  auto traceur = CreerPossede<TTraceurTexte>();
  // The trace writes a boolean as 0 and the deletion rule by its name, so renaming the rule's
  // value changes this text.
  const std::string trace = liste->Champ(0)->TracerProprietes(traceur.get());
  EXPECT_NE(trace.find("ReferenceNulle = 0"), std::string::npos);
  EXPECT_NE(trace.find("RegleSuppressionReference = RSR_SuppressionInterdite"), std::string::npos);
}

TEST(Article, TheArticleClassDeclaresTheIndexesOfEveryTableOfTheClass) {
  auto t = CreerPossede<TTable>(TArticleCible::ClasseStatique(), nullptr);
  ASSERT_EQ(t->NombreIndex(), 2);
  EXPECT_EQ(t->GetNombreIndexSchema(), 2);
  EXPECT_EQ(t->Index(0)->GetNom(), "Index0");
  EXPECT_EQ(t->Index(1)->GetNom(), "Nom");
  EXPECT_EQ(t->Index(1)->GetRegle(), ruiCleUnique);
  TEcrivain e(TArticleCible::ClasseStatique());
  auto a = e.Nouveau();
  a->SetString(0, "Salle");
  EXPECT_NE(t->CreerArticle(a.get()), MaxInt);
  auto b = e.Nouveau();
  b->SetString(0, "SALLE");
  // The unique key ignores case: "SALLE" collides with "Salle" and no article is created.
  EXPECT_EQ(t->CreerArticle(b.get()), MaxInt);
  EXPECT_EQ(t->GetDerniereErreur(), ErreurDoublon);
  // Indexes added later are not schema indexes.
  t->AjouterIndex("Autre", {{0, true}});
  EXPECT_EQ(t->GetNombreIndexSchema(), 2);
}
