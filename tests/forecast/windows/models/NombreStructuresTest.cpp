// The number-of-structures rule: classes of the class size for a whole-class duration, two
// groups per class of the class size for a split one, groups of the group size for a reduced
// one; a zero headcount is never calculated, a zero divisor sets 0 and is counted.
#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/NombreStructures.h"
#include "kernel/Traduire.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/forecast/RelationsStructureMatiereMEF.h"

namespace brevanor::test {
namespace {

TEST(NombreStructures, HeadcountKindAndDivisorsGiveTheNumber) {
  struct Cas {
    std::uint32_t Effectif;
    std::uint8_t Genre;
    std::uint32_t ParClasse, ParGroupe;
    bool Calcule, Calculable;
    std::uint32_t Classes, Groupes;
  };
  const Cas cas[] = {
      {25, 0, 24, 12, true, true, 2, 0},  {24, 0, 24, 12, true, true, 1, 0},  {25, 1, 24, 12, true, true, 0, 4},
      {24, 1, 24, 12, true, true, 0, 2},  {25, 2, 24, 12, true, true, 0, 3},  {24, 2, 30, 12, true, true, 0, 2},
      {0, 0, 24, 12, false, false, 0, 0}, {25, 0, 0, 12, true, false, 0, 0},  {25, 2, 24, 0, true, false, 0, 0},
      {25, 3, 24, 12, false, false, 0, 0},
      // No relation: the largest sizes, one class or group.
      {25, 0, 4294967295u, 4294967295u, true, true, 1, 0},
  };
  for (const Cas& c : cas) {
    const TNombreStructures n = CalculerNombreStructures(c.Effectif, c.Genre, {c.ParClasse, c.ParGroupe});
    SCOPED_TRACE(testing::Message() << c.Effectif << " kind " << int(c.Genre) << " /" << c.ParClasse << " /"
                                    << c.ParGroupe);
    EXPECT_EQ(n.Calcule, c.Calcule);
    EXPECT_EQ(n.Calculable, c.Calculable);
    EXPECT_EQ(n.Classes, c.Classes);
    EXPECT_EQ(n.Groupes, c.Groupes);
    EXPECT_EQ(n.Affiche, c.Genre == 0 ? c.Classes : c.Groupes);
  }
  // The calculability test halves the class size for a split duration, rounding up, without
  // overflowing the largest size.
  EXPECT_EQ(DiviseurStructure(1, {25, 12}), 13u);
  EXPECT_EQ(DiviseurStructure(1, {}), 2147483648u);
  EXPECT_EQ(DiviseurStructure(1, {0, 12}), 0u);
  EXPECT_EQ(DiviseurStructure(2, {25, 0}), 0u);
}

TEST(NombreStructures, EmptyRowsAreOfferedOnlyWhenMixedAndTheMessageCountsTheRows) {
  EXPECT_FALSE(LignesMelangees({{1, 0, 25, 0}, {2, 0, 30, 0}}));
  EXPECT_FALSE(LignesMelangees({{1, 0, 25, 2}, {2, 0, 30, 1}}));
  EXPECT_TRUE(LignesMelangees({{1, 0, 25, 0}, {2, 0, 30, 1}}));
  const std::string m = MessageLignesIncalculables(3);
  EXPECT_NE(m.find('3'), std::string::npos) << m;
  EXPECT_NE(m, "3");  // the translated format, filled
}

class NombreStructuresBase : public EssaiPrevision {
 protected:
  // The structure fed by a new relation of the subject to the MEF with hours of the kind.
  std::uint32_t Structure(std::uint32_t mef, const std::string& matiere, std::uint8_t genre) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationMatiereMEF(Base, 0, Matiere(matiere), mef, false, 0, &r)) << Texte(r);
    const std::uint32_t rel = NumeroCourantTable(TableDuGenre(Base, "RELATIONMATIEREMEF"));
    static constexpr const char* ordres[] = {"TOrdreModifierDureeClasseEtablissementRelationMatiereMEF",
                                             "TOrdreModifierDureeDedoubleeEtablissementRelationMatiereMEF",
                                             "TOrdreModifierDureeReduiteEtablissementRelationMatiereMEF"};
    Duree(rel, ordres[genre], 2 * Heure);
    for (const std::uint32_t s : StructuresPRVDeRelationMatiereMEF(Base, rel)) {
      TypeStructurePRV st;
      if (TStructurePRV::Lire(Base, s, st) && st.GenreDuree == genre) return s;
    }
    EXPECT_TRUE(TableDuGenre(Base, "RELATIONMATIEREMEF")->AllerA(rel));
    EXPECT_TRUE(CreerStructurePRVDeRelationMatiereMEFCourante(Base, genre, &r)) << Texte(r);
    return NumeroCourantTable(TStructurePRV::Table(Base));
  }
  TypeStructurePRV Lue(std::uint32_t s) {
    TypeStructurePRV st;
    EXPECT_TRUE(TStructurePRV::Lire(Base, s, st));
    return st;
  }
};

// Over structures fed by a MEF of 24 pupils per class: a whole-class row of 25 gets 2 classes
// and two discipline entries; a reduced row whose groups have no size is set to 0 and counted;
// with only the empty rows asked, a row with a number keeps it; a row of 0 pupils is left.
TEST_F(NombreStructuresBase, TheCalculationWritesTheNumbersAndCountsTheIncalculable) {
  const std::uint32_t mef = Mef("M1", "Seconde");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TMEF::Table(Base)->AllerA(mef));
  ASSERT_TRUE(ModifierNiveauMEF(Base, TNiveau::Standard(Base, 5), &r)) << Texte(r);
  ASSERT_TRUE(ModifierEffectifParClasseMEF(Base, 24, &r)) << Texte(r);
  const std::uint32_t classe = Structure(mef, "MATHS", 0), reduite = Structure(mef, "INFO", 2);
  const std::uint32_t autre = Structure(mef, "ART", 0), vide = Structure(mef, "MUS", 0);
  ASSERT_NE(classe, reduite);
  EXPECT_EQ(DiviseursStructure(Base, classe).EffectifParClasse, 24u);
  EXPECT_FALSE(TousCalculables(Base, {{classe, 0, 25, 0}, {reduite, 2, 25, 0}}));

  std::vector<TLigneCalculStructure> lignes{
      {classe, 0, 25, 0}, {reduite, 2, 25, 0}, {autre, 0, 30, 3}, {vide, 0, 0, 0}, {0, 0, 25, 0}};
  std::uint32_t incalculables = 0;
  ASSERT_TRUE(AppliquerNombreStructures(Base, lignes, true, incalculables, &r)) << Texte(r);
  EXPECT_EQ(incalculables, 1u);
  EXPECT_EQ(lignes[0].Nombre, 2u);
  EXPECT_EQ(Lue(classe).NombreClasses, 2);
  EXPECT_EQ(Lue(classe).NombreGroupes, 0);
  EXPECT_EQ(RelationsDisciplineDeStructurePRV(Base, classe).size(), 2u);
  EXPECT_EQ(Lue(reduite).NombreGroupes, 0);
  EXPECT_EQ(lignes[2].Nombre, 3u);  // already numbered: kept
  EXPECT_EQ(Lue(vide).NombreClasses, 0);

  ASSERT_TRUE(AppliquerNombreStructures(Base, lignes, false, incalculables, &r)) << Texte(r);
  EXPECT_EQ(Lue(autre).NombreClasses, 2);
  EXPECT_EQ(lignes[2].Nombre, 2u);
}

}  // namespace
}  // namespace brevanor::test
