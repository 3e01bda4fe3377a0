// The timetable courses made from the forecast courses, on the composed program with a school
// built through the orders: the ordinary courses of the classes deleted, a whole-class line
// and a split line of count 2 giving courses of the class and of its first and second halves,
// each with the service's teacher; a No changing nothing, and a failure after the deletion
// bringing every record back.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "engine/OutilsEcoleOrdres.h"
#include "forecast/preparation/CoursDesClasses.h"
#include "forecast/preparation/PartiesPreparation.h"
#include "model/OutilsFusion.h"
#include "model/courses/Cours.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/GenresDureePrevision.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {
namespace {

constexpr double Heure = 1.0 / 24;

class CoursDesClassesProgramme : public EditionOuverte {
 protected:
  void SetUp() override {
    EditionOuverte::SetUp();
    ComposerApplicationAvecFenetres(*Application, {});
    Base = &Ouvrir();
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    Classe = Ecole.Classes.front();
    Prof = Ecole.Professeurs.front();
    // A preparation service of 2 h whole class and 1 h split with its teacher, and its course:
    // two courses of 1 h for the class, two of 1 h split.
    TypeServicePrevisionnel s;
    ArticleParDefautServicePrevisionnel(Base, s);
    s.EstPere = 1;
    s.Classe = Classe;
    s.Matiere = Ecole.Matieres.front();
    s.Professeur = Prof;
    s.DureeClasse = 2 * Heure;
    s.DureeDedoublee = Heure;
    s.NombreDeGroupes = 1;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerSurModeleGenre(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevisionnelSurModele", &s, &r, 0))
        << (r != nullptr ? r->Message() : "");
    Service = NumeroCourantGenre(GenreServicePrevisionnel, Base);
    TypeCoursPrevisionnel c;
    c.ServicePrevisionnel = Service;
    c.Lignes.Duree[0] = Heure, c.Lignes.Nombre[0] = 2, c.Lignes.Periode[0] = 2, c.Lignes.Genre[0] = GenreDureeClasse;
    c.Lignes.Duree[1] = Heure, c.Lignes.Nombre[1] = 2, c.Lignes.Periode[1] = 2, c.Lignes.Genre[1] = GenreDureeDedoublee;
    ASSERT_TRUE(CreerSurModeleGenre(GenreCoursPrevisionnel, Base, "TOrdreCreerCoursPrevisionnelSurModele", &c, &r, 0))
        << (r != nullptr ? r->Message() : "");
  }
  std::vector<std::uint32_t> CoursDe(std::uint8_t genre, std::uint32_t ressource) {
    std::vector<std::uint32_t> n;
    for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
             Base, genre, ressource, {0}, TypeDomaineHebdomadaire::AnneeEntiere(), 0))
      n.push_back(v.Cours);
    std::sort(n.begin(), n.end());
    n.erase(std::unique(n.begin(), n.end()), n.end());
    return n;
  }
  TRapportCoursDesClasses Creer(bool oui, const std::function<void(const char*)>& etape = {}) {
    return CreerCoursDesClasses(Base, false, {}, 0, [oui](const std::string&) { return oui; }, etape);
  }

  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  std::uint32_t Classe = 0, Prof = 0, Service = 0;
};

TEST_F(CoursDesClassesProgramme, TheClassCoursesAreRemadeWithTheHalvesOfSplitHours) {
  const std::vector<std::uint32_t> anciens = CoursDe(GenreClasse, Classe);
  ASSERT_FALSE(anciens.empty());
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  EXPECT_FALSE(Creer(false).Confirmee);
  EXPECT_EQ(InstantaneGenres(Base), avant);

  const TRapportCoursDesClasses rapport = Creer(true);
  ASSERT_TRUE(rapport.Faite) << rapport.Erreur;
  EXPECT_EQ(rapport.Refuses, 0u);
  ASSERT_EQ(rapport.Crees.size(), 6u);
  std::vector<std::uint32_t> crees = rapport.Crees;
  std::sort(crees.begin(), crees.end());
  // The old lessons are gone: the class has the two whole-class courses made, nothing else.
  const std::vector<std::uint32_t> classe = CoursDe(GenreClasse, Classe);
  EXPECT_EQ(classe.size(), 2u);
  for (const std::uint32_t c : classe) EXPECT_TRUE(std::binary_search(crees.begin(), crees.end(), c)) << c;
  const std::uint32_t premiere = PartieDeDedoublement(Base, Classe, true), seconde = PartieDeDedoublement(Base, Classe, false);
  ASSERT_NE(premiere, 0u);
  EXPECT_EQ(CoursDe(GenrePartieDeClasse, premiere).size(), 2u);
  EXPECT_EQ(CoursDe(GenrePartieDeClasse, seconde).size(), 2u);
  const std::vector<std::uint32_t> prof = CoursDe(GenreProfesseur, Prof);
  for (const std::uint32_t c : crees) EXPECT_TRUE(std::binary_search(prof.begin(), prof.end(), c)) << c;
}

TEST_F(CoursDesClassesProgramme, AFailureAfterTheDeletionBringsEveryRecordBack) {
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  for (const std::string etape : {"suppression", "cours"}) {
    SCOPED_TRACE(etape);
    EXPECT_THROW((void)Creer(true,
                             [&](const char* e) {
                               if (etape == e) throw std::runtime_error("panne");
                             }),
                 std::runtime_error);
    EXPECT_EQ(InstantaneGenres(Base), avant);
  }
}

}  // namespace
}  // namespace brevanor::test
