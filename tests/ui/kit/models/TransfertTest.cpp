/*
 * Checks the model behind a two-list transfer: an origin kept sorted and a destination kept in
 * insertion order. Passer moves elements between them after asking two optional callbacks, one
 * about an element and one about the transfer, and returns the accepted and refused elements with
 * the new selections. Monter and Descendre reorder the destination, and EtatBoutons derives which
 * buttons are enabled from the selected lines. Lines are numbered from 1, with 0 meaning none. In
 * calls that take a side, false is the origin and true the destination.
 */
#include <gtest/gtest.h>

#include "ui/kit/models/Transfert.h"

namespace brevanor {
namespace {

using namespace transfert;

// Fills the lists through Ajouter, so the origin may be given unsorted while the destination keeps
// the order written here.
TModeleTransfert modele(std::initializer_list<std::uint32_t> origine, std::initializer_list<std::uint32_t> destination) {
  TModeleTransfert m;
  for (std::uint32_t e : origine) m.Ajouter(e, false);
  for (std::uint32_t e : destination) m.Ajouter(e, true);
  return m;
}

TEST(Transfert, AddingKeepsTheOriginSortedOnceAndTheDestinationInOrder) {
  TModeleTransfert m = modele({9, 3, 5}, {8, 2});
  // 5 is already in the origin, so it is refused and the list stays as it was.
  EXPECT_FALSE(m.Ajouter(5, false));
  EXPECT_EQ(m.Elements(false), (TElements{3, 5, 9}));
  EXPECT_EQ(m.Elements(true), (TElements{8, 2}));
  EXPECT_EQ(m.ElementDeLigne(false, 2), 5u);
  EXPECT_EQ(m.ElementDeLigne(true, 3), 0u);
  EXPECT_EQ(m.ElementDeLigne(true, 0), 0u);
  EXPECT_EQ(m.LigneDeElement(true, 2), 2);
  EXPECT_EQ(m.LigneDeElement(false, 4), 0);
}

TEST(Transfert, RefusedElementStaysSelectedAndTheTransferIsAsked) {
  TModeleTransfert m = modele({3, 5, 7}, {1});
  std::vector<std::pair<std::uint32_t, std::uint32_t>> demandes;
  // The request holds the elements to move, then the source selection and the target selection. 7
  // is turned down by the first callback and 5 goes on alone.
  const TResultatPassage r = m.Passer({{7, 5}, {7, 5}, {1}}, true, [](std::uint32_t e) { return e != 7; },
                                      [&](std::uint32_t d, std::uint32_t a) {
                                        demandes.emplace_back(d, a);
                                        return true;
                                      });
  EXPECT_TRUE(r.Effectue);
  EXPECT_EQ(demandes, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 1}}));
  EXPECT_EQ(r.Acceptes, (TElements{5}));
  EXPECT_EQ(r.Refuses, (TElements{7}));
  EXPECT_EQ(m.Elements(false), (TElements{3, 7}));
  EXPECT_EQ(m.Elements(true), (TElements{1, 5}));
  // What was refused stays selected at the source, so the user can see what did not move.
  EXPECT_EQ(r.SelectionSource, (TElements{7}));
  EXPECT_EQ(r.SelectionCible, (TElements{5}));  // the destination's former selection emptied
}

TEST(Transfert, RefusedTransferMovesNothingAndKeepsTheSelections) {
  TModeleTransfert m = modele({3, 5}, {1});
  // The empty first callback lets the element through; the refusal comes from the second, and
  // nothing has moved by then.
  const TResultatPassage r = m.Passer({{3}, {3}, {1}}, true, {}, [](std::uint32_t, std::uint32_t) { return false; });
  EXPECT_FALSE(r.Effectue);
  EXPECT_EQ(m.Elements(false), (TElements{3, 5}));
  EXPECT_EQ(r.SelectionSource, (TElements{3}));
  EXPECT_EQ(r.SelectionCible, (TElements{1}));
}

TEST(Transfert, MovingBackTakesTheSortedPlaceAndNeedsRemovingAllowed) {
  TModeleTransfert m = modele({2, 8}, {9, 4, 6});
  int demandes = 0;
  // The comma operator counts the call and then answers true.
  const TRequetePassage compter = [&](std::uint32_t) { return ++demandes, true; };
  TDemandePassage interdit{{6, 9}, {6, 9}, {}};
  // With the move forbidden no question is asked, as the zero count shows, and the whole request
  // comes back as refused.
  interdit.Autorise = false;
  TResultatPassage r = m.Passer(interdit, false, compter, {});
  EXPECT_FALSE(r.Effectue);
  EXPECT_EQ(demandes, 0);
  EXPECT_EQ(r.Refuses, (TElements{6, 9}));
  EXPECT_EQ(m.Elements(true), (TElements{9, 4, 6}));

  r = m.Passer({{6, 9}, {6, 9}, {}}, false, compter, {});
  EXPECT_TRUE(r.Effectue);
  // 6 and 9 are inserted at their sorted places around 8 rather than appended.
  EXPECT_EQ(m.Elements(false), (TElements{2, 6, 8, 9}));
  EXPECT_EQ(m.Elements(true), (TElements{4}));
  EXPECT_EQ(r.SelectionCible, (TElements{6, 9}));
  EXPECT_TRUE(r.SelectionSource.empty());
}

TEST(Transfert, AllKeepsTheReceivingSelection) {
  TModeleTransfert m = modele({3, 5}, {1, 2});
  TDemandePassage tous{{3, 5}, {}, {2}};
  // Without this flag the former target selection would be dropped, as in the refused-element
  // test; with it, 2 stays selected beside the arrivals 3 and 5.
  tous.GarderSelectionCible = true;
  const TResultatPassage r = m.Passer(tous, true, {}, {});
  EXPECT_EQ(m.Elements(true), (TElements{1, 2, 3, 5}));
  EXPECT_EQ(r.SelectionCible, (TElements{2, 3, 5}));
  EXPECT_TRUE(m.Elements(false).empty());
}

TEST(Transfert, UpAndDownSwapWithTheNeighbour) {
  TModeleTransfert m = modele({}, {4, 7, 2});
  std::uint32_t dessus = 0, dessous = 0;
  EXPECT_TRUE(m.Monter(3, dessus, dessous));
  EXPECT_EQ(m.Elements(true), (TElements{4, 2, 7}));
  EXPECT_EQ(dessus, 2u);
  EXPECT_EQ(dessous, 7u);
  EXPECT_TRUE(m.Descendre(1, dessus, dessous));
  EXPECT_EQ(m.Elements(true), (TElements{2, 4, 7}));
  EXPECT_EQ(dessus, 2u);
  EXPECT_EQ(dessous, 4u);
  EXPECT_FALSE(m.Monter(1, dessus, dessous));
  EXPECT_FALSE(m.Descendre(3, dessus, dessous));
  EXPECT_FALSE(m.Monter(4, dessus, dessous));
  EXPECT_EQ(m.Elements(true), (TElements{2, 4, 7}));
}

TEST(Transfert, ButtonStates) {
  TModeleTransfert m = modele({3, 7}, {1, 2, 4});
  const TRequetePassage sauf7 = [](std::uint32_t e) { return e != 7; };
  const TRequetePassage aucun = [](std::uint32_t) { return false; };
  bool hautPermis = true;
  const TRequeteAutoriser haut = [&] { return hautPermis; };
  struct Cas {
    std::vector<int> origine, destination;
    bool enlever;
    const TRequetePassage* passage;
    TEtatBoutons attendu;
  };
  const Cas cas[] = {
      {{}, {}, true, nullptr, {false, false, true, true, false, false}},
      {{2}, {2}, true, nullptr, {true, true, true, true, true, true}},
      {{2}, {1}, true, &sauf7, {false, true, true, true, false, true}},
      {{1, 2}, {1, 3}, true, &sauf7, {true, true, true, true, false, false}},
      {{1}, {3}, false, nullptr, {true, false, true, false, true, false}},
      {{1}, {2}, true, &aucun, {false, false, false, false, true, true}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(m.EtatBoutons(c.origine, c.destination, c.enlever, true, c.passage ? *c.passage : TRequetePassage{}, haut, {}),
              c.attendu)
        << c.origine.size() << c.destination.size() << c.enlever;
  // The callback holds this variable by reference, so its answer changes for the next call.
  hautPermis = false;
  EXPECT_FALSE(m.EtatBoutons({}, {2}, true, true, {}, haut, {}).Haut);
  EXPECT_FALSE(m.EtatBoutons({}, {2}, true, false, {}, {}, {}).Bas);
  const TModeleTransfert vide;
  EXPECT_EQ(vide.EtatBoutons({}, {}, true, true, {}, {}, {}), TEtatBoutons{});
}

TEST(Transfert, Layout) {
  // Half of what is left after 60: (314 - 60) / 2 = 127, and (61 - 60) / 2 drops to 0.
  EXPECT_EQ(LargeurOrigineInitiale(314), 127);
  EXPECT_EQ(LargeurOrigineInitiale(61), 0);
  // The four tops are 27 apart and the group is centred as a block of 106: (174 - 106) / 2 = 34.
  // When the height is too small the first top stays at 0 instead of going negative.
  EXPECT_EQ(HautsBoutons(174), (std::vector<int>{34, 61, 88, 115}));
  EXPECT_EQ(HautsBoutons(108), (std::vector<int>{1, 28, 55, 82}));
  EXPECT_EQ(HautsBoutons(107), (std::vector<int>{0, 27, 54, 81}));
  EXPECT_EQ(HautsBoutons(20), (std::vector<int>{0, 27, 54, 81}));
  EXPECT_TRUE(LargeurOrigineAcceptee(127, 200, 314));
  // 239 would leave 75 of the 314 for the rest and is refused, while 238 leaves 76 and passes. A
  // width equal to the current one is refused too.
  EXPECT_FALSE(LargeurOrigineAcceptee(127, 239, 314));
  EXPECT_TRUE(LargeurOrigineAcceptee(127, 238, 314));
  EXPECT_FALSE(LargeurOrigineAcceptee(127, 127, 314));
}

}  // namespace
}  // namespace brevanor
