// The timetable courses made from the forecast courses, on the composed program with a school
// built through the orders: the ordinary courses of the classes deleted, a whole-class line
// and a split line of count 2 giving courses of the class and of its first and second halves,
// each with the service's teacher, weighting and the default site, the class-subject relation
// made again; an alignment's course with its subject precisions and teacher groups; the
// forecast courses read by alignment then service; the level chosen; courses of other statuses
// kept; a No changing nothing, and a failure after the deletion bringing every record back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "engine/OutilsEcoleOrdres.h"
#include "forecast/preparation/AlignementsPreparation.h"
#include "forecast/preparation/CoursDesClasses.h"
#include "forecast/preparation/PartiesPreparation.h"
#include "model/OutilsFusion.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresClasse.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/reference/Ponderations.h"
#include "model/reference/Sites.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/GenresDureePrevision.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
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
    NiveauClasse(Classe, NiveauDeLigne(Base, 1));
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
    s.ModaliteDElection = 3;  // optional
    TResultatParCode* r = nullptr;
    // A weighting of 3/2 on the service: its courses take it.
    ASSERT_TRUE(CreerPonderation(Base, 3, 2, false, &r)) << (r != nullptr ? r->Message() : "");
    (void)TPonderation::PourChaque(Base, 1, [this](std::uint32_t n, const TypePonderation&) {
      if (TPonderation::GetValeur(Base, n) == 1.5) Ponderation = n;
      return Ponderation != 0;
    });
    ASSERT_NE(Ponderation, 0u);
    s.Ponderation = Ponderation;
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
  void NiveauClasse(std::uint32_t classe, std::uint32_t niveau) {
    TResultatParCode* r = nullptr;
    ASSERT_NE(niveau, 0u);
    ASSERT_TRUE(ProcedureClasseParNumero(TableClasse(Base), classe, &r, [&](TResultatParCode** e) {
      return ModifierNiveauClasse(TableClasse(Base), niveau, false, e, 0);
    })) << (r != nullptr ? r->Message() : "");
  }
  TRapportCoursDesClasses Creer(bool oui, const std::function<void(const char*)>& etape = {}) {
    return CreerCoursDesClasses(Base, false, {}, 0, [oui](const std::string&) { return oui; }, etape);
  }

  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  std::uint32_t Classe = 0, Prof = 0, Service = 0, Ponderation = 0;
};

TEST_F(CoursDesClassesProgramme, TheClassCoursesAreRemadeWithTheHalvesOfSplitHours) {
  const std::vector<std::uint32_t> anciens = CoursDe(GenreClasse, Classe);
  ASSERT_FALSE(anciens.empty());
  // The class starts without its subject relations: the new courses bring them back.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TRelationClasseMatiere::SupprimerTableau(Base, TRelationClasseMatiere::RelationsDeClasse(Base, Classe), &r))
      << (r != nullptr ? r->Message() : "");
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
  // Each course has the service's weighting, its subject with its election mode and the default
  // site; the class has its relation with the service's subject again.
  const std::uint32_t site = TSite::NumeroSiteParDefaut(Base);
  for (const std::uint32_t c : crees) {
    TypeCours l;
    ASSERT_TRUE(TCours::Lire(Base, c, l));
    EXPECT_EQ(l.Ponderation, Ponderation) << c;
    EXPECT_EQ(l.Matiere, Ecole.Matieres.front()) << c;
    EXPECT_EQ(l.ModaliteDElection, 3) << c;
    EXPECT_EQ(l.Site, site) << c;
  }
  EXPECT_TRUE(TRelationClasseMatiere::Existe(Base, Classe, Ecole.Matieres.front()));
}

// The forecast courses are read by alignment then service, not in record order: an alignment's
// course recorded before a service's course is made after it.
TEST_F(CoursDesClassesProgramme, TheForecastCoursesAreReadByAlignmentThenService) {
  ASSERT_GE(Ecole.Classes.size(), 3u);
  // The service's own course taken away, recorded again after the alignment's below.
  TypeCoursPrevisionnel propre;
  std::uint32_t numero = 0;
  for (const std::uint32_t n : NumerosSelonIndex(TableCoursPrevisionnels(Base), 0))
    if (LireCoursPrevisionnel(Base, n, propre) && propre.ServicePrevisionnel == Service) numero = n;
  ASSERT_NE(numero, 0u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterSurTableauGenre(GenreCoursPrevisionnel, Base, "TOrdreSupprimerTableauDeCoursPrevisionnels", {numero},
                                      &r, 0))
      << (r != nullptr ? r->Message() : "");
  std::vector<std::uint32_t> services;
  for (const std::uint32_t classe : {Ecole.Classes[1], Ecole.Classes[2]}) {
    TypeServicePrevisionnel s;
    ArticleParDefautServicePrevisionnel(Base, s);
    s.EstPere = 1, s.Classe = classe, s.Matiere = Ecole.Matieres.front(), s.DureeClasse = Heure;
    ASSERT_TRUE(CreerSurModeleGenre(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevisionnelSurModele", &s, &r, 0))
        << (r != nullptr ? r->Message() : "");
    services.push_back(NumeroCourantGenre(GenreServicePrevisionnel, Base));
  }
  TypeCoursPrevisionnel modele;
  modele.Lignes.Duree[0] = Heure, modele.Lignes.Nombre[0] = 1, modele.Lignes.Periode[0] = 2;
  ASSERT_TRUE(ConstruireAlignementDepuisDialogue(Base, {{services[0], true}, {services[1], true}}, Ecole.Matieres.front(),
                                                 0xFFCCFF, modele, {}, {}, &r))
      << (r != nullptr ? r->Message() : "");
  propre.Lignes.Nombre[1] = 0;
  ASSERT_TRUE(CreerSurModeleGenre(GenreCoursPrevisionnel, Base, "TOrdreCreerCoursPrevisionnelSurModele", &propre, &r, 0))
      << (r != nullptr ? r->Message() : "");
  const std::vector<std::uint32_t> enregistres = NumerosSelonIndex(TableCoursPrevisionnels(Base), 0);
  ASSERT_EQ(enregistres.size(), 2u);
  ASSERT_TRUE(LireCoursPrevisionnel(Base, enregistres.front(), modele));
  ASSERT_NE(modele.AlignementPrevisionnel, 0u) << "the alignment's course is recorded first";
  const TRapportCoursDesClasses rapport = Creer(true);
  ASSERT_TRUE(rapport.Faite) << rapport.Erreur;
  ASSERT_EQ(rapport.Crees.size(), 3u);
  const std::vector<std::uint32_t> premiere = CoursDe(GenreClasse, Classe), alignees = CoursDe(GenreClasse, Ecole.Classes[1]);
  for (std::size_t i = 0; i < 2; ++i)
    EXPECT_TRUE(std::binary_search(premiere.begin(), premiere.end(), rapport.Crees[i])) << "the service's course first";
  EXPECT_TRUE(std::binary_search(alignees.begin(), alignees.end(), rapport.Crees[2])) << "the alignment's last";
}

// An alignment's course of two classes: each teacher's relation takes its service's subject
// as precision when the services differ in subject, and none when they share the alignment's.
TEST_F(CoursDesClassesProgramme, AnAlignmentsCourseGetsSubjectPrecisionsOnlyWhenItsSubjectsDiffer) {
  ASSERT_GE(Ecole.Classes.size(), 3u);
  ASSERT_GE(Ecole.Matieres.size(), 2u);
  ASSERT_GE(Ecole.Professeurs.size(), 3u);
  for (const bool differentes : {true, false}) {
    SCOPED_TRACE(differentes);
    const std::uint32_t m1 = Ecole.Matieres[0], m2 = differentes ? Ecole.Matieres[1] : m1;
    const std::uint32_t p1 = Ecole.Professeurs[1], p2 = Ecole.Professeurs[2];
    std::vector<std::uint32_t> services;
    for (const auto& [classe, matiere] : {std::pair{Ecole.Classes[1], m1}, std::pair{Ecole.Classes[2], m2}}) {
      TypeServicePrevisionnel s;
      ArticleParDefautServicePrevisionnel(Base, s);
      s.EstPere = 1, s.Classe = classe, s.Matiere = matiere, s.DureeClasse = Heure;
      TResultatParCode* r = nullptr;
      ASSERT_TRUE(CreerSurModeleGenre(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevisionnelSurModele", &s, &r, 0))
          << (r != nullptr ? r->Message() : "");
      services.push_back(NumeroCourantGenre(GenreServicePrevisionnel, Base));
    }
    TypeCoursPrevisionnel modele;
    modele.Lignes.Duree[0] = Heure, modele.Lignes.Nombre[0] = 1, modele.Lignes.Periode[0] = 2;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ConstruireAlignementDepuisDialogue(Base, {{services[0], true}, {services[1], true}}, m1, 0xFFCCFF, modele,
                                                   {}, differentes ? std::map<std::uint32_t, std::vector<std::uint32_t>>{{m1, {p1}}, {m2, {p2}}}
                                                                   : std::map<std::uint32_t, std::vector<std::uint32_t>>{{m1, {p1, p2}}},
                                                   &r))
        << (r != nullptr ? r->Message() : "");
    const TRapportCoursDesClasses rapport = Creer(true);
    ASSERT_TRUE(rapport.Faite) << rapport.Erreur;
    // The alignment's course: both classes, both teachers.
    std::uint32_t aligne = 0;
    for (const std::uint32_t c : rapport.Crees) {
      const std::vector<std::uint32_t> a = CoursDe(GenreClasse, Ecole.Classes[1]), b = CoursDe(GenreClasse, Ecole.Classes[2]);
      if (std::binary_search(a.begin(), a.end(), c) && std::binary_search(b.begin(), b.end(), c)) aligne = c;
    }
    ASSERT_NE(aligne, 0u);
    for (const auto& [prof, matiere] : {std::pair{p1, m1}, std::pair{p2, m2}}) {
      const std::vector<std::uint32_t> relations =
          TRelationCoursRessource::RelationsDuCoursPourRessource(Base, aligne, GenreProfesseur, prof);
      ASSERT_FALSE(relations.empty()) << prof;
      TypeRelationCoursRessource l;
      ASSERT_TRUE(TRelationCoursRessource::Lire(Base, relations.front(), l));
      // Without a precision the relation keeps the value every new relation has, not a subject of
      // the services.
      if (differentes)
        EXPECT_EQ(l.Matiere, matiere) << prof;
      else
        EXPECT_NE(l.Matiere, m1) << prof;
    }
    // Each teacher's group keeps only the class of his own subject alignment.
    if (differentes) {
      TPrecisionsCoursComplexe precisions(*Base->Contexte(), Base->GetNumero(), aligne, nullptr,
                                          TypeDomaineHebdomadaire::AnneeEntiere());
      precisions.Charger();
      for (const auto& [prof, propre, autre] :
           {std::tuple{p1, Ecole.Classes[1], Ecole.Classes[2]}, std::tuple{p2, Ecole.Classes[2], Ecole.Classes[1]}}) {
        const std::vector<std::uint32_t> relation = precisions.RelationsDeRessource(GenreProfesseur, prof);
        ASSERT_EQ(relation.size(), 1u);
        const std::int32_t g = precisions.IndiceGroupeDeProfesseur(relation.front());
        ASSERT_GE(g, 0) << prof;
        const TGroupeDePrecision& groupe = precisions.Groupe(g);
        for (const std::uint32_t r : precisions.RelationsDeRessource(GenreClasse, autre))
          EXPECT_FALSE(groupe.RessourcesExclusives.contains(r) || groupe.RessourcesPartagees.contains(r) ||
                       groupe.RessourcesReparties.contains(r))
              << prof;
        for (const std::uint32_t r : precisions.RelationsDeRessource(GenreClasse, propre))
          EXPECT_TRUE(groupe.RessourcesExclusives.contains(r) || groupe.RessourcesPartagees.contains(r)) << prof;
      }
    }
    // The next case starts without this alignment (its services keep courses of their own).
    ASSERT_TRUE(SupprimerAlignementsDesClasses(Base, {Ecole.Classes[1], Ecole.Classes[2]}, &r));
  }
}

// One level chosen: the chosen class loses its lessons but keeps a course of another status;
// the forecast courses made are those of the level and those without a level whose service is
// in a class of the level, not another level's.
TEST_F(CoursDesClassesProgramme, ALevelChosenMakesItsCoursesAndKeepsCoursesOfOtherStatuses) {
  ASSERT_GE(Ecole.Classes.size(), 3u);
  // The class on the first level, the two others on the second.
  const std::uint32_t n1 = NiveauDeLigne(Base, 1), n2 = NiveauDeLigne(Base, 2);
  const std::uint32_t autre = Ecole.Classes[1], troisieme = Ecole.Classes[2];
  NiveauClasse(autre, n2);
  NiveauClasse(troisieme, n2);
  // A course of the class that is not a lesson.
  TypeCours m;
  ASSERT_TRUE(TCours::Lire(Base, CoursDe(GenreClasse, Classe).front(), m));
  m.StatutCours = SC_ConseilDeClasse;
  m.Parente = PC_CoursSimple;
  m.Position = m.Ident = 0;
  m.Etat = EC_NonPlace;
  m.Place = TCours::NonPlace(Base);
  m.DomaineCours = {};
  TPossede<TOrdreCreerCoursSurModele> ordre = CreerPossede<TOrdreCreerCoursSurModele>(Base->Contexte(), 0u, m);
  Liberer(ordre->Executer());
  const std::uint32_t conseil = ordre->CoursCree;
  ASSERT_NE(conseil, 0u);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*Base->Contexte(), 0);
  ASSERT_TRUE(ModifierRessourcesCours(*edt, std::vector<std::uint32_t>{conseil}, GenreClasse, {}, {Classe},
                                      TypeDomaineHebdomadaire::AnneeEntiere())
                  .empty());
  // One course of a service of each other class, one hour: the second class's without a level,
  // the third's on the first level.
  for (const std::uint32_t classe : {autre, troisieme}) {
    TypeServicePrevisionnel s;
    ArticleParDefautServicePrevisionnel(Base, s);
    s.EstPere = 1, s.Classe = classe, s.Matiere = Ecole.Matieres.front(), s.DureeClasse = Heure;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerSurModeleGenre(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevisionnelSurModele", &s, &r, 0))
        << (r != nullptr ? r->Message() : "");
    TypeCoursPrevisionnel c;
    c.ServicePrevisionnel = NumeroCourantGenre(GenreServicePrevisionnel, Base);
    c.Niveau = classe == troisieme ? n1 : 0;
    c.Lignes.Duree[0] = Heure, c.Lignes.Nombre[0] = 1, c.Lignes.Periode[0] = 2, c.Lignes.Genre[0] = GenreDureeClasse;
    ASSERT_TRUE(CreerSurModeleGenre(GenreCoursPrevisionnel, Base, "TOrdreCreerCoursPrevisionnelSurModele", &c, &r, 0))
        << (r != nullptr ? r->Message() : "");
  }
  const TRapportCoursDesClasses rapport =
      CreerCoursDesClasses(Base, true, {Classe}, n1, [](const std::string&) { return true; });
  ASSERT_TRUE(rapport.Faite) << rapport.Erreur;
  // The class's service (no level on its course, the class on the first level): 2 whole-class
  // courses and 2 of each half; the third class's course of the first level: 1; the second
  // class's course, of the second level, none.
  EXPECT_EQ(rapport.Crees.size(), 7u);
  const auto faits = [&](std::uint32_t classe) {
    const std::vector<std::uint32_t> cours = CoursDe(GenreClasse, classe);
    return std::count_if(rapport.Crees.begin(), rapport.Crees.end(),
                         [&](std::uint32_t c) { return std::binary_search(cours.begin(), cours.end(), c); });
  };
  EXPECT_EQ(faits(Classe), 2);
  EXPECT_EQ(faits(troisieme), 1);
  EXPECT_EQ(faits(autre), 0);
  // The lessons of the class are gone, the course of another status is kept with its class.
  EXPECT_EQ(CoursDe(GenreClasse, Classe).size(), 2u);
  ASSERT_TRUE(TCours::Existe(Base, conseil));
  EXPECT_EQ(TCours::GetStatut(Base, conseil), SC_ConseilDeClasse);
  EXPECT_EQ(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, conseil, GenreClasse,
                                                                         TypeDomaineHebdomadaire::AnneeEntiere()),
            std::vector<std::uint32_t>{Classe});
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
