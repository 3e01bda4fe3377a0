// The distribution applied to the courses of a small timetable through the facade: teachers
// replaced in place, a course copied when one teacher takes two of its parts, the empty
// teacher on request.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/FauxMoteur.h"
#include "model/OutilsCours.h"
#include "model/OutilsRelations.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/OutilsPrevision.h"
#include "kernel/Traduire.h"
#include "model/OutilsRepartition.h"
#include "model/forecast/repartition/ApplicationRepartition.h"
#include "model/reference/Disciplines.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {
namespace {

class ApplicationRepartitionEssai : public BasePrevisionEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable* g : {&GenreServiceRepartition, &GenreRelationServicesRepartition,
                                 &GenreRelationServiceRepartClasse, &GenreRelationServiceRepartCours})
      ASSERT_EQ(DefautDeclaration(*g), "") << g->Nom;
    BasePrevisionEssai::SetUp();
    TServicesRelations& s = ServicesRelations(contexte, 0);
    s.Ressources = &ressources;
    s.CoursAActualiser = &listes;
    s.RessourcesARafraichir = &listes;
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    edt = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(edt, nullptr);
    maths = AjouterMatiere("Maths");
    ancien = Professeur("Ancien");
    martin = Professeur("Martin");
    durand = Professeur("Durand");
    TypePonderationEssai p;
    ponderation = Ajouter(GenrePonderationEssai, &p);
    alternance = AjouterNombre(GenreAlternanceEssai, 1);
    modalite = AjouterNombre(GenreModaliteEssai, 1);
  }
  void TearDown() override {
    InstallerServicesMoteur(contexte, 0, nullptr);
    ServicesRelations(contexte, 0) = {};
    BasePrevisionEssai::TearDown();
  }
  std::uint32_t Cours(std::vector<std::uint32_t> profs, bool copiable = true) {
    TypeCours c{};
    c.Duree = 2;
    c.Matiere = maths;
    c.Etat = EC_NonPlace;
    c.Discipline = copiable ? TDiscipline::NumeroVide(base) : 0;  // without it no copy is made
    c.Ponderation = ponderation;
    c.Alternance = alternance;
    c.Modalite = modalite;
    c.DomaineCours = c.DomainePotentiel = TypeDomaineHebdomadaire::AnneeEntiere();
    const std::uint32_t n = Ajouter(GenreCours, &c);
    for (const std::uint32_t p : profs) {
      TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(base);
      r.Cours = n;
      r.GenreRessource = GenreProfesseur;
      r.Ressource = p;
      r.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
      (void)Ajouter(GenreRelationCoursRessource, &r);
    }
    return n;
  }
  // A top-level service of one course link (the course's teacher of that link), given.
  std::uint32_t Service(std::uint32_t cours, std::uint32_t profDuCours, std::uint32_t donne,
                        std::uint8_t etat = EtatAttribue) {
    TypeServiceRepartition s;
    InitialiserServiceRepartition(base, s);
    s.Matiere = maths;
    s.Professeur = donne;
    s.EtatService = etat;
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(ExecuterCreerServiceRepartitionSurModele(base, s, &r), r), TTroisCodes{});
    const std::uint32_t n = NumeroCourantTable(Table(GenreServiceRepartition));
    TypeRelationServiceRepartCours l;
    l.ServiceRepart = n;
    l.Cours = cours;
    l.Professeur = profDuCours;
    l.IndiceProfDuCours = 1;
    l.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
    EXPECT_EQ(CodesApresAppel(ExecuterCreerRelationServiceRepartCoursSurModele(base, l, &r), r), TTroisCodes{});
    return n;
  }
  std::vector<std::uint32_t> Profs(std::uint32_t cours) {
    std::vector<std::uint32_t> p =
        TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur,
                                                                     TypeDomaineHebdomadaire::AnneeEntiere());
    std::sort(p.begin(), p.end());
    return p;
  }
  TBilanApplicationRepartition Appliquer(bool aussiSansProf = false) {
    TBilanApplicationRepartition bilan;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(AppliquerRepartitionAuxCours(*edt, aussiSansProf, bilan, &r)) << Codes(r);
    Liberer(r);
    return bilan;
  }

  TFaussesRessourcesRelations ressources;
  TFaussesListesRelations listes;
  TFauxMoteur moteur;
  TEmploiDuTemps* edt = nullptr;
  std::uint32_t maths = 0, ancien = 0, martin = 0, durand = 0, ponderation = 0, alternance = 0, modalite = 0;
};

TEST_F(ApplicationRepartitionEssai, TwoTeachersGivenTheCoursesPartsReplaceItsTeachersInPlace) {
  const std::uint32_t c = Cours({ancien, durand});
  const std::uint32_t a = Service(c, ancien, martin), b = Service(c, durand, durand, EtatVerrouilleRepart);
  const TBilanApplicationRepartition bilan = Appliquer();
  EXPECT_EQ(bilan.Services, 2u);
  EXPECT_EQ(bilan.CoursAppliques, (std::vector<std::uint32_t>{c}));
  EXPECT_TRUE(bilan.CoursRefuses.empty());
  EXPECT_EQ(Profs(c), (std::vector<std::uint32_t>{std::min(martin, durand), std::max(martin, durand)}));
  TypeServiceRepartition s;
  ASSERT_TRUE(LireServiceRepartition(base, a, s));
  EXPECT_EQ(s.ProfInitial, martin);
  ASSERT_TRUE(LireServiceRepartition(base, b, s));
  EXPECT_EQ(s.ProfInitial, durand);
}

TEST_F(ApplicationRepartitionEssai, OneTeacherGivenTwoPartsOfACourseGetsACopyOfIt) {
  const std::uint32_t c = Cours({ancien, durand});
  (void)Service(c, ancien, martin);
  (void)Service(c, durand, martin);
  const std::size_t avant = Table(GenreCours)->NombreArticles();
  const TBilanApplicationRepartition bilan = Appliquer();
  EXPECT_EQ(bilan.CoursAppliques, (std::vector<std::uint32_t>{c}));
  ASSERT_EQ(Table(GenreCours)->NombreArticles(), avant + 1);
  EXPECT_EQ(Profs(c), (std::vector<std::uint32_t>{martin}));
  std::vector<std::uint32_t> cours;
  for (const std::uint32_t l : GetRelationsServiceRepartCoursDuProfesseur(base, durand)) {
    TypeRelationServiceRepartCours r;
    ASSERT_TRUE(LireRelationServiceRepartCours(base, l, r));
    cours.push_back(r.Cours);
  }
  ASSERT_EQ(cours.size(), 1u);
  EXPECT_NE(cours[0], c);
  EXPECT_EQ(Profs(cours[0]), (std::vector<std::uint32_t>{martin}));
}

// A course whose copy is refused is left whole as it was, and said; the others are applied.
TEST_F(ApplicationRepartitionEssai, ARefusedCourseIsTakenBackAloneAndListed) {
  const std::uint32_t refuse = Cours({ancien, durand}, false), applique = Cours({ancien});
  (void)Service(refuse, ancien, martin);
  (void)Service(refuse, durand, martin);
  (void)Service(applique, ancien, durand);
  const std::size_t avant = Table(GenreCours)->NombreArticles();
  const TBilanApplicationRepartition bilan = Appliquer();
  EXPECT_EQ(bilan.CoursRefuses, (std::vector<std::uint32_t>{refuse}));
  EXPECT_EQ(bilan.CoursAppliques, (std::vector<std::uint32_t>{applique}));
  EXPECT_EQ(Table(GenreCours)->NombreArticles(), avant);
  EXPECT_EQ(Profs(refuse), (std::vector<std::uint32_t>{ancien, durand}));
  EXPECT_EQ(Profs(applique), (std::vector<std::uint32_t>{durand}));
}

TEST_F(ApplicationRepartitionEssai, ServicesWithoutTeacherPutTheEmptyTeacherOnlyWhenAsked) {
  const std::uint32_t c = Cours({ancien});
  (void)Service(c, ancien, 0, EtatNonAttribue);
  EXPECT_EQ(Appliquer(false).Services, 0u);
  EXPECT_EQ(Profs(c), (std::vector<std::uint32_t>{ancien}));
  EXPECT_EQ(Appliquer(true).CoursAppliques, (std::vector<std::uint32_t>{c}));
  EXPECT_EQ(Profs(c), (std::vector<std::uint32_t>{TAccesProfesseurs::NumeroVide(base)}));
}

// The application runs under the waiting window counting the services left; afterwards the
// course list is sorted again (every course's sort values), the change signalled to the work
// session and the course list refreshed.
TEST_F(ApplicationRepartitionEssai, TheApplicationClosesWithTheCourseListSortedAndTheChangeSignalled) {
  TFauxServicesRepartition fenetres;
  InstallerServicesRepartition(contexte, 0, &fenetres);
  std::vector<std::string> patiences;
  std::vector<std::uint32_t> jauge;
  DialoguesDonnees(contexte).ExecuterAvecPatience = [&](const std::string& titre, const std::function<void()>& travail) {
    patiences.push_back(titre);
    fenetres.Appels.push_back("patience");
    travail();
  };
  DialoguesDonnees(contexte).DefinirJauge = [&](std::uint32_t v) { jauge.push_back(v); };
  const std::uint32_t c1 = Cours({ancien}), c2 = Cours({durand});
  (void)Service(c1, ancien, martin);
  (void)Service(c2, durand, durand);
  (void)Appliquer();
  DialoguesDonnees(contexte).ExecuterAvecPatience = nullptr;
  DialoguesDonnees(contexte).DefinirJauge = nullptr;
  InstallerServicesRepartition(contexte, 0, nullptr);
  EXPECT_EQ(patiences, (std::vector<std::string>{TraduireOuCle("WinServiceRepartEnCours")}));
  EXPECT_EQ(jauge, (std::vector<std::uint32_t>{2, 1}));
  EXPECT_EQ(fenetres.Appels, (std::vector<std::string>{"patience", "tri " + std::to_string(std::min(c1, c2)),
                                                       "tri " + std::to_string(std::max(c1, c2)), "session", "liste"}));
}

}  // namespace
}  // namespace brevanor::test
