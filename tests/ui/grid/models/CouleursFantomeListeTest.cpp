/*
 * Runs the ghost's colour choice over a table of drag states, checking the background for each and
 * a text colour that stays the same throughout.
 */
#include <gtest/gtest.h>

#include "ui/grid/models/CouleursFantomeListe.h"

namespace brevanor {
namespace {

// Read-only matters only elsewhere, where red gives way to the selection colour; over a zoomed
// panel green stays.
TEST(CouleursFantome, BackgroundFollowsWhereTheRowsAreDragged) {
  constexpr TColor selection = 0x123456;
  struct Cas {
    const char* nom;
    bool glisser, dans, zoom, lectureSeule;
    TColor attendu;
  } cas[] = {
      {"not dragging", false, true, true, false, CouleurFantomeVert},
      {"over its own list", true, true, true, false, selection},
      {"over a zoomed grid panel", true, false, true, false, CouleurFantomeVert},
      {"elsewhere", true, false, false, false, CouleurFantomeRouge},
      {"elsewhere, read-only base", true, false, false, true, selection},
      {"over a zoomed grid panel, read-only base", true, false, true, true, CouleurFantomeVert},
  };
  for (const Cas& c : cas) {
    // The braces fill the input by position, so two swapped flags would still compile.
    const TCouleursFantome r = CouleursFantome({c.glisser, c.dans, c.zoom, c.lectureSeule, selection});
    EXPECT_EQ(r.Fond, c.attendu) << c.nom;
    EXPECT_EQ(r.Texte, CouleurFantomeTexte) << c.nom;
  }
}

}  // namespace
}  // namespace brevanor
