// Storage, options and operations of the typed arrays, on the cardinal instance (the
// template is the same for every element type).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "OutilsTableaux.h"
#include "containers/ArrayOfObject.h"
#include "containers/ArraysValeurs.h"
#include "core/objects/Parametre.h"

using namespace brevanor;
using tests::Cardinaux;
using tests::Slots;

namespace {

// Shared by the ownership tests, which read it as an absolute count, so each must reset it to 0
// before creating its objects.
int jetonsDetruits = 0;

// A comparable object that counts its destructions.
class TJeton : public TCustomComparable {
  BV_CLASSE(TJeton)

 public:
  explicit TJeton(int v = 0) : v(v) {}
  ~TJeton() override { ++jetonsDetruits; }
  // The cast is unchecked, so autre must be a TJeton. Comparing instead of subtracting keeps the
  // result to -1, 0 or 1 without overflow.
  std::int32_t ComparerA(TObject* autre, std::intptr_t) override {
    const int w = static_cast<TJeton*>(autre)->v;
    return v < w ? -1 : (v > w ? 1 : 0);
  }
  int v;
};

BV_DEFINIR_CLASSE(TJeton, TCustomComparable)

std::string Capacite(const TCustomArray& a) { return "capacite " + std::to_string(a.NombreTotalElements()); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Options: each one changes behaviour as documented.

TEST(ArrayOptions, EachOptionChangesBehaviour) {
  // One option with a scenario that is run with it on and off; the scenario returns its outcome as
  // text, to be compared with active or inactive.
  struct Cas {
    const char* option;
    std::function<std::string(bool)> scenario;
    std::string active;
    std::string inactive;
  };
  const std::vector<Cas> cas = {
      {"LibererElements",
       [](bool b) {
         jetonsDetruits = 0;
         auto* jeton = new TJeton(1);
         auto a = CreerPossede<TArrayOfTObject>(32, false, b);
         a->Ajouter(jeton);
         a->Supprimer(jeton);
         // The counter must be read before the Free below, which would raise it to 1 in the
         // non-owning run too and make both outcomes look alike.
         const std::string r = jetonsDetruits == 1 ? "libere" : "garde";
         // Without ownership the array only lets go of the object, so the test has to free it.
         if (!b) jeton->Free();
         return r;
       },
       "libere", "garde"},
      {"Dynamique",
       [](bool b) {
         // Five elements at 4 a page need two pages, 8 slots. Emptying slot 4 leaves the second
         // page unused, and a dynamic array gives it back.
         auto a = Cardinaux({1, 2, 3, 4, 5}, 4, b);
         a->SupprimerEnPosition(4, true);
         return Capacite(*a);
       },
       "capacite 4", "capacite 8"},
      {"AvecDoublons",
       [](bool b) {
         auto a = Cardinaux({1, 2});
         a->SetAvecDoublons(b);
         // A refused duplicate answers -1 as its position and leaves the contents alone.
         const std::int32_t p = a->Ajouter(2);
         return std::to_string(p) + ": " + Slots(*a);
       },
       "2: 1 2 2", "-1: 1 2"},
      {"ToujoursTrie",
       [](bool b) {
         auto a = Cardinaux({5, 1});
         // Turning the option on sorts 5 1 at once, so 3 is inserted between them; when off, 3 is
         // simply appended.
         a->SetToujoursTrie(b);
         a->Ajouter(3);
         return Slots(*a);
       },
       "1 3 5", "5 1 3"},
      {"TriInverse",
       [](bool b) {
         auto a = Cardinaux({7, 1, 3});
         a->SetToujoursTrie(true);
         // Reversing an array that is kept sorted reorders its elements immediately, so the
         // following add finds 7 3 1 and puts 5 second.
         a->SetTriInverse(b);
         a->Ajouter(5);
         return Slots(*a);
       },
       "7 5 3 1", "1 3 5 7"},
      {"ElementsParPage",  // on: 16 slots a page, off: 32
       [](bool b) {
         auto a = CreerPossede<TArrayOfCardinal>(b ? 16 : 32, false, false);
         // Slot 40 needs 41 slots, rounded up to whole pages: three pages of 16 make 48, two of 32
         // make 64.
         a->SetElement(9, 40);
         return Capacite(*a);
       },
       "capacite 48", "capacite 64"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.scenario(true), c.active) << c.option;
    EXPECT_EQ(c.scenario(false), c.inactive) << c.option;
  }
}

TEST(ArrayOptions, NewArrayDefaults) {
  auto a = CreerPossede<TArrayOfCardinal>(8, true, false);
  EXPECT_EQ(a->NombreTotalElements(), 0);
  EXPECT_EQ(a->NombreElements(), 0);
  // With no capacity yet, the first free slot is 0, a position the next store has to create.
  EXPECT_EQ(a->PremierEmplacementLibre(), 0);
  EXPECT_EQ(a->Emplacement(0), -1);
  EXPECT_TRUE(a->GetAvecDoublons());
  EXPECT_FALSE(a->GetToujoursTrie());
  EXPECT_FALSE(a->GetTriInverse());
  EXPECT_EQ(a->GetCritereComparaison(), 0);
  EXPECT_EQ(a->GetParametreComparaison(), nullptr);
  EXPECT_EQ(a->GetNombreMaximumElements(), 2147483647);
  EXPECT_EQ(a->GetElementsParPage(), 8);
  EXPECT_TRUE(a->GetDynamique());
  EXPECT_FALSE(a->GetLibererElements());
}

TEST(ArrayOptions, DuplicatesCanBeTurnedOffOnlyWithoutDuplicates) {
  auto a = Cardinaux({1, 2, 2});
  // The request is dropped without an error, so callers have to read the option back to know
  // whether it was accepted.
  a->SetAvecDoublons(false);
  EXPECT_TRUE(a->GetAvecDoublons());
  auto b = Cardinaux({1, 2, 3});
  b->SetAvecDoublons(false);
  EXPECT_FALSE(b->GetAvecDoublons());
  // Kept sorted, only neighbours are compared: the same answer.
  auto c = Cardinaux({2, 1, 2});
  c->SetToujoursTrie(true);
  c->SetAvecDoublons(false);
  EXPECT_TRUE(c->GetAvecDoublons());
}

TEST(ArrayOptions, KeepingSortedCompactsThenSorts) {
  auto a = Cardinaux({5, 0, 1, 3});
  a->LibererEmplacement(1);
  ASSERT_EQ(Slots(*a), "5 . 1 3");
  a->SetToujoursTrie(true);
  EXPECT_EQ(Slots(*a), "1 3 5");
  // A store that leaves a free slot below the last element gives the option up.
  a->SetElement(9, 5);
  // Elements 1 3 5 fill slots 0 to 2, so the store in slot 5 leaves 3 and 4 free. A kept-sorted
  // array cannot have such holes, since its searches take an index as a slot.
  EXPECT_FALSE(a->GetToujoursTrie());
  EXPECT_EQ(Slots(*a), "1 3 5 . . 9");
}

// ---------------------------------------------------------------------------------------
// Capacity and slots of the plain array.

TEST(ArrayStorage, CapacityGrowsAndShrinksByWholePages) {
  auto a = CreerPossede<TArrayOfCardinal>(32, false, false);
  a->SetElement(7, 40);
  EXPECT_EQ(a->NombreTotalElements(), 64);
  EXPECT_EQ(a->NombreElements(), 1);
  EXPECT_TRUE(a->EmplacementLibre(0));
  EXPECT_TRUE(a->EmplacementLibre(39));
  EXPECT_EQ(a->PremierEmplacementLibre(), 0);
  // Emplacement turns an index among the occupied slots into a slot, and Rang does the reverse.
  // The one element has index 0 in slot 40; slot 39 has no element at or before it, hence -1.
  EXPECT_EQ(a->Emplacement(0), 40);
  EXPECT_EQ(a->Rang(40), 0);
  EXPECT_EQ(a->Rang(39), -1);

  auto b = CreerPossede<TArrayOfCardinal>(8, false, false);
  b->SetNombreTotalElements(10);
  EXPECT_EQ(b->NombreTotalElements(), 16);
  // Asking again for 10 rounds to the same two pages of 8, so the size stays at 16.
  b->SetNombreTotalElements(10);
  EXPECT_EQ(b->NombreTotalElements(), 16);
}

TEST(ArrayStorage, ShrinkingDropsElementsAndGrowingShowsFreeZeroSlots) {
  auto a = CreerPossede<TArrayOfCardinal>(4, false, false);
  a->SetElement(1, 1);
  a->SetElement(6, 6);
  a->SetNombreTotalElements(4);
  EXPECT_EQ(a->NombreElements(), 1);
  a->SetNombreTotalElements(8);
  EXPECT_TRUE(a->EmplacementLibre(6));
  // The 6 once stored here must not come back: the regained slot is both free and zero.
  EXPECT_EQ(a->GetElement(6), 0u);
  EXPECT_EQ(a->NombreElements(), 1);
  EXPECT_EQ(Slots(*a), ". 1");
}

TEST(ArrayStorage, ClosingSlots) {
  auto a = Cardinaux({10, 20, 30});
  // The argument counts from 1, so 2 closes slot 1. The result tells whether the closed slot was
  // occupied.
  EXPECT_TRUE(a->FermerEmplacement(2));  // slot 1
  EXPECT_EQ(Slots(*a), "10 30");
  EXPECT_TRUE(a->EmplacementLibre(2));
  EXPECT_EQ(a->NombreElements(), 2);
  // Closing a free slot below an element moves the element down, still occupied.
  auto b = Cardinaux({10, 20, 30});
  b->LibererEmplacement(1);
  // The slot is free, so the answer is false and no element is lost, but 30 still moves down from
  // slot 2 to slot 1.
  EXPECT_FALSE(b->FermerEmplacement(2));
  EXPECT_EQ(Slots(*b), "10 30");
  EXPECT_EQ(b->NombreElements(), 2);
  // Outside the elements nothing happens.
  EXPECT_FALSE(b->FermerEmplacement(0));
  EXPECT_FALSE(b->FermerEmplacement(5));
}

TEST(ArrayStorage, IndexesAndSlots) {
  auto a = CreerPossede<TArrayOfCardinal>(32, false, false);
  for (std::uint32_t i = 0; i < 40; ++i) a->SetElement(i, static_cast<std::int32_t>(i));
  EXPECT_EQ(a->Rang(5), 5);
  // The search starts after the slot given. Nothing follows slot 63 in a capacity of 64, so the
  // answer is the capacity itself.
  EXPECT_EQ(a->EmplacementLibreSuivant(63), 64);
  EXPECT_EQ(a->EmplacementLibreSuivant(3), 40);
  a->LibererEmplacement(2);
  a->LibererEmplacement(3);
  // With slots 2 and 3 free, the occupied slots run 0, 1, 4, so index 2 is slot 4.
  EXPECT_EQ(a->Emplacement(2), 4);
  EXPECT_EQ(a->Rang(4), 2);
  EXPECT_EQ(a->Rang(3), 1);  // a free slot: the index of the element before it
  // 38 elements are left, with indexes 0 to 37; one past the last gives the capacity, 64, not -1.
  EXPECT_EQ(a->Emplacement(38), 64);
  EXPECT_EQ(a->ElementDeRang(2), 4u);
  EXPECT_EQ(a->PremierEmplacementLibre(), 2);
}

// ---------------------------------------------------------------------------------------
// Operations.

TEST(ArrayOperations, SortedAddAndSearch) {
  auto a = Cardinaux({1, 3, 7});
  a->SetToujoursTrie(true);
  std::int32_t p = -9;
  // A failed search in a sorted array still sets p, to the place where the value would be
  // inserted: 4 belongs between 3 and 7, at index 2.
  EXPECT_FALSE(a->Rechercher(4, p, -1));
  EXPECT_EQ(p, 2);
  EXPECT_TRUE(a->Rechercher(7, p, 1));  // depart is ignored by the binary search
  EXPECT_EQ(p, 2);
  EXPECT_EQ(a->Ajouter(5), 2);
  EXPECT_EQ(Slots(*a), "1 3 5 7");
  EXPECT_EQ(a->Ajouter(0), 0);
  EXPECT_EQ(a->Ajouter(9), 5);
  EXPECT_EQ(Slots(*a), "0 1 3 5 7 9");

  auto inverse = Cardinaux({1, 3, 7});
  inverse->SetToujoursTrie(true);
  inverse->SetTriInverse(true);
  EXPECT_EQ(Slots(*inverse), "7 3 1");
  EXPECT_EQ(inverse->Ajouter(5), 1);
  EXPECT_EQ(Slots(*inverse), "7 5 3 1");

  auto vide = CreerPossede<TArrayOfCardinal>(32, false, false);
  vide->SetToujoursTrie(true);
  // In an empty sorted array the insertion point is 0.
  EXPECT_FALSE(vide->Rechercher(4, p, -1));
  EXPECT_EQ(p, 0);
}

TEST(ArrayOperations, LinearSearches) {
  auto a = Cardinaux({5, 1, 5, 2, 5});
  std::int32_t p = -9;
  EXPECT_TRUE(a->Rechercher(5, p, -1));
  EXPECT_EQ(p, 0);
  // The search begins after the index given: index 2 itself holds a 5, but the answer is 4.
  EXPECT_TRUE(a->Rechercher(5, p, 2));
  EXPECT_EQ(p, 4);
  EXPECT_FALSE(a->Rechercher(1, p, 1));
  // A failed linear search sets p to -1, unlike the sorted search, which gives an insertion point.
  EXPECT_EQ(p, -1);
  EXPECT_TRUE(a->RechercherDepuisFin(5, p, -1));
  EXPECT_EQ(p, 4);
  // Backwards, the index given is left out too: from 4, the next 5 is at index 2. Starting from -1
  // takes in the last element.
  EXPECT_TRUE(a->RechercherDepuisFin(5, p, 4));
  EXPECT_EQ(p, 2);
  EXPECT_FALSE(a->RechercherDepuisFin(2, p, 3));
  // Free slots are skipped; positions are indexes.
  a->LibererEmplacement(0);
  EXPECT_TRUE(a->Rechercher(2, p, -1));
  // The value 2 sits in slot 3, but with slot 0 free its index is 2.
  EXPECT_EQ(p, 2);
  EXPECT_TRUE(a->RechercherDepuisFin(1, p, -1));
  EXPECT_EQ(p, 0);
  EXPECT_FALSE(a->Supprimer(9));
  EXPECT_EQ(Slots(*a), ". 1 5 2 5");
}

TEST(ArrayOperations, AddReusesFreeSlotsAndRefusesDuplicates) {
  auto a = Cardinaux({4, 8, 9});
  a->SupprimerEnPosition(1, true);
  // The slot freed in the middle is taken again before the array is extended, so the position
  // returned is 1, not 3.
  EXPECT_EQ(a->Ajouter(6), 1);
  EXPECT_EQ(Slots(*a), "4 6 9");
  a->SetAvecDoublons(false);
  EXPECT_EQ(a->Ajouter(9), -1);
  EXPECT_EQ(Slots(*a), "4 6 9");
}

TEST(ArrayOperations, Removals) {
  // By index from a kept-sorted dynamic array: the slot closes.
  auto a = Cardinaux({2, 4, 6}, 32, true);
  a->SetToujoursTrie(true);
  // False means that the position is an index and true that it is a slot; the two differ once the
  // array has free slots.
  a->SupprimerEnPosition(0, false);
  EXPECT_EQ(Slots(*a), "4 6");
  // From an unsorted array, by value: a free slot stays.
  auto b = Cardinaux({2, 4, 6, 4});
  // Only the first 4 goes; the one in slot 3 stays.
  EXPECT_TRUE(b->Supprimer(4));
  EXPECT_EQ(Slots(*b), "2 . 6 4");
  // Index 0 is the 2 in slot 0. Removing it shifts everything down one slot, including the free
  // slot, which becomes slot 0.
  EXPECT_TRUE(b->SupprimerEtDecaler(0, false));
  EXPECT_EQ(Slots(*b), ". 6 4");
  EXPECT_FALSE(b->SupprimerEtDecaler(5, false));
  // Dynamic: the capacity follows the contents.
  auto c = Cardinaux({1, 2, 3, 4, 5}, 4, true);
  c->SupprimerEnPosition(4, false);
  EXPECT_EQ(c->NombreTotalElements(), 4);
}

// A kept-sorted array that is not dynamic used to keep a free slot after a removal, and the
// searches, which take an index as a slot, then put values out of order.
TEST(ArrayOperations, RemovalFromSortedArrayLeavesNoHole) {
  // Removal by value and by slot must both close the gap, so the same checks run for each.
  for (bool parValeur : {true, false}) {
    auto a = Cardinaux({1, 3, 5, 7}, 32, false);
    a->SetToujoursTrie(true);
    if (parValeur) {
      EXPECT_TRUE(a->Supprimer(3));
    } else {
      a->SupprimerEnPosition(1, true);
    }
    EXPECT_EQ(Slots(*a), "1 5 7");
    // The gap closes by moving elements; without the dynamic option the capacity does not shrink.
    EXPECT_EQ(a->NombreTotalElements(), 32);
    EXPECT_EQ(a->Ajouter(4), 1);
    EXPECT_EQ(a->Ajouter(6), 3);
    EXPECT_EQ(Slots(*a), "1 4 5 6 7");
    std::int32_t p = -1;
    EXPECT_TRUE(a->Rechercher(5, p, -1));
    EXPECT_EQ(p, 2);
    EXPECT_TRUE(a->GetToujoursTrie());
  }
}

TEST(ArrayOperations, ExchangeAndMove) {
  auto a = Cardinaux({1, 2, 3, 4});
  a->Echanger(0, 3, false);
  EXPECT_EQ(Slots(*a), "4 2 3 1");
  // An element and a free slot change places.
  a->LibererEmplacement(1);
  // Positions are slots here: the 3 of slot 2 moves to slot 1, and slot 2 becomes free in its
  // place.
  a->Echanger(1, 2, true);
  EXPECT_EQ(Slots(*a), "4 3 . 1");
  // A store beyond the capacity grows it.
  a->Echanger(0, 40, true);
  EXPECT_EQ(a->NombreTotalElements(), 64);
  EXPECT_EQ(a->GetElement(40), 4u);
  EXPECT_TRUE(a->EmplacementLibre(0));

  // The element goes before the one that stood at the target.
  auto b = Cardinaux({1, 2, 3, 4});
  // The 1 leaves index 0 and lands in front of the 3, so it ends at index 1 rather than 2.
  b->Deplacer(0, 2, false);
  EXPECT_EQ(Slots(*b), "2 1 3 4");
  b->Deplacer(3, 0, false);
  EXPECT_EQ(Slots(*b), "4 2 1 3");
  b->Deplacer(1, 1, false);
  EXPECT_EQ(Slots(*b), "4 2 1 3");
}

TEST(ArrayOperations, CompactKeepsOrder) {
  auto a = Cardinaux({1, 0, 0, 4, 0, 6});
  // The zeros are placeholders: a slot counts as free because it was released, not because it
  // holds 0.
  for (std::int32_t s : {1, 2, 4}) a->LibererEmplacement(s);
  a->Compacter();
  EXPECT_EQ(Slots(*a), "1 4 6");
  EXPECT_EQ(a->NombreElements(), 3);
}

TEST(ArrayOperations, SortOrdersLikeTheStandardSort) {
  std::vector<std::uint32_t> valeurs;
  std::uint32_t x = 12345;
  for (int i = 0; i < 300; ++i) {
    // A fixed generator gives the same values on every run, and its unsigned overflow wraps by
    // definition. Taking 300 values modulo 50 guarantees many duplicates for the sort.
    x = x * 1103515245u + 12345u;
    valeurs.push_back((x >> 16) % 50);
  }
  auto a = CreerPossede<TArrayOfCardinal>(32, false, false);
  for (std::uint32_t v : valeurs) a->Ajouter(v);
  a->LibererEmplacement(7);  // the sort works on indexes, free slots stay in place
  // The values were appended in order to an empty array, so slot 7 holds the value at index 7, and
  // the reference list drops the same one.
  valeurs.erase(valeurs.begin() + 7);
  a->Trier();
  std::sort(valeurs.begin(), valeurs.end());
  std::vector<std::uint32_t> tries;
  VersTableauDynamique(*a, tries);
  EXPECT_EQ(tries, valeurs);
  // This array is not kept sorted, so Trier is called again to apply the new direction.
  a->SetTriInverse(true);
  a->Trier();
  VersTableauDynamique(*a, tries);
  std::reverse(valeurs.begin(), valeurs.end());
  EXPECT_EQ(tries, valeurs);
}

TEST(ArrayOperations, CompareArrays) {
  // The temporary arrays live until the end of the full expression, so the raw pointer is valid
  // during the comparison.
  EXPECT_EQ(Cardinaux({1, 2})->Comparer(Cardinaux({1, 2, 3}).get()), -1);
  // Elements decide before lengths: 5 against 2 at index 1 gives 1 although this array is shorter.
  EXPECT_EQ(Cardinaux({1, 5})->Comparer(Cardinaux({1, 2, 3}).get()), 1);
  EXPECT_EQ(Cardinaux({1, 2})->Comparer(Cardinaux({1, 2}).get()), 0);
  // The raw element order counts, whatever either array's TriInverse; the count order is
  // negated by this array's.
  auto inverse = Cardinaux({1, 5});
  inverse->SetTriInverse(true);
  // The 5 against 2 still gives 1, as TriInverse does not turn the element order round.
  EXPECT_EQ(inverse->Comparer(Cardinaux({1, 2, 3}).get()), 1);
  auto court = Cardinaux({1, 2});
  court->SetTriInverse(true);
  EXPECT_EQ(court->Comparer(Cardinaux({1, 2, 3}).get()), 1);
}

TEST(ArrayOperations, AddAndRemoveAnotherArray) {
  auto a = Cardinaux({1, 2});
  a->SetAvecDoublons(false);
  a->AjouterTableau(Cardinaux({2, 3, 4}).get());
  // The 2 is already present and is refused, without stopping the adds of 3 and 4.
  EXPECT_EQ(Slots(*a), "1 2 3 4");
  // The absent 9 is passed over. Taking out 1 leaves slot 0 free, because the array is not kept
  // sorted.
  a->RetirerTableau(Cardinaux({1, 4, 9}).get());
  EXPECT_EQ(Slots(*a), ". 2 3");
  a->AjouterTableau(a.get());  // itself: each element once more, refused here
  EXPECT_EQ(Slots(*a), ". 2 3");
}

TEST(ArrayOperations, AssignCopiesSlotsAndOptions) {
  auto source = Cardinaux({1, 2, 3}, 4, true);
  source->LibererEmplacement(1);
  source->SetTriInverse(true);
  source->SetCritereComparaison(3);
  source->SetNombreMaximumElements(9);
  auto a = Cardinaux({7, 7, 7, 7, 7, 7});
  a->Assigner(source.get());
  EXPECT_EQ(Slots(*a), "1 . 3");
  // The copy takes the source's page size and capacity, so six elements in a larger array give way
  // to one page of 4.
  EXPECT_EQ(a->NombreTotalElements(), 4);
  EXPECT_EQ(a->GetElementsParPage(), 4);
  EXPECT_TRUE(a->GetDynamique());
  EXPECT_TRUE(a->GetTriInverse());
  EXPECT_EQ(a->GetCritereComparaison(), 3);
  // The source's maximum of 9 is not copied; the target keeps its own, unlike the options checked
  // above.
  EXPECT_EQ(a->GetNombreMaximumElements(), 2147483647);
  a->Assigner(a.get());
  EXPECT_EQ(Slots(*a), "1 . 3");
  // A context follows the slot being copied.
  auto contexte = CreerPossede<TParametreCardinal>("Position", false);
  auto b = CreerPossede<TArrayOfCardinal>(32, false, false);
  b->Assigner(source.get(), contexte.get());
  // After the copy the context stands at slot 2, the last occupied one; it follows slots, not
  // indexes, since slot 1 is free.
  EXPECT_EQ(contexte->GetPosition(), 2);
  EXPECT_EQ(Slots(*b), "1 . 3");
}

TEST(ArrayOperations, AnotherElementTypeIsAnInvalidCast) {
  auto a = Cardinaux({1, 2});
  auto entiers = CreerPossede<TArrayOfInteger>(32, false, false);
  EXPECT_THROW(a->Assigner(entiers.get()), platform::EConversionInvalide);
  EXPECT_THROW(a->Comparer(entiers.get()), platform::EConversionInvalide);
  EXPECT_THROW(a->AjouterTableau(entiers.get()), platform::EConversionInvalide);
  EXPECT_THROW(a->RetirerTableau(entiers.get()), platform::EConversionInvalide);
}

TEST(ArrayOperations, InsertByIndexOrSlot) {
  auto a = CreerPossede<TArrayOfCardinal>(4, false, false);
  a->Inserer(5, 0, false);  // empty array: added
  a->Inserer(7, 3, false);  // beyond the elements: at the capacity
  EXPECT_EQ(Slots(*a), "5 . . . 7");
  // The new element takes slot 4 and pushes the 7 to slot 5, beyond the first page; the free slots
  // 1 to 3 are not used up by the move.
  a->Inserer(6, 1, false);  // index 1 is the element of slot 4
  EXPECT_EQ(Slots(*a), "5 . . . 6 7");
  // The array grows a step when its last slot is occupied.
  auto b = Cardinaux({1, 2, 3, 4}, 4);
  b->Inserer(9, 0, true);
  EXPECT_EQ(Slots(*b), "9 1 2 3 4");
  EXPECT_EQ(b->NombreTotalElements(), 8);
}

// ---------------------------------------------------------------------------------------
// Ownership.

TEST(ArrayOwnership, ElementHeldTwiceIsReleasedOnceWhenItsLastSlotEmpties) {
  jetonsDetruits = 0;
  auto* jeton = new TJeton(1);
  auto a = CreerPossede<TArrayOfTObject>(32, false, true);
  a->SetElement(jeton, 0);
  a->SetElement(jeton, 3);
  // Slot 3 still holds the same object, so emptying slot 0 must not destroy it.
  a->SupprimerEnPosition(0, true);
  EXPECT_EQ(jetonsDetruits, 0);
  a->SupprimerEtDecaler(3, true);
  EXPECT_EQ(jetonsDetruits, 1);
  EXPECT_EQ(a->NombreElements(), 0);
}

TEST(ArrayOwnership, SwapsMovesAndSortsReleaseNothing) {
  jetonsDetruits = 0;
  {
    // The inner block makes the array's destructor run before the final count is read.
    auto a = CreerPossede<TArrayOfTObject>(32, false, true);
    for (int v : {3, 1, 2}) a->Ajouter(new TJeton(v));
    a->Echanger(0, 2, true);
    // The element of slot 0 goes in front of the one in slot 1, where it already stands, so even a
    // move without effect must not release anything.
    a->Deplacer(0, 1, true);
    a->SetToujoursTrie(true);
    a->Compacter();
    EXPECT_EQ(jetonsDetruits, 0);
    EXPECT_EQ(static_cast<TJeton*>(a->ElementDeRang(0))->v, 1);
    // Replacing an element releases the one replaced.
    a->SetElement(new TJeton(0), 0);
    // The one destroyed is the token of value 1 that the sort had brought to slot 0.
    EXPECT_EQ(jetonsDetruits, 1);
  }
  // Four tokens were made, three at first and one as a replacement: one went earlier and three go
  // with the array.
  EXPECT_EQ(jetonsDetruits, 4);  // destruction releases what is left
}

TEST(ArrayOwnership, EmptyingReleasesEveryElementOnce) {
  jetonsDetruits = 0;
  auto a = CreerPossede<TArrayOfTObject>(4, false, true);
  auto* j = new TJeton(1);
  a->SetElement(j, 0);
  a->SetElement(new TJeton(2), 2);
  a->SetElement(j, 5);
  a->Vider();
  // Three slots held two distinct objects, so there are two destructions; releasing slot by slot
  // would free j twice.
  EXPECT_EQ(jetonsDetruits, 2);
  // Emptying gives up the capacity as well as the elements, whereas the array of week arrays keeps
  // its size and zeroes in place.
  EXPECT_EQ(a->NombreTotalElements(), 0);
  EXPECT_EQ(a->NombreElements(), 0);
}
