// The distributor's week restriction, partner weeks, choice of a room and order of batches.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "engine/rooms/SolutionRepartition.h"

using namespace brevanor;
using TSol = TSolutionRepartition;

namespace {

TypeDomaineHebdomadaire solSemaines(std::initializer_list<std::int32_t> semaines) {
  TypeDomaineHebdomadaire d;
  for (std::int32_t s : semaines) d.Inclure(s);
  return d;
}

TLots::TypeLot solLot(std::int64_t cle, std::int32_t debut, std::int32_t fin, TypeDomaineHebdomadaire semaines,
                      std::vector<std::uint32_t> relations = {}) {
  TLots::TypeLot l;
  l.Cle = cle;
  l.Debut = debut;
  l.Fin = fin;
  l.Semaines = semaines;
  l.Relations = std::move(relations);
  return l;
}

}  // namespace

TEST(SolutionRepartition, RestrictionToTheWeeksARoomCovers) {
  const auto t = solSemaines({1, 2, 3, 4});
  const std::vector<TypeDomaineHebdomadaire> unePeriode = {TypeDomaineHebdomadaire::AnneeEntiere()};
  const std::vector<TypeDomaineHebdomadaire> deux = {solSemaines({1, 2}), solSemaines({3, 4})};
  struct Cas {
    TypeDomaineHebdomadaire c;
    const std::vector<TypeDomaineHebdomadaire>* periodes;
    bool independantes, toutesLesSemaines;
    TypeDomaineHebdomadaire attendu;
  };
  const Cas cas[] = {
      {solSemaines({1, 2, 3, 4}), &unePeriode, false, true, t},       // covers all
      {{}, &unePeriode, false, true, {}},                             // covers nothing
      {solSemaines({1, 2, 3}), &unePeriode, false, true, {}},         // one period: refused on all
      {solSemaines({1, 2, 3}), &unePeriode, true, true, solSemaines({1, 2, 3})},  // independent, every week
      {solSemaines({1, 2, 3}), &unePeriode, true, false, {}},         // independent, a fortnight course
      {solSemaines({1, 2, 3}), &deux, false, true, solSemaines({1, 2})},  // the missed week's period goes
      {solSemaines({1, 2, 3, 4, 9}), &deux, false, true, t},  // weeks beyond T do not matter
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TSol::RestreindreSemaines(t, c.c, t, *c.periodes, c.independantes, c.toutesLesSemaines), c.attendu)
        << TMethodesDomaine::EnTexte(c.c, 55);
  // A week the relation does not have is no missed week.
  EXPECT_EQ(TSol::RestreindreSemaines(t, solSemaines({1, 2, 3}), solSemaines({1, 2, 3}), unePeriode, false, true), t);
}

TEST(SolutionRepartition, AWeekWhosePartnerIsFullIsNotFree) {
  // Weeks 1 and 2 are partners, as are 3 and 4; the room is full on week 2 only.
  const std::map<std::int32_t, std::int32_t> partenaires = {{1, 2}, {2, 1}, {3, 4}, {4, 3}};
  const auto partenaire = [&](std::int32_t w) {
    const auto it = partenaires.find(w);
    return it == partenaires.end() ? 0 : it->second;
  };
  TSol::TypeValeurSalle v;
  v.SemainesLibres = solSemaines({1, 3, 4, 5});
  TSol::AppliquerSemainesPartenaires(v, solSemaines({1, 2, 3, 4, 5}), partenaire);
  EXPECT_EQ(v.SemainesLibres, solSemaines({3, 4, 5}));
  // A partner outside the weeks evaluated does not count.
  TSol::TypeValeurSalle w;
  w.SemainesLibres = solSemaines({1});
  TSol::AppliquerSemainesPartenaires(w, solSemaines({1}), partenaire);
  EXPECT_EQ(w.SemainesLibres, solSemaines({1}));
}

TEST(SolutionRepartition, ChoiceOfARoomKeepsTheEarlierOnTies) {
  const auto valeur = [](TypeDomaineHebdomadaire libres, TypeDomaineHebdomadaire bloquees, std::int32_t evictions,
                         std::int32_t proximite, std::int32_t encombrement) {
    TSol::TypeValeurSalle v;
    v.SemainesLibres = libres;
    v.SemainesBloquees = bloquees;
    v.Evictions = evictions;
    v.Proximite = proximite;
    v.Encombrement = encombrement;
    return v;
  };
  const auto a = solSemaines({1, 2});
  struct Cas {
    std::vector<TSol::TypeValeurSalle> valeurs;
    std::int32_t attendu;
  };
  std::vector<Cas> cas = {
      {{}, -1},
      {{valeur(a, {}, 0, 0, 0), valeur(a, {}, 0, 0, 0)}, 0},                            // equal: the earlier
      {{valeur(solSemaines({1}), {}, 0, 0, 0), valeur(a, {}, 0, 0, 0)}, 1},             // more free weeks
      {{valeur(a, solSemaines({3}), 0, 0, 0), valeur(a, {}, 9, 0, 9)}, 1},              // fewer blocked
      {{valeur(a, {}, 1, 0, 0), valeur(a, {}, 0, -5, 9)}, 1},                           // fewer evictions
      {{valeur(a, {}, 0, 0, 0), valeur(a, {}, 0, 10, 9)}, 1},                           // closer
      {{valeur(a, {}, 0, 0, 5), valeur(a, {}, 0, 0, 4), valeur(a, {}, 0, 0, 4)}, 1},    // less encumbered
      {{valeur(a, {}, 0, 0, 0), valeur(solSemaines({1}), {}, 0, 10, 0)}, 0},            // free weeks first
  };
  for (std::size_t i = 0; i < cas.size(); ++i) EXPECT_EQ(TSol::ChoisirSalle(cas[i].valeurs), cas[i].attendu) << i;
  std::vector<TSol::TypeValeurSalle> compte = {valeur(a, solSemaines({3, 4, 5}), 0, 0, 0)};
  TSol::ChoisirSalle(compte);
  EXPECT_EQ(compte[0].NbSemainesLibres, 2);
  EXPECT_EQ(compte[0].NbSemainesBloquees, 3);
}

TEST(SolutionRepartition, DifficultyAndOrderOfBatches) {
  const std::map<std::uint32_t, std::int32_t> durees = {{1, 2}, {2, 3}, {3, 1}};
  const auto duree = [&](std::uint32_t r) { return durees.at(r); };
  const auto lot = solLot(5, 0, 6, solSemaines({1}), {1, 2, 3});
  EXPECT_EQ(TSol::Difficulte(lot, [](std::uint32_t) { return false; }, duree), 6);      // none has a room
  EXPECT_EQ(TSol::Difficulte(lot, [](std::uint32_t r) { return r == 2; }, duree), 2);   // longest without one
  EXPECT_EQ(TSol::Difficulte(lot, [](std::uint32_t) { return true; }, duree), 0);

  const std::vector<std::uint32_t> liste = {7, 8};
  struct Cas {
    TLots::TypeLot a;
    std::int32_t da;
    TLots::TypeLot b;
    std::int32_t db;
    int attendu;
  };
  const auto deux = solSemaines({1, 2});
  const Cas cas[] = {
      {solLot(7, 0, 1, deux), 3, solLot(8, 0, 1, deux), 2, -1},                 // harder first
      {solLot(8, 0, 1, solSemaines({1})), 2, solLot(7, 0, 1, deux), 2, 1},      // more weeks first
      {solLot(7, 0, 1, deux), 2, solLot(8, 0, 1, deux), 2, 1},                  // the later key first
      {solLot(TLots::CleAucune, 0, 1, deux), 2, solLot(8, 0, 1, deux), 2, -1},  // no key before all
      {solLot(9, 0, 1, deux), 2, solLot(TLots::CleAucune, 0, 1, deux), 2, 0},   // both unlisted
  };
  for (const Cas& c : cas) EXPECT_EQ(TSol::ComparerLots(c.a, c.da, c.b, c.db, liste), c.attendu) << c.a.Cle;
}
