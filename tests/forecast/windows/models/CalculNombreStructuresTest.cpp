// The calculation dialog's logic over the structure rows by MEF of a base built through the
// orders: the box "only empty lines" offered when the shown rows are mixed and remembered, the
// warning when a row cannot be calculated, the rows that keep their number, the message
// counting the rows set to 0, and the box ignored once hidden.
#include "forecast/windows/models/CalculNombreStructures.h"

#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiStructures.h"
#include "forecast/windows/models/FenetreStructurePrev.h"

namespace brevanor::test {
namespace {

struct ServicesCalculEssai : IServicesStructurePrev {
  void Information(const std::string& texte) override { Messages.push_back(texte); }
  void Bip() override { ++Bips; }
  std::vector<std::string> Messages;
  int Bips = 0;
};

class CalculNombreStructures : public EssaiStructures {
 protected:
  TypeStructurePRV Lue(std::uint32_t s) {
    TypeStructurePRV st;
    EXPECT_TRUE(TStructurePRV::Lire(Base, s, st));
    return st;
  }
  ServicesCalculEssai S;
};

TEST_F(CalculNombreStructures, TheBoxTheWarningAndTheRowsCalculated) {
  // A MEF of 24 pupils per class, 25 pupils in each subject: MATHS and FRANC whole class
  // (FRANC already at 3 classes), ART reduced in groups of 12, INFO reduced without a group
  // size.
  const std::uint32_t m1 = MefNiveau("M1", 24);
  const std::uint32_t maths = Matiere("MATHS"), franc = Matiere("FRANC"), art = Matiere("ART"), info = Matiere("INFO");
  for (const std::uint32_t m : {maths, franc, art, info}) {
    const bool reduite = m == art || m == info;
    const std::uint32_t r = RelationDe(m1, m, reduite ? 0.0 : 3 * Heure);
    if (reduite) Duree(r, "TOrdreModifierDureeReduiteEtablissementRelationMatiereMEF", 2 * Heure);
    if (m == art) Nombre(r, "TOrdreModifierEffectifParGroupeRelationMatiereMEF", 12);
    Nombre(r, "TOrdreModifierEffectifRelationMatiereMEF", 25);
  }
  CreerStructures();
  const std::uint32_t sMaths = StructureDe(maths), sFranc = StructureDe(franc), sArt = StructureDe(art, 2),
                      sInfo = StructureDe(info, 2);
  Nombres(sFranc, 3, 0);
  TModeleStructurePrev fenetre(Base, &S);
  fenetre.ChargerNiveaux();
  fenetre.Actualiser({});

  TCalculNombreStructuresPrev calcul(Base, fenetre.LignesMef(), S);
  ASSERT_EQ(calcul.Lignes().size(), 4u);
  EXPECT_TRUE(calcul.CaseVisible());    // FRANC has a number, the others none
  EXPECT_TRUE(calcul.ErreurVisible());  // INFO's groups have no size
  EXPECT_FALSE(calcul.UniquementVides());
  EXPECT_NE(TCalculNombreStructuresPrev::TexteExplication().find("\r\n"), std::string::npos);
  calcul.CocherUniquementVides(true);
  ASSERT_TRUE(calcul.Calculer());
  EXPECT_EQ(Lue(sMaths).NombreClasses, 2);
  EXPECT_EQ(Lue(sFranc).NombreClasses, 3);  // had a number: kept
  EXPECT_EQ(Lue(sArt).NombreGroupes, 3);
  EXPECT_EQ(Lue(sInfo).NombreGroupes, 0);
  EXPECT_EQ(calcul.Incalculables(), 1u);
  EXPECT_EQ(S.Messages, std::vector<std::string>{MessageLignesIncalculables(1)});
  EXPECT_EQ(S.Bips, 0);

  // The box stays ticked for the next opening; once every shown row has a number it is hidden
  // and every row is calculated again.
  Nombres(sInfo, 0, 1);
  fenetre.Actualiser({});
  TCalculNombreStructuresPrev encore(Base, fenetre.LignesMef(), S);
  EXPECT_TRUE(encore.UniquementVides());
  EXPECT_FALSE(encore.CaseVisible());
  ASSERT_TRUE(encore.Calculer());
  EXPECT_EQ(Lue(sFranc).NombreClasses, 2);
  EXPECT_EQ(Lue(sInfo).NombreGroupes, 0);

}

}  // namespace
}  // namespace brevanor::test
