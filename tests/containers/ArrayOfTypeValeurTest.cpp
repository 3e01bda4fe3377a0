// Week-value arrays: operations by week and over week sets with saturating addition,
// copies restricted to weeks, and arrays of such arrays.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "OutilsTableaux.h"
#include "common/RamasseMiettes.h"
#include "containers/ArrayOfObject.h"
#include "containers/ArrayOfTypeValeur.h"

using namespace brevanor;
using tests::Semaines;

namespace {

// The two bounds are symmetric, so INT_MIN lies one below Moins and remains a distinct value that
// the saturation cases test separately.
constexpr TypeValeur Plus = 2147483647;
constexpr TypeValeur Moins = -2147483647;


// A week-value array with the given values in weeks 1, 2, ...
TPossede<TFixedArrayOfTypeValeur> Valeurs(std::initializer_list<TypeValeur> valeurs) {
  // Weeks count from 1, so the first value of the list goes to week 1; weeks past the list keep
  // the zero of a new array.
  auto a = CreerPossede<TFixedArrayOfTypeValeur>();
  std::uint8_t s = 1;
  for (TypeValeur v : valeurs) a->SetValeurSemaine(s++, v);
  return a;
}

// Weeks 1 to n of an array: "1 2 3".
std::string Debut(const TFixedArrayOfTypeValeur& a, std::uint8_t n) {
  std::string r;
  for (std::uint8_t s = 1; s <= n; ++s) r += (s > 1 ? " " : "") + std::to_string(a.ValeurSemaine(s));
  return r;
}

std::string Texte(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnTexte(d, 55); }

}  // namespace

TEST(TypeValeurArray, NewArrayHas52WeeksOfZero) {
  auto a = CreerPossede<TFixedArrayOfTypeValeur>();
  EXPECT_EQ(a->NombreTotalElements(), 52);
  EXPECT_EQ(a->NombreElements(), 52);
  EXPECT_FALSE(a->GetLibererElements());
  // An array held by a TPossede is not in the collector's list, hence -1; compare the context
  // object made with Creer in the copy test.
  EXPECT_EQ(PositionDansRamasseMiettes(a.get()), -1);
  EXPECT_EQ(a->ExtremumSurDomaine(TypeDomaineHebdomadaire::AnneeEntiere(), true), 0);
  EXPECT_EQ(a->ValeurSemaine(0), 0);
  a->SetValeurSemaine(0, 9);  // week 0 has no slot
  EXPECT_EQ(a->ExtremumSurDomaine(TypeDomaineHebdomadaire::AnneeEntiere(), true), 0);
}

TEST(TypeValeurArray, SaturatingAddition) {
  struct Cas {
    TypeValeur v, a, attendu;
  };
  // Sums clamp to the bounds: 2147483640 + 10 gives Plus. The two bounds behave differently
  // afterwards: Plus - 10 comes down to 2147483637, but Moins + 10 stays Moins, and INT_MIN + 5
  // stays INT_MIN. An added INT_MIN still clamps, so 0 + INT_MIN gives Moins and not INT_MIN.
  for (const Cas& c : {Cas{2147483640, 10, Plus}, Cas{Plus, -10, 2147483637}, Cas{Plus, 10, Plus},
                       Cas{-2147483640, -10, Moins}, Cas{Moins, -10, Moins}, Cas{Moins, 10, Moins},
                       Cas{INT_MIN, 5, INT_MIN}, Cas{0, INT_MIN, Moins}, Cas{-2, INT_MIN, Moins}, Cas{5, -8, -3},
                       Cas{-5, 8, 3}, Cas{-5, -8, -13}, Cas{7, 0, 7}}) {
    auto a = CreerPossede<TFixedArrayOfTypeValeur>();
    a->SetValeurSemaine(3, c.v);
    a->AjouterSemaine(c.a, 3);
    EXPECT_EQ(a->ValeurSemaine(3), c.attendu) << c.v << " + " << c.a;
  }
  auto a = Valeurs({1, 2147483000, 3, -5});
  // Week 0 is ignored, week 2 saturates (2147483000 + 1000), week 4 goes from -5 to 995, and weeks
  // 1 and 3 lie outside the set.
  a->AjouterSurDomaine(1000, Semaines({0, 2, 4, 53}));
  EXPECT_EQ(Debut(*a, 4), "1 2147483647 3 995");
  EXPECT_EQ(a->ValeurSemaine(53), 1000);  // a week beyond the last slot grows the array
  EXPECT_EQ(a->NombreTotalElements(), 53);
}

TEST(TypeValeurArray, TakingAwaySpendsPositiveWeeks) {
  struct Cas {
    TypeValeur v, retire, reste;
    bool resultat;
  };
  // The result is false when a positive week is brought down to 0: 3 - 5 stops at 0 and 5 - 5
  // reaches it. Weeks at or below 0 are left alone and answer true, as -2 and 0 do. A negative
  // amount adds, with saturation: 4 - (-3) gives 7 and Plus stays Plus.
  for (const Cas& c : {Cas{3, 5, 0, false}, Cas{8, 5, 3, true}, Cas{5, 5, 0, false}, Cas{-2, 5, -2, true},
                       Cas{0, 5, 0, true}, Cas{8, 0, 8, true}, Cas{Plus, -3, Plus, true}, Cas{4, -3, 7, true}}) {
    auto a = Valeurs({c.v});
    EXPECT_EQ(a->RetirerSemaine(c.retire, 1), c.resultat) << c.v << " - " << c.retire;
    EXPECT_EQ(a->ValeurSemaine(1), c.reste) << c.v << " - " << c.retire;
  }
  auto a = Valeurs({4, 5, 0, 1});
  TypeDomaineHebdomadaire epuisees = Semaines({9});
  // Week 1 is used up (4 - 4), week 2 keeps 1, and week 3 was already 0, so it is not reported.
  // The set passed in is replaced, which is why week 9 is gone from it.
  a->RetirerSurDomaine(4, Semaines({1, 2, 3}), epuisees);
  EXPECT_EQ(Debut(*a, 4), "0 1 0 1");
  EXPECT_EQ(Texte(epuisees), "[1]");
  epuisees = Semaines({9});
  // Taking away 0 uses up no week, yet the former content of the set is still cleared.
  a->RetirerSurDomaine(0, Semaines({2}), epuisees);
  EXPECT_TRUE(epuisees.EstVide());
}

TEST(TypeValeurArray, OperationsOverWeekSets) {
  auto a = Valeurs({4, -6, 9, 2});
  // Over an empty set the maximum is Moins and the minimum is Plus, the values that any ordinary
  // week value would replace.
  EXPECT_EQ(a->ExtremumSurDomaine({}, true), Moins);
  EXPECT_EQ(a->ExtremumSurDomaine({}, false), Plus);
  EXPECT_EQ(a->ExtremumSurDomaine(Semaines({1, 2, 4}), true), 4);
  EXPECT_EQ(a->ExtremumSurDomaine(Semaines({1, 2, 4}), false), -6);

  a->RemplacerSurDomaine(4, 7, Semaines({1, 2, 3}));
  // Week 4 holds the 2 looked for but is not in the set, so this call changes nothing; the 7 comes
  // from the call before it.
  a->RemplacerSurDomaine(2, 8, Semaines({1, 2, 3}));
  EXPECT_EQ(Debut(*a, 4), "7 -6 9 2");
  // Weeks outside the set keep their values here, unlike RemplirSelonDomaine below, which zeroes
  // them.
  a->AffecterSurDomaine(Semaines({2, 4}), 1);
  EXPECT_EQ(Debut(*a, 5), "7 1 9 1 0");

  auto b = Valeurs({1, 5, Plus, 0, 3});
  b->SetValeurSemaine(53, 99);
  // Week by week: max(7, 1) = 7, max(1, 5) = 5 and max(9, Plus) = Plus.
  a->MaximumTableauSurDomaine(*b, Semaines({1, 2, 3, 53}));
  EXPECT_EQ(Debut(*a, 5), "7 5 2147483647 1 0");
  EXPECT_EQ(a->NombreTotalElements(), 52);  // week 53 is not looked at
  // Week 3 adds Plus to Plus and stays at the bound; week 2 is outside the set and keeps 5 where a
  // sum would give 10.
  a->AjouterTableauSurDomaine(*b, Semaines({1, 3, 4, 5}));
  EXPECT_EQ(Debut(*a, 5), "8 5 2147483647 1 3");

  // Week 55 has no slot and, unlike in AjouterSurDomaine, does not grow the array; week 52, the
  // last slot, is filled.
  a->RemplirSelonDomaine(6, Semaines({2, 52, 55}));
  EXPECT_EQ(Debut(*a, 3), "0 6 0");
  EXPECT_EQ(a->ValeurSemaine(52), 6);
  EXPECT_EQ(a->NombreTotalElements(), 52);
}

TEST(TypeValeurArray, CopyRestrictedToWeeksAndToOneValue) {
  auto source = Valeurs({7, 5, 9, 7});
  auto a = Valeurs({1, 1, 1, 1});
  // A week is copied if it is in the set and the source holds 7 there; the others become 0 rather
  // than keeping their old 1. Week 2 fails on its value (5), week 3 on the set.
  a->AssignerSurDomaine(source.get(), Semaines({1, 2, 4}), 7);
  EXPECT_EQ(Debut(*a, 4), "7 0 0 7");
  // ValeurQuelconque lifts the condition on the value, leaving the weeks alone to decide; week 4,
  // copied just before, returns to 0.
  a->AssignerSurDomaine(source.get(), Semaines({1, 2}), TParametreDomaineInteger::ValeurQuelconque);
  EXPECT_EQ(Debut(*a, 4), "7 5 0 0");
  EXPECT_EQ(a->NombreTotalElements(), 52);
  a->Assigner(source.get(), nullptr);
  EXPECT_EQ(Debut(*a, 4), "7 5 9 7");

  auto autre = CreerPossede<TParametreInteger>();
  // A context must be a TParametreDomaineInteger or null; another parameter class is refused with
  // an exception, not ignored.
  EXPECT_THROW(a->Assigner(source.get(), autre.get()), platform::EConversionInvalide);

  // The context made for the copy is temporary: the collector frees it.
  auto* p = Creer<TParametreDomaineInteger>(Semaines({1}), 3);
  EXPECT_EQ(p->GetNom(), "");
  EXPECT_GE(PositionDansRamasseMiettes(p), 0);
  // The pass destroys the object, so p must not be dereferenced after it.
  ExecuterPasseDeRepos();
  EXPECT_EQ(PositionDansRamasseMiettes(p), -1);
}

TEST(ArrayOfArrayOfTypeValeur, OwnsOneWeekArrayPerElement) {
  auto a = CreerPossede<TFixedArrayOfArrayOfTypeValeur>(3);
  ASSERT_EQ(a->NombreTotalElements(), 3);
  TFixedArrayOfTypeValeur* premier = a->GetElement(0);
  ASSERT_NE(premier, nullptr);
  EXPECT_NE(a->GetElement(1), premier);
  EXPECT_EQ(premier->NombreTotalElements(), 52);

  auto b = CreerPossede<TFixedArrayOfArrayOfTypeValeur>(4);
  b->GetElement(0)->SetValeurSemaine(1, 5);
  b->GetElement(2)->SetValeurSemaine(2, 3);
  a->GetElement(0)->SetValeurSemaine(1, 8);
  // Elements pair up by index: element 0 keeps 8 against 5, and element 2 takes 3 over 0. The
  // addition over an empty set that follows changes nothing.
  a->MaximumTableauSurDomaine(*b, Semaines({1, 2}));
  a->AjouterTableauSurDomaine(*b, {});
  EXPECT_EQ(Debut(*a->GetElement(0), 2), "8 0");
  EXPECT_EQ(Debut(*a->GetElement(2), 2), "0 3");
  a->AjouterTableauSurDomaine(*b, Semaines({1, 2}));
  EXPECT_EQ(Debut(*a->GetElement(0), 2), "13 0");
  EXPECT_EQ(Debut(*a->GetElement(2), 2), "0 6");

  a->Vider();
  EXPECT_EQ(a->NombreTotalElements(), 3);
  EXPECT_EQ(a->GetElement(0), premier);  // emptied in place
  EXPECT_EQ(Debut(*premier, 2), "0 0");

  // An array without elements is not grown by an operation with a longer one.
  auto vide = CreerPossede<TFixedArrayOfArrayOfTypeValeur>();
  vide->MaximumTableauSurDomaine(*b, Semaines({1}));
  EXPECT_EQ(vide->NombreTotalElements(), 0);
  b->AjouterTableauSurDomaine(*a, Semaines({1}));  // index 3 has no partner: left alone
  EXPECT_EQ(Debut(*b->GetElement(0), 1), "5");

  // Exchanges keep the arrays; one taken out is freed later by its owner, not lost.
  TFixedArrayOfTypeValeur* troisieme = b->GetElement(2);
  b->Echanger(0, 2, true);
  EXPECT_EQ(b->GetElement(0), troisieme);
  b->SupprimerEnPosition(1, true);
  // The cut drops slots 2 and 3; slot 2 now holds the array that was first before the exchange, so
  // the one under test must survive in slot 0.
  b->SetNombreTotalElements(2);
  EXPECT_EQ(b->GetElement(0), troisieme);
}

TEST(ArrayOfArrayOfTypeValeur, CopiesIntoTheArraysItHolds) {
  auto source = CreerPossede<TFixedArrayOfArrayOfTypeValeur>(2);
  source->GetElement(0)->SetValeurSemaine(1, 7);
  source->GetElement(0)->SetValeurSemaine(2, 5);
  source->GetElement(1)->SetValeurSemaine(3, 7);
  auto a = CreerPossede<TFixedArrayOfArrayOfTypeValeur>(2);
  TFixedArrayOfTypeValeur* premier = a->GetElement(0);
  // The context reaches each inner array, so the filter on 7 drops the 5 of week 2. The copy
  // writes into the existing arrays, and pointers such as premier stay valid.
  a->Assigner(source.get(), Creer<TParametreDomaineInteger>(Semaines({1, 2, 3}), 7));
  EXPECT_EQ(a->GetElement(0), premier);
  EXPECT_EQ(Debut(*a->GetElement(0), 3), "7 0 0");
  EXPECT_EQ(Debut(*a->GetElement(1), 3), "0 0 7");

  // Sizes apart: arrays are made for the slots the copy adds and freed with those it drops.
  auto grand = CreerPossede<TFixedArrayOfArrayOfTypeValeur>(3);
  grand->GetElement(2)->SetValeurSemaine(1, 4);
  a->Assigner(grand.get(), nullptr);
  ASSERT_EQ(a->NombreTotalElements(), 3);
  EXPECT_EQ(Debut(*a->GetElement(2), 1), "4");
  // Different pointers with equal contents: the slot added by the copy gets its own array, so the
  // two owners never free the same one.
  EXPECT_NE(a->GetElement(2), grand->GetElement(2));
  a->Assigner(source.get(), Creer<TParametreDomaineInteger>(Semaines({2}), TParametreDomaineInteger::ValeurQuelconque));
  ASSERT_EQ(a->NombreTotalElements(), 2);
  EXPECT_EQ(Debut(*a->GetElement(0), 3), "0 5 0");

  auto autre = CreerPossede<TParametreInteger>();
  EXPECT_THROW(a->Assigner(source.get(), autre.get()), platform::EConversionInvalide);
  // Comparing a week array with null gives 0 rather than an order or an error.
  EXPECT_EQ(TMethodesArrayOfTypeValeur::Comparer(premier, nullptr, 0, nullptr), 0);
}

TEST(ArrayOfArrayOfTypeValeur, RoundTripThroughBothFormatters) {
  auto a = CreerPossede<TFixedArrayOfArrayOfTypeValeur>(2);
  // The two extreme values sit in different elements and in the first and last weeks, so a lost
  // sign, a cut array or swapped elements would show.
  a->GetElement(1)->SetValeurSemaine(52, Moins);
  a->GetElement(0)->SetValeurSemaine(1, Plus);
  std::vector<TPossede<TBinaryFormatter>> formatters;
  formatters.push_back(CreerPossede<TBinaryFormatter>());
  formatters.push_back(TPossede<TBinaryFormatter>(Creer<TBinaryFormatterWithSize>()));
  // LireObjet rebuilds the object from the class name in the stream, so the class must be
  // registered before the round trip can work.
  ASSERT_EQ(TGestionnaireNomsDeClasse::Trouver("TFixedArrayOfArrayOfTypeValeur"), &a->Classe());
  for (auto& f : formatters) {
    f->EcrireObjet(a.get());
    f->SetPosition(0);
    TPossede<TObject> objet(f->LireObjet());
    // Ending exactly at the stream's size shows that the reader consumed what the writer wrote, no
    // less.
    EXPECT_EQ(f->GetPosition(), f->GetTaille());
    auto* lu = dynamic_cast<TFixedArrayOfArrayOfTypeValeur*>(objet.get());
    ASSERT_NE(lu, nullptr);
    ASSERT_EQ(lu->NombreTotalElements(), 2);
    EXPECT_EQ(lu->GetElement(0)->ValeurSemaine(1), Plus);
    EXPECT_EQ(lu->GetElement(1)->ValeurSemaine(52), Moins);
    // Reading again into a filled array frees the arrays it held.
    f->SetPosition(0);
    std::string nom;
    // EcrireObjet puts two strings ahead of the contents, while Lire starts at the contents, so
    // both strings are read and discarded first.
    f->LireChaine(nom);
    f->LireChaine(nom);
    lu->Lire(f.get(), nullptr);
    EXPECT_EQ(lu->GetElement(1)->ValeurSemaine(52), Moins);
  }
}

TEST(ArrayOfArrayOfTypeValeur, AnElementOfAnotherClassIsAnInvalidCast) {
  auto objets = CreerPossede<TFixedArrayOfTObject>(1, true);
  // The outer layout is that of an object array, but the element is a cardinal array. Reading it
  // into an array of week arrays must fail on the element's class.
  objets->SetElement(Creer<TFixedArrayOfCardinal>(2), 0);
  auto f = CreerPossede<TBinaryFormatter>();
  objets->Ecrire(f.get(), nullptr);
  f->SetPosition(0);
  auto lu = CreerPossede<TFixedArrayOfArrayOfTypeValeur>(1);
  EXPECT_THROW(lu->Lire(f.get(), nullptr), platform::EConversionInvalide);
}

TEST(ArrayOfArrayOfTypeValeur, TraceIsEachArraysOwn) {
  auto a = CreerPossede<TFixedArrayOfArrayOfTypeValeur>(1);
  auto t = CreerPossede<TCustomTraceur>();
  const std::string trace = a->TracerElements(false, t.get());
  // Searching backwards from position 0 can match only at the start, so this checks a prefix: the
  // trace opens with the inner array's class.
  EXPECT_EQ(trace.rfind("TFixedArrayOfTypeValeur\r\n  LibererElements = False\r\n", 0), 0u);
  EXPECT_NE(trace.find("  Val = 0\r\n  , Ens = []\r\n  , Mots = (0, 0)\r\n"), std::string::npos);
}
