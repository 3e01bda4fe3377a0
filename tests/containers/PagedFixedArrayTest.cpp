// The paged and fixed storage variants.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OutilsTableaux.h"
#include "containers/ArraysValeurs.h"
#include "containers/ArrayOfObject.h"

using namespace brevanor;
using tests::Slots;

namespace {

int pagedDetruits = 0;

class TCompte : public TObject {
 public:
  explicit TCompte(int v) : v(v) {}
  ~TCompte() override { ++pagedDetruits; }
  int v;
};

// The same operations on a plain and a paged array give the same elements. (Their slots
// may differ: opening a slot moves a plain array's elements up to the last one, a paged
// array's only up to the next free slot.)
using TOperation = std::function<void(TCustomArrayOf<TMethodesCardinal>&)>;

}  // namespace

TEST(PagedArray, StoresCreatePagesOnDemand) {
  auto a = CreerPossede<TPagedArrayOfCardinal>(16, false, false);
  EXPECT_EQ(a->NombrePages(), 0);
  a->SetElement(7, 40);
  EXPECT_EQ(a->NombrePages(), 3);
  EXPECT_EQ(a->NombreTotalElements(), 48);
  EXPECT_EQ(a->NombreElements(), 1);
  EXPECT_EQ(a->Page(0)->NombreTotalElements(), 0);  // pages without elements hold no storage
  EXPECT_EQ(a->Page(2)->NombreTotalElements(), 16);
  EXPECT_EQ(a->GetElement(3), 0u);
  EXPECT_EQ(a->PremierEmplacementLibre(), 0);
  EXPECT_EQ(a->EmplacementLibreSuivant(40), 41);
  EXPECT_EQ(a->EmplacementLibreSuivant(3), 4);
}

TEST(PagedArray, EmptiedPagesGiveTheirStorageBack) {
  auto a = CreerPossede<TPagedArrayOfCardinal>(16, false, false);
  a->SetElement(1, 0);
  a->SetElement(2, 20);
  a->SupprimerEnPosition(20, true);
  EXPECT_EQ(a->NombrePages(), 2);
  EXPECT_EQ(a->Page(1)->NombreTotalElements(), 0);
  a->Ajuster();
  EXPECT_EQ(a->NombreTotalElements(), 16);
  // Dynamic: trailing pages go with their last element.
  auto d = CreerPossede<TPagedArrayOfCardinal>(16, true, false);
  d->SetElement(1, 0);
  d->SetElement(2, 20);
  d->SupprimerEnPosition(20, true);
  EXPECT_EQ(d->NombrePages(), 1);
}

TEST(PagedArray, IndexesWalkThePages) {
  auto a = CreerPossede<TPagedArrayOfCardinal>(16, false, false);
  for (std::int32_t s = 0; s < 16; ++s) a->SetElement(static_cast<std::uint32_t>(s), s);
  for (std::int32_t s = 16; s < 32; s += 2) a->SetElement(static_cast<std::uint32_t>(s), s);
  EXPECT_EQ(a->NombreElements(), 24);
  EXPECT_EQ(a->Emplacement(20), 24);  // the fifth element of page 1
  EXPECT_EQ(a->Rang(24), 20);
  EXPECT_EQ(a->Rang(25), 20);
  EXPECT_EQ(a->Emplacement(24), -1);
  EXPECT_EQ(a->ElementDeRang(23), 30u);
}

TEST(PagedArray, InsertionMovesOnlyUpToTheNextFreeSlot) {
  auto a = CreerPossede<TPagedArrayOfCardinal>(4, false, false);
  for (std::int32_t s : {0, 1, 2, 3, 4, 6}) a->SetElement(static_cast<std::uint32_t>(s), s);
  a->Inserer(99, 2, true);
  EXPECT_EQ(Slots(*a), "0 1 99 2 3 4 6");
  EXPECT_EQ(a->NombreElements(), 7);
  // The slot before the one opened lies in a page without storage: the elements still move.
  auto b = CreerPossede<TPagedArrayOfCardinal>(4, false, false);
  b->SetElement(1, 1);
  b->SetElement(8, 8);
  b->SetElement(9, 9);
  b->SupprimerEnPosition(1, true);  // page 0 is empty again
  b->Inserer(7, 8, true);
  EXPECT_EQ(Slots(*b), ". . . . . . . . 7 8 9");
}

TEST(PagedArray, BehavesAsThePlainArray) {
  const std::vector<TOperation> operations = {
      [](auto& a) {
        for (std::uint32_t v : {5, 3, 9, 1, 7, 3, 8, 2, 6}) a.Ajouter(v);
      },
      [](auto& a) { a.SupprimerEnPosition(2, true); },
      [](auto& a) { a.Ajouter(4); },
      [](auto& a) { a.SupprimerEnPosition(6, false); },
      [](auto& a) { a.Echanger(0, 5, true); },
      [](auto& a) { a.Deplacer(1, 4, false); },
      [](auto& a) { a.Inserer(11, 3, false); },
      [](auto& a) { a.SupprimerEtDecaler(1, true); },
      [](auto& a) { a.SetElement(12, 13); },
      [](auto& a) { a.Compacter(); },
      [](auto& a) { a.Supprimer(9); },
      [](auto& a) { a.SetToujoursTrie(true); },
      [](auto& a) { a.Ajouter(10); },
      [](auto& a) { a.SetTriInverse(true); },
      [](auto& a) { a.Supprimer(3); },
      [](auto& a) { a.Ajouter(0); },
  };
  auto plain = CreerPossede<TArrayOfCardinal>(4, false, false);
  auto pages = CreerPossede<TPagedArrayOfCardinal>(4, false, false);
  for (std::size_t i = 0; i < operations.size(); ++i) {
    operations[i](*plain);
    operations[i](*pages);
    ASSERT_EQ(tests::Elements(*pages), tests::Elements(*plain)) << "after operation " << i;
    ASSERT_EQ(pages->NombreElements(), plain->NombreElements());
    ASSERT_EQ(pages->GetToujoursTrie(), plain->GetToujoursTrie());
  }
  EXPECT_EQ(Slots(*pages), Slots(*plain));  // kept sorted, both are compact
  EXPECT_EQ(Slots(*pages), "12 11 10 7 6 5 3 2 1 0");
}

// A paged array that owns its elements used to keep the element it replaced, never freed.
TEST(PagedArray, OwningArrayReleasesTheElementItReplaces) {
  pagedDetruits = 0;
  auto a = CreerPossede<TPagedArrayOfTObject>(4, false, true);
  auto* premier = new TCompte(1);
  a->SetElement(premier, 5);
  a->SetElement(premier, 6);
  a->SetElement(new TCompte(2), 5);  // still held in slot 6
  EXPECT_EQ(pagedDetruits, 0);
  a->SetElement(new TCompte(3), 6);
  EXPECT_EQ(pagedDetruits, 1);
  a->Inserer(new TCompte(4), 5, true);  // moves, releases nothing
  a->Echanger(5, 7, true);
  EXPECT_EQ(pagedDetruits, 1);
  a->Vider();
  EXPECT_EQ(pagedDetruits, 4);
  EXPECT_EQ(a->NombrePages(), 0);
}

TEST(PagedArray, StoreLeavingAHoleGivesUpKeepingSorted) {
  auto a = CreerPossede<TPagedArrayOfCardinal>(4, false, false);
  for (std::uint32_t v : {3, 1, 2}) a->Ajouter(v);
  a->SetToujoursTrie(true);
  a->SetElement(9, 6);
  EXPECT_FALSE(a->GetToujoursTrie());
}

TEST(FixedArray, SizeIsExactAndEverySlotOccupied) {
  auto a = CreerPossede<TFixedArrayOfCardinal>(5, false, false);
  EXPECT_EQ(a->NombreElements(), 5);
  EXPECT_EQ(a->NombreTotalElements(), 5);
  EXPECT_EQ(a->GetNombreMaximumElements(), 5);
  EXPECT_EQ(a->GetElementsParPage(), 32);
  EXPECT_FALSE(a->GetDynamique());
  EXPECT_EQ(Slots(*a), "0 0 0 0 0");
  a->SetElement(4, 1);
  a->LibererEmplacement(3);
  a->SetNombreTotalElements(8);  // a freed slot comes back, holding 0
  EXPECT_EQ(Slots(*a), "0 4 0 0 0 0 0 0");
  EXPECT_EQ(a->NombreElements(), 8);
  EXPECT_EQ(a->Ajouter(6), 8);  // full: appends and grows by one
  EXPECT_EQ(a->NombreTotalElements(), 9);
  a->SupprimerEtDecaler(0, true);
  EXPECT_EQ(Slots(*a), "4 0 0 0 0 0 0 6");
  EXPECT_EQ(a->NombreTotalElements(), 8);
}

TEST(FixedArray, EmptyingKeepsTheSizeUnlessOwning) {
  auto a = CreerPossede<TFixedArrayOfCardinal>(3, false, false);
  a->SetElement(7, 0);
  a->SetElement(8, 2);
  a->Vider();
  EXPECT_EQ(Slots(*a), "0 0 0");
  EXPECT_EQ(a->NombreElements(), 3);

  pagedDetruits = 0;
  auto o = CreerPossede<TFixedArrayOfTObject>(3, true, false);
  o->SetElement(new TCompte(1), 0);
  o->SetElement(new TCompte(2), 2);
  o->Vider();
  EXPECT_EQ(pagedDetruits, 2);
  EXPECT_EQ(o->NombreTotalElements(), 0);
  EXPECT_EQ(o->NombreElements(), 0);
}

// Inserting into a full fixed array used to shift the elements past the end of the storage.
TEST(FixedArray, InsertionIntoAFullArrayGrowsItByOne) {
  auto a = CreerPossede<TFixedArrayOfCardinal>(4, false, false);
  for (std::int32_t s = 0; s < 4; ++s) a->SetElement(static_cast<std::uint32_t>(s + 1), s);
  a->Inserer(9, 1, true);
  EXPECT_EQ(Slots(*a), "1 9 2 3 4");
  EXPECT_EQ(a->NombreElements(), 5);
  EXPECT_EQ(a->NombreTotalElements(), 5);
  a->SetToujoursTrie(true);
  EXPECT_EQ(a->Ajouter(5), 4);
  EXPECT_EQ(Slots(*a), "1 2 3 4 5 9");
  EXPECT_EQ(a->NombreElements(), 6);
}

// Size 0 used to leave the count and the occupancy as they were, so that the array
// answered elements it could not hold and wrote a stream it could not read back.
TEST(FixedArray, SizeZeroEmptiesTheArray) {
  auto a = CreerPossede<TFixedArrayOfCardinal>(4, false, false);
  a->SetNombreTotalElements(0);
  EXPECT_EQ(a->NombreElements(), 0);
  EXPECT_EQ(a->Ajouter(3), 0);
  EXPECT_EQ(Slots(*a), "3");
}
