// The MEF list print's rows: in the print's sort order while the screen list keeps its own, a
// headcount per class of 0 printed as "0", the selection choice keeping the detail's MEF.
#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/ImpressionListeMEF.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "model/forecast/NiveauxPrevision.h"
#include "ui/resources/models/ListeMEF.h"

namespace brevanor::test {
namespace {

class ImpressionListeMEF : public EssaiPrevision {
 protected:
  void TearDown() override {
    LibererTableListeMEF();
    EssaiPrevision::TearDown();
  }
};

TEST_F(ImpressionListeMEF, PrintOrderLeavesTheScreenOrderAndZeroPrintsAsZero) {
  TResultatParCode* r = nullptr;
  const std::uint32_t b = Mef("M2", "Terminale");
  ASSERT_TRUE(ModifierNiveauMEF(Base, NiveauDeLigne(Base, 2), &r)) << Texte(r);
  const std::uint32_t a = Mef("M1", "Seconde");
  ASSERT_TRUE(ModifierEffectifParClasseMEF(Base, 0, &r)) << Texte(r);
  ASSERT_TRUE(ModifierNiveauMEF(Base, NiveauDeLigne(Base, 1), &r)) << Texte(r);
  CreerTableListeMEF(Base);
  TableListeMEF()->CritereTri = ColMEFNiveau;  // the screen on the level
  RemplirListeMEF();
  const std::uint32_t premierEcran = TableListeMEF()->Contenu.RessourceALaPosition(1);
  ASSERT_EQ(premierEcran, b);

  SessionPrevision(Base).ModeTriImpressionMEF = ColMEFLibelle;
  const std::vector<TLigneImpression> lignes = LignesImpressionMEF(Base);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].Ressource, a);  // "Seconde" before "Terminale"
  EXPECT_EQ(lignes[0].Numero, 1u);
  EXPECT_EQ(lignes[0].Textes[0], "Seconde");
  EXPECT_EQ(lignes[0].Textes[4], "0");
  EXPECT_EQ(TableListeMEF()->CritereTri, ColMEFNiveau);
  EXPECT_EQ(TableListeMEF()->Contenu.RessourceALaPosition(1), premierEcran);

  SessionPrevision(Base).MEFsDuDetail = {b};
  TContenuImpressionMEF contenu(Base);
  EXPECT_EQ(contenu.Comptes(), (std::array<std::uint32_t, 3>{1, 2, 2}));
  const std::vector<TLigneImpression> choisies = contenu.Lignes(ChoixSelection);
  ASSERT_EQ(choisies.size(), 1u);
  EXPECT_EQ(choisies[0].Ressource, b);
  EXPECT_EQ(choisies[0].Numero, 1u);
}

}  // namespace
}  // namespace brevanor::test
