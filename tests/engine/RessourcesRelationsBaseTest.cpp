// The relatives and simultaneous counts of a product base's resources, as the relations read
// them once the base is declared: a class found in a course through its part, a part through
// its class, a group's classes in extended mode, and a room group taking its rooms' courses.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {
namespace {

const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
using TRel = TRelationCoursRessource;

class RessourcesRelationsBase : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device alea;
    Dossier = std::filesystem::temp_directory_path() / ("ressources-relations-" + std::to_string(alea()));
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionPetiteEcole(), ecole)) << ecole.Erreur;
    ASSERT_NE(ServicesRelations(contexte, base->GetNumero()).Ressources, nullptr) << "not installed with the base";
  }
  void TearDown() override {
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
  // The first course with a resource of the genre, and that resource.
  std::pair<std::uint32_t, std::uint32_t> CoursDeGenre(std::uint8_t genre) {
    for (const std::uint32_t c : ecole.Cours) {
      if (TCours::GetParente(base, c) != PC_CoursSimple) continue;
      const std::vector<std::uint32_t> r = TRel::RessourcesDuCoursDeGenreSurDomaine(base, c, genre, annee);
      if (!r.empty()) return {c, r.front()};
    }
    return {0, 0};
  }
  bool Apparentee(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours, bool etendu) {
    return TRel::ParcourirRessourcesApparentees(base, genre, ressource, cours, {}, true, false, etendu, false, annee);
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBase* base = nullptr;
  essai::TEcoleConstruite ecole;
};

TEST_F(RessourcesRelationsBase, ClassesPartiesEtGroupesSeRetrouventDansLesCours) {
  const auto [coursPartie, partie] = CoursDeGenre(GenrePartieDeClasse);
  ASSERT_NE(coursPartie, 0u) << "no course of a class part";
  const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(base, partie);
  ASSERT_TRUE(TRel::RelationsDuCoursPourRessource(base, coursPartie, GenreClasse, classe).empty());
  EXPECT_TRUE(Apparentee(GenreClasse, classe, coursPartie, false));  // its part is there

  const auto [coursClasse, classeDuCours] = CoursDeGenre(GenreClasse);
  ASSERT_NE(coursClasse, 0u);
  const std::vector<std::uint32_t> parties = TAccesClasses::GetPartiesDeClasse(base, classeDuCours);
  ASSERT_FALSE(parties.empty());
  EXPECT_TRUE(Apparentee(GenrePartieDeClasse, parties.front(), coursClasse, false));  // its class is there

  // A group whose class is in a course: found in extended mode only.
  std::uint32_t groupe = 0;
  for (const std::uint32_t g : ecole.Groupes)
    if (TRelationGroupeComposante::EstComposanteDeGroupe(base, g, GenreClasse, classeDuCours)) groupe = g;
  ASSERT_NE(groupe, 0u) << "no group holds the class";
  if (TRel::RelationsDuCoursPourRessource(base, coursClasse, GenreGroupe, groupe).empty()) {
    EXPECT_FALSE(Apparentee(GenreGroupe, groupe, coursClasse, false));
    EXPECT_TRUE(Apparentee(GenreGroupe, groupe, coursClasse, true));
  }
  // A teacher has no relative.
  const auto [coursProfesseur, professeur] = CoursDeGenre(GenreProfesseur);
  for (const std::uint32_t c : ecole.Cours)
    if (TRel::RelationsDuCoursPourRessource(base, c, GenreProfesseur, professeur).empty()) {
      EXPECT_FALSE(Apparentee(GenreProfesseur, professeur, c, true));
      break;
    }
}

// A room group takes as many courses at once as it holds rooms; a room of its own takes one.
TEST_F(RessourcesRelationsBase, UnGroupeDeSallesPrendPlusieursCoursALaFois) {
  ASSERT_FALSE(ecole.GroupesDeSalles.empty());
  IRessourcesRelations* r = ServicesRelations(contexte, base->GetNumero()).Ressources;
  const std::uint32_t groupe = ecole.GroupesDeSalles.front();
  EXPECT_EQ(r->NombreSimultane(GenreSalle, groupe), essai::DescriptionPetiteEcole().SallesParGroupe);
  std::vector<std::uint32_t> salles;
  TOptionsRessourcesLiees options;
  options.PartiesComposantesLiens = true;
  (void)r->ParcourirRessourcesLiees(GenreSalle, groupe, options, [&](std::uint8_t g, std::uint32_t n) {
    EXPECT_EQ(g, GenreSalle);
    salles.push_back(n);
    return false;
  });
  ASSERT_EQ(salles.size(), 1 + essai::DescriptionPetiteEcole().SallesParGroupe);  // the group, then its rooms
  EXPECT_EQ(salles.front(), groupe);
  EXPECT_EQ(r->NombreSimultane(GenreSalle, salles.back()), 1u);
}

}  // namespace
}  // namespace brevanor
