#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ArticlesTest.h"
#include "core/objects/Parametre.h"
#include "kernel/ChampReference.h"
#include "platform/Dates.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// A field without table, as the tests of its values need.
template <class C>
TPossede<C> Champ(const char* nom = "Champ") {
  return CreerPossede<C>(nom, nullptr, false);
}

class TCompteur : public TObjetAbonne {
 public:
  bool Notification(TObject*, TypeEventId, TObject*) override {
    ++Nombre;
    return true;
  }
  int Nombre = 0;
};

}  // namespace

TEST(Champ, TypeWordsSelectTheFieldClassWithoutRegardToCase) {
  EXPECT_EQ(TCustomChamp::ClasseDeType("string"), &TChampString::ClasseStatique());
  EXPECT_EQ(TCustomChamp::ClasseDeType("TYPENUMEROARTICLE"), &TChampInteger::ClasseStatique());
  EXPECT_EQ(TCustomChamp::ClasseDeType("uint32"), &TChampCardinal::ClasseStatique());
  EXPECT_EQ(TCustomChamp::ClasseDeType("TObject"), &TChampObject::ClasseStatique());
  EXPECT_EQ(TCustomChamp::ClasseDeType("Variant"), nullptr);
  // A second registration changes nothing.
  TCustomChamp::EnregistrerType(TChampString::ClasseStatique());
  TCustomChamp::EnregistrerType(TChampWideString::ClasseStatique());
  EXPECT_EQ(TCustomChamp::ClasseDeType("STRING"), &TChampString::ClasseStatique());
  // A field class that declares no type word adds nothing.
  const auto avant = TCustomChamp::TypesEnregistres();
  ASSERT_FALSE(avant.empty());
  TCustomChamp::EnregistrerType(TChampReference::ClasseStatique());
  EXPECT_EQ(TCustomChamp::TypesEnregistres(), avant);
  EXPECT_EQ(Champ<TChampInteger>()->NomType(), "INTEGER");
  EXPECT_EQ(Champ<TChampInt64>()->NomType(), "Int64");
}

TEST(Champ, FreePositionsReadAsDefaultAndAreNoValue) {
  auto c = Champ<TChampString>();
  EXPECT_EQ(c->GetValeur(5), "");
  EXPECT_FALSE(c->EstValeurParDefaut(5));
  c->Initialiser(5);
  EXPECT_TRUE(c->EstValeurParDefaut(5));
  c->SetValeur(5, "x");
  EXPECT_FALSE(c->EstValeurParDefaut(5));
  c->SetValeur(5, "");
  EXPECT_TRUE(c->EstValeurParDefaut(5));

  auto autre = Champ<TChampString>();
  autre->SetValeur(0, "x");
  EXPECT_EQ(c->Comparer(autre.get(), 0, 4, 0, nullptr), -2);
  EXPECT_EQ(c->ComparerPositions(autre.get(), 0, 4, 0, nullptr), 1);
  EXPECT_EQ(c->NombreValeurs(), 1);
  EXPECT_THROW(c->Comparer(Champ<TChampInteger>().get(), 0, 5, 0, nullptr), platform::EConversionInvalide);
}

TEST(Champ, FreeingNotifiesAndShrinksTheCapacityToWholePages) {
  auto c = Champ<TChampInteger>();
  TCompteur compteur;
  const TypeEventId ids[] = {c->GetIdEvenement()};
  c->Abonner(&compteur, ids);
  EXPECT_FALSE(c->Liberer(3));
  EXPECT_EQ(compteur.Nombre, 1);
  for (std::int32_t p = 1000; p < 2100; ++p) c->SetValeur(p, p);
  EXPECT_EQ(c->GetValeurs()->NombreTotalElements(), 3072);
  for (std::int32_t p = 2099; p >= 1024; --p) EXPECT_TRUE(c->Liberer(p));
  EXPECT_EQ(c->GetValeurs()->NombreTotalElements(), 1024);
  c->CopierValeur(c.get(), 1023, 0);
  EXPECT_EQ(c->GetValeur(0), 1023);
  EXPECT_EQ(compteur.Nombre, 1 + 1076 + 1);
  c->Desabonner(&compteur);
  // Positions are 0 to MaxInt - 1.
  c->SetValeur(MaxInt, 1);
  EXPECT_EQ(c->GetValeurs()->NombreTotalElements(), 1024);
}

TEST(Champ, SearchesWalkHeldPositionsInBothDirections) {
  auto c = Champ<TChampString>();
  for (std::int32_t p = 0; p < 10; ++p) c->SetValeur(p, p % 3 == 1 ? "Cle" : "autre");
  c->Liberer(4);
  std::int32_t p = -1;
  ASSERT_TRUE(c->RechercherValeur("cle", p, MaxInt));
  EXPECT_EQ(p, 1);
  ASSERT_TRUE(c->RechercherValeur("CLE", p, p));
  EXPECT_EQ(p, 7);
  EXPECT_FALSE(c->RechercherValeur("cle", p, p));
  EXPECT_EQ(p, MaxInt);
  ASSERT_TRUE(c->RechercherValeurDepuisFin("cle", p, MaxInt));
  EXPECT_EQ(p, 7);
  ASSERT_TRUE(c->RechercherValeurDepuisFin("cle", p, 7));
  EXPECT_EQ(p, 1);
  EXPECT_FALSE(c->RechercherValeurDepuisFin("cle", p, 1));
  EXPECT_EQ(c->AjouterValeur("z"), 4);
}

TEST(Champ, ComparisonsOfEachType) {
  auto d = Champ<TChampDouble>();
  d->SetValeur(0, 1.0);
  EXPECT_EQ(d->ComparerValeur(1.0000000005, 0, 0, nullptr), 0);
  EXPECT_EQ(d->ComparerValeur(1.000000002, 0, 0, nullptr), 1);
  auto r = Champ<TChampReal>();
  r->SetValeur(0, 1e15);
  r->SetValeur(1, 1e-13);
  EXPECT_EQ(r->ComparerValeur(1e15 + 500, 0, 0, nullptr), 0);
  EXPECT_EQ(r->ComparerValeur(5e-13, 1, 0, nullptr), 0);
  auto t = Champ<TChampTDateTime>();
  t->SetValeur(0, 45000.5);
  EXPECT_EQ(t->ComparerValeur(45000.5 + 1.0 / 86400000.0, 0, 0, nullptr), 1);
  auto c = Champ<TChampCardinal>();
  c->SetValeur(0, 1);
  EXPECT_EQ(c->ComparerValeur(4294967295u, 0, 0, nullptr), 1);
  auto b = Champ<TChampBooleen>();
  b->SetValeur(0, true);
  EXPECT_EQ(b->ComparerValeur(false, 0, 0, nullptr), -1);
  auto du = Champ<TChampDuree>();
  du->SetValeur(0, TypeDureeStockee::VersStockee(TDuree(0.25)));
  EXPECT_EQ(du->ComparerValeur(TypeDureeStockee::VersStockee(TDuree(0.25 + 1e-14)), 0, 0, nullptr), 0);
  EXPECT_TRUE(Champ<TChampDuree>()->GetValeur(3).Valeur == 0.0);
}

TEST(Champ, TextComparisonsIgnoreCaseAndNeverFail) {
  auto s = Champ<TChampString>();
  s->SetValeur(0, "ÉLÈVE");
  EXPECT_EQ(s->ComparerValeur("élève", 0, 0, nullptr), 0);
  // Bytes that are no text still compare: never the free-slot mark.
  s->SetValeur(1, std::string("\xff\xfe", 2));
  for (const std::string& v : {std::string("\xff\xff", 2), std::string("\xc3", 1), std::string("a")}) {
    const std::int8_t c = s->ComparerValeur(v, 1, 0, nullptr);
    EXPECT_TRUE(c >= -1 && c <= 1) << static_cast<int>(c);
  }
  auto w = Champ<TChampWideString>();
  w->SetValeur(0, u"Salle");
  EXPECT_EQ(w->ComparerValeur(u"SALLE", 0, 0, nullptr), 0);
  EXPECT_EQ(w->ComparerValeur(std::u16string(1, char16_t(0xD800)), 0, 0, nullptr), 1);
}

TEST(Champ, TextsOfEachType) {
  auto c = Champ<TChampCardinal>();
  c->SetValeur(0, 4294967295u);
  EXPECT_EQ(c->ValeurEnTexte(0), "4294967295");
  auto i = Champ<TChampInteger>();
  i->SetValeur(0, -12);
  EXPECT_EQ(i->ValeurEnTexte(0), "-12");
  auto b = Champ<TChampBooleen>();
  b->SetValeur(0, true);
  EXPECT_EQ(b->ValeurEnTexte(0), "True");
  EXPECT_EQ(b->ValeurEnTexte(1), "False");
  auto s = Champ<TChampSingle>();
  s->SetValeur(0, 0.1f);
  EXPECT_EQ(s->ValeurEnTexte(0), "0,100000001490116");
  auto w = Champ<TChampWideString>();
  w->SetValeur(0, u"Salle \u20AC \u4E00");
  EXPECT_EQ(w->ValeurEnTexte(0), "Salle € ?");
  auto t = Champ<TChampTDateTime>();
  t->SetValeur(0, platform::EncoderDate(2024, 9, 2));
  t->SetValeur(1, platform::EncoderDate(2024, 9, 2) + 0.75);
  EXPECT_EQ(t->ValeurEnTexte(0), platform::FormaterDate("ddddd", t->GetValeur(0)));
  EXPECT_EQ(t->ValeurEnTexte(1), platform::FormaterDate("ddddd", t->GetValeur(0)) + " 18:00:00");
  auto du = Champ<TChampDuree>();
  du->SetValeur(0, TypeDureeStockee::VersStockee(TDuree(1.5)));
  EXPECT_EQ(du->ValeurEnTexte(0), "1.5 soit 1 jour 12 heures");
  EXPECT_EQ(Champ<TChampObject>()->ValeurEnTexte(0), "objet");
  EXPECT_EQ(Champ<TChampInterface>()->ValeurEnTexte(0), "IInterface");
}

TEST(Champ, ValuesTravelThroughTypedParametersAndTypedArrays) {
  auto c = Champ<TChampInteger>();
  auto p = CreerPossede<TParametreInteger>("p", false);
  p->SetValeur(41);
  c->ParametreVersValeur(2, p.get());
  EXPECT_EQ(c->GetValeur(2), 41);
  c->SetValeur(2, 42);
  c->ValeurVersParametre(2, p.get());
  EXPECT_EQ(p->GetValeur(), 42);
  auto mauvais = CreerPossede<TParametreString>("s", false);
  EXPECT_THROW(c->ValeurVersParametre(2, mauvais.get()), platform::EConversionInvalide);

  TPossede<TCustomArray> tableau(c->CreerTableauValeurs(3));
  auto* entiers = dynamic_cast<TCustomArrayOf<TMethodesInteger>*>(tableau.get());
  ASSERT_NE(entiers, nullptr);
  EXPECT_EQ(entiers->NombreElements(), 3);
  c->CopierVersTableau(2, tableau.get(), 1);
  c->CopierVersTableau(2, tableau.get(), 7);
  EXPECT_EQ(entiers->NombreElements(), 4);
  EXPECT_EQ(entiers->ElementDeRang(1), 42);
  EXPECT_EQ(entiers->ElementDeRang(3), 42);
}

TEST(Champ, ACopyKeepsNameNumberAndValuesButNoEvent) {
  auto table = CreerPossede<TTable>(TArticleTest::ClasseStatique(), nullptr);
  TEcrivain e(TArticleTest::ClasseStatique());
  e.Creer(*table, "a", 5);
  e.Creer(*table, "b", 6);
  TCustomChamp* source = table->Champ(1);
  EXPECT_GT(source->GetIdEvenement(), 0);
  EXPECT_EQ(e.Brouillon->Champ(1)->GetIdEvenement(), -2);

  auto contexte = CreerPossede<TParametreAssignationChamp>(nullptr, nullptr, table.get(), e.Brouillon.get(), false);
  TCustomChamp* copie = nullptr;
  TMethodesChamp::Copier(source, copie, contexte.get());
  TPossede<TCustomChamp> garde(copie);
  auto* entiers = dynamic_cast<TChampInteger*>(copie);
  ASSERT_NE(entiers, nullptr);
  EXPECT_EQ(copie->GetNom(), "Valeur");
  EXPECT_EQ(copie->GetNumeroChamp(), 1);
  EXPECT_EQ(copie->GetTable(), e.Brouillon.get());
  EXPECT_EQ(copie->GetIdEvenement(), 0);
  EXPECT_EQ(copie->GetPositionsCalculees(), nullptr);
  EXPECT_EQ(entiers->GetValeur(1), 6);
  EXPECT_THROW(TMethodesChamp::Copier(source, copie, nullptr), platform::EConversionInvalide);
}

TEST(Champ, TracesAreEmptyWhenTheSwitchIsOff) {
  auto c = Champ<TChampInteger>("Effectif");
  c->SetValeur(0, 3);
  auto traceur = CreerPossede<TTraceurTexte>();
  EXPECT_NE(c->Tracer(true, traceur.get()).find("Valeur = 3"), std::string::npos);
  c->SetTraceActive(false);
  EXPECT_EQ(c->Tracer(true, traceur.get()), "");
  EXPECT_EQ(c->EnTexte(), "");
}
