// The priority places of one teacher over a small school built through the orders: a first
// priority dragged over a place with the teacher's course is kept only where there is no
// course, and makes the teacher a potential replacement; a drag from a place that has the
// priority removes it; the fortnight halves keep their own priorities.
#include <gtest/gtest.h>

#include "common/DossierEssai.h"
#include "daily/windows/models/PlacesPrioritairesModele.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {
namespace {

class PlacesPrioritairesModele : public ::testing::Test {
 protected:
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, dossier.Chemin / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 3, 3, 2, 3), ecole))
        << ecole.Erreur;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    // A teacher with one course on Monday's steps 2 on, every week.
    for (std::uint32_t c : ecole.Cours) {
      const auto profs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
          base, c, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere());
      if (!profs.empty()) {
        prof = profs.front();
        cours = c;
        break;
      }
    }
    ASSERT_NE(cours, 0u);
    ASSERT_EQ(PlacerCours(*TEmploiDuTemps::Instance(contexte, 0), cours, 2, PS_SemaineAB,
                          TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)
                  .Refuse,
              0);
    ASSERT_FALSE(TAccesProfesseurs::GetRemplacantPotentiel(base, prof));
  }
  void TearDown() override { LibererMoteurBase(contexte, 0); }

  TDossierEssai dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t prof = 0, cours = 0;
};

TEST_F(PlacesPrioritairesModele, UnePrioriteGlisseeSurUnCoursNEstPasGardeeEtMarqueLeRemplacant) {
  TPlacesPrioritairesModele m(base);
  m.Charger(prof);
  const std::uint32_t duree = TCours::GetDuree(base, cours);
  ASSERT_GE(duree, 1u);
  ASSERT_NE(m.Case(0, 2) & 0xFFFFFF, 0u);  // the course shows in the halves
  // Steps 0 to 2 + duration of Monday: the course's steps keep no priority.
  ASSERT_TRUE(m.Presser(0));
  EXPECT_FALSE(m.Effacement());
  m.Deplacer(2 + duree);
  EXPECT_EQ(m.Dessin(0, 2).Genre, TDessinDemiPlace::Grille);  // over a course during the drag
  EXPECT_EQ(m.Dessin(0, 0).Genre, TDessinDemiPlace::Priorite1);
  ASSERT_TRUE(m.Relacher(2 + duree));
  EXPECT_TRUE(TAccesProfesseurs::GetRemplacantPotentiel(base, prof));
  EXPECT_TRUE(m.RemplacantPotentiel());
  for (std::uint8_t moitie : {0, 1})
    for (std::uint32_t p = 0; p <= 2 + duree; ++p) {
      const bool surCours = p >= 2 && p < 2 + duree;
      EXPECT_EQ((m.Case(moitie, p) & BitGrille26) != 0, !surCours) << int(moitie) << " " << p;
      EXPECT_EQ(m.Dessin(moitie, p).Genre, surCours ? TDessinDemiPlace::Grille : TDessinDemiPlace::Priorite1) << p;
    }
  EXPECT_EQ(m.Case(0, 3 + duree) & BitGrille26, 0u);

  // A second priority over the first takes its place; a drag from it removes it.
  m.ChoisirPriorite2(true);
  ASSERT_TRUE(m.Presser(0));
  ASSERT_TRUE(m.Relacher(1));
  EXPECT_EQ(m.Dessin(0, 0).Genre, TDessinDemiPlace::Priorite2);
  EXPECT_EQ(m.Case(0, 0) & BitGrille26, 0u);
  ASSERT_TRUE(m.Presser(1));
  EXPECT_TRUE(m.Effacement());
  ASSERT_TRUE(m.Relacher(1));
  EXPECT_EQ(m.Case(0, 1) & (BitGrille25 | BitGrille26), 0u);
  EXPECT_NE(m.Case(0, 0) & BitGrille25, 0u);
}

TEST_F(PlacesPrioritairesModele, ChaqueQuinzaineGardeSesPrioritesEtLaConsultationNeSaisitRien) {
  TPlacesPrioritairesModele m(base);
  m.Charger(prof);
  if (!m.ChoixQuinzaineVisible()) {
    // A year without both fortnights uses every week.
    m.ChoisirQuinzaines(1);
    EXPECT_EQ(m.Quinzaines(), 3);
    GTEST_SKIP() << "the school year has no fortnights";
  }
  m.ChoisirQuinzaines(2);
  ASSERT_TRUE(m.Presser(10));
  ASSERT_TRUE(m.Relacher(10));
  EXPECT_EQ(m.Case(0, 10) & BitGrille26, 0u);
  EXPECT_NE(m.Case(1, 10) & BitGrille26, 0u);
  EXPECT_EQ(m.Dessin(0, 10).Genre, TDessinDemiPlace::Grille);
  EXPECT_EQ(m.Dessin(1, 10).Genre, TDessinDemiPlace::Priorite1);
  m.Consultation = true;
  EXPECT_FALSE(m.Presser(11));
}

}  // namespace
}  // namespace brevanor::test
