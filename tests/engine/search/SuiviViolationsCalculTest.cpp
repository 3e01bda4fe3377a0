// The violation manager around the runs on a school built through the orders, its violations
// tracked: a driver run keeps them equal to what a full rebuild finds afterwards, and leaves
// tracking and the snapshot in place as they were, also when an exception ends the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsContraintesEnseignants.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/OutilsEcoleViolations.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "engine/search/PiloteCalcul.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"

namespace brevanor {
namespace {

class SuiviViolationsCalcul : public essai::TEcoleViolationsEssai<> {
 protected:
  // The courses of a teacher, ascending.
  std::map<std::uint32_t, std::vector<std::uint32_t>> CoursParProfesseur() {
    std::map<std::uint32_t, std::vector<std::uint32_t>> cours;
    ISourceCours& source = moteurBase->Source();
    for (std::uint32_t c : ecole.Cours)
      for (std::uint32_t r : source.RelationsDuCours(c)) {
        TRelationMoteur rel;
        if (source.LireRelation(r, rel) && rel.Genre == GenreMoteurProfesseur) cours[rel.Ressource].push_back(c);
      }
    return cours;
  }
  // Two courses of one teacher placed by hand one after the other at the start of the first
  // day, over the teacher's daily maximum of 2 steps: the teacher's violation.
  void ViolationALaMain() {
    for (const auto& [prof, liste] : CoursParProfesseur()) {
      if (liste.size() < 2) continue;
      TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, 0);
      ASSERT_NE(facade, nullptr);
      std::uint32_t place = 0;
      for (std::size_t k = 0; k < 2; ++k) {
        const std::uint32_t c = liste[k];
        TypeCours lu;
        ASSERT_TRUE(TCours::Lire(base, c, lu));
        ASSERT_FALSE(TEmploiDuTemps::EstRefuse(
            PlacerCours(*facade, c, place, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, OPB_ALaMain)))
            << "course " << c;
        place += lu.Duree;
      }
      limites.Enseignant(prof).MaxHeuresParJour = 2;
      return;
    }
    FAIL() << "no teacher with two courses";
  }
  // Courses of the first class placed by hand at the start of the next mornings, over the
  // class's one worked morning and one worked afternoon: the worked half-days of the class and
  // of its parts, whole-week tallies shared by the courses of the class and of its parts.
  void DemiJourneesALaMain() {
    ISourceCours& source = moteurBase->Source();
    std::uint32_t classe = 0;
    TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(facade, nullptr);
    const std::uint32_t pj = moteurBase->Parametres().Dimensions.PlacesParJour;
    std::uint32_t jour = 1;
    for (std::uint32_t c : ecole.Cours) {
      TCoursMoteur lu;
      if (jour > 3 || !source.LireCours(c, lu) || lu.EstPlace()) continue;
      bool deLaClasse = false;
      for (std::uint32_t r : source.RelationsDuCours(c)) {
        TRelationMoteur rel;
        if (!source.LireRelation(r, rel) || rel.Genre != GenreMoteurClasse) continue;
        if (classe == 0) classe = rel.Ressource;
        deLaClasse = deLaClasse || rel.Ressource == classe;
      }
      if (deLaClasse && !TEmploiDuTemps::EstRefuse(PlacerCours(*facade, c, jour * pj + 1, PS_SemaineAB,
                                                               TypeDomaineHebdomadaire::AnneeEntiere(), 0, OPB_ALaMain)))
        ++jour;
    }
    ASSERT_EQ(jour, 4u) << "three courses of the class placed by hand";
    limites.Classe(classe).MaxMatinsTravailles = 1;
    limites.Classe(classe).MaxApresMidisTravailles = 1;
  }

};

}  // namespace

// After a driver run, the violations are those a rebuild finds: the teacher's daily maximum
// and the worked half-days of the class and of its parts, whose whole-week tallies are shared
// by the courses of the class and of its parts wherever they were placed, in whatever order.
// A part's violation is recorded by a course of the part evaluated while it is broken, so one
// side may lack a part's (its class's holds the same excess); every other is on both sides,
// and every violation on both sides has the same records.
TEST_F(SuiviViolationsCalcul, UnCalculLaisseLesViolationsDUneReconstruction) {
  ViolationALaMain();
  DemiJourneesALaMain();
  ASSERT_TRUE(Activer(true));
  const std::vector<std::string> avant = Violations(GenreMoteurProfesseur);
  ASSERT_FALSE(avant.empty()) << "the teacher's violation";
  ASSERT_FALSE(Violations(GenreMoteurClasse).empty()) << "the class's worked half-days";
  // A snapshot the run does not own, kept through it.
  Gestion().ConstruireInstantane(*moteurBase->Assouplissements(), MotAnnee);

  TPiloteCalcul(contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  TCompteursEtatsCours etats;
  CompterEtatsCours(base, etats);
  EXPECT_GT(etats.Tous[EC_Pose], 10u) << "the run placed courses";
  EXPECT_TRUE(Gestion().EstActif());
  EXPECT_EQ(Gestion().CalculsDemarres(), 0u);
  EXPECT_NE(Violations(GenreMoteurProfesseur), avant) << "the run changed the teacher's violations";
  EXPECT_FALSE(Violations(GenreMoteurPartie).empty()) << "the parts' worked half-days";
  std::vector<std::string> apres = Violations();
  ASSERT_TRUE(Reconstruire());
  std::vector<std::string> reconstruites = Violations(), seulesApres, seulesReconstruites;
  essai::GarderIdentitesCommunes(apres, reconstruites, seulesApres, seulesReconstruites);
  EXPECT_EQ(essai::HorsPartiesSemaineEntiere(seulesApres, GenreMoteurPartie), std::vector<std::string>{});
  EXPECT_EQ(essai::HorsPartiesSemaineEntiere(seulesReconstruites, GenreMoteurPartie), std::vector<std::string>{});
  const std::string texte = essai::DifferencesViolations(apres, "after the run", reconstruites, "rebuild");
  EXPECT_TRUE(texte.empty()) << "the run's violations are those a rebuild finds\n" << texte;
}

// The pending-messages hook throws in the middle of a strategy's run: tracking stays on, the
// run's snapshot goes and the one in place before it (on weeks 1 to 4 alone) comes back.
TEST_F(SuiviViolationsCalcul, UneExceptionRemetLeSuiviCommeAvant) {
  ViolationALaMain();
  ASSERT_TRUE(Activer(true));
  const TMotSemaines quatre = 0b11110;
  Gestion().ConstruireInstantane(*moteurBase->Assouplissements(), quatre);
  std::vector<TypeIdentiteViolation> identites;
  for (const auto& [n, v] : essai::detail::violationsArticles<TypeArticleViolation>(Gestion().TableViolations()))
    if (Gestion().ChercherDansInstantane(v.Identite) != nullptr) identites.push_back(v.Identite);
  ASSERT_FALSE(identites.empty()) << "the snapshot holds the teacher's violation";
  std::size_t demarres = 0;
  TContexteMoteur& moteur = ContexteMoteur(contexte, 0);
  moteur.TraiterMessagesEnAttente = [&] {
    demarres = Gestion().CalculsDemarres();
    if (demarres != 0) throw std::runtime_error("façade en panne");
  };
  EXPECT_THROW(TPiloteCalcul(contexte, 0).PlacerCoursAutomatiquement(nullptr, 0), std::runtime_error);
  moteur.TraiterMessagesEnAttente = nullptr;
  EXPECT_EQ(demarres, 1u) << "thrown inside the run";
  EXPECT_TRUE(Gestion().EstActif());
  EXPECT_EQ(Gestion().CalculsDemarres(), 0u);
  for (const TypeIdentiteViolation& i : identites) {
    const TypeInstantaneViolation* kept = Gestion().ChercherDansInstantane(i);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Semaines & ~quatre, 0u);
  }
}

}  // namespace brevanor
