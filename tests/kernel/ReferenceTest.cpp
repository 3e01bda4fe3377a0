#include <gtest/gtest.h>

#include <string>

#include "ArticlesTest.h"
#include "core/services/Resultat.h"
#include "kernel/ArrayOfBaseEtTable.h"
#include "kernel/ArrayOfTableDeTransitoires.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

struct Liens {
  TPossede<TTable> cibles = CreerPossede<TTable>(TArticleCible::ClasseStatique(), nullptr);
  TPossede<TTable> liens = CreerPossede<TTable>(TArticleLien::ClasseStatique(), nullptr);
  TEcrivain ecrivainCibles{TArticleCible::ClasseStatique()};
  TEcrivain ecrivainLiens{TArticleLien::ClasseStatique()};

  std::int32_t Cible(const std::string& nom) {
    auto a = ecrivainCibles.Nouveau();
    a->SetString(0, nom);
    return cibles->CreerArticle(a.get());
  }
  // A link whose Cible is the target number n, or no article.
  std::int32_t Lien(const std::string& nom, std::int32_t n) {
    auto a = ecrivainLiens.Nouveau();
    a->SetString(4, nom);
    a->Colonne<TChampReference>(0)->SetReference(n == MaxInt ? MaxInt : n - 1, cibles.get(), a->GetPosition());
    return liens->CreerArticle(a.get());
  }
  TChampReference* Colonne(std::int32_t i) { return dynamic_cast<TChampReference*>(liens->Champ(i)); }
};

}  // namespace

TEST(ReferenceArticle, NullReferencesAndTheirParameter) {
  EXPECT_TRUE(EstReferenceNulle(ReferenceArticleNulle()));
  TypeReferenceArticle zero;
  EXPECT_EQ(zero.Position, 0);
  EXPECT_TRUE(EstReferenceNulle(zero));
  Liens l;
  const std::int32_t n = l.Cible("a");
  TypeReferenceArticle r{nullptr, n - 1, l.cibles.get()};
  EXPECT_FALSE(EstReferenceNulle(r));

  auto p = CreerPossede<TParametreReferenceArticle>("Ref", false);
  p->SetValeur(r);
  auto traceur = CreerPossede<TTraceurTexte>();
  const std::string trace = p->TracerProprietes(traceur.get());
  EXPECT_NE(trace.find("IndiceArticle = 0"), std::string::npos);
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(p.get());
  f->SetPosition(0);
  TPossede<TObject> o(f->LireObjet());
  auto* lu = dynamic_cast<TParametreReferenceArticle*>(o.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->GetValeur().Position, MaxInt);
  EXPECT_EQ(lu->TracerProprietes(traceur.get()), "");

  auto tenue = CreerPossede<TArticleEtReference>();
  EXPECT_EQ(tenue->Numero(), MaxInt);
  tenue->SetReference(r);
  EXPECT_EQ(tenue->Numero(), n);
}

TEST(ReferenceArticle, ArraysOrderByTableAndPositionOrByAColumnOfTheArticles) {
  Liens l;
  const std::int32_t b = l.Cible("b");
  const std::int32_t a = l.Cible("a");
  auto autres = CreerPossede<TTable>(TArticleCible::ClasseStatique(), nullptr);
  TEcrivain e(TArticleCible::ClasseStatique());
  auto c = e.Nouveau();
  c->SetString(0, "c");
  const std::int32_t nc = autres->CreerArticle(c.get());

  auto tableau = CreerPossede<TArrayOfReferenceArticle>(32, true, false, false);
  tableau->Ajouter({nullptr, nc - 1, autres.get()});
  tableau->Ajouter({nullptr, b - 1, l.cibles.get()});
  tableau->Ajouter({nullptr, a - 1, l.cibles.get()});
  auto colonne = CreerPossede<TParametreInteger>("Colonne", false);
  colonne->SetValeur(0);
  tableau->SetParametreComparaison(colonne.get());
  tableau->SetToujoursTrie(true);
  EXPECT_EQ(tableau->ElementDeRang(0).Table->ArticleEnTexte(tableau->ElementDeRang(0).Position), "a");
  EXPECT_EQ(tableau->ElementDeRang(2).Table, autres.get());
  // Without parameter: by table, then by position.
  tableau->SetParametreComparaison(nullptr);
  for (std::int32_t k = 0; k + 1 < tableau->NombreElements(); ++k) {
    const TypeReferenceArticle u = tableau->ElementDeRang(k);
    const TypeReferenceArticle v = tableau->ElementDeRang(k + 1);
    EXPECT_TRUE(u.Table != v.Table || u.Position < v.Position);
  }
  EXPECT_EQ(TMethodesReferenceArticle::Comparer({nullptr, 1, l.cibles.get()}, {nullptr, 0, l.cibles.get()}, 0, nullptr), 1);
  auto mauvais = CreerPossede<TParametreString>("s", false);
  EXPECT_THROW(TMethodesReferenceArticle::Comparer({nullptr, 1, l.cibles.get()}, {nullptr, 0, l.cibles.get()}, 0,
                                                   mauvais.get()),
               platform::EConversionInvalide);

  auto traceur = CreerPossede<TTraceurTexte>();
  EXPECT_EQ(TMethodesReferenceArticle::Tracer(ReferenceArticleNulle(), true, traceur.get()), "");
  EXPECT_EQ(TMethodesReferenceArticle::Tracer({nullptr, a - 1, l.cibles.get()}, true, traceur.get()),
            l.cibles->TracerArticle(a - 1, true, traceur.get()));
  EXPECT_NE(TMethodesReferenceArticle::Tracer({nullptr, a - 1, l.cibles.get()}, false, traceur.get()).find("IndiceArticle = 1"),
            std::string::npos);
  TypeReferenceArticle copie{nullptr, 7, nullptr};
  TMethodesReferenceArticle::Copier({nullptr, a - 1, l.cibles.get()}, copie);
  EXPECT_EQ(copie.Table, l.cibles.get());
  EXPECT_EQ(copie.Position, a - 1);
}

TEST(ReferenceArticle, AReferenceColumnIndexesItsValues) {
  Liens l;
  const std::int32_t x = l.Cible("x");
  const std::int32_t y = l.Cible("y");
  const std::int32_t l1 = l.Lien("1", y);
  const std::int32_t l2 = l.Lien("2", x);
  const std::int32_t l3 = l.Lien("3", y);
  TChampReference* cible = l.Colonne(0);
  ASSERT_NE(cible->GetIndex(), nullptr);
  EXPECT_EQ(cible->GetIndex()->Positions(), (std::vector<std::int32_t>{l2 - 1, l1 - 1, l3 - 1}));
  EXPECT_EQ(cible->ValeurEnTexte(l1 - 1), "y");

  // A new reference moves the position in the index; a null one is refused by a column
  // that takes no null reference.
  cible->SetReference(x - 1, l.cibles.get(), l3 - 1);
  EXPECT_EQ(cible->GetIndex()->Positions(), (std::vector<std::int32_t>{l2 - 1, l3 - 1, l1 - 1}));
  cible->SetArticle(nullptr, l2 - 1);
  EXPECT_EQ(cible->GetReference(l2 - 1).Position, MaxInt);
  EXPECT_EQ(cible->GetIndex()->Positions(), (std::vector<std::int32_t>{l3 - 1, l1 - 1}));
  EXPECT_FALSE(cible->EstReferenceAutorisee(cible->GetReference(l2 - 1)));
  TErreur* erreurs = l.liens->VerifierReferencesNulles(l2 - 1);
  ASSERT_NE(erreurs, nullptr);
  EXPECT_EQ(erreurs->Message(), "Erreur de règle d'intégrité du champ référence");
  ASSERT_EQ(erreurs->NombreResultats(), 1);
  EXPECT_EQ(erreurs->Resultat(0)->Message(), "Référence nulle non autorisée pour le champ TArticleLien.Cible");
  EXPECT_EQ(l.liens->VerifierReferencesNulles(l1 - 1), nullptr);

  // The default value (position 0, no table) is not the reference of no article.
  TChampReference* autre = l.Colonne(1);
  EXPECT_TRUE(autre->EstValeurParDefaut(l1 - 1));
  autre->SetArticle(nullptr, l1 - 1);
  EXPECT_FALSE(autre->EstValeurParDefaut(l1 - 1));
  autre->SetReference(5, nullptr, l1 - 1);
  EXPECT_EQ(autre->GetReference(l1 - 1).Position, MaxInt);

  // Writing and deleting a linking article keeps the column's index current.
  auto copie = l.ecrivainLiens.Nouveau();
  copie->SetString(4, "1");
  copie->Colonne<TChampReference>(0)->SetReference(x - 1, l.cibles.get(), copie->GetPosition());
  ASSERT_TRUE(l.liens->EcrireEnNumero(l1, copie.get()));
  EXPECT_EQ(cible->GetIndex()->Positions(), (std::vector<std::int32_t>{l1 - 1, l3 - 1}));
  ASSERT_TRUE(l.liens->SupprimerNumero(l3));
  EXPECT_EQ(cible->GetIndex()->Positions(), (std::vector<std::int32_t>{l1 - 1}));
  EXPECT_EQ(cible->NomType(), "TArticleCible");
}

TEST(ElementsDuNoyau, ColumnsIndexesAndWorkingCopyTablesCompareByName) {
  auto table = CreerPossede<TTable>(TArticleTest::ClasseStatique(), nullptr);
  auto champs = CreerPossede<TArrayOfChamp>(32, true, false, false);
  auto a = CreerPossede<TChampInteger>("nom", nullptr, false);
  auto b = CreerPossede<TChampInteger>("NOM", nullptr, false);
  champs->Ajouter(a.get());
  champs->SetAvecDoublons(false);
  EXPECT_EQ(champs->Ajouter(b.get()), -1);
  champs->SetCritereComparaison(1);
  EXPECT_GE(champs->Ajouter(b.get()), 0);
  champs->SetCritereComparaison(2);
  EXPECT_TRUE(champs->Contient(table->Champ(0)));

  EXPECT_EQ(TMethodesIndex::Comparer(table->Index(0), table->Index(0), 0, nullptr), 0);
  const std::int32_t i = table->AjouterIndex("index0b", {{0}});
  EXPECT_EQ(TMethodesIndex::Comparer(table->Index(0), table->Index(i), 0, nullptr), -1);

  // Two classes whose names differ only by case are never equal.
  static constinit const TClasse minuscules{"tarticletest", nullptr, nullptr};
  const TypeClasseEtTableDeTransitoires x{&TArticleTest::ClasseStatique(), nullptr};
  const TypeClasseEtTableDeTransitoires y{&minuscules, nullptr};
  EXPECT_EQ(TMethodesTableDeTransitoires::Comparer(x, y, 0, nullptr), 1);
  EXPECT_EQ(TMethodesTableDeTransitoires::Comparer(y, x, 0, nullptr), 1);
  EXPECT_EQ(TMethodesTableDeTransitoires::Comparer(x, x, 0, nullptr), 0);
  EXPECT_EQ(TMethodesTableDeTransitoires::Vide().Classe, &TArticle::ClasseStatique());
}

TEST(ElementsDuNoyau, ArticlesCompareByValuesOrByHandle) {
  auto table = CreerPossede<TTable>(TArticleTest::ClasseStatique(), nullptr);
  TEcrivain e(TArticleTest::ClasseStatique());
  auto premier = e.Test("a", 1);
  auto second = e.Test("a", 1);
  auto grand = e.Test("b", 1);
  EXPECT_EQ(TMethodesArticle::Comparer(premier.get(), second.get(), 0, nullptr), 0);
  EXPECT_EQ(TMethodesArticle::Comparer(premier.get(), grand.get(), 0, nullptr), -1);
  EXPECT_EQ(TMethodesArticle::Comparer(premier.get(), second.get(), 1, nullptr), -1);
  EXPECT_EQ(TMethodesArticle::Comparer(second.get(), premier.get(), 1, nullptr), 1);
  EXPECT_EQ(TMethodesArticle::Comparer(premier.get(), grand.get(), 5, nullptr), 0);
  auto autreClasse = CreerPossede<TArticleCible>(e.Brouillon.get(), 1);
  EXPECT_EQ(TMethodesArticle::Comparer(autreClasse.get(), premier.get(), 0, nullptr), -1);
}

TEST(ElementsDuNoyau, BasesKeepOnePairEachAndTypeWordsTravelByClassName) {
  auto paires = CreerPossede<TArrayOfBaseEtTable>(32, true, false, false);
  paires->SetToujoursTrie(true);
  paires->SetAvecDoublons(false);
  auto base = CreerPossede<TObjetInterfacable>();
  auto t1 = CreerPossede<TTable>(TArticleTest::ClasseStatique(), nullptr);
  auto t2 = CreerPossede<TTable>(TArticleTest::ClasseStatique(), nullptr);
  EXPECT_GE(paires->Ajouter({base.get(), t1.get()}), 0);
  EXPECT_EQ(paires->Ajouter({base.get(), t2.get()}), -1);
  auto traceur = CreerPossede<TTraceurTexte>();
  const std::string trace = TMethodesBaseEtTable::Tracer({nullptr, t1.get()}, false, traceur.get());
  EXPECT_NE(trace.find("Base = NIL"), std::string::npos);
  EXPECT_NE(trace.find("Table = TTable de TArticleTest"), std::string::npos);

  auto f = CreerPossede<TBinaryFormatter>();
  TMethodesTypeNomTypeEtClasseChamp::Ecrire({"STRING", &TChampString::ClasseStatique()}, f.get(), nullptr);
  f->EcrireChaine("ENTIER");
  f->EcrireChaine("TClasseInconnue");
  f->SetPosition(0);
  // Field classes are not registered by name: both read back without class.
  EXPECT_EQ(TMethodesTypeNomTypeEtClasseChamp::Lire(f.get(), nullptr).Nom, "STRING");
  const TypeNomTypeEtClasseChamp inconnu = TMethodesTypeNomTypeEtClasseChamp::Lire(f.get(), nullptr);
  EXPECT_EQ(inconnu.Nom, "ENTIER");
  EXPECT_EQ(inconnu.Classe, nullptr);
}
