// Copies of courses: the five kinds (what each copy keeps, the relations it takes, the
// courses skipped), each copy all or nothing, the copies of children under their own father,
// the sibling of a child in its father's first free gap, the group permutation of a father
// (all or nothing) and the detachment of a split course's identifier.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxListes.h"
#include "model/OutilsClasses.h"
#include "model/OutilsGrille.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OperationsCoursDuplication.h"
#include "model/timetable/OrdresDuplicationCours.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "platform/Flux.h"

namespace brevanor::test {
namespace {

// The none records the copies meet: the fixture's alternation.
class TReferencesDuplication : public IReferencesEmploiDuTemps {
 public:
  // SetUp fills both with records of the base fixture. AFailedStepLeavesNothingOfThatCopy later
  // swaps Alternance for another record, so that it can tell which alternation a copy was given.
  std::uint32_t Alternance = 0, Ponderation = 0;
  std::uint32_t MatiereVide() override { return 0; }
  std::uint32_t AlternanceVide() override { return Alternance; }
  std::uint32_t PonderationNeutre() override { return Ponderation; }
};

// Reads the class name but does not free the result; the caller still has to pass it to Liberer,
// and after reading the name, not before.
std::string duplicationNom(TResultat* r) { return r != nullptr ? std::string(r->NomClasse()) : "nil"; }

// Common ground of the copy tests: it installs the neutral records the copies ask for, builds
// fathers and children, and runs the copy order while keeping its output. The tests then read
// records back from the base and compare counts taken before and after, which is how a half-made
// copy would show.
class DuplicationCours : public BaseClassesEssai {
 protected:
  void SetUp() override {
    // The base fixture goes first: the alternation and weighting handed to refs below are its
    // members.
    BaseClassesEssai::SetUp();
    refs.Alternance = alternance;
    refs.Ponderation = ponderation;
    ServicesEmploiDuTemps(contexte, 0).References = &refs;
  }
  std::uint32_t NombreCours() const { return TCours::Table(base)->NombreArticles(); }
  TEmploiDuTemps& Facade() { return *TEmploiDuTemps::Instance(contexte, 0); }
  // A father course of the duration, placed at 3 on every week.
  std::uint32_t Pere(std::uint32_t duree = 4, std::uint8_t periode = PS_SemaineAB) {
    // Place 3 is a slot of the grid. The children made by Enfant use another scale: their place
    // counts from the father's start, so 0 is the father's first slot.
    TypeCours c = Modele(3, duree);
    c.Parente = PC_CoursPere;
    c.Periode = periode;
    return CreerCours(c);
  }
  std::uint32_t Enfant(std::uint32_t pere, std::uint32_t place, std::uint32_t duree, std::uint8_t periode) {
    TypeCours c = Modele(place, duree);
    c.Parente = PC_CoursFils;
    // The link to the father and the child status go together: a simple course or a father names
    // itself in CoursPere instead.
    c.CoursPere = pere;
    c.Periode = periode;
    return CreerCours(c);
  }
  // Runs the copy order; its result's class name ("nil" on success), the output in `copies`.
  std::string Dupliquer(std::vector<std::uint32_t> cours, const TypeDomaineHebdomadaire& semaines, std::int32_t genre,
                        std::uint32_t duree = 0) {
    TPossede<TOrdreDupliquerCours> ordre =
        CreerPossede<TOrdreDupliquerCours>(&contexte, 0u, std::move(cours), semaines, duree, genre);
    TResultat* r = ordre->Executer();
    const std::string nom = duplicationNom(r);
    Liberer(r);
    // One entry per requested course, in the order of the request, with 0 where no copy was made.
    // Each call replaces the list of the call before.
    copies = ordre->CoursCopies;
    return nom;
  }
  // The (genre, resource, weeks) of the course's relations, in the table's order.
  std::vector<std::tuple<std::uint8_t, std::uint32_t, TypeDomaineHebdomadaire>> Ressources(std::uint32_t cours) {
    std::vector<std::tuple<std::uint8_t, std::uint32_t, TypeDomaineHebdomadaire>> liste;
    // Relations come in table order, so a test that compares a whole list either knows that order
    // or sorts the list first.
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, cours)) {
      const TypeRelationCoursRessource rel = Relation(r);
      liste.emplace_back(rel.GenreRessource, rel.Ressource, rel.DomaineRelation);
    }
    return liste;
  }

  TReferencesDuplication refs;
  std::vector<std::uint32_t> copies;
};

// A copy's weeks are the intersection of the course's possible weeks and the order's: 1-30 with
// 5-20 gives 5-20. The same cut applies to each relation: the teacher's 1-10 becomes 5-10, while
// the room's 25-30 leaves nothing and its relation is dropped.
TEST_F(DuplicationCours, APlainCopyIsANewUnplacedCourseOnTheCoursesWeeksWithinTheOrders) {
  TypeCours m = Modele(3, 2);
  m.DomainePotentiel = Semaines(1, 30);
  m.DomaineCours = m.DomainePotentiel;
  const std::uint32_t cours = CreerCours(m);
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  AjouterRelation(cours, GenreProfesseur, prof, Semaines(1, 10));
  AjouterRelation(cours, GenreSalle, AjouterRessource(GenreSalle), Semaines(25, 30));  // outside the copy
  const TypeCours avant = Lire(cours);

  // The last argument is the copy's duration: 3 replaces the source's 2. Left at 0, as in the
  // extraction test, the source's duration is kept.
  ASSERT_EQ(Dupliquer({cours}, Semaines(5, 20), DC_Simple, 3), "nil");
  ASSERT_EQ(copies.size(), 1u);
  ASSERT_NE(copies[0], 0u);
  const TypeCours c = Lire(copies[0]);
  EXPECT_EQ(c.DomainePotentiel, Semaines(5, 20));
  // Possible weeks and held weeks are separate: an unplaced copy may go on weeks 5-20 but occupies
  // none yet.
  EXPECT_TRUE(c.DomaineCours.EstVide());
  EXPECT_EQ(c.Etat, EC_NonPlace);
  EXPECT_EQ(c.Place, TCours::NonPlace(base));
  EXPECT_EQ(c.Duree, 3u);
  EXPECT_EQ(c.Periode, PS_SemaineAB);  // every week stays every week
  EXPECT_NE(c.IdentifiantCours, avant.IdentifiantCours);
  EXPECT_NE(c.IdentifiantCours, 0u);
  EXPECT_EQ(c.CoursPere, copies[0]);  // not a child: its own
  // The relations on the copy's weeks; one left with none is not copied.
  using T = std::tuple<std::uint8_t, std::uint32_t, TypeDomaineHebdomadaire>;
  EXPECT_EQ(Ressources(copies[0]), (std::vector<T>{{GenreProfesseur, prof, Semaines(5, 10)}}));
  // The source is untouched.
  EXPECT_EQ(TCours::ChampsModifies(Lire(cours), avant), 0u);
}

// A course that cannot be copied is no error for the order: it yields 0 at its own position and
// the loop goes on. Bad arguments, on the other hand, fail the order as a whole.
TEST_F(DuplicationCours, CoursesThatCannotBeCopiedGiveZeroAndTheNextIsTried) {
  const std::uint32_t simple = CreerCours(Modele());
  TypeCours conseil = Modele();
  conseil.StatutCours = SC_ConseilDeClasse;
  const std::uint32_t autreStatut = CreerCours(conseil);
  const std::uint32_t pere = Pere();
  const std::uint32_t fils = Enfant(pere, 0, 1, PS_SemaineAB);
  TypeCours court = Modele();
  // Weeks 1-10 share nothing with the 20-30 requested below, so this course fails for lack of
  // weeks alone.
  court.DomainePotentiel = Semaines(1, 10);
  const std::uint32_t debut = CreerCours(court);
  const std::uint32_t nombre = NombreCours();

  // A missing course, another status, a child outside kind 2, no week left: 0 each.
  ASSERT_EQ(Dupliquer({999, autreStatut, fils, debut, simple}, Semaines(20, 30), DC_Simple), "nil");
  ASSERT_EQ(copies.size(), 5u);
  // The four zeros sit at the front because the four uncopiable courses were asked for first; the
  // fifth entry shows that they did not stop the simple one.
  EXPECT_EQ(std::vector<std::uint32_t>(copies.begin(), copies.begin() + 4), std::vector<std::uint32_t>(4, 0));
  EXPECT_NE(copies[4], 0u);
  EXPECT_EQ(NombreCours(), nombre + 1);

  // Empty weeks, then a kind beyond the known ones: both are refused before any course is created,
  // as the unchanged count below confirms.
  EXPECT_EQ(Dupliquer({simple}, {}, DC_Simple), "TErreurArgumentsInvalides");
  EXPECT_EQ(Dupliquer({simple}, Semaines(1, 5), 5), "TErreurArgumentsInvalides");
  EXPECT_EQ(NombreCours(), nombre + 1);
}

// An extraction takes part of a course's weeks while remaining the same course: place, state and
// identifier are kept. It therefore demands that all the requested weeks belong to the source,
// instead of cutting them down as a plain copy does.
TEST_F(DuplicationCours, ExtractionKeepsThePlaceAndTheIdentifierOnlyForWeeksTheCourseHolds) {
  TypeCours m = Modele(7, 2);
  m.DomainePotentiel = Semaines(1, 30);
  m.DomaineCours = Semaines(1, 20);
  const std::uint32_t cours = CreerCours(m);
  const TypeCours avant = Lire(cours);
  const std::uint32_t nombre = NombreCours();

  // Weeks not all in its possible weeks: nothing.
  ASSERT_EQ(Dupliquer({cours}, Semaines(25, 35), DC_Extraction), "nil");
  EXPECT_EQ(copies, std::vector<std::uint32_t>{0});
  EXPECT_EQ(NombreCours(), nombre);

  ASSERT_EQ(Dupliquer({cours}, Semaines(15, 30), DC_Extraction), "nil");
  ASSERT_NE(copies.at(0), 0u);
  const TypeCours c = Lire(copies[0]);
  EXPECT_EQ(c.Place, 7u);
  EXPECT_EQ(c.Etat, EC_Pose);
  EXPECT_EQ(c.Duree, 2u);
  EXPECT_EQ(c.DomainePotentiel, Semaines(15, 30));
  // The held weeks are cut separately: the source holds 1-20, the request is 15-30, so the copy
  // holds 15-20 while its possible weeks stay 15-30.
  EXPECT_EQ(c.DomaineCours, Semaines(15, 20));
  EXPECT_EQ(c.IdentifiantCours, avant.IdentifiantCours);
  EXPECT_EQ(Lire(cours).DomainePotentiel, Semaines(1, 30));  // the split removes them later
  // Source and copy now carry one identifier, which is what the detachment below undoes for the
  // copy.
  EXPECT_TRUE(TCours::PartageIdentifiant(base, cours));

  // Detached, the copy gets a fresh identifier and the source keeps its own.
  TResultat* r = DetacherIdentifiant(base, copies[0]);
  EXPECT_EQ(duplicationNom(r), "nil");
  Liberer(r);
  EXPECT_NE(Lire(copies[0]).IdentifiantCours, avant.IdentifiantCours);
  EXPECT_EQ(Lire(cours).IdentifiantCours, avant.IdentifiantCours);
  EXPECT_FALSE(TCours::PartageIdentifiant(base, cours));
  const std::uint32_t seul = Lire(cours).IdentifiantCours;
  // Once the copy has left, the source is alone with its identifier, so detaching it must not hand
  // out a new one.
  r = DetacherIdentifiant(base, cours);  // shared with nobody: unchanged
  Liberer(r);
  EXPECT_EQ(Lire(cours).IdentifiantCours, seul);
}

// A father's copy is a small tree: the father, then each child attached to the new father and not
// to the old one. Kind 4 takes the father by itself and turns it into a simple course.
TEST_F(DuplicationCours, AFatherIsCopiedWithItsChildrenUnderTheCopyOrAsASimpleCourseInKind4) {
  const std::uint32_t pere = Pere(4);
  const std::uint32_t a = Enfant(pere, 0, 2, PS_SemaineA);
  const std::uint32_t b = Enfant(pere, 2, 2, PS_SemaineAB);
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  AjouterRelation(pere, GenreProfesseur, prof);
  AjouterRelation(a, GenreProfesseur, prof);
  const std::uint32_t nombre = NombreCours();

  const std::uint32_t copie = DupliquerCours(Facade(), pere, TypeDomaineHebdomadaire::AnneeEntiere(), 0);
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(Lire(copie).Parente, PC_CoursPere);
  const std::vector<std::uint32_t> enfants = TCours::GetCoursFils(base, copie);
  ASSERT_EQ(enfants.size(), 2u);
  // One father and two children make three new courses.
  EXPECT_EQ(NombreCours(), nombre + 3);
  for (std::size_t i = 0; i < 2; ++i) {
    const TypeCours e = Lire(enfants[i]);
    // The children of the copy are expected in the order of their sources, so index 0 is compared
    // with a and index 1 with b.
    const TypeCours source = Lire(i == 0 ? a : b);
    EXPECT_EQ(e.CoursPere, copie);
    EXPECT_EQ(e.Place, source.Place);      // kept inside the father
    EXPECT_EQ(e.Periode, source.Periode);  // a child keeps its week kind
  }
  EXPECT_EQ(Ressources(enfants[0]).size(), 1u);
  // The old father still has just its two children: a copied child attached to the wrong father
  // would appear here.
  EXPECT_EQ(TCours::GetCoursFils(base, pere), (std::vector<std::uint32_t>{a, b}));

  const std::uint32_t simple = DupliquerCoursMode4(Facade(), pere, TypeDomaineHebdomadaire::AnneeEntiere());
  ASSERT_NE(simple, 0u);
  EXPECT_EQ(Lire(simple).Parente, PC_CoursSimple);
  EXPECT_TRUE(TCours::GetCoursFils(base, simple).empty());
  // One more than after the first copy: the children are not duplicated when the father becomes
  // simple.
  EXPECT_EQ(NombreCours(), nombre + 4);
}

TEST_F(DuplicationCours, Kind3CopiesEveryRelationButTheRooms) {
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t prof = AjouterRessource(GenreProfesseur), classe = NouvelleClasse();
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  AjouterRelation(cours, GenreProfesseur, prof);
  AjouterRelation(cours, GenreSalle, salle);
  AjouterRelation(cours, GenreClasse, classe);
  const auto genres = [&](std::uint32_t c) {
    // A multiset ignores the order of the relations but still counts a relation copied twice.
    std::multiset<std::uint8_t> g;
    for (const auto& t : Ressources(c)) g.insert(std::get<0>(t));
    return g;
  };
  const TypeDomaineHebdomadaire an = TypeDomaineHebdomadaire::AnneeEntiere();
  // The last argument selects the copy without rooms; with false, the same call on the same course
  // brings the room along.
  EXPECT_EQ(genres(DupliquerCours(Facade(), cours, an, 0, true)),
            (std::multiset<std::uint8_t>{GenreProfesseur, GenreClasse}));
  EXPECT_EQ(genres(DupliquerCours(Facade(), cours, an, 0, false)),
            (std::multiset<std::uint8_t>{GenreProfesseur, GenreClasse, GenreSalle}));
}

// Besides its relations, a course has details held in other tables: precisions hang on a relation,
// availabilities on the course number. Both must be made again for the new numbers.
TEST_F(DuplicationCours, TheCopyTakesTheRelationsPrecisionsAndTheCoursesAvailabilities) {
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t relation = AjouterRelation(cours, GenreProfesseur, AjouterRessource(GenreProfesseur));
  TNetGenre* saisies = TableSaisiePrecision(base);
  ASSERT_NE(saisies, nullptr);
  TResultatParCode* r = nullptr;
  // Indices 0 and 2 leave a hole on purpose: a copy that renumbered the groups would give 0 and 1
  // and fail the comparison.
  for (std::uint32_t indice : {0u, 2u}) {
    TypeSaisiePrecision p;
    p.NumeroRelationCoursRessource = relation;
    p.IndiceGroupePrecision = indice;
    p.Matiere = matiere;
    p.Ponderation = ponderation;
    p.Alternance = alternance;
    EcrireTexteCourt(&p.NomGroupePrecise, 255, "G" + std::to_string(indice));
    ASSERT_TRUE(CreerSaisiePrecisionSurModele(saisies, p, &r)) << TexteResultat(r);
  }
  TypeDisponibilite d;
  d.GenreArticle = GA_Cours;
  d.NumeroArticle = cours;
  d.PlaceDebut = 2;
  d.PlaceFin = 5;
  d.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
  ASSERT_TRUE(CreerDisponibiliteSurModele(base, d, &r)) << TexteResultat(r);

  const std::uint32_t copie = DupliquerCours(Facade(), cours, Semaines(1, 20), 0);
  ASSERT_NE(copie, 0u);
  const std::vector<std::uint32_t> relations = TRelationCoursRessource::RelationsDuCours(base, copie);
  ASSERT_EQ(relations.size(), 1u);
  EXPECT_EQ(IndicesGroupesDeRelation(saisies, relations[0]), (std::vector<std::uint32_t>{0, 2}));
  // The source relation still has its own precisions: they were duplicated, not moved to the new
  // relation.
  EXPECT_EQ(IndicesGroupesDeRelation(saisies, relation), (std::vector<std::uint32_t>{0, 2}));
  std::vector<std::uint32_t> places;
  TNetGenre* dispos = TableDisponibilite(base);
  // Record numbers start at 1. The filter needs the kind as well as the number, since records of
  // different kinds may carry the same number.
  for (std::uint32_t n = 1; n <= dispos->NombreArticles(); ++n) {
    TypeDisponibilite lue;
    TypeQo::LireArticle(dispos->Curseur(), n, &lue);
    if (lue.GenreArticle == GA_Cours && lue.NumeroArticle == copie) places.push_back(lue.PlaceFin);
  }
  EXPECT_EQ(places, std::vector<std::uint32_t>{5});
}

// In kind 2 the father is looked up for each course of the list, so children of different fathers
// can be copied by one order. A course that is not a child comes out as an ordinary simple course
// naming itself.
TEST_F(DuplicationCours, Kind2PutsEachChildsCopyUnderItsOwnFatherAndACourseThatIsNotAChildUnderNone) {
  const std::uint32_t p1 = Pere(4), p2 = Pere(4);
  const std::uint32_t f1 = Enfant(p1, 0, 1, PS_SemaineAB), f2 = Enfant(p2, 1, 1, PS_SemaineB);
  const std::uint32_t simple = CreerCours(Modele());
  ASSERT_EQ(Dupliquer({f1, f2, simple}, TypeDomaineHebdomadaire::AnneeEntiere(), DC_AvecFils), "nil");
  ASSERT_EQ(copies.size(), 3u);
  for (const std::uint32_t c : copies) ASSERT_NE(c, 0u);
  EXPECT_EQ(Lire(copies[0]).CoursPere, p1);
  EXPECT_EQ(Lire(copies[1]).CoursPere, p2);
  EXPECT_EQ(Lire(copies[1]).Place, 1u);
  EXPECT_EQ(Lire(copies[1]).Periode, PS_SemaineB);
  EXPECT_EQ(Lire(copies[2]).Parente, PC_CoursSimple);
  EXPECT_EQ(Lire(copies[2]).CoursPere, copies[2]);
  // Each father had one child and now has two: the original and its copy.
  EXPECT_EQ(TCours::NombreFils(base, p1), 2u);
  EXPECT_EQ(TCours::NombreFils(base, p2), 2u);
}

// Two courses go through one order: the first is refused halfway, after its record exists, and the
// second succeeds. Only the second may leave traces in the course and relation tables.
TEST_F(DuplicationCours, AFailedStepLeavesNothingOfThatCopy) {
  // A copy on part of the weeks takes the alternation of its weeks through the facade;
  // refused, the copy with its relations is undone and the next course is still copied.
  TFausseFacadeEdt facade;
  // The fake facade records the alternation changes asked of it and refuses those for the chosen
  // courses. It is a local object, so the pointer is cleared at the end of the test.
  ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
  refs.Alternance = AjouterNombre(GenreAlternanceEssai, 9);  // not the courses' alternation
  const std::uint32_t refuse = CreerCours(Modele());
  TypeCours m = Modele();
  // Requested on 1-20 and possible on 1-20: the copy loses no week, so no alternation change is
  // asked and the facade cannot refuse it.
  m.DomainePotentiel = Semaines(1, 20);  // copied on all its weeks: its alternation stays
  const std::uint32_t accepte = CreerCours(m);
  AjouterRelation(refuse, GenreProfesseur, AjouterRessource(GenreProfesseur));
  const std::uint32_t relations = TRelationCoursRessource::Table(base)->NombreArticles();
  const std::uint32_t nombre = NombreCours();
  facade.Refuses = {nombre + 1};  // the first copy's number: the records are numbered in order
  ASSERT_EQ(Dupliquer({refuse, accepte}, Semaines(1, 20), DC_Simple), "nil");
  EXPECT_EQ(copies.at(0), 0u);
  EXPECT_NE(copies.at(1), 0u);
  EXPECT_EQ(NombreCours(), nombre + 1);
  // The refused course had one relation and the accepted one had none, so an unchanged count means
  // that the relation of the undone copy went with it.
  EXPECT_EQ(TRelationCoursRessource::Table(base)->NombreArticles(), relations);
  // A single call, for the first copy; the second one went through without the facade.
  ASSERT_EQ(facade.Appels.size(), 1u);
  EXPECT_EQ(facade.Appels[0].Alternance, refs.Alternance);
  ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
}

TEST_F(DuplicationCours, TheCurrentCoursesCopyBecomesCurrentAndTheListsAreRefreshedWhenAsked) {
  TFauxListes listesDuplication;
  InstallerServicesListes(contexte, 0, &listesDuplication);
  TypeCours m = Modele();
  m.DomainePotentiel = Semaines(1, 10);
  const std::uint32_t cours = CreerCours(m);
  // The function takes no course number: it works on the current base and on the current record of
  // its course table, so both are set before the call.
  contexte.DefinirNumeroBaseCourante(0);
  ASSERT_TRUE(TableCours()->AllerA(cours));
  ASSERT_TRUE(DupliquerCourantSurDomaine(contexte, Semaines(1, 5)));
  const std::uint32_t copie = TCours::Courant(base);
  EXPECT_NE(copie, cours);
  EXPECT_EQ(Lire(copie).DomainePotentiel, Semaines(1, 5));
  EXPECT_EQ(listesDuplication.Rafraichissements, 1u);
  ASSERT_TRUE(DupliquerSurDomaine(base, Semaines(1, 5), false, 0, false));  // no refresh
  // Weeks 20-30 meet neither the source's 1-10 nor the first copy's 1-5. The refresh is asked for
  // here, yet the counter stays at 1 because no copy was made.
  EXPECT_FALSE(DupliquerSurDomaine(base, Semaines(20, 30), false, 0, true));  // no week: no copy
  EXPECT_EQ(listesDuplication.Rafraichissements, 1u);
  // The fake lists are local to the test and must be unhooked before they go out of scope.
  InstallerServicesListes(contexte, 0, nullptr);
}

// Course numbers are local to a base, so the request carries identifiers and finds the numbers
// again when read. Course 12345 does not exist and reads back as 0 in its own position, which
// keeps the list aligned.
TEST_F(DuplicationCours, TheRequestTravelsWithIdents) {
  const std::uint32_t a = CreerCours(Modele()), b = CreerCours(Modele());
  // The last argument sets a father for the copies, so that the 0 read back at the end proves it
  // was left out of the request.
  TPossede<TOrdreDupliquerCours> ordre =
      CreerPossede<TOrdreDupliquerCours>(&contexte, 0u, std::vector<std::uint32_t>{b, 12345, a}, Semaines(3, 9), 4u,
                                         DC_PereEnSimple, a);
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  ordre->SerialiserModeRequete(f.get());
  auto lecteur = CreerPossede<TFormatterOrdres>(
      new platform::TFluxMemoire(static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets()), &contexte, true);
  // Built empty: whatever it holds after the read came from the bytes.
  TPossede<TOrdreDupliquerCours> lu(new TOrdreDupliquerCours());
  lu->DeserialiserModeRequete(lecteur.get());
  EXPECT_EQ(lu->Cours, (std::vector<std::uint32_t>{b, 0, a}));
  EXPECT_EQ(lu->Semaines, Semaines(3, 9));
  EXPECT_EQ(lu->Duree, 4u);
  EXPECT_EQ(lu->Genre, DC_PereEnSimple);
  EXPECT_EQ(lu->PereDesCopies, 0u);  // never on the wire
}

// ---- Siblings in a father's gap

TEST_F(DuplicationCours, TheFirstFreeGapOfAFather) {
  // One father of four slots with its children, then the gap expected. Slots are examined for both
  // week kinds, limited to those of the father.
  struct Cas {
    std::uint8_t PeriodePere;
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t>> Enfants;  // place, duration, kind
    std::uint32_t Place, Longueur;
    std::uint8_t Periode;
  };
  const std::uint32_t np = TCours::NonPlace(base);
  // In the first case the child covers slots 0-1 on all weeks, so the gap starts at 2 with length
  // 2. In the fourth, slot 0 is full and slot 1 is free in B weeks only: the gap is 1-3 in B,
  // although slots 2 and 3 are free in both kinds. In the last, the father has B weeks only, so
  // the free A weeks do not count.
  const std::vector<Cas> cas{
      {PS_SemaineAB, {{0, 2, PS_SemaineAB}}, 2, 2, PS_SemaineAB},
      {PS_SemaineAB, {{1, 3, PS_SemaineAB}}, 0, 1, PS_SemaineAB},
      {PS_SemaineAB, {{0, 4, PS_SemaineA}}, 0, 4, PS_SemaineB},
      {PS_SemaineAB, {{0, 1, PS_SemaineAB}, {1, 1, PS_SemaineA}}, 1, 3, PS_SemaineB},
      {PS_SemaineAB, {{0, 4, PS_SemaineAB}}, np, 0, PS_SemaineAB},
      {PS_SemaineA, {{0, 2, PS_SemaineA}}, 2, 2, PS_SemaineA},  // one row only
      {PS_SemaineB, {{0, 4, PS_SemaineB}}, np, 0, PS_SemaineAB},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const std::uint32_t pere = Pere(4, cas[i].PeriodePere);
    std::uint32_t premier = 0;
    for (const auto& [place, duree, periode] : cas[i].Enfants) {
      const std::uint32_t f = Enfant(pere, place, duree, periode);
      if (premier == 0) premier = f;
    }
    // The search starts from a child and reaches the father through it; any child would do, and
    // the first is used.
    const TypeTrouDansPere t = ChercherTrouDansPere(base, premier);
    EXPECT_EQ(t.Place, cas[i].Place) << i;
    // With no gap, the place alone carries the answer; the length and week kind are not compared.
    if (t.Place == np) continue;
    EXPECT_EQ(t.Longueur, cas[i].Longueur) << i;
    EXPECT_EQ(t.Periode, cas[i].Periode) << i;
  }
}

// The child covers slots 0-2 of a father of four, so the sibling gets slot 3 with length 1 instead
// of the child's 3. It is a new course with its own identifier, but it keeps the child's relations
// with their weeks, such as the group's 1-20.
TEST_F(DuplicationCours, ASiblingTakesTheGapWithTheChildsRelationsAndAFullFatherGivesNone) {
  const std::uint32_t pere = Pere(4);
  const std::uint32_t fils = Enfant(pere, 0, 3, PS_SemaineAB);
  const std::uint32_t prof = AjouterRessource(GenreProfesseur), groupe = NouveauGroupe();
  AjouterRelation(fils, GenreGroupe, groupe, Semaines(1, 20));
  AjouterRelation(fils, GenreProfesseur, prof);
  const std::uint32_t frere = DupliquerFils(Facade(), fils);
  ASSERT_NE(frere, 0u);
  const TypeCours f = Lire(frere);
  EXPECT_EQ(f.Parente, PC_CoursFils);
  EXPECT_EQ(f.CoursPere, pere);
  EXPECT_EQ(f.Place, 3u);
  EXPECT_EQ(f.Duree, 1u);  // the gap is shorter than the child
  EXPECT_EQ(f.Periode, PS_SemaineAB);
  EXPECT_NE(f.IdentifiantCours, Lire(fils).IdentifiantCours);
  using T = std::tuple<std::uint8_t, std::uint32_t, TypeDomaineHebdomadaire>;
  const std::vector<T> attendu{{GenreProfesseur, prof, TypeDomaineHebdomadaire::AnneeEntiere()},
                               {GenreGroupe, groupe, Semaines(1, 20)}};
  std::vector<T> lu = Ressources(frere);
  // The order in which the relations were copied is not part of the rule, so they are sorted by
  // resource kind before the comparison.
  std::sort(lu.begin(), lu.end(), [](const T& a, const T& b) { return std::get<0>(a) < std::get<0>(b); });
  EXPECT_EQ(lu, attendu);

  // The father is full now: no sibling, no error.
  const std::uint32_t nombre = NombreCours();
  TPossede<TOrdreDupliquerFils> ordre = CreerPossede<TOrdreDupliquerFils>(&contexte, 0u, fils);
  TResultat* r = ordre->Executer();
  EXPECT_EQ(duplicationNom(r), "nil");
  Liberer(r);
  // A full father is an ordinary outcome: the order succeeds and reports 0 as the sibling.
  EXPECT_EQ(ordre->Frere, 0u);
  EXPECT_EQ(NombreCours(), nombre);
  // Not a child; missing.
  for (const auto& [cours, attenduNom] :
       std::vector<std::pair<std::uint32_t, std::string>>{{pere, "TErreurArgumentsInvalides"},
                                                          {999, "TErreurArticleInexistant"}}) {
    TPossede<TOrdreDupliquerFils> o = CreerPossede<TOrdreDupliquerFils>(&contexte, 0u, cours);
    TResultat* e = o->Executer();
    EXPECT_EQ(duplicationNom(e), attenduNom);
    Liberer(e);
  }
}

// The child fills the father in B weeks, so the gap is the whole father in A weeks, the odd ones
// of this grid. The sibling keeps the child's alternation if that one covers the odd weeks (Q1),
// and takes the neutral one if it covers the even weeks (Q2).
TEST_F(DuplicationCours, ASiblingInAFortnightGapTakesThoseWeeksAndItsAlternationWhenTheChildsIsOfTheOtherFortnight) {
  TGrilleFixe grilleDuplication;
  grilleDuplication.Valeur = GrilleDeBase(base);
  TypeDomaineHebdomadaire impaires, paires;
  for (std::int32_t s = 1; s <= 52; ++s) (s % 2 != 0 ? impaires : paires).Inclure(s);
  // The whole year first, then the odd weeks, then the even ones; the order matters, as the
  // frequencies are matched to these entries.
  grilleDuplication.Valeur.DomainesFrequences = {TypeDomaineHebdomadaire::AnneeEntiere(), impaires, paires};
  ServicesParametres(contexte, 0).Grille = &grilleDuplication;
  struct Cas {
    std::uint8_t Choix;
    bool Recalculee;
  };
  for (const Cas& c : {Cas{FrequenceQ2, true}, Cas{FrequenceQ1, false}}) {
    TypeAlternance a;
    a.ChoixFrequence = c.Choix;
    EcrireTexteCourt(&a.Code, 3, "Z" + std::to_string(c.Choix));  // codes are unique
    const std::uint32_t propre = Ajouter(GenreAlternanceEssai, &a);
    const std::uint32_t pere = Pere(4);
    TypeCours m = Modele(0, 4);
    m.Parente = PC_CoursFils;
    m.CoursPere = pere;
    m.Periode = PS_SemaineB;
    m.Alternance = propre;
    const std::uint32_t fils = CreerCours(m);
    const std::uint32_t frere = DupliquerFils(Facade(), fils);
    ASSERT_NE(frere, 0u) << int(c.Choix);
    const TypeCours f = Lire(frere);
    EXPECT_EQ(f.Periode, PS_SemaineA);
    EXPECT_EQ(f.DomaineCours, impaires);
    EXPECT_EQ(f.Alternance, c.Recalculee ? refs.Alternance : propre) << int(c.Choix);
  }
  // Clears the pointer to the local grid before it is destroyed.
  ServicesParametres(contexte, 0).Grille = nullptr;
}

// ---- Group permutation

class PermutationGroupes : public DuplicationCours {
 protected:
  // A father with three children, each with its own teacher and group; the father has them all.
  void SetUp() override {
    DuplicationCours::SetUp();
    // Three slots for three children of one slot each, at places 0, 1 and 2: the father is exactly
    // full.
    pere = Pere(3);
    for (std::uint32_t i = 0; i < 3; ++i) {
      profs.push_back(AjouterRessource(GenreProfesseur));
      groupes.push_back(NouveauGroupe());
      const std::uint32_t f = Enfant(pere, i, 1, PS_SemaineAB);
      AjouterRelation(pere, GenreProfesseur, profs[i]);
      AjouterRelation(pere, GenreGroupe, groupes[i]);
      AjouterRelation(f, GenreProfesseur, profs[i]);
      AjouterRelation(f, GenreGroupe, groupes[i]);
    }
  }
  // The group of the child of the course that has the teacher.
  std::uint32_t GroupeDuProf(std::uint32_t cours, std::uint32_t prof) {
    // Returns 0 if no child has the teacher, or if that child does not have exactly one group. No
    // real group is 0, so such a course makes the set comparison of the permutation test fail.
    for (const std::uint32_t f : TCours::GetCoursFils(base, cours)) {
      if (!TRelationCoursRessource::Existe(base, f, GenreProfesseur, prof)) continue;
      const auto g = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
          base, f, GenreGroupe, TypeDomaineHebdomadaire::AnneeEntiere());
      return g.size() == 1 ? g[0] : 0;
    }
    return 0;
  }
  std::uint32_t pere = 0;
  std::vector<std::uint32_t> profs, groupes;
};

// Three teachers need three courses to meet three groups, so two copies join the original. Each
// course shifts the groups by one child relative to the one before, and over the list each teacher
// sees each group once.
TEST_F(PermutationGroupes, AFatherOfThreeChildrenGivesThreeCoursesWhereEveryTeacherMeetsEveryGroup) {
  const TypeDomaineHebdomadaire an = TypeDomaineHebdomadaire::AnneeEntiere();
  ASSERT_EQ(TestPermutationGroupes(base, pere, an), 0u);
  std::vector<std::uint32_t> liste;
  ASSERT_TRUE(PermuterGroupesCours(base, pere, an, liste));
  ASSERT_EQ(liste.size(), 3u);
  // The original father opens the list, followed by its copies.
  EXPECT_EQ(liste[0], pere);
  for (const std::uint32_t prof : profs) {
    std::set<std::uint32_t> vus;
    for (const std::uint32_t c : liste) vus.insert(GroupeDuProf(c, prof));
    EXPECT_EQ(vus, std::set<std::uint32_t>(groupes.begin(), groupes.end())) << prof;
  }
  // In the first copy, child 0 receives the groups of the last child, hence groupes[2] for the
  // first teacher.
  EXPECT_EQ(GroupeDuProf(liste[1], profs[0]), groupes[2]);  // child k's groups went to child k + 1
}

// Code 0 allows the permutation; the others tell which rule failed: 1 for a course that is not a
// father, 2 for teachers and children that do not suit, 3 for the distribution mode, 4 for weeks
// other than the father's whole year. The father `seul` is mended and then broken again to reach
// them in turn.
TEST_F(PermutationGroupes, TheTestRefusesByItsFirstFailingRule) {
  const TypeDomaineHebdomadaire an = TypeDomaineHebdomadaire::AnneeEntiere();
  EXPECT_EQ(TestPermutationGroupes(base, CreerCours(Modele()), an), 1u);
  EXPECT_EQ(TestPermutationGroupes(base, pere, Semaines(1, 10)), 4u);
  const std::uint32_t seul = Pere(2);
  AjouterRelation(seul, GenreProfesseur, profs[0]);
  (void)Enfant(seul, 0, 1, PS_SemaineAB);
  // A single teacher leaves nothing to permute.
  EXPECT_EQ(TestPermutationGroupes(base, seul, an), 2u);
  AjouterRelation(seul, GenreProfesseur, profs[1]);  // two teachers, a child without one
  EXPECT_EQ(TestPermutationGroupes(base, seul, an), 2u);
  AjouterRelation(TCours::GetCoursFils(base, seul).at(0), GenreProfesseur, profs[0]);
  EXPECT_EQ(TestPermutationGroupes(base, seul, an), 0u);
  TNetGenre* t = TableCours();
  ASSERT_TRUE(t->AllerA(seul));
  // The change is made in the table's current record, so AllerA must come first and the save below
  // must follow before the test can read it.
  reinterpret_cast<TypeCours*>(t->Article())->ModeRepartitionReel = 1;  // a simple distribution
  TResultat* e = Acces()->EnregistrerCoursCourant();
  ASSERT_EQ(e, nullptr) << TexteResultat(e);
  EXPECT_EQ(TestPermutationGroupes(base, seul, an), 3u);

  const std::uint32_t nombre = NombreCours();
  // Weeks that the test refuses with 4 give an empty list and no new course.
  EXPECT_TRUE(DupliquerPermuterCours(Facade(), pere, Semaines(1, 10)).empty());
  EXPECT_EQ(NombreCours(), nombre);
}

// Here the failure comes after the test, during the copying, so the permutation has to give up
// work already begun.
TEST_F(PermutationGroupes, ACopyNotMadeUndoesThePermutationWhole) {
  // A permanence father passes the test but cannot be copied.
  TNetGenre* t = TableCours();
  ASSERT_TRUE(t->AllerA(pere));
  reinterpret_cast<TypeCours*>(t->Article())->StatutCours = SC_Permanence;
  TResultat* e = Acces()->EnregistrerCoursCourant();
  ASSERT_EQ(e, nullptr) << TexteResultat(e);
  const std::uint32_t nombre = NombreCours();
  const std::uint32_t relations = TRelationCoursRessource::Table(base)->NombreArticles();
  EXPECT_TRUE(DupliquerPermuterCours(Facade(), pere, TypeDomaineHebdomadaire::AnneeEntiere()).empty());
  EXPECT_EQ(NombreCours(), nombre);
  EXPECT_EQ(TRelationCoursRessource::Table(base)->NombreArticles(), relations);
  // Counts would not reveal groups exchanged between the father's own children, so the first
  // teacher's pairing is read as well.
  EXPECT_EQ(GroupeDuProf(pere, profs[0]), groupes[0]);
}

}  // namespace
}  // namespace brevanor::test
