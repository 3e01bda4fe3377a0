// The headcount distribution print's lines: 12 MEF at 5 per block give three blocks, each on a
// new page, the last of 2 MEF; a class's empty cells where it has no link; the total against the
// MEF's headcount, empty for a MEF no class follows; the heading repeated on a new page.
#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/ImpressionRepartitionClassesPrev.h"
#include "forecast/windows/models/MefsClassesPrev.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"

namespace brevanor::test {
namespace {

using GR = TGenreLigneRepartitionImp;

class ImpressionRepartitionClassesPrev : public EssaiPrevision {};

TEST_F(ImpressionRepartitionClassesPrev, BlocksOfMEFColumnsEachOnANewPage) {
  std::vector<std::uint32_t> mefs;
  for (int i = 0; i < 12; ++i) mefs.push_back(Mef("M" + std::to_string(10 + i), "MEF " + std::to_string(10 + i)));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TMEF::Table(Base)->AllerA(mefs[0]));
  ASSERT_TRUE(ModifierEffectifMEFMEFN(Base, mefs[0], 30, &r)) << Texte(r);
  const std::uint32_t a = ClassePrev("2A"), b = ClassePrev("2B");
  LierMEF(a, mefs[0], 16);
  LierMEF(b, mefs[0], 12);
  LierMEF(b, mefs[1], 5);

  const TMefsClassesPrev choix(Base, {});
  const std::vector<TLigneRepartitionImp> l = LignesRepartitionClassesPrev(Base, choix, 5, 10);
  // Per block: codes, headcounts, 2 classes, total (5 lines), then fillers to the page's end.
  ASSERT_EQ(l.size(), 25u);
  for (const std::size_t debut : {0u, 10u, 20u}) {
    EXPECT_EQ(l[debut].Genre, GR::Codes) << debut;
    EXPECT_EQ(l[debut + 4].Genre, GR::Total) << debut;
  }
  EXPECT_EQ(l[5].Genre, GR::Bourrage);
  EXPECT_EQ(l[20].Valeurs.size(), 2u);  // the last block: 2 MEF
  EXPECT_EQ(l[20].Bloc, 3);
  EXPECT_EQ(l[0].Valeurs.at(0), "M10");
  EXPECT_EQ(l[2].Libelle, "2A");
  EXPECT_EQ(l[2].Valeurs.at(0), "16");
  EXPECT_EQ(l[2].Valeurs.at(1), "");  // 2A has no link with M11
  EXPECT_EQ(l[4].Valeurs.at(0), "28 " + TraduireOuCle("FicAffRepartitionClassePrevSur") + " 30");
  EXPECT_EQ(l[4].Valeurs.at(2), "");  // no class follows M12

  // Pages of 3 lines: after the first class line the page is full, the heading comes again.
  const std::vector<TLigneRepartitionImp> p = LignesRepartitionClassesPrev(Base, choix, 20, 3);
  ASSERT_GE(p.size(), 6u);
  EXPECT_EQ(p[3].Genre, GR::Codes);
  EXPECT_EQ(p[4].Genre, GR::Effectifs);
  EXPECT_EQ(p[5].Genre, GR::Classe);

  EXPECT_EQ(ColonnesParBlocRepartition(190, 8), 8u);  // (1900 - 200) / 200
  EXPECT_EQ(ColonnesParBlocRepartition(10, 8), 1u);
}

}  // namespace
}  // namespace brevanor::test
