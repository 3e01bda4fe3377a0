// The preparation class list's transfer as the composed program installs it, on a school built
// through the orders with lessons and a class council: the question asked through the message
// hook, a No changing nothing, a Yes emptying the courses, councils and classes and making the
// forecast classes.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "engine/OutilsEcoleOrdres.h"
#include "forecast/preparation/RecuperationClassesPrev.h"
#include "forecast/windows/models/PreparationListeClasses.h"
#include "model/OutilsFusion.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/forecast/ClassesPrev.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/courses/ProceduresClasse.h"

namespace brevanor::test {
namespace {

class RecuperationClassesProgramme : public EditionOuverte {
 protected:
  void SetUp() override {
    EditionOuverte::SetUp();
    ComposerApplicationAvecFenetres(*Application, {});
    Base = &Ouvrir();
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    // A council session of the third week and a council in it.
    const TGrilleSemaine grille = GrilleDeBase(Base);
    const double lundi = std::floor(grille.DebutAnnee) + 14;
    TResultatParCode* r = nullptr;
    const TValeursSessionConseil v{.DateDebut = lundi, .DateFin = lundi + 4, .PlaceRelativeAZoZ = 2,
                                   .PlacesParSequence = grille.PasParHeure, .DureeParJour = 4,
                                   .JoursDansSession = 5, .PlacesDansSession = 20};
    std::uint32_t session = 0;
    ASSERT_TRUE(CreerSessionConseil(Base, "Hiver", v, &r, 0, &session)) << (r != nullptr ? r->Message() : "");
    ASSERT_TRUE(CreerConseilDeClasse(Base, session, Ecole.Cours.front(), &r)) << (r != nullptr ? r->Message() : "");
  }
  std::size_t CoursEnseignement() {
    std::size_t n = 0;
    for (const std::uint32_t c : NumerosSelonIndex(TCours::Table(Base), 0)) {
      TypeCours l;
      n += TCours::Lire(Base, c, l) && l.StatutCours == 0;
    }
    return n;
  }
  std::vector<std::string> Classes() {
    std::vector<std::string> noms;
    for (const std::uint32_t n : NumerosSelonIndex(TableClasse(Base), 0)) {
      TypeClasse c;
      if (TAccesClasses::LireArticle(Base, n, c) && !LireTexteCourt(&c.Nom).empty()) noms.push_back(LireTexteCourt(&c.Nom));
    }
    return noms;
  }

  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
};

TEST_F(RecuperationClassesProgramme, TheButtonAsksThenEmptiesTheBaseAndMakesTheForecastClasses) {
  ASSERT_TRUE(RecuperationClassesEtServicesPrev());
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerClassePrev(Base, "2NDE1", &r)) << (r != nullptr ? r->Message() : "");
  ASSERT_GT(CoursEnseignement(), 0u);
  ASSERT_EQ(TableDuGenre(Base, "CONSEILDECLASSE")->NombreArticles(), 1u);
  const std::vector<std::string> avant = Classes();
  ASSERT_FALSE(avant.empty());

  Messages.Reponses = {mrNo};
  EXPECT_FALSE(RecupererClassesEtServicesPrev("Récupérer").Faite);
  ASSERT_EQ(Messages.Messages.size(), 1u);
  EXPECT_EQ(Messages.Messages[0].Texte, QuestionRecuperationClasses());
  EXPECT_EQ(Classes(), avant);

  Messages.Reponses = {mrYes};
  EXPECT_TRUE(RecupererClassesEtServicesPrev("Récupérer").Faite);
  EXPECT_EQ(Messages.Messages.size(), 2u);  // the question; nothing was skipped
  EXPECT_EQ(Classes(), std::vector<std::string>{"2NDE1"});
  EXPECT_EQ(CoursEnseignement(), 0u);
  EXPECT_EQ(TableDuGenre(Base, "CONSEILDECLASSE")->NombreArticles(), 0u);
}

// A failure once the courses and councils are gone brings them all back.
TEST_F(RecuperationClassesProgramme, AFailureAfterTheEmptyingBringsTheCoursesAndCouncilsBack) {
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  const std::size_t cours = CoursEnseignement();
  EXPECT_THROW((void)RecupererClassesEtServicesPrevisionnels(
                   Base, [](const std::string&) { return true; },
                   [](const char* etape) {
                     if (std::string(etape) == "classes") throw std::runtime_error("panne");
                   }),
               std::runtime_error);
  EXPECT_EQ(CoursEnseignement(), cours);
  EXPECT_EQ(TableDuGenre(Base, "CONSEILDECLASSE")->NombreArticles(), 1u);
  EXPECT_EQ(InstantaneGenres(Base), avant);
}

}  // namespace
}  // namespace brevanor::test
