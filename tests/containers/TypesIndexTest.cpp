#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/RamasseMiettes.h"
#include "containers/ArraysValeurs.h"
#include "containers/TypesIndex.h"

using namespace brevanor;

namespace {

TypeTableauIndices De(std::initializer_list<std::uint32_t> valeurs) {
  TypeTableauIndices t;
  t.Initialiser();
  for (std::uint32_t v : valeurs) t.AjouterALaFin(v);
  return t;
}

std::vector<std::uint32_t> Contenu(const TypeTableauIndices& t) { return t.VersTableauDynamique(); }

}  // namespace

TEST(TypeTableauIndices, CapacityFollowsTheCountBySteps) {
  TypeTableauIndices t;
  t.Initialiser();
  EXPECT_EQ(t.Capacite(), 5u);
  for (std::uint32_t v = 1; v <= 5; ++v) EXPECT_TRUE(t.Ajouter(v * 10));
  EXPECT_EQ(t.Capacite(), 5u);
  t.Ajouter(5);
  EXPECT_EQ(t.Capacite(), 10u);
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{5, 10, 20, 30, 40, 50}));
  EXPECT_TRUE(t.Supprimer(20));
  EXPECT_EQ(t.Capacite(), 5u);
  EXPECT_FALSE(t.Supprimer(20));
  while (t.Nombre() > 0) t.SupprimerALaPosition(1);
  EXPECT_EQ(t.Capacite(), 0u);
  EXPECT_EQ(t.Elements(), nullptr);
  EXPECT_TRUE(t.Ajouter(3));  // grows again from nothing
  EXPECT_EQ(t.Capacite(), 5u);
}

TEST(TypeTableauIndices, InsertionAtAPosition) {
  TypeTableauIndices t = De({1, 2});
  EXPECT_FALSE(t.InsererALaPosition(9, 0));
  EXPECT_TRUE(t.InsererALaPosition(7, 4));
  EXPECT_EQ(t.Nombre(), 4u);
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{1, 2, 0, 7}));
  TypeTableauIndices u = De({1, 2});
  u.InsererALaPosition(7, 1);
  EXPECT_EQ(Contenu(u), (std::vector<std::uint32_t>{7, 1, 2}));
  TypeTableauIndices v = De({1});
  v.InsererALaPosition(4, 12);  // several steps at once
  EXPECT_EQ(v.Capacite(), 15u);
  EXPECT_EQ(v.Nombre(), 12u);
  EXPECT_EQ(v.Element(12), 4u);
  EXPECT_EQ(v.Element(2), 0u);
  EXPECT_EQ(v.Element(11), 0u);
}

TEST(TypeTableauIndices, SearchAndDuplicates) {
  TypeTableauIndices t;
  std::uint32_t p = 0;
  EXPECT_FALSE(t.Rechercher(4, p));
  EXPECT_EQ(p, 1u);
  t.Initialiser();
  for (std::uint32_t v : {0xFFFFFFFFu, 1u, 8u, 8u}) t.Ajouter(v);
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{1, 8, 0xFFFFFFFFu}));
  EXPECT_TRUE(t.Rechercher(8, p));
  EXPECT_EQ(p, 2u);
  EXPECT_FALSE(t.Rechercher(9, p));
  EXPECT_EQ(p, 3u);
  t.AjouterDoublon(8);
  EXPECT_EQ(Contenu(t), (std::vector<std::uint32_t>{1, 8, 8, 0xFFFFFFFFu}));
  TypeTableauIndices u = De({5, 3, 5});
  EXPECT_TRUE(u.RechercherSansTri(5, p));
  EXPECT_EQ(p, 1u);
  EXPECT_TRUE(u.SupprimerSansTri(5));
  EXPECT_EQ(Contenu(u), (std::vector<std::uint32_t>{3, 5}));
  u.AjouterALaFin(1);
  u.Trier();
  EXPECT_EQ(Contenu(u), (std::vector<std::uint32_t>{1, 3, 5}));
}

TEST(TypeTableauIndices, SetOperations) {
  const TypeTableauIndices a = De({1, 3, 5});
  TypeTableauIndices d = De({2, 3, 9});
  a.Fusionner(d);
  EXPECT_EQ(Contenu(d), (std::vector<std::uint32_t>{1, 2, 3, 5, 9}));
  TypeTableauIndices vide;
  a.Fusionner(vide);
  EXPECT_EQ(Contenu(vide), Contenu(a));
  a.Retrancher(d);
  EXPECT_EQ(Contenu(d), (std::vector<std::uint32_t>{2, 9}));
  TypeTableauIndices sansBloc;
  a.Retrancher(sansBloc);
  EXPECT_EQ(sansBloc.Capacite(), 5u);
  EXPECT_EQ(sansBloc.Nombre(), 0u);
  a.AjouterTableau(d);
  EXPECT_EQ(Contenu(d), (std::vector<std::uint32_t>{2, 9, 1, 3, 5}));

  TypeTableauIndices i = De({1, 2, 3, 4});
  EXPECT_TRUE(i.Intersecter(De({2, 4, 6})));
  EXPECT_EQ(Contenu(i), (std::vector<std::uint32_t>{2, 4}));
  EXPECT_FALSE(i.Intersecter(De({7})));
  TypeTableauIndices x = De({1, 2, 3});
  TypeTableauIndices y = De({2, 3, 4});
  x.RetirerCommuns(y);
  EXPECT_EQ(Contenu(x), (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(Contenu(y), (std::vector<std::uint32_t>{4}));
  EXPECT_TRUE(De({1, 3}).Inclus(De({1, 2, 3})));
  EXPECT_FALSE(De({1, 4}).Inclus(De({1, 2, 3})));
}

TEST(TypeTableauIndices, ComparisonCopiesAndCallbacks) {
  EXPECT_EQ(De({1, 2}).Comparer(De({1, 2, 3})), -1);
  EXPECT_EQ(De({1, 3}).Comparer(De({1, 2})), 1);
  EXPECT_EQ(De({1, 0xFFFFFFFFu}).Comparer(De({1, 2})), 1);
  EXPECT_EQ(De({4}).Comparer(De({4})), 0);

  TypeTableauIndices a = De({4, 6});
  TypeTableauIndices b = a;  // an independent copy
  b.SupprimerALaPosition(1);
  EXPECT_EQ(a.Nombre(), 2u);
  TypeTableauIndices c;
  a.Copier(c);
  EXPECT_EQ(c.Capacite(), a.Capacite());
  EXPECT_NE(c.Elements(), a.Elements());

  std::uint32_t p = 99;
  EXPECT_FALSE(TypeTableauIndices().Chercher([](std::uint32_t, std::intptr_t) { return true; }, 0, p));
  EXPECT_EQ(p, 0u);
  EXPECT_TRUE(a.Chercher([](std::uint32_t e, std::intptr_t seuil) { return e > static_cast<std::uint32_t>(seuil); }, 5, p));
  EXPECT_EQ(p, 2u);
}

TEST(TypeTableauIndices, IteratorsBothWays) {
  const TypeTableauIndices t = De({5, 9});
  std::vector<std::uint32_t> avant, arriere;
  auto it = t.CreerIterateur();
  while (it->Suivant()) avant.push_back(it->Courant());
  EXPECT_FALSE(it->Suivant());
  auto inv = t.CreerIterateurInverse();
  while (inv->Suivant()) arriere.push_back(inv->Courant());
  EXPECT_FALSE(inv->Suivant());
  EXPECT_EQ(avant, (std::vector<std::uint32_t>{5, 9}));
  EXPECT_EQ(arriere, (std::vector<std::uint32_t>{9, 5}));
  EXPECT_FALSE(TypeTableauIndices().CreerIterateurInverse()->Suivant());
}

TEST(TypeTableauIndices, ConversionsToAndFromTypedArrays) {
  const auto elements = [](const TCustomArrayOf<TMethodesCardinal>& a) {
    std::vector<std::uint32_t> r;
    VersTableauDynamique(a, r);
    return r;
  };
  // Unsorted, with a duplicate: the typed arrays keep the order and every element.
  const TypeTableauIndices t = De({9, 4294967295u, 2, 9});
  TPossede<TArrayOfCardinal> cardinaux(t.VersTableauCardinaux());
  TPossede<TArrayOfNumero> numeros(t.VersTableauNumeros());
  for (TCustomArrayOf<TMethodesCardinal>* a : {static_cast<TCustomArrayOf<TMethodesCardinal>*>(cardinaux.get()),
                                                    static_cast<TCustomArrayOf<TMethodesCardinal>*>(numeros.get())}) {
    EXPECT_EQ(elements(*a), (std::vector<std::uint32_t>{9, 4294967295u, 2, 9})) << a->NomClasse();
    EXPECT_EQ(a->GetElementsParPage(), 32);
    EXPECT_TRUE(a->GetDynamique());
    EXPECT_FALSE(a->GetLibererElements());
    EXPECT_EQ(PositionDansRamasseMiettes(a), -1);  // not temporary
  }
  EXPECT_EQ(std::string(numeros->NomClasse()), "TArrayOfNumero");
  TPossede<TArrayOfCardinal>(TypeTableauIndices().VersTableauCardinaux());  // an array with no block

  // Filling empties the array first.
  TPossede<TArrayOfNumero> autre = CreerPossede<TArrayOfNumero>();
  autre->Ajouter(77);
  De({5, 1}).RemplirTableauNumeros(*autre);
  EXPECT_EQ(elements(*autre), (std::vector<std::uint32_t>{5, 1}));

  // Back from a typed array: the index array starts afresh and takes the order as it is.
  TypeTableauIndices u = De({100, 200, 300, 400, 500, 600});
  u.DepuisTableauNumeros(*numeros);
  EXPECT_EQ(Contenu(u), (std::vector<std::uint32_t>{9, 4294967295u, 2, 9}));
  EXPECT_EQ(u.Capacite(), 5u);
  u.DepuisTableauNumeros(*CreerPossede<TArrayOfNumero>());
  EXPECT_EQ(u.Nombre(), 0u);
  EXPECT_EQ(u.Capacite(), 5u);
}
