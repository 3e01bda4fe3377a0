// The council table's column widths (the date column's long or short dates, the president
// columns' share of the room) and the state pictures of the list in colour and in black and
// white.
#include <gtest/gtest.h>

#include <string>

#include "print/lists/ImprimableConseilsImp.h"

namespace brevanor::test {
namespace {

TEST(ImprimableConseils, TheTableSharesTheRoomLeftByTheDateAndTimeColumns) {
  // Widths of the longest long date 400, short date 250, time 150, president 300; 1900 in all.
  struct TCas {
    std::int32_t Colonnes, President, Total;
    TLargeursTableauConseils Attendu;
  };
  const TCas cas[] = {
      // One column: two thirds of the room, or the president width when larger, or the whole
      // room when even that is too narrow.
      {1, 300, 1900, {400, 150, 900}},
      {1, 1000, 1900, {400, 150, 1000}},
      {1, 1500, 1900, {250, 150, 1500}},  // the long dates leave too little: short ones, room 1500
      {1, 1600, 1900, {250, 150, 1500}},
      // Three columns: the long dates while the presidents fit beside them.
      {3, 300, 1900, {400, 150, 450}},
      {3, 500, 1900, {250, 150, 500}},
      // From four columns on, always the short dates.
      {4, 10, 1900, {250, 150, 375}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Colonnes) + " x " + std::to_string(c.President));
    TLargeursTableauConseils l;
    ASSERT_TRUE(CalculerLargeursTableauConseils(c.Colonnes, 400, 250, 150, c.President, c.Total, l));
    EXPECT_EQ(l.Date, c.Attendu.Date);
    EXPECT_EQ(l.Heure, c.Attendu.Heure);
    EXPECT_EQ(l.President, c.Attendu.President);
  }
  TLargeursTableauConseils l;
  EXPECT_FALSE(CalculerLargeursTableauConseils(0, 400, 250, 150, 300, 1900, l)) << "no placed council";
}

TEST(ImprimableConseils, InBlackAndWhiteAPlacedAndALockedGreenCouncilLookAlike) {
  EXPECT_STREQ(ImageEtatConseil(2, true), ImageEtatConseil(3, true));
  EXPECT_STRNE(ImageEtatConseil(2, false), ImageEtatConseil(3, false));
  for (std::uint8_t e = 0; e <= 4; ++e) EXPECT_STRNE(ImageEtatConseil(e, true), ImageEtatConseil(e, false));
  EXPECT_EQ(ImageEtatConseil(5, false), nullptr);
}

}  // namespace
}  // namespace brevanor::test
