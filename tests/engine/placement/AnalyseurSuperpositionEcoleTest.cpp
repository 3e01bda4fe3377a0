// The collision analysis on a school made through the orders: a locked course met gives its
// kind of lock, an analysis stops at the first kind of its stop set, and a course that is not
// met (another teacher, another time) gives nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/placement/AnalyseurSuperposition.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor {
namespace {

class AnalyseurSuperpositionEcole : public ::testing::Test {
 protected:
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "ecole.ZOK");
    std::string erreur;
    moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
    ASSERT_NE(moteurBase, nullptr) << erreur;
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(0, 1, 2, 1, 1);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    edt = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(edt, nullptr);
  }
  void TearDown() override { LibererMoteurBase(contexte, 0); }

  // A weekly course of the teacher, placed at the place when one is given.
  std::uint32_t Cours(std::uint32_t professeur, std::uint32_t duree, std::uint32_t place = 0xFFFFFFFFu) {
    const std::uint32_t profs[] = {professeur};
    const std::uint32_t c = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, TypeDomaineHebdomadaire::AnneeEntiere(),
                                               duree, ecole.Matieres[0], 0, GenreProfesseur, profs);
    EXPECT_NE(c, 0u);
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    if (place != 0xFFFFFFFFu)
      EXPECT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, c, place, PS_SemaineAB, annee, 0, 3)));
    return c;
  }
  TypeGenes Analyser(std::uint32_t cours, std::uint32_t place, std::uint32_t duree, TypeGenes arret) {
    TAnalyseurSuperposition analyseur(moteurBase->Source(), base, moteurBase->Parametres(), 1);
    const TypeGenes g = analyseur.Analyser(
        cours, TypeOccupation{place, duree, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere()}, arret);
    rencontres = analyseur.CoursEnCollision();
    return g;
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBase* base = nullptr;
  TContexteEvaluation* moteurBase = nullptr;
  essai::TEcoleConstruite ecole;
  TEmploiDuTemps* edt = nullptr;
  std::vector<std::uint32_t> rencontres;
};

TEST_F(AnalyseurSuperpositionEcole, UnCoursVerrouilleRencontreDonneSonGenreDeVerrou) {
  const std::uint32_t p = ecole.Professeurs[0], q = ecole.Professeurs[1];
  const std::uint32_t impose = Cours(p, 2, 4), toujours = Cours(p, 1, 7), libre = Cours(p, 1, 9);
  ASSERT_EQ(VerrouillerUnCours(*edt, impose, 1), 0u);
  ASSERT_EQ(VerrouillerUnCours(*edt, toujours, 2), 0u);
  const std::uint32_t c = Cours(p, 2);
  struct {
    const char* Nom;
    std::uint32_t Place;
    TypeGenes Attendu;
    std::vector<std::uint32_t> Rencontres;
  } const cas[] = {
      {"sur l'impose", 3, GS_Collision | GS_Impose | GS_PlaceNormalement, {impose}},
      {"sur le toujours pose", 6, GS_Collision | GS_ToujoursPose | GS_PlaceNormalement, {toujours}},
      {"sur le libre", 8, GS_Collision | GS_PlaceNormalement, {libre}},
      {"a cote", 1, 0, {}},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(Analyser(c, k.Place, 2, 0), k.Attendu) << k.Nom;
    EXPECT_EQ(rencontres, k.Rencontres) << k.Nom;
  }
  // Over both locked courses: every course met, or the first once a lock stops the analysis.
  const std::uint32_t long6 = Cours(p, 6);
  EXPECT_EQ(Analyser(long6, 4, 6, 0), GS_Collision | GS_Impose | GS_ToujoursPose | GS_PlaceNormalement);
  EXPECT_EQ(rencontres.size(), 3u);
  const TypeGenes arret = Analyser(long6, 4, 6, GS_Impose | GS_ToujoursPose | GS_Calendrier | GS_Bloquant |
                                                     GS_HorsPotentiel);
  EXPECT_NE(arret & (GS_Impose | GS_ToujoursPose), 0u);
  EXPECT_LT(rencontres.size(), 3u);
  // Another teacher meets none of them.
  EXPECT_EQ(Analyser(Cours(q, 2), 4, 2, 0), 0u);
  EXPECT_TRUE(rencontres.empty());
}

}  // namespace
}  // namespace brevanor
