// The MEF detail of a forecast structure: its relations by MEF then headcount (a headcount of
// 1,000 or more stays with its MEF), the labels in lower case, and the uniform sizes.
#include "forecast/windows/models/InfosMEFStructure.h"

#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiStructures.h"
#include "model/forecast/RelationsStructureMatiereMEF.h"

namespace brevanor::test {

TEST_F(EssaiStructures, MEFDetailRowsFollowTheMEFThenTheHeadcount) {
  const std::uint32_t ma = MefNiveau("A", 24), mb = MefNiveau("B", 24);
  const std::uint32_t maths = Matiere("MATHS"), franc = Matiere("FRANC");
  const std::uint32_t ra = RelationDe(ma, maths, 4 * Heure), rb = RelationDe(mb, maths, 4 * Heure);
  const std::uint32_t ra2 = RelationDe(ma, franc, 4 * Heure);
  Nombre(ra, "TOrdreModifierEffectifRelationMatiereMEF", 1500);
  Nombre(rb, "TOrdreModifierEffectifRelationMatiereMEF", 5);
  Nombre(ra2, "TOrdreModifierEffectifRelationMatiereMEF", 12);
  CreerStructures();
  const std::uint32_t structure = StructureDe(maths);

  TInfosMEFStructure infos;
  infos.Remplir(Base, structure);
  ASSERT_EQ(infos.Lignes().size(), 2u);
  EXPECT_TRUE(infos.EffectifParClasseUniforme());
  EXPECT_TRUE(infos.EffectifParGroupeUniforme());

  // FRANC's relation of MEF A joins the MATHS structure; B's relation gets groups of 12.
  const std::vector<std::uint32_t> liens = LiensStructureMatiereMEFDeRelationMatiereMEF(Base, ra2);
  ASSERT_EQ(liens.size(), 1u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierStructureRelationStructureMatiereMEF(Base, liens.front(), structure, &r)) << Texte(r);
  Nombre(rb, "TOrdreModifierEffectifParGroupeRelationMatiereMEF", 12);
  infos.Remplir(Base, structure);
  std::vector<std::string> lignes;
  for (const TInfoMEFStructure& l : infos.Lignes())
    lignes.push_back(l.LibelleMEF + " " + std::to_string(l.Effectif) + " " + std::to_string(l.EffectifParGroupe));
  EXPECT_EQ(lignes, (std::vector<std::string>{"mef a 12 0", "mef a 1500 0", "mef b 5 12"}));
  EXPECT_TRUE(infos.EffectifParClasseUniforme());
  EXPECT_FALSE(infos.EffectifParGroupeUniforme());

  infos.Remplir(Base, 0);
  EXPECT_TRUE(infos.Lignes().empty());
}

}  // namespace brevanor::test
