// The display-window interfacers without a window: the grids a range of the zoomed window
// touches, the window a course or meeting operation acts on, and a meeting brought up to date
// on its grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/displays/models/FenetresInterfacees.h"

namespace brevanor {
namespace {

// Every row gets a fresh model, so no state passes from one case to the next, and the same range
// is checked twice: as a list of grids and as a pair of bounds.
TEST(FenetresInterfacees, EachRangeTouchesItsGridsInIncreasingOrder) {
  struct TCas {
    std::uint8_t Portee;
    // The number of shown grids is the zoom index plus one, held between 0 and 4: index 1 gives
    // {1, 2}, 9 still gives four grids and -1 gives none. Grids are numbered from 1, so a
    // selection of 0 means none.
    int IndiceZoom, Selectionnee;
    std::vector<int> Grilles;
  };
  const TCas cas[] = {
      {PorteeToutesGrilles, 0, 0, {1, 2, 3, 4}},  // the hidden grids too
      {PorteeToutesGrilles, 3, 2, {1, 2, 3, 4}},
      {PorteeGrillesAffichees, 0, 3, {1}},
      {PorteeGrillesAffichees, 1, 0, {1, 2}},
      {PorteeGrillesAffichees, 3, 0, {1, 2, 3, 4}},
      {PorteeGrilleSelectionnee, 1, 3, {3}},
      {PorteeGrilleSelectionnee, 3, 0, {}},  // the window reports no selected grid
      // Values out of their ranges touch no grid that does not exist.
      {PorteeGrillesAffichees, 9, 0, {1, 2, 3, 4}},
      {PorteeGrillesAffichees, -1, 0, {}},
      {PorteeGrilleSelectionnee, 0, 5, {}},
      {3, 3, 1, {}},
  };
  for (const TCas& c : cas) {
    TFenetresInterfacees f;
    f.GrilleZoom = true;
    f.IndiceZoomGrilles = c.IndiceZoom;
    f.GrilleSelectionnee = c.Selectionnee;
    // The range is cast to int in the message because a std::uint8_t would be streamed as a
    // character.
    EXPECT_EQ(f.GrillesDeLaPortee(c.Portee), c.Grilles)
        << "range " << int(c.Portee) << ", zoom index " << c.IndiceZoom << ", selected " << c.Selectionnee;
    const TBornesGrilles b = f.BornesGrilles(c.Portee);
    // front() and back() are undefined on an empty vector, so the bounds are compared with them
    // only when the case expects grids.
    if (!c.Grilles.empty()) {
      // Both bounds are inclusive: selected grid 3 gives {3, 3}, zoom index 1 gives {1, 2}.
      EXPECT_EQ(b, (TBornesGrilles{c.Grilles.front(), c.Grilles.back()}));
    } else {
      // An empty range is a first bound above the last, so a loop from one to the other makes no
      // pass; the exact values are left free.
      EXPECT_GT(b.Premiere, b.Derniere);
    }
  }
}

// One object goes through four states: no window, plannings alone, both kinds, grids alone. The
// third state is the one that proves the priority.
TEST(FenetresInterfacees, TheZoomedWindowComesBeforeThePlanningAndTheMeetingGridBeforeItsPlanning) {
  TFenetresInterfacees f;
  EXPECT_EQ(f.FenetreDesCours(), TFenetreCours::Aucune);
  EXPECT_EQ(f.FenetreDesRencontres(), TFenetreRencontres::Aucune);
  f.Planning = f.PlanningRencontre = true;
  EXPECT_EQ(f.FenetreDesCours(), TFenetreCours::Planning);
  EXPECT_EQ(f.FenetreDesRencontres(), TFenetreRencontres::PlanningRencontre);
  f.GrilleZoom = f.GrilleRencontre = true;
  EXPECT_EQ(f.FenetreDesCours(), TFenetreCours::GrilleZoom);
  EXPECT_EQ(f.FenetreDesRencontres(), TFenetreRencontres::GrilleRencontre);
  f.Planning = f.PlanningRencontre = false;
  EXPECT_EQ(f.FenetreDesCours(), TFenetreCours::GrilleZoom);
  EXPECT_EQ(f.FenetreDesRencontres(), TFenetreRencontres::GrilleRencontre);
}

TEST(FenetresInterfacees, PanelNamesCarryTheirNumber) {
  EXPECT_EQ(NomGrilleZoomAvecLabel(1), "GrilleZoomAvecLabel1");
  EXPECT_EQ(NomGrilleZoomAvecLabel(4), "GrilleZoomAvecLabel4");
}

// The calls a meeting grid received, in order.
struct TGrilleRencontreJournal : IGrilleRencontre {
  std::vector<std::string> Appels;
  void MasquerBlocFlottantRencontre() override { Appels.push_back("masquer"); }
  void MarquerRencontres(const TTableauIndices& r) override {
    // Only the number of marked meetings is kept, not their indices.
    Appels.push_back("marquer " + std::to_string(r.GetNombreElements()));
  }
  void ActiverCartesRencontre(std::uint32_t r, bool actives) override {
    Appels.push_back((actives ? "activer " : "desactiver ") + std::to_string(r));
  }
  void PlacerRencontreDansJournees(std::uint32_t r) override { Appels.push_back("placer " + std::to_string(r)); }
  void RetirerRencontreDesJournees(std::uint32_t r) override { Appels.push_back("retirer " + std::to_string(r)); }
};

// The exact sequence matters: cards go off before the move and come back on after it, whichever
// way the flag sends the meeting.
TEST(FenetresInterfacees, AMeetingIsPlacedOrTakenOutWithItsCardsSwitchedOff) {
  TGrilleRencontreJournal g;
  ActualiserRencontre(g, 7, true);
  EXPECT_EQ(g.Appels, (std::vector<std::string>{"desactiver 7", "placer 7", "activer 7"}));
  // Without this the three calls of the placement would still head the journal and the next
  // comparison would fail.
  g.Appels.clear();
  ActualiserRencontre(g, 7, false);
  EXPECT_EQ(g.Appels, (std::vector<std::string>{"desactiver 7", "retirer 7", "activer 7"}));
}

}  // namespace
}  // namespace brevanor
