#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "core/objects/EnsemblePointeurs.h"
#include "core/objects/ObjetInterfacable.h"

using namespace brevanor;

namespace {

// Addresses that share their low bits, as objects of one size class do, and crowd the table.
const void* ensembleAdresse(std::uint32_t k) { return reinterpret_cast<const void*>(std::uintptr_t{k} * 4096 + 64); }

}  // namespace

// Adding and taking out at random, through growth and a crowded table, always answers as a
// plain map of counts does.
TEST(CompteurPointeurs, AnswersAsAMapOfCountsThroughGrowthAndDeletions) {
  TCompteurPointeurs ensemble;
  std::map<const void*, std::uint32_t> attendu;
  std::mt19937 hasard(7);
  for (int pas = 0; pas < 40000; ++pas) {
    const void* p = ensembleAdresse(hasard() % 700);
    if (hasard() % 3 != 0) {
      ensemble.Ajouter(p);
      ++attendu[p];
    } else {
      const auto it = attendu.find(p);
      EXPECT_EQ(ensemble.Retirer(p), it != attendu.end());
      if (it != attendu.end() && --it->second == 0) attendu.erase(it);
    }
    if (pas % 997 == 0) {
      for (std::uint32_t k = 0; k < 700; ++k) {
        const auto it = attendu.find(ensembleAdresse(k));
        ASSERT_EQ(ensemble.Compte(ensembleAdresse(k)), it == attendu.end() ? 0u : it->second) << k;
      }
      ASSERT_EQ(ensemble.Nombre(), attendu.size());
    }
  }
  ensemble.Vider();
  EXPECT_EQ(ensemble.Nombre(), 0u);
  EXPECT_FALSE(ensemble.Contient(ensembleAdresse(1)));
  EXPECT_FALSE(ensemble.Retirer(ensembleAdresse(1)));
}

// An indexed list answers positions, takes objects out and frees them as an unindexed one does
// (its objects held once each).
TEST(ListeObjetsIndexee, KeepsPositionsAndMembershipThroughEveryChange) {
  std::vector<TObject*> objets;
  for (int i = 0; i < 8; ++i) objets.push_back(Creer<TListeObjetsInterfacable>());
  TListeObjetsInterfacable simple(false), indexee(false);
  indexee.Ajouter(objets[0]);  // held before the index is made
  indexee.Indexer();
  simple.Ajouter(objets[0]);
  for (int i = 1; i < 8; ++i) {
    simple.Ajouter(objets[i]);
    indexee.Ajouter(objets[i]);
  }
  auto memes = [&] {
    ASSERT_EQ(simple.Nombre(), indexee.Nombre());
    for (TObject* o : objets) ASSERT_EQ(simple.Indice(o), indexee.Indice(o));
  };
  memes();
  EXPECT_EQ(simple.Extraire(objets[3]), indexee.Extraire(objets[3]));
  memes();
  simple.Supprimer(0);
  indexee.Supprimer(0);
  memes();
  EXPECT_EQ(indexee.Extraire(objets[3]), -1);
  indexee.Ajouter(objets[3]);
  simple.Ajouter(objets[3]);
  memes();
  simple.Vider();
  indexee.Vider();
  memes();
  EXPECT_EQ(indexee.Indice(objets[7]), -1);
  for (TObject* o : objets) Liberer(o);
}
