// The services rebuilt from the courses of a small timetable: one per teacher of each normal
// course, the choices made on the former services carried over.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsCalendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/OutilsPrevision.h"
#include "model/forecast/repartition/ReconstructionServices.h"
#include "model/forecast/repartition/RegroupementServices.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {
namespace {

class ReconstructionServicesEssai : public BasePrevisionEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable* g : {&GenreServiceRepartition, &GenreRelationServicesRepartition,
                                 &GenreRelationServiceRepartClasse, &GenreRelationServiceRepartCours})
      ASSERT_EQ(DefautDeclaration(*g), "") << g->Nom;
    BasePrevisionEssai::SetUp();
    maths = AjouterMatiere("Maths");
    martin = Professeur("Martin");
    durand = Professeur("Durand");
    sixA = Classe("6A");
  }
  // A normal course of that many steps for the class, with those teachers.
  // Placed on every week unless told; a course not placed has no placed weeks.
  std::uint32_t Cours(std::uint32_t pas, std::vector<std::uint32_t> profs, std::uint8_t statut = 0,
                      bool place = true) {
    TypeCours c{};
    c.Duree = pas;
    c.Matiere = maths;
    c.StatutCours = statut;
    c.DomainePotentiel = TypeDomaineHebdomadaire::AnneeEntiere();
    if (place) c.DomaineCours = c.DomainePotentiel;
    const std::uint32_t n = Ajouter(GenreCours, &c);
    Ressource(n, GenreClasse, sixA);
    for (const std::uint32_t p : profs) Ressource(n, GenreProfesseur, p);
    return n;
  }
  void Ressource(std::uint32_t cours, std::uint8_t genre, std::uint32_t numero,
                 const TypeDomaineHebdomadaire& semaines = TypeDomaineHebdomadaire::AnneeEntiere()) {
    TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(base);
    r.Cours = cours;
    r.GenreRessource = genre;
    r.Ressource = numero;
    r.DomaineRelation = semaines;
    (void)Ajouter(GenreRelationCoursRessource, &r);
  }
  void Reconstruire() {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ReconstruireServicesDepuisCours(base, &r)) << Codes(r);
    Liberer(r);
  }
  // The top-level services holding a link to the course.
  std::vector<std::uint32_t> ServicesDuCours(std::uint32_t cours) {
    std::vector<std::uint32_t> s;
    for (const std::uint32_t l : GetRelationsServiceRepartitionDuCours(base, cours)) {
      TypeRelationServiceRepartCours r;
      if (LireRelationServiceRepartCours(base, l, r)) s.push_back(r.ServiceRepart);
    }
    return s;
  }
  TypeServiceRepartition Lu(std::uint32_t n) {
    TypeServiceRepartition s;
    EXPECT_TRUE(LireServiceRepartition(base, n, s)) << n;
    return s;
  }

  std::uint32_t maths = 0, martin = 0, durand = 0, sixA = 0;
};

TEST_F(ReconstructionServicesEssai, EachTeacherOfANormalCourseGetsAServiceOfItsHours) {
  const std::uint32_t seul = Cours(2, {martin}), deux = Cours(4, {martin, durand}), sans = Cours(2, {});
  const std::uint32_t conseil = Cours(2, {durand}, 1);
  const std::uint32_t nonPlace = Cours(2, {durand}, 0, false);
  Reconstruire();
  ASSERT_EQ(ServicesDuCours(nonPlace).size(), 1u);
  EXPECT_EQ(Lu(ServicesDuCours(nonPlace)[0]).ProfInitial, durand);
  ASSERT_EQ(ServicesDuCours(seul).size(), 1u);
  EXPECT_EQ(ServicesDuCours(deux).size(), 2u);
  EXPECT_TRUE(ServicesDuCours(conseil).empty());
  const std::vector<std::uint32_t> s = ServicesDuCours(sans);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(Lu(s[0]).ProfInitial, 0u);

  const TypeServiceRepartition m = Lu(ServicesDuCours(seul)[0]);
  EXPECT_EQ(m.ProfInitial, martin);
  EXPECT_EQ(m.Matiere, maths);
  EXPECT_EQ(m.EtatService, EtatNonAttribue);
  const double h = DureeHebdoCoursService(base, seul, martin, 1, TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_GT(h, 0);
  EXPECT_NEAR(DureeHebdoCoursService(base, deux, durand, 1, TypeDomaineHebdomadaire::AnneeEntiere()), 2 * h, 1e-9);
  // Martin's services of the two courses differ only by their courses: merged into one.
  EXPECT_NEAR(m.DureeService, 3 * h, 1e-9);
  EXPECT_EQ(GetRelationsCoursDuServiceRepartition(base, ServicesDuCours(seul)[0]).size(), 2u);
  EXPECT_EQ(DureeHebdoCoursService(base, seul, durand, 1, TypeDomaineHebdomadaire::AnneeEntiere()), 0);
  EXPECT_EQ(AutresBoutsDe(GenreRelationServiceRepartClasse, base, CoteLien::Premier, ServicesDuCours(seul)[0]),
            (std::vector<std::uint32_t>{sixA}));
}

// A rebuilding keeps a given service's teacher and state while its course keeps that teacher;
// a course gone takes its service with it.
TEST_F(ReconstructionServicesEssai, ARebuildingKeepsTheChoicesMadeOnTheFormerServices) {
  const std::uint32_t c1 = Cours(2, {martin}), c2 = Cours(2, {durand});
  Reconstruire();
  const std::uint32_t s1 = ServicesDuCours(c1).at(0);
  TypeServiceRepartition s = Lu(s1);
  s.EtatService = EtatAttribue;
  s.Professeur = martin;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterModifierServiceRepartitionSurModele(base, s1, s, &r)) << Codes(r);
  ASSERT_EQ(Table(GenreCours)->Detruire(c2), nullptr);
  Reconstruire();
  const std::vector<std::uint32_t> apres = ServicesDuCours(c1);
  ASSERT_EQ(apres.size(), 1u);
  EXPECT_EQ(Lu(apres[0]).EtatService, EtatAttribue);
  EXPECT_EQ(Lu(apres[0]).Professeur, martin);
  EXPECT_EQ(Lu(apres[0]).ProfInitial, martin);
  std::vector<std::uint32_t> peres;
  EXPECT_EQ(GetServicesRepartitionPeres(base, peres), 1u);
}

// A refused step takes the whole rebuilding back: the former services, their links and the
// teachers' relations stay as they were.
TEST_F(ReconstructionServicesEssai, ARefusedStepTakesTheWholeRebuildingBack) {
  (void)Cours(2, {martin});
  (void)Cours(2, {durand});
  Reconstruire();
  (void)Cours(3, {martin});
  // Durand's record disappears behind the orders' back: his course's service cannot name him.
  ASSERT_TRUE(TypeQo::Supprimer(Table(GenreTableProfesseur)->Curseur(), durand));
  const std::vector<std::uint8_t> avant = Instantane();
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(ReconstruireServicesDepuisCours(base, &r));
  EXPECT_NE(Codes(r), TTroisCodes{});
  Liberer(r);
  EXPECT_EQ(Instantane(), avant);
}

TEST_F(ReconstructionServicesEssai, AFormerGroupGathersItsChildrenAgain) {
  const std::uint32_t c1 = Cours(2, {martin}), c2 = Cours(2, {durand});
  Reconstruire();
  TResultatParCode* r = nullptr;
  const std::uint32_t g = DeplacerServiceRepartition(base, ServicesDuCours(c2).at(0), 0, ServicesDuCours(c1).at(0), true, &r);
  ASSERT_NE(g, 0u) << Codes(r);
  TypeServiceRepartition s = Lu(g);
  s.EtatService = EtatVerrouilleRepart;
  s.Professeur = martin;
  ASSERT_TRUE(ExecuterModifierServiceRepartitionSurModele(base, g, s, &r)) << Codes(r);
  Reconstruire();
  const std::uint32_t f1 = ServicesDuCours(c1).at(0), f2 = ServicesDuCours(c2).at(0);
  ASSERT_EQ(Lu(f1).EstPere, 0);
  const std::uint32_t groupe = Lu(f1).NumeroServicePere;
  EXPECT_EQ(Lu(f2).NumeroServicePere, groupe);
  EXPECT_EQ(Lu(groupe).EtatService, EtatVerrouilleRepart);
  EXPECT_EQ(Lu(groupe).Professeur, martin);
  EXPECT_NEAR(Lu(groupe).DureeService, Lu(f1).DureeService + Lu(f2).DureeService, 1e-9);
  TypeProfesseur p;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, martin, p));
  EXPECT_NEAR(p.DureeRestante, std::max(0.0, p.QuotiteService - p.AHE - p.Decharge) - Lu(groupe).DureeService, 1e-9);
}

// A course of weeks 1 to 30, Martin's in weeks 1 to 12 and Durand's in weeks 13 to 24. When its
// calendar has three periods, each period gives its own services over the weeks of the period
// the course runs on (the third period's weeks have no teacher: a service without one); with a
// calendar of one period, the course's weeks give one service per teacher.
TEST_F(ReconstructionServicesEssai, ACalendarOfSeveralPeriodsGivesServicesPeriodByPeriod) {
  using TDH = TypeDomaineHebdomadaire;
  for (const bool periodes : {true, false}) {
    SCOPED_TRACE(periodes);
    TearDown();
    SetUp();
    const std::uint32_t calendrier = CalendrierEssai(base, 1);
    const std::uint32_t alternance = AjouterNombre(GenreAlternanceEssai, 0);
    const auto periode = [&](const std::string& libelle, const TDH& semaines) {
      TResultatParCode* r = nullptr;
      std::uint32_t n = 0;
      EXPECT_TRUE(CreerPeriode(base, libelle, semaines, &r, 0, &n)) << Codes(r);
      Liberer(r);
      TypeRelationAlternancePeriodeCalendrier rel;
      rel.NumeroAlternance = alternance;
      rel.NumeroPeriode = n;
      rel.NumeroCalendrier = calendrier;
      (void)Ajouter(GenreRelationAlternancePeriodeCalendrier, &rel);
    };
    if (periodes) {
      periode("T1", TDH::Intervalle(1, 12));
      periode("T2", TDH::Intervalle(13, 24));
      periode("T3", TDH::Intervalle(25, 52));
    } else {
      periode("Annee", TDH::AnneeEntiere());
    }
    TypeCours c{};
    c.Duree = 2;
    c.Matiere = maths;
    c.Calendrier = calendrier;
    c.DomaineCours = c.DomainePotentiel = TDH::Intervalle(1, 30);
    const std::uint32_t cours = Ajouter(GenreCours, &c);
    Ressource(cours, GenreClasse, sixA);
    Ressource(cours, GenreProfesseur, martin, TDH::Intervalle(1, 12));
    Ressource(cours, GenreProfesseur, durand, TDH::Intervalle(13, 24));
    Reconstruire();
    std::map<std::uint32_t, TDH> semainesDe;  // teacher: the weeks of his link
    for (const std::uint32_t l : GetRelationsServiceRepartitionDuCours(base, cours)) {
      TypeRelationServiceRepartCours r;
      ASSERT_TRUE(LireRelationServiceRepartCours(base, l, r));
      EXPECT_EQ(semainesDe.count(r.Professeur), 0u) << r.Professeur;
      semainesDe[r.Professeur] = r.DomaineRelation;
    }
    if (periodes) {
      EXPECT_EQ(semainesDe, (std::map<std::uint32_t, TDH>{
                                {0, TDH::Intervalle(25, 30)}, {martin, TDH::Intervalle(1, 12)}, {durand, TDH::Intervalle(13, 24)}}));
    } else {
      EXPECT_EQ(semainesDe, (std::map<std::uint32_t, TDH>{{martin, TDH::Intervalle(1, 30)}, {durand, TDH::Intervalle(1, 30)}}));
    }
  }
}

}  // namespace
}  // namespace brevanor::test
