// Batches of the room distributor: merging, breaks, free slots and sorting.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/rooms/Lots.h"

using namespace brevanor;

namespace {

TypeDomaineHebdomadaire lotsSemaines(std::initializer_list<std::int32_t> semaines) {
  TypeDomaineHebdomadaire d;
  for (std::int32_t s : semaines) d.Inclure(s);
  return d;
}

// The batches still in use, in array order.
std::vector<TLots::TypeLot> lotsOccupes(const TLots& lots) {
  std::vector<TLots::TypeLot> r;
  for (std::int32_t i = 0; i < lots.Nombre(); ++i)
    if (lots.Lot(i).Cle != 0) r.push_back(lots.Lot(i));
  return r;
}

}  // namespace

TEST(Lots, ARelationTouchingThreeBatchesOfItsKeyLeavesOneBatch) {
  TLots lots(10, std::nullopt, std::nullopt);
  lots.Ajouter(1, 7, 20, 2, lotsSemaines({1}), true);  // day 2, steps 0..1: slot 0 of 10
  lots.Ajouter(2, 7, 23, 2, lotsSemaines({2}), true);  // steps 3..4: the last free slot, 9
  lots.Ajouter(3, 7, 26, 2, lotsSemaines({3}), true);  // steps 6..7: slot 8
  lots.Ajouter(4, 8, 23, 1, lotsSemaines({4}), true);  // another key, same steps: slot 7
  ASSERT_EQ(lots.Nombre(), 10);
  EXPECT_EQ(lots.Lot(9).Relations, std::vector<std::uint32_t>{2});
  EXPECT_EQ(lots.Lot(7).Relations, std::vector<std::uint32_t>{4});

  lots.Ajouter(5, 7, 21, 5, lotsSemaines({5}), true);  // steps 1..5: touches all three
  const auto occupes = lotsOccupes(lots);
  ASSERT_EQ(occupes.size(), 2u);
  EXPECT_EQ(occupes[0].Relations, std::vector<std::uint32_t>{4});
  const TLots::TypeLot& lot = occupes[1];  // slot 9 took slot 8's, which took slot 0's
  EXPECT_EQ(lot.Cle, 7);
  EXPECT_EQ(lot.Jour, 2);
  EXPECT_EQ(lot.Debut, 0);
  EXPECT_EQ(lot.Fin, 8);
  EXPECT_EQ(lot.Relations, (std::vector<std::uint32_t>{2, 3, 1, 5}));
  EXPECT_EQ(lot.Semaines, lotsSemaines({1, 2, 3, 5}));

  // The emptied slots are reused, the last free one seen first.
  lots.Ajouter(6, 9, 0, 1, lotsSemaines({1}), true);
  EXPECT_EQ(lots.Lot(8).Relations, std::vector<std::uint32_t>{6});
}

TEST(Lots, MergingNeedsTheSameKeyAndDayContactAndNoBreakBetween) {
  // Day of 8 steps; the morning break after step 3, the afternoon one after step 6.
  TLots lots(8, 3, 6);
  auto lot = [](std::int64_t cle, std::int32_t jour, std::int32_t debut, std::int32_t fin) {
    TLots::TypeLot l;
    l.Cle = cle;
    l.Jour = jour;
    l.Debut = debut;
    l.Fin = fin;
    return l;
  };
  struct Cas {
    TLots::TypeLot a, b;
    bool fusion;
  };
  const Cas cas[] = {
      {lot(1, 0, 0, 2), lot(1, 0, 2, 3), true},   // touching
      {lot(1, 0, 0, 2), lot(1, 0, 1, 3), true},   // overlapping
      {lot(1, 0, 0, 1), lot(1, 0, 2, 3), false},  // a gap
      {lot(1, 0, 0, 2), lot(2, 0, 2, 3), false},  // another key
      {lot(1, 0, 0, 2), lot(1, 1, 2, 3), false},  // another day
      {lot(1, 0, 1, 3), lot(1, 0, 3, 5), false},  // the morning break between them
      {lot(1, 0, 3, 5), lot(1, 0, 1, 3), false},  // either way round
      {lot(1, 0, 2, 4), lot(1, 0, 3, 5), true},   // overlapping across the break
      {lot(1, 0, 4, 6), lot(1, 0, 6, 8), false},  // the afternoon break
      {lot(1, 0, 4, 5), lot(1, 0, 5, 6), true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(lots.PeuventFusionner(c.a, c.b), c.fusion) << c.a.Debut << ".." << c.a.Fin << " / " << c.b.Debut
                                                         << ".." << c.b.Fin;

  TLots sansPause(8, std::nullopt, std::nullopt);
  EXPECT_TRUE(sansPause.PeuventFusionner(lot(1, 0, 1, 3), lot(1, 0, 3, 5)));
}

TEST(Lots, NoKeyNeverMergesAndFixedRelationsOnlyJoinBatches) {
  TLots lots(10, std::nullopt, std::nullopt);
  lots.Ajouter(1, TLots::CleAucune, 0, 2, lotsSemaines({1}), true);
  lots.Ajouter(2, TLots::CleAucune, 1, 2, lotsSemaines({1}), true);  // overlaps, still alone
  lots.Ajouter(3, 4, 0, 1, lotsSemaines({1}), false);                // fixed, no batch of its key
  lots.Ajouter(4, 5, 5, 1, lotsSemaines({2}), true);
  lots.Ajouter(5, 5, 6, 1, lotsSemaines({3}), false);  // fixed, joins its key's batch
  const auto occupes = lotsOccupes(lots);
  ASSERT_EQ(occupes.size(), 3u);
  EXPECT_EQ(occupes[0].Relations, std::vector<std::uint32_t>{1});
  EXPECT_EQ(occupes[1].Relations, std::vector<std::uint32_t>{2});
  EXPECT_EQ(occupes[2].Relations, (std::vector<std::uint32_t>{4, 5}));
  EXPECT_EQ(occupes[2].Semaines, lotsSemaines({2, 3}));
}

TEST(Lots, SortingDropsFreeSlotsAndRelationsOfTheDayFollowBatchOrder) {
  TLots lots(10, std::nullopt, std::nullopt);
  lots.Ajouter(1, 3, 0, 1, lotsSemaines({1}), true);
  lots.Ajouter(2, 4, 2, 3, lotsSemaines({2}), true);
  lots.Ajouter(3, 5, 12, 1, lotsSemaines({1}), true);  // day 1
  lots.Ajouter(4, 3, 1, 1, lotsSemaines({3}), true);   // joins the first
  lots.Ajouter(5, 6, 4, 1, lotsSemaines({4}), true);   // joins nothing: key 6
  // Slots 0 (1, 4), 7 (5), 8 (3, day 1) and 9 (2).
  EXPECT_EQ(lots.RelationsDuJour(0, lotsSemaines({1, 2, 4})), (std::vector<std::uint32_t>{1, 4, 5, 2}));
  EXPECT_EQ(lots.RelationsDuJour(0, lotsSemaines({2})), std::vector<std::uint32_t>{2});
  EXPECT_TRUE(lots.RelationsDuJour(1, lotsSemaines({2})).empty());

  // The longer first; on a tie the quicksort's own placement.
  const auto ordre = lots.Trier([](const TLots::TypeLot& a, const TLots::TypeLot& b) {
    const std::int32_t la = a.Fin - a.Debut, lb = b.Fin - b.Debut;
    return la > lb ? -1 : (la < lb ? 1 : 0);
  });
  ASSERT_EQ(lots.Nombre(), 4);
  ASSERT_EQ(ordre.size(), 4u);
  EXPECT_EQ(lots.Lot(ordre[0]).Cle, 4);  // 3 steps
  EXPECT_EQ(lots.Lot(ordre[1]).Cle, 3);  // 2 steps
  // Two of one step (6 then 5 in the array): the middle pivot's exchanges swap them.
  EXPECT_EQ(lots.Lot(ordre[2]).Cle, 5);
  EXPECT_EQ(lots.Lot(ordre[3]).Cle, 6);
}
