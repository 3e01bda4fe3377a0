#include "print/framework/FormatteurContenu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "OutilsGrille.h"

namespace brevanor {
namespace {

using essai::TTexteDessine;

// 8 points at 254 dpi: 28 pixels; the smallest 3 points: 11 pixels.
constexpr std::int32_t Souhaitee = 28;

class FormatteurContenu : public ::testing::Test {
 protected:
  TFormatteurContenu Formatteur(const TRect& r, TFormatteurContenu::TypeCoins coins = {}, INumeroRenvoi* n = nullptr) {
    return TFormatteurContenu(*env.page, *env.imprimable, coins, r, n);
  }
  std::vector<TTexteDessine> Textes() const { return essai::TextesDessines(*env.page); }
  essai::TEnvironnementGrille env;
};

// Numbers contents as the grid does: an equal content gets the number it had.
class TNumerosEssai : public INumeroRenvoi {
 public:
  std::uint32_t NumeroRenvoi(const TypeInfosCours& c) override {
    const auto i = std::find(Vus.begin(), Vus.end(), c);
    if (i != Vus.end()) return static_cast<std::uint32_t>(i - Vus.begin() + 1);
    Vus.push_back(c);
    return static_cast<std::uint32_t>(Vus.size());
  }
  std::vector<TypeInfosCours> Vus;
};

TEST_F(FormatteurContenu, EmptyContentFitsAndDrawsNothing) {
  auto f = Formatteur({0, 0, 100, 100});
  const TypeSolutionFormatImp s = f.Resoudre({}, 11);
  EXPECT_EQ(s.Hauteur, Souhaitee);
  EXPECT_TRUE(s.Positions.empty());
  f.Dessiner({});
  EXPECT_TRUE(env.page->Operations().empty());
}

TEST_F(FormatteurContenu, JoinedPiecesFormOneLineAndAreSplitBeforeTheSecondWhenTooWide) {
  const TypeInfosCours c{{"abc", StyleGras, 0}, {"de", 0, SeparateurMemeLigne}};
  Formatteur({0, 0, 100, 100}).Dessiner(c);
  // One line 3 + 1 + 2 wide, centred; the block of 28 centred in 100.
  EXPECT_EQ(Textes(), (std::vector<TTexteDessine>{{"abc", 47, 36, Souhaitee}, {"de", 51, 36, Souhaitee}}));
  EXPECT_TRUE(env.page->Operations()[0].Police.Gras);
  EXPECT_FALSE(env.page->Operations()[1].Police.Gras);

  // 5 wide: two lines of 28, one under the other (no inner margins, no gap).
  const TypeSolutionFormatImp s = Formatteur({0, 0, 5, 100}).Resoudre(c, 11);
  EXPECT_EQ(s.Hauteur, Souhaitee);
  EXPECT_EQ(s.Positions, (std::vector<TPointImp>{{1, 22}, {1, 50}}));
}

TEST_F(FormatteurContenu, SplittingAndJoiningOneStepAtATime) {
  struct TCas {
    std::vector<std::string> Textes;
    std::int32_t Coupure;  // the piece the new break goes before
  };
  // Lengths count one more per piece; the line is cut nearest its middle.
  for (const TCas& cas : std::vector<TCas>{{{"abc", "de"}, 1}, {{"a", "b", "c", "defgh"}, 3}, {{"abc", "def", "ghi"}, 1}}) {
    TypeInfosCours c;
    for (const auto& t : cas.Textes) c.push_back({t, 0, SeparateurMemeLigne});
    TFormatteurContenu::TypeLignes l(c.size(), true);
    ASSERT_TRUE(TFormatteurContenu::Couper(c, l));
    for (std::size_t i = 1; i < c.size(); ++i) EXPECT_EQ(l[i], static_cast<std::int32_t>(i) != cas.Coupure) << i;
  }
  TypeInfosCours un{{"seul", 0, 0}};
  TFormatteurContenu::TypeLignes l1(1, false);
  EXPECT_FALSE(TFormatteurContenu::Couper(un, l1));

  // Three lines: the first two may not be joined (the second begins with separator 1); the
  // last two are, and then nothing more can be.
  const TypeInfosCours c{{"aaaa", 0, 0}, {"b", 0, SeparateurNonJoignable}, {"c", 0, 0}};
  TFormatteurContenu::TypeLignes l(3, false);
  ASSERT_TRUE(TFormatteurContenu::Joindre(c, l));
  EXPECT_EQ(l, (TFormatteurContenu::TypeLignes{false, false, true}));
  EXPECT_FALSE(TFormatteurContenu::Joindre(c, l));
  // The smallest pair wins, the first of equal ones.
  const TypeInfosCours d{{"aaaa", 0, 0}, {"b", 0, 0}, {"c", 0, 0}, {"dd", 0, 0}};
  TFormatteurContenu::TypeLignes ld(4, false);
  ASSERT_TRUE(TFormatteurContenu::Joindre(d, ld));
  EXPECT_EQ(ld, (TFormatteurContenu::TypeLignes{false, false, true, false}));
}

TEST_F(FormatteurContenu, TooTallLinesAreJoinedOrTheFontShrinks) {
  // Three lines of 28 in 60: joining the two last gives two lines, 56 high.
  const TypeInfosCours c{{"aaaa", 0, 0}, {"b", 0, SeparateurNonJoignable}, {"c", 0, 0}};
  TypeSolutionFormatImp s = Formatteur({0, 0, 100, 60}).Resoudre(c, 11);
  EXPECT_EQ(s.Hauteur, Souhaitee);
  EXPECT_EQ(s.Positions[1].Y, s.Positions[2].Y);
  EXPECT_EQ(s.Positions[2].X, s.Positions[1].X + 2);
  // One piece in 20: the font shrinks to 20 (28 x 20 / 28).
  s = Formatteur({0, 0, 100, 20}).Resoudre({{"abc", 0, 0}}, 11);
  EXPECT_EQ(s.Hauteur, 20);
  EXPECT_EQ(s.Positions, (std::vector<TPointImp>{{48, 0}}));
}

TEST_F(FormatteurContenu, CornerLabelNarrowsOnlyTheLinesBesideIt) {
  // A 10 x 10 label top-left: a line whose top lies above y 10 is centred between x 10 and 40.
  TFormatteurContenu::TypeCoins coins{};
  coins[0] = {10, 10};
  EXPECT_EQ(Formatteur({0, 0, 40, 30}, coins).Resoudre({{"abc", 0, 0}}, 11).Positions, (std::vector<TPointImp>{{23, 2}}));
  EXPECT_EQ(Formatteur({0, 0, 40, 30}).Resoudre({{"abc", 0, 0}}, 11).Positions, (std::vector<TPointImp>{{18, 1}}));
  EXPECT_EQ(Formatteur({0, 0, 40, 100}, coins).Resoudre({{"abc", 0, 0}}, 11).Positions,
            (std::vector<TPointImp>{{18, 41}}));
  // Labels in all four corners: one short line centred between the label rows.
  TFormatteurContenu::TypeCoins quatre{{{10, 10}, {10, 10}, {10, 20}, {10, 20}}};
  EXPECT_EQ(Formatteur({0, 0, 40, 100}, quatre).Resoudre({{"abc", 0, 0}}, 11).Positions,
            (std::vector<TPointImp>{{18, 31}}));  // (10 + 80 - 28) / 2
  // A label too wide for the line beside it: the second pass places it below the labels.
  TFormatteurContenu::TypeCoins larges{{{19, 10}, {19, 10}, {}, {}}};
  const TypeSolutionFormatImp s = Formatteur({0, 0, 40, 40}, larges).Resoudre({{"abcdefgh", 0, 0}}, 11);
  EXPECT_EQ(s.Hauteur, Souhaitee);
  EXPECT_EQ(s.Positions, (std::vector<TPointImp>{{16, 11}}));
}

TEST_F(FormatteurContenu, UnfitCellShowsItsMarkOrNothing) {
  const TypeInfosCours c{{"abcdef", 0, 0}};
  // Cross-references off: "...".
  Formatteur({0, 0, 4, 100}).Dessiner(c);
  EXPECT_EQ(Textes(), (std::vector<TTexteDessine>{{"...", 0, 36, Souhaitee}}));

  // On: the grid's number, the same for an equal content.
  env.options->GestionRenvois = 1;
  TNumerosEssai numeros;
  Formatteur({0, 0, 4, 100}, {}, &numeros).Dessiner(c);
  Formatteur({0, 0, 4, 100}, {}, &numeros).Dessiner({{"autre!", 0, 0}});
  Formatteur({0, 0, 4, 100}, {}, &numeros).Dessiner(c);
  const auto t = Textes();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1].Texte, "(1)");
  EXPECT_EQ(t[2].Texte, "(2)");
  EXPECT_EQ(t[3].Texte, "(1)");

  // 10 high: below the smallest font the text gives way to the mark, shrunk to fit.
  env.options->GestionRenvois = 0;
  Formatteur({0, 0, 100, 10}).Dessiner({{"abc", 0, 0}});
  EXPECT_EQ(Textes().back(), (TTexteDessine{"...", 48, 0, 10}));
  // Even the mark does not fit in 1 pixel of width: nothing is drawn.
  const std::size_t avant = env.page->Operations().size();
  Formatteur({0, 0, 1, 100}).Dessiner(c);
  EXPECT_EQ(env.page->Operations().size(), avant);
}

}  // namespace
}  // namespace brevanor
