/*
 * Checks the mappings, which hold one value per key and can be walked by key or by value, in
 * either direction. The ones walked by value here are built with true. Iterators and copies are
 * taken before later changes to show that they keep their pairs, and the last test covers mappings
 * whose values are themselves sets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "containers/MappingCardinalCardinal.h"
#include "containers/MappingCardinalInteger.h"
#include "containers/MappingsEnsembles.h"
#include "containers/WinMappingCardinalDomaine.h"
#include "containers/WinMappingCardinalInfosPositionCours.h"

using namespace brevanor;

namespace {

// Collects the keys in the order the iterator yields them. The iterator starts before the first
// pair, so Suivant must return true before Cle is read.
template <class M>
std::vector<typename M::TCle> Cles(const M& m, bool parValeur = false, bool inverse = false) {
  std::vector<typename M::TCle> r;
  auto it = m.CreerIterateurCles(parValeur, inverse);
  while (it->Suivant()) r.push_back(it->Cle());
  return r;
}

}  // namespace

TEST(Mapping, AbsentKeysReadTheDefaultAndKeysStayUnique) {
  TMappingCardinalCardinal m(false);
  EXPECT_EQ(m.Valeur(4), 0u);
  m.Affecter(4, 10);
  m.Affecter(4, 11);
  EXPECT_EQ(m.Nombre(), 1);
  EXPECT_EQ(m.Valeur(4), 11u);
  EXPECT_TRUE(m.Contient(4));
  m.Supprimer(4);
  // Removing a key that is already gone changes nothing and raises no error.
  m.Supprimer(4);
  EXPECT_FALSE(m.Contient(4));
  EXPECT_EQ(m.Nombre(), 0);
  EXPECT_EQ(TMappingCardinalInfosPositionCours().Valeur(1).Valeur2, 0u);
  TMappingCardinalDomaine d(false);
  EXPECT_TRUE(d.Valeur(3).EstVide());
  d.Affecter(3, TypeDomaineHebdomadaire::Intervalle(2, 4));
  EXPECT_TRUE(d.Valeur(3).Contient(4));
  EXPECT_FALSE(d.Valeur(3).Contient(5));
  EXPECT_EQ(TMappingStringEnsembleCardinal().Valeur("x").Nombre(), 0);
}

TEST(Mapping, FreedSlotsAreReusedAndKeysStaySorted) {
  TMappingCardinalCardinal m(false);
  for (std::uint32_t k : {5u, 2u, 9u}) m.Affecter(k, k * 10);
  m.Supprimer(2);
  EXPECT_EQ(m.NombrePlaces(), 3);
  m.Affecter(0xFFFFFFFFu, 1);
  m.Affecter(1, 1);
  EXPECT_EQ(m.NombrePlaces(), 4);  // the freed slot was taken first
  EXPECT_EQ(Cles(m), (std::vector<std::uint32_t>{1, 5, 9, 0xFFFFFFFFu}));
  EXPECT_EQ(Cles(m, false, true), (std::vector<std::uint32_t>{0xFFFFFFFFu, 9, 5, 1}));
  EXPECT_EQ(m.Valeur(5), 50u);
  EXPECT_TRUE(Cles(TMappingCardinalCardinal(), false, false).empty());
  EXPECT_TRUE(Cles(TMappingCardinalCardinal(), false, true).empty());
}

TEST(Mapping, ValueIndexFollowsChanges) {
  TMappingCardinalInteger m(true);
  m.Affecter(1, 5);
  m.Affecter(2, -3);
  m.Affecter(3, 5);
  m.Affecter(4, 0);
  // Values ascend as -3, 0, 5, 5; keys 1 and 3 share the value 5 and follow in key order.
  EXPECT_EQ(Cles(m, true), (std::vector<std::uint32_t>{2, 4, 1, 3}));
  // Rewriting a value must move its key in the value order: key 2 goes from first to last.
  m.Affecter(2, 7);
  m.Supprimer(4);
  EXPECT_EQ(Cles(m, true), (std::vector<std::uint32_t>{1, 3, 2}));
  std::vector<std::int32_t> valeurs;
  auto it = m.CreerIterateurValeurs(true, true);
  while (it->Suivant()) valeurs.push_back(it->Valeur());
  EXPECT_EQ(valeurs, (std::vector<std::int32_t>{7, 5, 5}));
}

TEST(Mapping, CopiesAndIteratorsKeepTheirPairs) {
  TMappingCardinalCardinal a(true);
  a.Affecter(1, 1);
  a.Affecter(2, 2);
  const TMappingCardinalCardinal copie = a;
  auto it = a.CreerIterateurCles();
  a.Affecter(1, 9);
  a.Supprimer(2);
  a.Affecter(3, 3);
  EXPECT_EQ(copie.Valeur(1), 1u);
  EXPECT_EQ(copie.Valeur(2), 2u);
  EXPECT_FALSE(copie.Contient(3));
  std::vector<std::uint32_t> vus;
  while (it->Suivant()) vus.push_back(it->Cle());
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(a.Valeur(1), 9u);
}

TEST(Mapping, SetValuedMappings) {
  TMappingGenreRessourceEnsembleCardinal m(true);
  m.AjouterElement(3, 7);
  m.AjouterElement(3, 7);
  m.AjouterElement(3, 2);
  m.AjouterElement(0, 9);
  std::vector<std::uint32_t> e;
  m.ElementsDe(3, e);
  EXPECT_EQ(e, (std::vector<std::uint32_t>{2, 7}));
  // The output vector still holds 2 and 7 from the previous call; an absent key must empty it.
  m.ElementsDe(1, e);
  EXPECT_TRUE(e.empty());
  EXPECT_TRUE(m.ContientElement(0, 9));
  EXPECT_FALSE(m.ContientElement(0, 7));
  EXPECT_FALSE(m.ContientElement(4, 9));
  // The value order: fewer elements first.
  EXPECT_EQ(Cles(m, true), (std::vector<std::uint8_t>{0, 3}));

  TMappingStringEnsembleCardinal s(false);
  s.AjouterElement("b", 1);
  s.AjouterElement("B", 2);
  s.AjouterElement("a", 3);
  // Keys are case-sensitive and compare by character code, so "B" (0x42) comes before "a" (0x61).
  EXPECT_EQ(Cles(s), (std::vector<std::string>{"B", "a", "b"}));
  TEnsembleCardinal v;
  EXPECT_TRUE(s.Lire("B", v));
  EXPECT_TRUE(v.Egal({2}));
  // A failed read also resets v, which held 2 until then.
  EXPECT_FALSE(s.Lire("c", v));
  EXPECT_EQ(v.Nombre(), 0);
}
