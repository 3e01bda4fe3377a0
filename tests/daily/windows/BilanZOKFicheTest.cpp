// The timetable balance display opened headless by teacher over a course cancelled on one week
// of two, painted and checked at the cells the view computes.
#include <gtest/gtest.h>

#include <QImage>

#include "daily/windows/BilanZOKFiche.h"
#include "daily/windows/models/EssaiQuotidien.h"
#include "model/absences/AnnulationsCours.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor::test {

class FicheBilanZOKEssai : public BaseQuotidienneEssai {
 protected:
  void SetUp() override {
    BaseQuotidienneEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    const std::uint32_t professeur = AjouterRessource(GA_AbsProfesseur);
    const std::uint32_t c = Cours({{GA_AbsProfesseur, professeur}});
    ASSERT_EQ(CreerAnnulationCours(base, c, CauseAnnulationSansCause, Semaine(3)), nullptr);
  }
  void TearDown() override {
    Kit.reset();
    BaseQuotidienneEssai::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
};

// By teacher at level 1: the teacher's row on the first level's colour with white text, the
// totals row on the totals colour; unfolded, its subject row on the second level's colour. The
// print reads the rows as shown.
TEST_F(FicheBilanZOKEssai, TheTeacherRowItsSubjectAndTheTotals) {
  TFicheAffBilanZOK fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{MB_Professeur}; };
  fiche.Entrer();
  fiche.Bilan().Calculer(MB_Professeur, Debut + 14, Debut + 27);
  fiche.ChoisirNiveau(1);
  ASSERT_EQ(fiche.Bilan().NombreLignesVisiblesBilan(), 1u);
  EXPECT_EQ(fiche.BoutonsNiveau.size(), 2u);
  EXPECT_EQ(fiche.Colonnes().front(), std::string("ColRessource"));
  TVueBilanZOK& vue = *fiche.Vue;
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  const auto fond = [&](const QImage& i, int ligne, int position) {
    const QRect r = vue.RectangleCellule(ligne, position);
    return i.pixelColor(r.right() - 2, r.top() + 1);
  };
  QImage image = KitTest::Rendu(vue, "quotidien-bilan");
  EXPECT_EQ(fond(image, 1, 1), VersQColor(jeu.Foncee));
  EXPECT_EQ(fond(image, 2, 1), VersQColor(jeu.Sombre));
  fiche.Cliquer(1);
  ASSERT_EQ(fiche.Bilan().NombreLignesVisiblesBilan(), 2u);
  image = KitTest::Rendu(vue, "quotidien-bilan-deplie");
  EXPECT_EQ(fond(image, 2, 1), VersQColor(jeu.Moyen2));

  const IInfosAffichageBilanZOK& imp = fiche.ModeleImpression();
  EXPECT_EQ(imp.NombreLignesVisibles(), 2);
  TLigneBilan l;
  ASSERT_TRUE(imp.Ligne(1, l));
  EXPECT_EQ(l.Genre, NB_Ressource);
  EXPECT_DOUBLE_EQ(l.Ecart.Valeur(), -Pas(2));
  EXPECT_DOUBLE_EQ(imp.TotalPrevu().Valeur(), Pas(4));
}

}  // namespace brevanor::test
