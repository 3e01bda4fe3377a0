// Whole-week tallies (the worked half-days of a class and of its parts, the guaranteed free
// half-days of a teacher) shared by courses placed by hand, tracking on: a course taken off and
// put back at its place, or the same courses placed in the other order, give the violations
// back as they were, and as a full rebuild finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/OutilsEcoleViolations.h"
#include "engine/constraints/SourceCours.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "model/timetable/EmploiDuTemps.h"

namespace brevanor {
namespace {

// The whole-week rules the cases break.
enum class TRegleReprise { DemiJourneesClasse, DemiJoursLibresEnseignant };

class ViolationsReprises : public essai::TEcoleViolationsEssai<::testing::TestWithParam<TRegleReprise>> {
 protected:
  void SetUp() override {
    TEcoleViolationsEssai::SetUp();
    if (HasFatalFailure()) return;
    facade = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(facade, nullptr);
  }
  bool Placer(std::uint32_t cours, std::uint32_t place) {
    return !TEmploiDuTemps::EstRefuse(
        PlacerCours(*facade, cours, place, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, OPB_ALaMain));
  }
  void Deposer(std::uint32_t cours) {
    (void)DeposerUnCours(*facade, cours, TypeDomaineHebdomadaire::AnneeEntiere(), 0);
    TCoursMoteur lu;
    ASSERT_TRUE(moteurBase->Source().LireCours(cours, lu));
    ASSERT_FALSE(lu.EstPlace()) << "course " << cours << " taken off";
  }
  // The courses having a resource of the genre (the first one met when numero is 0, given back).
  std::vector<std::uint32_t> CoursDe(std::uint8_t genre, std::uint32_t& numero) {
    ISourceCours& source = moteurBase->Source();
    std::vector<std::uint32_t> cours;
    for (std::uint32_t c : ecole.Cours)
      for (std::uint32_t r : source.RelationsDuCours(c)) {
        TRelationMoteur rel;
        if (!source.LireRelation(r, rel) || rel.Genre != genre) continue;
        if (numero == 0) numero = rel.Ressource;
        if (rel.Ressource == numero) {
          cours.push_back(c);
          break;
        }
      }
    return cours;
  }

  // The courses of the case with their places, and the rule they break once all are placed:
  // - the worked half-days: two courses of a class on the mornings of days 1 and 2 and one of
  //   its parts on the morning of day 3, the class (and so its parts) allowed one worked
  //   morning and one worked afternoon; the class's violation and the part's are shared by the
  //   courses of both;
  // - the free half-days: three courses of a teacher on the mornings of days 1 to 3, the teacher
  //   keeping eight free half-days a week.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Cas() {
    const std::uint32_t pj = moteurBase->Parametres().Dimensions.PlacesParJour;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> cas;
    if (GetParam() == TRegleReprise::DemiJourneesClasse) {
      std::uint32_t partie = 0;
      const std::vector<std::uint32_t> deLaPartie = CoursDe(GenreMoteurPartie, partie);
      std::uint32_t classe = moteurBase->Source().ClasseDePartie(partie);
      std::vector<std::uint32_t> deLaClasse = CoursDe(GenreMoteurClasse, classe);
      EXPECT_TRUE(!deLaPartie.empty() && deLaClasse.size() >= 2) << "a part and its class with courses";
      if (deLaPartie.empty() || deLaClasse.size() < 2) return cas;
      cas = {{deLaClasse[0], pj + 1}, {deLaClasse[1], 2 * pj + 1}, {deLaPartie[0], 3 * pj + 1}};
      limites.Classe(classe).MaxMatinsTravailles = 1;
      limites.Classe(classe).MaxApresMidisTravailles = 1;
    } else {
      std::uint32_t prof = 0;
      const std::vector<std::uint32_t> duProf = CoursDe(GenreMoteurProfesseur, prof);
      EXPECT_GE(duProf.size(), 3u) << "a teacher with three courses";
      if (duProf.size() < 3) return cas;
      cas = {{duProf[0], pj + 1}, {duProf[1], 2 * pj + 1}, {duProf[2], 3 * pj + 1}};
      limites.Enseignant(prof).DemiJoursLibresGarantis = 8;
    }
    return cas;
  }

  TEmploiDuTemps* facade = nullptr;
};

}  // namespace

// Each course taken off and put back at its place gives the violations back as they were; the
// same courses placed in the other order give them too, and a rebuild finds them.
TEST_P(ViolationsReprises, RetirerEtRemettreRendLesMemesViolations) {
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> cas = Cas();
  ASSERT_FALSE(cas.empty());
  ASSERT_TRUE(Activer());
  for (const auto& [cours, place] : cas) ASSERT_TRUE(Placer(cours, place)) << "course " << cours;
  const std::vector<std::string> poses = Violations();
  const std::uint8_t cause = GetParam() == TRegleReprise::DemiJourneesClasse ? 13 : 12;
  ASSERT_TRUE(std::any_of(poses.begin(), poses.end(), [&](const std::string& l) {
    return l.starts_with("violation") && l.find(" cause " + std::to_string(cause) + " ") != std::string::npos;
  })) << "the rule is broken";
  if (GetParam() == TRegleReprise::DemiJourneesClasse) {
    ASSERT_TRUE(std::any_of(poses.begin(), poses.end(), [](const std::string& l) {
      return l.starts_with("violation genre " + std::to_string(GenreMoteurPartie));
    })) << "the part's worked half-days";
  }

  for (const auto& [cours, place] : cas) {
    Deposer(cours);
    ASSERT_TRUE(Placer(cours, place)) << "course " << cours;
    EXPECT_EQ(essai::DifferencesViolations(Violations(), "put back", poses, "placed"), "")
        << "course " << cours << " taken off and put back";
  }

  // In the other order the part's course comes first, before anything is broken; the class's
  // courses that break the worked half-days after it record the violations of their own
  // resources, so the part's goes unrecorded (the class's holds the same excess). Every
  // violation recorded is as in the first order.
  for (const auto& [cours, place] : cas) Deposer(cours);
  for (auto it = cas.rbegin(); it != cas.rend(); ++it) ASSERT_TRUE(Placer(it->first, it->second));
  std::vector<std::string> autreOrdre = Violations(), communs = poses, seulesAutre, seulesPoses;
  essai::GarderIdentitesCommunes(autreOrdre, communs, seulesAutre, seulesPoses);
  EXPECT_EQ(essai::DifferencesViolations(autreOrdre, "other order", communs, "placed"), "");
  EXPECT_EQ(seulesAutre, std::vector<std::string>{});
  if (GetParam() == TRegleReprise::DemiJourneesClasse)
    EXPECT_EQ(essai::HorsPartiesSemaineEntiere(seulesPoses, GenreMoteurPartie), std::vector<std::string>{});
  else
    EXPECT_EQ(seulesPoses, std::vector<std::string>{});

  ASSERT_TRUE(Reconstruire());
  EXPECT_EQ(essai::DifferencesViolations(Violations(), "rebuild", poses, "placed"), "");
}

INSTANTIATE_TEST_SUITE_P(Regles, ViolationsReprises,
                         ::testing::Values(TRegleReprise::DemiJourneesClasse, TRegleReprise::DemiJoursLibresEnseignant),
                         [](const ::testing::TestParamInfo<TRegleReprise>& info) {
                           return info.param == TRegleReprise::DemiJourneesClasse ? "DemiJourneesClasse"
                                                                                  : "DemiJoursLibresEnseignant";
                         });

}  // namespace brevanor
