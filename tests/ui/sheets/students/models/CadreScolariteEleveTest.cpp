// The student schooling frame's model on a school built by orders: the none items of the exit
// reasons and origins, choices by item and from the reference editor, Delete in an empty date,
// the title, and the store in the dialog's transaction.
#include <gtest/gtest.h>

#include "ui/sheets/students/models/CadreScolariteEleve.h"
#include "ui/sheets/students/models/EcoleFichesEleves.h"

namespace brevanor::test {
namespace {

class CadreScolariteEleveTest : public ::testing::Test, protected TEcoleFichesEleves {
 protected:
  void SetUp() override { Monter(); }
  void TearDown() override { Demonter(); }
};

TEST_F(CadreScolariteEleveTest, AucunMotifDonneZeroEtLesChoixMarquentLaFiche) {
  TModeleScolariteEleve m(base);
  ASSERT_TRUE(m.Charger(Eleves[2]));
  EXPECT_EQ(m.Titre(), "Information de scolarité pour Inès BERNARD");
  ASSERT_EQ(m.Motifs.size(), 3u);
  EXPECT_EQ(m.Motifs[0], (std::pair<std::string, std::uint32_t>{"Aucun motif de sortie", 0}));
  EXPECT_EQ(m.Provenances[0].first, "Aucune provenance");
  EXPECT_EQ(m.ItemMotif(), 0);
  m.ChoisirMotif(0);
  EXPECT_TRUE(m.Validation.Active);
  EXPECT_FALSE(m.Modifie);
  m.ChoisirMotif(2);
  EXPECT_EQ(m.Motifs[2].second, m.Eleve.MotifSortie);
  EXPECT_EQ(m.ItemMotif(), 2);
  m.ChoisirMotif(0);  // "Aucun motif de sortie"
  EXPECT_EQ(m.Eleve.MotifSortie, 0u);
  EXPECT_TRUE(m.Modifie);
  m.ChoisirReferenceProvenance(Provenances[0]);
  EXPECT_EQ(m.Provenances[static_cast<std::size_t>(m.ItemProvenance())].first, "Collège Jean Moulin");

  TModeleScolariteEleve absent(base);
  EXPECT_FALSE(absent.Charger(4242));
}

TEST_F(CadreScolariteEleveTest, SupprDansUneDateVideMarqueEtLaFicheEstStockee) {
  TModeleScolariteEleve m(base);
  ASSERT_TRUE(m.Charger(Eleves[1]));
  EXPECT_FALSE(m.SaisirDateSortie(0));
  EXPECT_FALSE(m.Modifie);
  m.EffacerDateSortie();
  EXPECT_TRUE(m.Modifie);
  EXPECT_TRUE(m.Validation.Active);
  m.ChoisirProvenance(2);
  {
    TTransactionCadre t(base);
    EXPECT_TRUE(t.Enregistrer(EnvoisScolariteEleve(base, m.NumeroEleve, m.Eleve, m.Modifie), TexteEleveExistant()));
  }
  EXPECT_EQ(Fiche(1).Provenance, m.Provenances[2].second);
  EXPECT_EQ(Fiche(1).DateSortieEtablissement, 0);
  // Nothing changed: no order.
  EXPECT_TRUE(EnvoisScolariteEleve(base, m.NumeroEleve, m.Eleve, false).empty());
}

}  // namespace
}  // namespace brevanor::test
