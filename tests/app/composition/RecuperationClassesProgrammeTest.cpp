// The preparation class list's transfer as the composed program installs it, on a school built
// through the orders with lessons and a class council: the question asked through the message
// hook, a No changing nothing, a Yes emptying the courses, councils and classes and making the
// forecast classes; the week-by-week changes of the whole year cleared first.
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
#include "model/absences/AnnulationsCours.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"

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

  // A course of that status copied from a lesson, on no week yet.
  std::uint32_t CoursDeStatut(std::uint8_t statut, const TypeDomaineHebdomadaire& semaines) {
    TypeCours m;
    EXPECT_TRUE(TCours::Lire(Base, Ecole.Cours.front(), m));
    m.StatutCours = statut;
    m.Parente = PC_CoursSimple;
    m.CoursPere = 0;
    m.Position = m.Ident = 0;
    m.Etat = EC_NonPlace;
    m.Place = TCours::NonPlace(Base);
    m.DomaineCours = {};
    m.DomainePotentiel = semaines;
    TPossede<TOrdreCreerCoursSurModele> ordre = CreerPossede<TOrdreCreerCoursSurModele>(Base->Contexte(), 0u, m);
    TResultat* r = ordre->Executer();
    EXPECT_TRUE(r == nullptr || !r->EstErreur()) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    return ordre->CoursCree;
  }

  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
};

TypeDomaineHebdomadaire Semaines(std::initializer_list<std::int32_t> semaines) {
  TypeDomaineHebdomadaire d;
  for (const std::int32_t s : semaines) d.Inclure(s);
  return d;
}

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

// A replacement standing for no lesson that the transfer deletes, placed on week 3, goes; a
// course the transfer keeps (not a lesson) loses its cancellation.
TEST_F(RecuperationClassesProgramme, EveryWeekByWeekChangeOfTheYearIsClearedFirst) {
  const std::uint32_t remplacement = CoursDeStatut(SC_Remplacement, Semaines({3}));
  ASSERT_NE(remplacement, 0u);
  TServicesSubstituts& services = ServicesSubstituts(*Base->Contexte(), 0);
  services.NombrePlacesGrille = GrilleDeBase(Base).PlacesParSemaine();
  TypeCours l;
  ASSERT_TRUE(TCours::Lire(Base, remplacement, l));
  (void)TSubstituts::PoserSubstitut(TEmploiDuTempsParSemaine::Instance(*Base->Contexte(), 0), remplacement, {}, false,
                                    l.Duree, 4, Semaines({3}));
  services.NombrePlacesGrille = 0;
  ASSERT_EQ(TCours::GetDomaine(Base, remplacement), Semaines({3}));
  const std::uint32_t garde = CoursDeStatut(SC_ConseilDeClasse, TypeDomaineHebdomadaire::AnneeEntiere());
  ASSERT_NE(garde, 0u);
  TResultat* r = CreerAnnulationCours(Base, garde, CauseAnnulationSansCause, Semaines({5, 6}));
  ASSERT_EQ(r, nullptr) << r->Message();
  ASSERT_EQ(AnnulationsDuCours(Base, garde).size(), 1u);

  const TRapportRecuperationClasses rapport =
      RecupererClassesEtServicesPrevisionnels(Base, [](const std::string&) { return true; });
  ASSERT_TRUE(rapport.Faite) << rapport.Erreur;
  EXPECT_FALSE(TCours::Existe(Base, remplacement) && !TCours::GetDomaine(Base, remplacement).EstVide());
  EXPECT_TRUE(TCours::Existe(Base, garde));
  EXPECT_TRUE(AnnulationsDuCours(Base, garde).empty());
  EXPECT_TRUE(DomaineAnnuleDuCours(Base, garde).EstVide());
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
