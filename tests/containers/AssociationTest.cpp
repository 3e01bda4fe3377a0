/*
 * Checks the associations, which map keys to values and list their pairs by key or, when built
 * with a value index, by value. An association has a null value: it is the answer for an absent
 * key, and assigning it removes instead of storing. The smaller tests pin down single rules such
 * as ownership, repeated keys, slot reuse, merging and delayed removal. A longer one applies
 * random changes to an association and to a std::multiset and compares both orders after each
 * step. ParCle and ParValeur turn an enumeration into a vector for such comparisons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "containers/AssociationCardinalCardinal.h"
#include "containers/AssociationCardinalDomaine.h"
#include "containers/AssociationCardinalObjet.h"
#include "containers/AssociationCardinalString.h"
#include "containers/AssociationStringCardinal.h"
#include "containers/AssociationStringClass.h"
#include "containers/AssociationStringObject.h"

#include "common/Temoin.h"

using namespace brevanor;

namespace {

using test::detruits;
using test::TTemoin;

// Each step hands the last pair back to CoupleSuivant, which overwrites c and v with the next one
// and returns false at the end. An empty association gives an empty vector, as PremierCouple
// already returns false.
template <class A>
std::vector<std::pair<typename A::TypeCle, typename A::TypeValeur>> ParCle(A& a) {
  std::vector<std::pair<typename A::TypeCle, typename A::TypeValeur>> r;
  typename A::TypeCle c{};
  typename A::TypeValeur v{};
  for (bool encore = a.PremierCouple(c, v); encore; encore = a.CoupleSuivant(c, v)) r.emplace_back(c, v);
  return r;
}

template <class A>
std::vector<std::pair<typename A::TypeCle, typename A::TypeValeur>> ParValeur(A& a) {
  std::vector<std::pair<typename A::TypeCle, typename A::TypeValeur>> r;
  typename A::TypeCle c{};
  typename A::TypeValeur v{};
  for (bool encore = a.PremierCoupleParValeur(c, v); encore; encore = a.CoupleSuivantParValeur(c, v))
    r.emplace_back(c, v);
  return r;
}

using Paires = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

}  // namespace

TEST(Association, EmptyAssociationAnswersNothing) {
  auto a = CreerPossede<TMultiAssociationCardinalCardinal>(99u, true);
  std::uint32_t c = 7;
  std::uint32_t v = 7;
  EXPECT_FALSE(a->PremiereCle(c));
  EXPECT_FALSE(a->PremierCouple(c, v));
  EXPECT_FALSE(a->PremiereValeur(v));
  EXPECT_FALSE(a->PremierCoupleParValeur(c, v));
  EXPECT_FALSE(a->PremiereValeurDeCle(1, v));
  EXPECT_FALSE(a->PremiereCleDeValeur(1, c));
  EXPECT_FALSE(a->CleSuivante(c));
  EXPECT_EQ(a->Valeur(1), 99u);
  EXPECT_EQ(a->NombreCles(), 0);
  EXPECT_EQ(a->PositionCle(1), -1);
  EXPECT_FALSE(a->CleDeValeur(1, c));
  a->Affecter(5, 99);  // the null value for an absent key changes nothing
  EXPECT_EQ(a->GetNombre(), 0);
}

TEST(Association, OwnedValuesAreReleasedWhenTheyLeaveButNotWhenReplaced) {
  detruits.clear();
  auto* a = Creer<TAssociationCardinalObjet>(true, false);
  auto* t1 = new TTemoin(1);
  auto* t2 = new TTemoin(2);
  auto* t3 = new TTemoin(3);
  a->Affecter(1, t1);
  a->Affecter(2, t2);
  a->Affecter(2, t3);  // replaced: the old value stays alive, its owner frees it
  EXPECT_TRUE(detruits.empty());
  EXPECT_EQ(a->Valeur(2), t3);
  a->Affecter(1, nullptr);
  EXPECT_EQ(detruits, std::vector<int>{1});
  EXPECT_FALSE(a->Contient(1));
  a->Free();  // releases what it still holds
  EXPECT_EQ(detruits, (std::vector<int>{1, 3}));
  // t2 was replaced under key 2 and no longer belongs to the association, so it must be deleted
  // here. Doing it after the last check keeps 2 out of the expected list.
  delete t2;
}

TEST(Association, SharedValueWithValueIndexIsReleasedOnce) {
  detruits.clear();
  auto a = CreerPossede<TAssociationCardinalObjet>(true, true);
  auto* partage = new TTemoin(1);
  a->Affecter(1, partage);
  a->Affecter(2, partage);
  a->Affecter(3, new TTemoin(3));
  std::uint32_t cle = 0;
  ASSERT_TRUE(a->CleDeValeur(partage, cle));
  EXPECT_EQ(cle, 1u);
  a->Affecter(1, nullptr);
  EXPECT_TRUE(detruits.empty());  // key 2 still holds it
  a->Vider();
  EXPECT_EQ(detruits.size(), 2u);  // shared value once, the other once

  detruits.clear();
  a->Affecter(1, partage = new TTemoin(4));
  a->Affecter(2, partage);
  // SupprimerCle returns the number of pairs removed. As with Affecter, the owned value goes when
  // its last key does.
  EXPECT_EQ(a->SupprimerCle(1), 1);
  EXPECT_TRUE(detruits.empty());
  EXPECT_EQ(a->SupprimerCle(2), 1);
  EXPECT_EQ(detruits, std::vector<int>{4});
}

TEST(Association, RepeatedKeys) {
  auto a = CreerPossede<TMultiAssociationCardinalCardinal>(0u, true);
  a->AffecterCouple(1, 10, true);
  a->AffecterCouple(1, 10, true);
  EXPECT_EQ(a->GetNombre(), 1);
  a->AffecterCouple(1, 5, true);
  a->AffecterCouple(2, 7, true);
  EXPECT_EQ(a->Valeur(1), 5u);  // lowest pair of the key
  EXPECT_EQ(a->NombreCles(), 2);
  EXPECT_EQ(a->GetNombre(), 3);
  std::vector<std::uint32_t> cles;
  std::uint32_t c = 0;
  // CleSuivante moves to the next different key: 1 is listed once although it has the values 5 and
  // 10.
  for (bool e = a->PremiereCle(c); e; e = a->CleSuivante(c)) cles.push_back(c);
  EXPECT_EQ(cles, (std::vector<std::uint32_t>{1, 2}));
  std::vector<std::uint32_t> valeurs;
  std::uint32_t v = 0;
  for (bool e = a->PremiereValeurDeCle(1, v); e; e = a->ValeurSuivanteDeCle(1, v)) valeurs.push_back(v);
  EXPECT_EQ(valeurs, (std::vector<std::uint32_t>{5, 10}));
  a->AffecterCouple(1, 10, false);
  EXPECT_FALSE(a->ContientCouple(1, 10));
  EXPECT_TRUE(a->ContientCouple(1, 5));
  a->AffecterCouple(3, 5, true);
  cles.clear();
  for (bool e = a->PremiereCleDeValeur(5, c); e; e = a->CleSuivanteDeValeur(5, c)) cles.push_back(c);
  EXPECT_EQ(cles, (std::vector<std::uint32_t>{1, 3}));
  a->AffecterCouple(4, 1, true);
  a->AffecterCouple(4, 2, true);
  EXPECT_EQ(a->SupprimerCle(4), 2);
  a->AffecterCouple(3, 0, true);  // the null value removes every pair of the key
  EXPECT_FALSE(a->Contient(3));
}

TEST(Association, UniqueKeysNeverHoldTwoPairs) {
  auto a = CreerPossede<TAssociationCardinalCardinal>(0u, true);
  a->AffecterCouple(1, 10, true);
  a->AffecterCouple(1, 20, true);
  EXPECT_EQ(a->GetNombre(), 1);
  EXPECT_EQ(a->Valeur(1), 20u);
  // The value order must drop the replaced pair as well: an old {1, 10} left there would show up
  // in this list.
  EXPECT_EQ(ParValeur(*a), (Paires{{1, 20}}));
  a->AffecterCouple(1, 10, false);  // not that pair: nothing
  EXPECT_EQ(a->Valeur(1), 20u);
}

TEST(Association, FreedSlotsAreReusedAndKeysStaySorted) {
  auto a = CreerPossede<TAssociationCardinalCardinal>();
  for (std::uint32_t k : {30u, 10u, 20u}) a->Affecter(k, k + 1);
  // 0 is the null value, so key 10 leaves and its slot waits for reuse: 3 places remain for 2
  // pairs. Key 5 takes that slot, and key 40 needs a fourth.
  a->Affecter(10, 0);
  EXPECT_EQ(a->GetNombrePlaces(), 3);
  a->Affecter(5, 6);
  a->Affecter(40, 41);
  EXPECT_EQ(a->GetNombrePlaces(), 4);  // the freed slot was taken first
  EXPECT_EQ(ParCle(*a), (Paires{{5, 6}, {20, 21}, {30, 31}, {40, 41}}));
  // Positions are ranks in key order, not slots: among 5, 20, 30 and 40, key 30 has rank 2
  // whatever order they came in.
  EXPECT_EQ(a->PositionCle(30), 2);
  EXPECT_EQ(a->Cle(3), 40u);
}

TEST(Association, Fusion) {
  auto a = CreerPossede<TAssociationCardinalCardinal>(0u);
  auto b = CreerPossede<TAssociationCardinalCardinal>(0u);
  auto autreNul = CreerPossede<TAssociationCardinalCardinal>(1u);
  a->Affecter(1, 10);
  a->Affecter(3, 30);
  autreNul->Affecter(9, 90);
  // Associations with different null values are refused before a pair is added, so key 9 is absent
  // afterwards.
  EXPECT_FALSE(a->Fusionner(*autreNul));
  EXPECT_FALSE(a->Contient(9));
  b->Affecter(1, 10);
  b->Affecter(2, 20);
  b->Affecter(3, 31);
  b->Affecter(4, 40);
  // A merge goes through the keys in order and isn't undone on a conflict. An equal pair such as
  // {1, 10} is no conflict.
  EXPECT_FALSE(a->Fusionner(*b));  // 3 conflicts: 2 was added before it, 4 is not
  EXPECT_EQ(ParCle(*a), (Paires{{1, 10}, {2, 20}, {3, 30}}));
  b->Affecter(3, 30);
  EXPECT_TRUE(a->Fusionner(*b));
  EXPECT_EQ(a->Valeur(4), 40u);

  auto m = CreerPossede<TMultiAssociationCardinalCardinal>(0u);
  m->AffecterCouple(3, 5, true);
  // With repeated keys, differing values don't conflict: key 3 ends with both 5 and 30.
  EXPECT_TRUE(m->Fusionner(*b));
  EXPECT_EQ(ParCle(*m), (Paires{{1, 10}, {2, 20}, {3, 5}, {3, 30}, {4, 40}}));

  auto copie = CreerPossede<TMultiAssociationCardinalCardinal>(0u);
  copie->AffecterCouple(8, 8, true);
  copie->Copier(*m);
  EXPECT_EQ(ParCle(*copie), ParCle(*m));
}

TEST(Association, MarksAreAppliedAfterTheEnumeration) {
  auto a = CreerPossede<TMultiAssociationCardinalCardinal>(0u, true);
  for (auto [k, v] : Paires{{1, 1}, {1, 2}, {2, 20}, {2, 21}, {3, 3}}) a->AffecterCouple(k, v, true);
  std::uint32_t c = 0;
  std::uint32_t v = 0;
  for (bool e = a->PremierCouple(c, v); e; e = a->CoupleSuivant(c, v)) {
    // Marking removes nothing until SupprimerMarques, so the walk isn't disturbed by the pairs it
    // wants to drop. The null value 0 stands for all the values of key 1.
    if (c == 1) a->MarquerPourSuppression(1, 0);  // every pair of the key
    if (v == 20) a->MarquerPourSuppression(2, 20);
  }
  a->MarquerPourSuppression(7, 7);  // absent: counts nothing
  // Marks are counted per call: key 1 is marked on both of its pairs, then come {2, 20} and {7,
  // 7}, which makes 4. Three pairs really go: {1, 1}, {1, 2} and {2, 20}.
  EXPECT_EQ(a->GetNombreMarques(), 4);
  EXPECT_EQ(a->SupprimerMarques(), 3);
  EXPECT_EQ(a->GetNombreMarques(), 0);
  EXPECT_EQ(ParCle(*a), (Paires{{2, 21}, {3, 3}}));
}

TEST(Association, SearchCallbackStopsAtTheFirstTrue) {
  auto a = CreerPossede<TAssociationCardinalCardinal>(0u, true);
  for (std::uint32_t k = 1; k <= 5; ++k) a->Affecter(k, 10 - k);
  std::vector<std::uint32_t> vus;
  EXPECT_TRUE(a->Chercher(3, [&](const std::uint32_t& k, const std::uint32_t&, std::int32_t p) {
    vus.push_back(k);
    return k == static_cast<std::uint32_t>(p);
  }));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{1, 2, 3}));
  vus.clear();
  // Keys 1 to 5 have the values 9 down to 5, so the value order lists the keys backwards. A
  // callback that stays false sees all the pairs, and the search returns false.
  EXPECT_FALSE(a->ChercherParValeur(0, [&](const std::uint32_t& k, const std::uint32_t&, std::int32_t) {
    vus.push_back(k);
    return false;
  }));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{5, 4, 3, 2, 1}));
}

TEST(Association, TextKeysCompareByteForByte) {
  auto a = CreerPossede<TAssociationStringObject>();
  TTemoin x(0);
  for (const char* k : {"b", "a", "B", "ab", "é"}) a->Affecter(k, &x);
  std::vector<std::string> cles;
  std::string c;
  for (bool e = a->PremiereCle(c); e; e = a->CleSuivante(c)) cles.push_back(c);
  // Bytes compare as unsigned: B (42 in hex) precedes a (61), and é, whose first byte is above 7F,
  // comes last. Case isn't folded, so b and B are two keys.
  EXPECT_EQ(cles, (std::vector<std::string>{"B", "a", "ab", "b", "é"}));
}

TEST(Association, ShortTextsKeepAtMost255Characters) {
  const std::string longue = std::string(250, 'x') + "éééééééééé";  // 260 characters
  const std::string coupee = std::string(250, 'x') + "ééééé";
  auto k = CreerPossede<TAssociationStringCardinal>(0u);
  k->Affecter(longue, 7);
  // The limit counts characters, not bytes: the 250 + 5 characters kept take 260 bytes in UTF-8.
  // Lookups cut their key in the same way, so longue still finds its entry, and two texts alike in
  // their first 255 characters share one key.
  EXPECT_EQ(k->Cle(0), coupee);
  EXPECT_EQ(k->Valeur(coupee), 7u);
  EXPECT_EQ(k->Valeur(longue), 7u);
  auto v = CreerPossede<TAssociationCardinalString>("");
  v->Affecter(1, longue);
  EXPECT_EQ(v->Valeur(1), coupee);
  v->Affecter(1, "");  // the null value
  EXPECT_FALSE(v->Contient(1));

  auto classes = CreerPossede<TAssociationStringClass>();
  classes->Affecter("TObject", &TObject::ClasseStatique());
  EXPECT_EQ(classes->Valeur("TObject"), &TObject::ClasseStatique());
  EXPECT_EQ(classes->Valeur("tobject"), nullptr);
}

// Random changes checked against a plain model after every step: both enumerations must
// list the model's pairs in their orders.
TEST(Association, RandomChangesMatchAModel) {
  // The fixed seed gives the same sequence on each run, so a failing step can be replayed. Twelve
  // keys and six values make collisions frequent.
  std::mt19937 alea(12345);
  for (const bool uniques : {true, false}) {
    auto* a = uniques ? static_cast<TTemplateAssociation<TTraitsCardinalCardinal>*>(
                            Creer<TAssociationCardinalCardinal>(0u, true))
                      : Creer<TMultiAssociationCardinalCardinal>(0u, true);
    std::multiset<std::pair<std::uint32_t, std::uint32_t>> modele;
    for (int pas = 0; pas < 600; ++pas) {
      const std::uint32_t k = alea() % 12;
      const std::uint32_t v = alea() % 6;  // 0 is the null value
      // 0 is never stored, so the lower bound of {k, 0} is the lowest pair of key k, or lies
      // beyond the key when it is absent.
      const auto premier = modele.lower_bound({k, 0});
      const bool present = premier != modele.end() && premier->first == k;
      switch (alea() % 4) {
        case 0:  // Affecter: the first pair of the key
          a->Affecter(k, v);
          // Affecter touches just the lowest pair, even for the null value, while AffecterCouple
          // with the null value empties the key.
          if (v == 0) {
            if (present) modele.erase(premier);
          } else if (!present) {
            modele.insert({k, v});
          } else if (premier->second != v) {
            // With repeated keys this can make twins: from {2, 1} and {2, 3}, Affecter(2, 3)
            // replaces the first and leaves {2, 3} twice. The model has to be a multiset to hold
            // both.
            modele.erase(premier);
            modele.insert({k, v});
          }
          break;
        case 1:
        case 2: {
          const bool mettre = alea() % 3 != 0;
          a->AffecterCouple(k, v, mettre);
          if (v == 0) {
            modele.erase(modele.lower_bound({k, 0}), modele.lower_bound({k + 1, 0}));
          } else if (uniques) {
            if (mettre) {
              if (present) modele.erase(premier);
              modele.insert({k, v});
            } else if (present && premier->second == v) {
              modele.erase(premier);
            }
          } else {
            const auto it = modele.find({k, v});
            if (mettre && it == modele.end()) modele.insert({k, v});
            // Erasing through the iterator takes out one copy of a twin pair; erasing by value
            // would take both.
            if (!mettre && it != modele.end()) modele.erase(it);
          }
          break;
        }
        default: {
          const auto debut = modele.lower_bound({k, 0});
          const auto fin = modele.lower_bound({k + 1, 0});
          // The count is taken before erase, which invalidates the iterators.
          const auto attendu = static_cast<std::int32_t>(std::distance(debut, fin));
          modele.erase(debut, fin);
          ASSERT_EQ(a->SupprimerCle(k), attendu);
        }
      }
      Paires parCle(modele.begin(), modele.end());
      Paires parValeur = parCle;
      std::sort(parValeur.begin(), parValeur.end(),
                [](const auto& x, const auto& y) { return std::pair(x.second, x.first) < std::pair(y.second, y.first); });
      ASSERT_EQ(ParCle(*a), parCle) << "step " << pas;
      ASSERT_EQ(ParValeur(*a), parValeur) << "step " << pas;
      ASSERT_EQ(a->GetNombre(), static_cast<std::int32_t>(modele.size()));
    }
    a->Free();
  }
}

TEST(AssociationCardinalDomaine, DefaultIsTheEmptySetAndSetsOrderByFirstDifferingWeek) {
  TPossede<TAssociationCardinalDomaine> a = CreerPossede<TAssociationCardinalDomaine>();
  EXPECT_TRUE(a->Valeur(3).EstVide());
  a->Affecter(3, TypeDomaineHebdomadaire::Intervalle(1, 4));
  EXPECT_EQ(a->Valeur(3), TypeDomaineHebdomadaire::Intervalle(1, 4));
  a->Affecter(3, TypeDomaineHebdomadaire{});  // the default value removes the key
  EXPECT_FALSE(a->Contient(3));

  TypeDomaineHebdomadaire x = TypeDomaineHebdomadaire::Intervalle(2, 3), y = TypeDomaineHebdomadaire::Intervalle(3, 9);
  // The lowest week held by just one set decides, and its holder comes first: x is {2, 3} and y
  // runs from 3 to 9, so week 2 settles it.
  EXPECT_EQ(TValeurDomaine::CompareValeur(x, y), -1);  // week 2 is held by x only
  EXPECT_EQ(TValeurDomaine::CompareValeur(y, x), 1);
  TypeDomaineHebdomadaire z = x;
  z.Inclure(53);  // outside the year: not compared
  // A result of 0 therefore doesn't prove two sets identical: z also holds week 53.
  EXPECT_EQ(TValeurDomaine::CompareValeur(x, z), 0);
}
