// The council table's column widths (the date column's long or short dates, the president
// columns' share of the room) and the state pictures of the list in colour and in black and
// white.
#include <gtest/gtest.h>

#include <string>

#include "print/lists/councils/ImprimableConseilsImp.h"
#include "ui/kit/models/Proprietes.h"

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

TEST(ImprimableConseils, ASavedLayoutOutsideTheThreeReadsTheListAndEveryLayoutGetsItsBag) {
  struct TCas {
    const char* Nom;
    TypeValeurProp Valeur;
    std::int32_t Attendu;
  };
  const TCas cas[] = {{"table", ValeurPropEntier(1), 1},
                      {"beyond", ValeurPropEntier(7), 0},
                      {"negative", ValeurPropEntier(-1), 0},
                      {"another kind", ValeurPropChaine("2"), 0}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto sac = CreerPossede<TProprietes>();
    sac->Modifier("GenreImpressionConseil", c.Valeur);
    sac->Modifier("TableauConseil", ValeurPropEntier(3));  // not a bag: made one
    EXPECT_EQ(LireGenreConseils(*sac), c.Attendu);
    for (const char* noeud : {"ListeConseil", "TableauConseil", "ConvocationConseil"}) {
      TypeValeurProp v;
      ASSERT_TRUE(sac->Trouver(noeud, v));
      EXPECT_EQ(v.Genre(), tvProprietes) << noeud;
    }
  }
  // Missing: the list, written.
  auto vide = CreerPossede<TProprietes>();
  EXPECT_EQ(LireGenreConseils(*vide), GenreListeConseil);
  EXPECT_EQ(vide->LireEntier("GenreImpressionConseil", -1), GenreListeConseil);
}

}  // namespace
}  // namespace brevanor::test
