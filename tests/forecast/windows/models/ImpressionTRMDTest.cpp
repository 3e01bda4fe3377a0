// The needs against means print's lines: N disciplines give N + 5 lines, the D - B total is
// printed even when 0, the post-hours gap carries its sign and its red, the post hours of the
// DGH turn red when the HS DGH is larger.
#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiBesoinsMoyens.h"
#include "forecast/windows/models/ImpressionTRMD.h"

namespace brevanor::test {

namespace {

using GT = TGenreLigneTRMDImp;

TEST_F(EssaiBesoinsMoyens, ThePrintHasTheDisciplinesThenTotalsAllotmentAndGaps) {
  const std::uint32_t math = Discipline("MATH", 8 * Heure), lett = Discipline("LETT");
  StructureMEF("MATHS", 6 * Heure, {math}, {});
  Professeur({"DEF", math, Definitif(), 6 * Heure});  // D - B = 0
  Professeur({"LET", lett, Provisoire(), 3 * Heure});
  auto& infos = Base->Infos();
  ASSERT_TRUE(ReglageReussi(SetDureeTotalDGH(Contexte, infos, 4 * Heure)));
  ASSERT_TRUE(ReglageReussi(SetDureeTotalHSA(Contexte, infos, 5 * Heure)));
  TTableTRMD t;
  t.Calculer(Base, false);
  // LETT's B is 0 against MATH's D of 6h: D - B total is 6h - 6h = 0 and still printed.
  const std::vector<TLigneTRMDImp> lignes = ConstruireLignesTRMD(Base, t, 4);
  ASSERT_EQ(lignes.size(), 2u + 5u);
  const std::vector<GT> genres = {GT::Discipline, GT::Discipline, GT::Totaux, GT::Vide, GT::Dotation, GT::Vide, GT::Ecarts};
  for (std::size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(lignes[i].Genre, genres[i]) << i;
  EXPECT_EQ(lignes[2].Textes[ColTRMDDMoinsB - 1], TexteDureeTRMD(Base, TDuree()));
  EXPECT_EQ(t.TexteTotal(Base, ColTRMDDMoinsB), "");  // the window leaves it empty
  EXPECT_EQ(lignes[2].Textes[ColTRMDPostesDefinitifs - 1], "");
  // Post hours of the DGH: 4h - 5h, red.
  EXPECT_EQ(lignes[4].Textes[11], TexteDureeTRMD(Base, TDuree(-1 * Heure)));
  EXPECT_TRUE(lignes[4].Rouge[11]);
  EXPECT_EQ(lignes[4].Textes[3], TexteDureeTRMD(Base, TDuree(4 * Heure)));
  // The post-hours gap B - HSA = 6h - 8h: "-" and 2h, red; the total gap 4h - 6h red.
  EXPECT_EQ(lignes[6].Textes[11], "-" + TexteDureeTRMD(Base, TDuree(2 * Heure)));
  EXPECT_TRUE(lignes[6].Rouge[11]);
  EXPECT_TRUE(lignes[6].Rouge[3]);
  EXPECT_TRUE(lignes[6].Rouge[7]);  // HS DGH 5h below the HSA total 8h
  // A positive gap is printed plain, in black.
  ASSERT_TRUE(ModifierRestitutionMoyensDiscipline(Base, math, TDuree(), nullptr));
  Professeur({"AHE", math, Definitif(), 0, 0, 4 * Heure});
  t.Calculer(Base, false);
  const std::vector<TLigneTRMDImp> autres = ConstruireLignesTRMD(Base, t, 4);
  EXPECT_EQ(autres.back().Textes[11], TexteDureeTRMD(Base, TDuree(2 * Heure)));
  EXPECT_FALSE(autres.back().Rouge[11]);
}

}  // namespace
}  // namespace brevanor::test
