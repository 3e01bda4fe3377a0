// The replacement summary display opened headless over a teacher replacing a colleague on two
// weeks, painted and checked at the cells the view computes.
#include <gtest/gtest.h>

#include <QImage>

#include "daily/windows/RecapitulatifRemplacementFiche.h"
#include "daily/windows/models/EssaiQuotidien.h"
#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor::test {

class FicheRecapitulatifRemplacementEssai : public BaseQuotidienneEssai {
 protected:
  void SetUp() override {
    BaseQuotidienneEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    const std::uint32_t absent = AjouterRessource(GA_AbsProfesseur);
    remplacant = AjouterRessource(GA_AbsProfesseur);
    const std::uint32_t cours = Cours({{GA_AbsProfesseur, absent}});
    for (const std::int32_t w : {3, 4}) (void)Substitut(cours, w, S, 2, {{GA_AbsProfesseur, remplacant}});
  }
  void TearDown() override {
    Kit.reset();
    BaseQuotidienneEssai::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
  std::uint32_t remplacant = 0;
};

// Level 2: the teacher's total line on the total colour, its two replacements on white, the
// grand total white on the totals colour; level 1 keeps the total line alone; the print reads
// the same lines.
TEST_F(FicheRecapitulatifRemplacementEssai, TheTotalLinesTheReplacementsAndTheLevels) {
  TFicheRecapitulatifRemplacement fiche(base);
  fiche.ProfesseursSelectionnes = [this] { return std::vector<std::uint32_t>{remplacant}; };
  fiche.ChoisirNiveau(2);
  fiche.Entrer();
  ASSERT_EQ(fiche.Recapitulatif().NombreLignesAffichees(), 3u);
  TVueRecapitulatifRemplacement& vue = *fiche.Vue;
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  const auto fond = [&](const QImage& i, int ligne, int colonne) {
    const QRect r = vue.RectangleCellule(ligne, colonne);
    return i.pixelColor(r.left() + 1, r.top() + 1);
  };
  QImage image = KitTest::Rendu(vue, "quotidien-recapitulatif-remplacements");
  EXPECT_EQ(fond(image, 1, 1), VersQColor(jeu.Claire));
  EXPECT_EQ(fond(image, 2, 1), QColor(Qt::white));
  EXPECT_EQ(fond(image, 3, 1), QColor(Qt::white));
  EXPECT_EQ(fond(image, 4, 1), VersQColor(jeu.Foncee));

  fiche.ChoisirNiveau(1);
  EXPECT_EQ(fiche.Recapitulatif().NombreLignesAffichees(), 1u);
  image = KitTest::Rendu(vue, "quotidien-recapitulatif-remplacements-replie");
  EXPECT_EQ(fond(image, 2, 1), VersQColor(jeu.Foncee));

  IRecapitulatifRemplacement& imp = fiche.ModeleImpression();
  imp.Calculer({remplacant}, 2);
  ASSERT_EQ(imp.NombreLignes(), 3);
  TLigneRecapRemplacement l;
  ASSERT_TRUE(imp.Ligne(2, l));
  EXPECT_FALSE(l.Total);
  // A replacement's place is the absences' interval text of one day: "de" start "à" end.
  EXPECT_NE(l.Place.find(TraduireOuCle("FicGrAbsStrde")), std::string::npos) << l.Place;
  EXPECT_NE(l.Place.find(TraduireOuCle("FicGrAbsStrAAccent")), std::string::npos) << l.Place;
  EXPECT_EQ(l.Place.find(TraduireOuCle("FicGrAbsStrAu")), std::string::npos) << l.Place;
  EXPECT_EQ(imp.Totaux()[DR_Duree].Valeur(), fiche.Recapitulatif().Totaux[DR_Duree].Valeur());
}

}  // namespace brevanor::test
