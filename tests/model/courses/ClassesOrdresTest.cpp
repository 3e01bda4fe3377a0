// The class orders on a base where classes, class parts, partitions and groups are their own
// kinds: the field rules, the GEP division, the deletion and its cascade, the deletion of every
// class, the creations, the constraints put back to their defaults and the transformation of a
// class into a part of another class. The steps on kinds not built yet are the cascades fake's.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "model/FauxCascadesClasses.h"
#include "model/FauxMoteur.h"
#include "model/FauxServicesClasses.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGroupes.h"
#include "model/OutilsPartiesDeClasse.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/courses/CablageClasses.h"
#include "model/courses/Classes.h"
#include "model/courses/ClassesOrdres.h"
#include "model/courses/Cours.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"

namespace brevanor::test {
namespace {

using E = std::string;

// The facade's calendar step: each course asked recorded with the order's mode, a refusal
// scripted by course.
class TFacadeCalendrierClasses : public TFausseFacadeParties {
 public:
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Calendriers;  // (course, calendar)
  std::map<std::uint32_t, std::uint32_t> Refus;                       // by course
  // The call is recorded before the refusal is looked up, so a refused course also appears in
  // Calendriers. 0 means accepted; any other value scripted in Refus is handed back as it stands.
  // The lookup uses find so that asking about a course adds no entry to Refus.
  std::uint32_t CalendrierCours(TOrdreDBReseauModal*, std::uint32_t cours, std::uint32_t calendrier) override {
    Calendriers.emplace_back(cours, calendrier);
    const auto it = Refus.find(cours);
    return it != Refus.end() ? it->second : 0;
  }
};

// Common ground of every test here: a base with its default classes and parts, and three fakes
// (facade, cascades, services) that the context reaches by pointer. The derived fixtures call this
// SetUp and then add their own records, so anything created here is already in the snapshots the
// tests compare.
class ClassesOrdres : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    // Comes first because the lines below use the base and the context inherited from the parent
    // fixture.
    BaseRelationsEssai::SetUp();
    facade.Base = base;
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
    InstallerCascadesClasses(contexte, 0, &cascades);
    InstallerServicesClasses(contexte, 0, &services);
    // The "no teacher" of these tests is a real resource, not 0. The main teacher test reads this
    // number back from an empty second place and passes it to empty the first one.
    profVide = AjouterRessource(0);
    services.ProfVide = profVide;
    Executer(CreerOrdreGenre(GenreTableClasse, "TOrdreCreerClassesParDefaut", Table(), 0));
    Executer(OrdreCreerPartiesDeClasseParDefaut(base));
    // Read once the default classes have been created: NumeroVide gives 0 as long as the base has
    // no such article, as the test deleting every class shows.
    vide = TAccesClasses::NumeroVide(base);
  }
  // The context holds raw pointers to members of the fixture, so they are taken out before the
  // parent closes the base and before the members are destroyed. A new fake installed in SetUp
  // needs its matching removal here.
  void TearDown() override {
    ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
    InstallerCascadesClasses(contexte, 0, nullptr);
    InstallerServicesClasses(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  TNetGenre* Table() const { return TAccesClasses::Table(base); }
  // Default codes mean success. A failure reads as module, secondary code, then the number
  // concerned: {13, 8, vide} is module 13, code 8, on the no-class article.
  TTroisCodes Executer(TOrdreDBReseauModal* ordre) { return ExecuterOrdreCodes(ordre); }
  // An order of the class kind on the class (current), its published parameters given.
  TTroisCodes Ordre(std::string_view nom, std::uint32_t classe, std::vector<TParametreOrdre> p, std::uint8_t mode = 0) {
    // The order finds its class through the table's cursor, not through a parameter, so the cursor
    // is moved just before the order is built. 0 skips the move, for orders that concern no
    // existing class, such as a creation or the deletion of all classes.
    EXPECT_TRUE(classe == 0 || Table()->AllerA(classe)) << classe;
    return Executer(CreerOrdreAbstrait(Table(), nom, p, mode));
  }
  TTroisCodes Champ(std::string_view nom, std::uint32_t classe, const char* parametre, std::uint32_t valeur,
                    std::uint8_t mode = 0) {
    return Ordre(nom, classe, {{parametre, valeur}}, mode);
  }
  // Adds the record directly, without TOrdreCreerClasse, so no creation step shows up in
  // cascades.Appels and tests can compare that list exactly. The callback runs last, over a record
  // already initialised and named, and can therefore change any field. A name must be new to the
  // base if orders are to check it.
  std::uint32_t NouvelleClasse(const std::string& nom, std::function<void(TypeClasse&)> remplir = {}) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    if (remplir) remplir(c);
    return Ajouter(GenreTableClasse, &c);
  }
  // Reads the record again from the base at each call, so a test compares what was stored and not
  // a copy kept from before the order. A failed read is reported with the number, and the test
  // goes on with the record as constructed.
  TypeClasse Lue(std::uint32_t n) const {
    TypeClasse c;
    EXPECT_TRUE(TAccesClasses::LireArticle(base, n, c)) << n;
    return c;
  }
  std::uint32_t NouvellePartition(std::uint32_t classe, const std::string& nom) {
    TypePartition p;
    p.Classe = classe;
    EcrireTexteCourt(&p.Nom, 12, nom);
    return Ajouter(GenreTablePartition, &p);
  }
  // Unlike the partition above, a part goes through its creation order, which is expected to
  // succeed; the number comes back through the second argument.
  std::uint32_t NouvellePartie(const std::string& nom, std::uint32_t classe, std::uint32_t partition) {
    std::uint32_t n = 0;
    EXPECT_EQ(ExecuterCreationCodes(OrdreCreerPartieDeClasse(base, nom, classe, partition), n), TTroisCodes{}) << nom;
    return n;
  }
  // The creation does not return the number, so it is taken from the cursor of the group table,
  // which is on the new record at that moment. Nothing that moves this cursor may be put between
  // the two calls.
  std::uint32_t NouveauGroupe(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerGroupe(base, nom, &r)) << Codes(r);
    return TypeQo::ArticleCourant(TableDuGenre(base, "GROUPE")->Curseur());
  }
  // The helper takes the kind before the number, whereas CreerComposanteDeGroupe takes the number
  // first. Both are unsigned integers, so swapping them would still compile.
  void Composante(std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerComposanteDeGroupe(base, groupe, composante, genre, &r)) << Codes(r);
  }
  // An availability covering the whole year and ending at place 3. It names its owner with
  // GA_Classe, while group components and course relations name a class with GenreClasse; the
  // constants belong to different records and should not be exchanged.
  std::uint32_t Disponibilite(std::uint32_t classe) {
    TypeDisponibilite d = InitialiserDisponibilite();
    d.GenreArticle = GA_Classe;
    d.NumeroArticle = classe;
    d.PlaceFin = 3;
    d.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
    return Ajouter(GenreDisponibilite, &d);
  }
  // The class's array order on the classes given.
  TTroisCodes Tableau(std::string_view nom, const std::vector<std::uint32_t>& classes, std::vector<TParametreOrdre> p,
                      std::uint8_t mode = 0) {
    // The order receives a bare pointer to the array, which this function owns. Building and
    // running the order in the same call keeps the array alive as long as the order needs it. The
    // table's cursor is not positioned, since the classes come from the array.
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t n : classes) (void)tableau->Ajouter(n);
    return Executer(CreerOrdreAbstrait(Table(), nom, p, mode, tableau.get()));
  }

  TFacadeCalendrierClasses facade;
  TFaussesCascadesClasses cascades;
  TFauxServicesClasses services;
  std::uint32_t profVide = 0, vide = 0;
};

// The day's limit lowers the half-days' (0 stays 0), a half-day's limit is held to the day's,
// shortened days to the school week and shortened hours below the steps of a day; the no-class
// article refuses them (8) but takes a calendar.
TEST_F(ClassesOrdres, LimitsAreHeldToTheirBoundsAndTheNoClassArticleKeepsItsConstraints) {
  // The bounds on shortened days and hours are taken from the base's own grid, so the expected
  // values follow it if the test base changes.
  const TGrilleSemaine& grille = GrilleDeBase(base);
  // Pointers to members let a single loop check a different field in each case. A null Autre means
  // that the case has no second field to look at.
  struct TCas {
    const char* Ordre;
    const char* Parametre;
    std::uint32_t Valeur;
    std::uint32_t TypeClasse::*Champ;
    std::uint32_t Attendu;
    std::uint32_t TypeClasse::*Autre;  // a field the order may lower
    std::uint32_t AutreAttendu;
  };
  // Each class starts with 5 for the morning, 0 for the afternoon and 3 for the day. A day limit
  // of 4 brings the morning from 5 to 4 and leaves the afternoon at 0. A morning of 6 is cut to
  // the day's 3, while an afternoon of 2 fits under 3 and is kept. For shortened hours, PasParJour
  // is cut by one and PasParJour - 1, the highest value allowed, goes through unchanged.
  const std::vector<TCas> cas{
      {"TOrdreModifierMaxHeuresParJourClasse", "MaxHeuresParJour", 4, &TypeClasse::MaxHeuresParJour, 4,
       &TypeClasse::MaxHeuresMatin, 4},
      {"TOrdreModifierMaxHeuresParJourClasse", "MaxHeuresParJour", 4, &TypeClasse::MaxHeuresParJour, 4,
       &TypeClasse::MaxHeuresApresMidi, 0},
      {"TOrdreModifierMaxHeuresMatinClasse", "MaxHeuresMatin", 6, &TypeClasse::MaxHeuresMatin, 3, nullptr, 0},
      {"TOrdreModifierMaxHeuresApresMidiClasse", "MaxHeuresApresMidi", 2, &TypeClasse::MaxHeuresApresMidi, 2, nullptr, 0},
      {"TOrdreModifierJoursEcourtesMatinClasse", "JoursEcourtesMatin", grille.NombreJours + 2,
       &TypeClasse::JoursEcourtesMatin, grille.NombreJours, nullptr, 0},
      {"TOrdreModifierHeuresEcourteesApresMidiClasse", "HeuresEcourteesApresMidi", grille.PasParJour,
       &TypeClasse::HeuresEcourteesApresMidi, grille.PasParJour - 1, nullptr, 0},
      {"TOrdreModifierHeuresEcourteesMatinClasse", "HeuresEcourteesMatin", grille.PasParJour - 1,
       &TypeClasse::HeuresEcourteesMatin, grille.PasParJour - 1, nullptr, 0},
  };
  std::uint32_t rang = 0;
  for (const TCas& c : cas) {
    // A new class for each case, so that a limit lowered by one order is not the starting point of
    // the next. The counter keeps the names distinct.
    const std::uint32_t classe = NouvelleClasse("C" + std::to_string(++rang), [](TypeClasse& a) {
      a.MaxHeuresMatin = 5;  // the afternoon's left at 0
      a.MaxHeuresParJour = 3;
    });
    EXPECT_EQ(Champ(c.Ordre, classe, c.Parametre, c.Valeur), TTroisCodes{}) << c.Ordre;
    const TypeClasse lue = Lue(classe);
    EXPECT_EQ(lue.*c.Champ, c.Attendu) << c.Ordre;
    if (c.Autre != nullptr) {
      EXPECT_EQ(lue.*c.Autre, c.AutreAttendu) << c.Ordre;
    }
  }

  // The snapshot holds the content of the base's kinds; comparing it after the refusals shows that
  // an order ending under 8 has written nothing, whichever field it was aimed at.
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(Champ("TOrdreModifierMaxHeuresParJourClasse", vide, "MaxHeuresParJour", 4), (TTroisCodes{13, 8, vide}));
  EXPECT_EQ(Ordre("TOrdreModifierNomClasse", vide, {{"Nom", std::string_view("X")}}), (TTroisCodes{13, 8, vide}));
  EXPECT_EQ(Ordre("TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionClasse", vide,
                  {{"JoursConcernesDemiPension", 3u}, {"Ajout", true}}),
            (TTroisCodes{13, 8, vide}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Champ("TOrdreModifierCalendrierClasse", vide, "NumeroCalendrier", 0), TTroisCodes{});
  // A name in use by another class, whatever its case: 37 naming that class.
  const std::uint32_t a = NouvelleClasse("6A"), b = NouvelleClasse("6B");
  // The third value is the class already holding the name (a), not the one being renamed (b), so a
  // caller can tell the user which class is in the way.
  EXPECT_EQ(Ordre("TOrdreModifierNomClasse", b, {{"Nom", std::string_view("6a")}}), (TTroisCodes{13, 37, a}));
}

TEST_F(ClassesOrdres, AClassNeverHasASecondMainTeacherWithoutAFirstNorTheSameTwice) {
  const std::uint32_t p1 = AjouterRessource(0), p2 = AjouterRessource(0);
  const std::uint32_t classe = NouvelleClasse("5A");
  // Both places are read together after each order, because an order on one of them may also
  // change the other.
  const auto profs = [&] { return std::pair(Lue(classe).ProfPrincipal, Lue(classe).ProfPrincipal2); };
  // The second on a class without a first fills the first place.
  EXPECT_EQ(Champ("TOrdreModifierProfPrincipal2Classe", classe, "NumeroProfPrincipal2", p1), TTroisCodes{});
  EXPECT_EQ(profs(), std::pair(p1, profVide));
  // The same order as before, but the first place is now taken by p1, so p2 goes to the second.
  EXPECT_EQ(Champ("TOrdreModifierProfPrincipal2Classe", classe, "NumeroProfPrincipal2", p2), TTroisCodes{});
  EXPECT_EQ(profs(), std::pair(p1, p2));
  // The first set to the second: the second moves up and its place is emptied.
  EXPECT_EQ(Champ("TOrdreModifierProfPrincipalClasse", classe, "NumeroProfPrincipal", p2), TTroisCodes{});
  EXPECT_EQ(profs(), std::pair(p2, profVide));
  // Puts p1 back in the second place, giving (p2, p1), so that emptying the first has a teacher to
  // move up.
  EXPECT_EQ(Champ("TOrdreModifierProfPrincipal2Classe", classe, "NumeroProfPrincipal2", p1), TTroisCodes{});
  // The first emptied: the second moves up.
  EXPECT_EQ(Champ("TOrdreModifierProfPrincipalClasse", classe, "NumeroProfPrincipal", profVide), TTroisCodes{});
  EXPECT_EQ(profs(), std::pair(p1, profVide));
  // A teacher that does not exist: 11 naming it; the no-class article takes a teacher.
  EXPECT_EQ(Champ("TOrdreModifierProfPrincipalClasse", classe, "NumeroProfPrincipal", 4242), (TTroisCodes{13, 11, 4242}));
  EXPECT_EQ(Champ("TOrdreModifierProfPrincipalClasse", vide, "NumeroProfPrincipal", p2), TTroisCodes{});
}

TEST_F(ClassesOrdres, AGEPDivisionGivesItsNameAndGivesItsHeadCountOnlyToAClassWithout) {
  // The fake knows division 7 alone, with its name and a head count of 25; asking for 8 further
  // down is therefore a division that does not exist.
  cascades.Divisions[7] = {"3EME A", 25, 0};
  // The two sides of the rule: 3A has no head count and takes the division's 25, 3B has 12 and
  // keeps it. The name is copied to both.
  const std::uint32_t sans = NouvelleClasse("3A"), avec = NouvelleClasse("3B", [](TypeClasse& c) { c.Effectif = 12; });
  for (const auto& [classe, effectif] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{sans, 25}, {avec, 12}}) {
    EXPECT_EQ(Champ("TOrdreModifierDivisionGEPClasse", classe, "NumeroDivisionGEP", 7), TTroisCodes{});
    const TypeClasse lue = Lue(classe);
    EXPECT_EQ(lue.DivisionGEP, 7u);
    EXPECT_EQ(LireTexteCourt(&lue.NomDivisionGEP), "3EME A");
    EXPECT_EQ(lue.Effectif, effectif);
  }
  // Number 0 detaches the class from its division. The copied name is cleared, but the head count
  // of 25 stays, as it has become the class's own.
  EXPECT_EQ(Champ("TOrdreModifierDivisionGEPClasse", sans, "NumeroDivisionGEP", 0), TTroisCodes{});
  const TypeClasse lue = Lue(sans);
  EXPECT_EQ(LireTexteCourt(&lue.NomDivisionGEP), "");
  EXPECT_EQ(lue.Effectif, 25u);
  EXPECT_EQ(Champ("TOrdreModifierDivisionGEPClasse", sans, "NumeroDivisionGEP", 8), (TTroisCodes{13, 11, 8}));
  // An establishment that does not exist: 11 naming it, before the class is looked at.
  EXPECT_EQ(Champ("TOrdreModifierEtablissementClasse", vide, "NumeroEtablissement", 4242), (TTroisCodes{13, 11, 4242}));
  // 0 stands for no establishment and is accepted even on the no-class article, so this order is
  // not one of those that article refuses under 8.
  EXPECT_EQ(Champ("TOrdreModifierEtablissementClasse", vide, "NumeroEtablissement", 0), TTroisCodes{});
}

// The courses of the class and of its parts take the calendar through the facade (a child
// course follows its father); a refusal fails the order under 4 and nothing stays done.
TEST_F(ClassesOrdres, ACalendarChangeGivesItToTheCoursesOfTheClassAndOfItsParts) {
  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  const std::uint32_t classe = NouvelleClasse("1S");
  const std::uint32_t partie = NouvellePartie("1S1", classe, NouvellePartition(classe, "Demi"));
  // One course is tied to the class itself and the other only to its part, so the second can be
  // reached only by going through the parts of the class.
  const std::uint32_t coursClasse = CreerCours(Modele()), coursPartie = CreerCours(Modele());
  (void)AjouterRelation(coursClasse, GenreClasse, classe);
  (void)AjouterRelation(coursPartie, GenrePartieDeClasse, partie);
  // Gives the step one record to handle, number 6, which comes back at the end of the recorded
  // call checked below.
  cascades.Listes[E(EtapeClasse::DisponibilitesHorsCalendrier)] = {6};
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(Champ("TOrdreModifierCalendrierClasse", classe, "NumeroCalendrier", calendrier, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  // In check-only mode the facade and the cascades are not even asked, so this order's check does
  // not tell whether a course would refuse the calendar.
  EXPECT_TRUE(facade.Calendriers.empty());
  EXPECT_TRUE(cascades.Appels.empty());

  // The refusal is placed on the course of the part, which is asked after the course of the class.
  // The first course has thus already been accepted when the order fails, and the comparison with
  // the snapshot covers work begun and then undone. The facade's 7 does not appear in the codes:
  // the order answers 4 with the class.
  facade.Refus[coursPartie] = 7;
  EXPECT_EQ(Champ("TOrdreModifierCalendrierClasse", classe, "NumeroCalendrier", calendrier), (TTroisCodes{13, 4, classe}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  facade.Refus.clear();
  // The failed run has left its own calls in the list, since the facade records before refusing;
  // without this the exact comparison below would find them too.
  facade.Calendriers.clear();
  EXPECT_EQ(Champ("TOrdreModifierCalendrierClasse", classe, "NumeroCalendrier", calendrier), TTroisCodes{});
  EXPECT_EQ(Lue(classe).Calendrier, calendrier);
  // The order matters in this comparison: courses of the class first, then those of its parts.
  EXPECT_EQ(facade.Calendriers, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{coursClasse, calendrier},
                                                                                      {coursPartie, calendrier}}));
  // A recorded call reads as step, class, 0 for an order that really runs, then the numbers listed
  // for the step. Only the last call is looked at here.
  EXPECT_EQ(cascades.Appels.back(), E(EtapeClasse::DisponibilitesHorsCalendrier) + " " + std::to_string(classe) + " 0 6");
  EXPECT_EQ(Champ("TOrdreModifierCalendrierClasse", classe, "NumeroCalendrier", 4242), (TTroisCodes{13, 11, 4242}));
}

// A level change brings the forecast services of the class up to date (a step of the
// cascades, each failure under 4); a level that does not exist is refused naming it.
TEST_F(ClassesOrdres, ALevelChangeUpdatesTheForecastServicesOfTheClass) {
  const std::uint32_t classe = NouvelleClasse("1ES");
  // Level 0 is accepted, unlike level 9 below, and the services step still runs for it. Both runs
  // of this order share these parameters, so that the scripted refusal is the only difference
  // between them.
  const std::vector<TParametreOrdre> niveau0{{"NumeroNiveau", 0u}, {"AvecRepercutionSurGroupe", true}};
  cascades.Listes[E(EtapeClasse::ServicesApresNiveau)] = {12, 13};
  EXPECT_EQ(Ordre("TOrdreModifierNiveauClasse", classe, niveau0), TTroisCodes{});
  EXPECT_EQ(cascades.Appels,
            std::vector<E>{E(EtapeClasse::ServicesApresNiveau) + " " + std::to_string(classe) + " 0 12 13"});
  // The 5 is the step's own answer and stays inside: the order reports 4 with the class, whatever
  // code the step gave.
  cascades.Refus[E(EtapeClasse::ServicesApresNiveau)] = 5;
  EXPECT_EQ(Ordre("TOrdreModifierNiveauClasse", classe, niveau0), (TTroisCodes{13, 4, classe}));
  EXPECT_EQ(Ordre("TOrdreModifierNiveauClasse", classe, {{"NumeroNiveau", 9u}, {"AvecRepercutionSurGroupe", false}}),
            (TTroisCodes{13, 11, 9}));
}

// Every class order in check-only mode answers as it would run and writes nothing.
TEST_F(ClassesOrdres, EveryClassOrderCheckedOnlyLeavesTheBaseAsItWas) {
  // A check answers as the real run would, so division 7 has to exist for its order to succeed in
  // the list below.
  cascades.Divisions[7] = {"3EME A", 25, 0};
  const std::uint32_t p1 = AjouterRessource(0);
  const std::uint32_t classe = NouvelleClasse("2C"), autre = NouvelleClasse("2D");
  // The partition belongs to the other class because a class cannot be turned into a part of its
  // own partition, which the transformation tests show being refused.
  const std::uint32_t partition = NouvellePartition(autre, "Options");
  (void)Disponibilite(vide);
  struct TCas {
    const char* Ordre;
    std::vector<TParametreOrdre> Parametres;
  };
  const std::vector<TCas> cas{
      {"TOrdreModifierNomClasse", {{"Nom", std::string_view("2E")}}},
      {"TOrdreModifierInfosClasse", {{"Infos", std::string_view("info")}}},
      {"TOrdreModifierEffectifClasse", {{"Effectif", 30u}}},
      {"TOrdreModifierMaxHeuresParJourClasse", {{"MaxHeuresParJour", 4u}}},
      {"TOrdreModifierMaxHeuresMatinClasse", {{"MaxHeuresMatin", 3u}}},
      {"TOrdreModifierHeuresEcourteesMatinClasse", {{"HeuresEcourteesMatin", 2u}}},
      {"TOrdreModifierNiveauClasse", {{"NumeroNiveau", 0u}, {"AvecRepercutionSurGroupe", true}}},
      {"TOrdreModifierProfPrincipalClasse", {{"NumeroProfPrincipal", p1}}},
      {"TOrdreModifierProfPrincipal2Classe", {{"NumeroProfPrincipal2", p1}}},
      {"TOrdreModifierDivisionGEPClasse", {{"NumeroDivisionGEP", 7u}}},
      {"TOrdreModifierNomDivisionGEPClasse", {{"NomDivisionGEP", std::string_view("X")}}},
      {"TOrdreModifierJoursConcernesDemiPensionClasse", {{"JoursConcernesDemiPension", 5u}}},
      {"TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionClasse",
       {{"JoursConcernesDemiPension", 5u}, {"Ajout", true}}},
      {"TOrdreSupprimerClasse", {{"GestionParEleve", true}, {"ForcerSiParDefaut", false}}},
  };
  // Taken after all the preparation, including the availability of the no-class article that a
  // creation would copy to the new class.
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  for (const TCas& c : cas) {
    EXPECT_EQ(Ordre(c.Ordre, classe, c.Parametres, 1), TTroisCodes{}) << c.Ordre;
    // Compared after each order and not just at the end, so that a failure names the order that
    // wrote.
    EXPECT_EQ(InstantaneGenres(base), avant) << c.Ordre;
  }
  EXPECT_EQ(Ordre("TOrdreCreerClasse", 0, {{"Nom", std::string_view("2F")}}, 1), TTroisCodes{});
  EXPECT_EQ(Ordre("TOrdreCreerClassesParDefaut", 0, {}, 1), TTroisCodes{});
  const TParametreOrdre transformation[] = {{"NumeroClasse", classe}, {"NumeroPartition", partition}};
  // The transformation receives its class as a parameter and does not depend on the cursor, so it
  // is built without the Ordre helper.
  EXPECT_EQ(Executer(CreerOrdreAbstrait(Table(), "TOrdreTransformerClasseEnPartie", transformation, 1)), TTroisCodes{});
  EXPECT_EQ(Tableau("TOrdreSupprimerTableauDeClasses", {classe, autre}, {{"GestionParEleve", true}}, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  // No step has a list scripted in this test, so the checked deletions have nothing to hand over.
  // With lists in place a checked deletion does call its steps, as the deletion tests show.
  EXPECT_TRUE(cascades.Appels.empty());
}

// A class with a partition of two parts, an availability, a group it is a component of, a
// course and records of kinds not built yet.
class ClassesOrdresSuppression : public ClassesOrdres {
 protected:
  void SetUp() override {
    ClassesOrdres::SetUp();
    classe = NouvelleClasse("4A");
    partition = NouvellePartition(classe, "Langues");
    p1 = NouvellePartie("All", classe, partition);
    p2 = NouvellePartie("Esp", classe, partition);
    groupe = NouveauGroupe("Sport");
    // The same class is named by a group, an availability and a course relation, three kinds of
    // record that point at it in different ways and that the deletion has to find separately.
    Composante(groupe, GenreClasse, classe);
    disponibilite = Disponibilite(classe);
    relation = AjouterRelation(CreerCours(Modele()), GenreClasse, classe);
    // A deletion step shows up in the fake's calls when it has something listed, so these four are
    // the ones the tests expect to see. The number 31 serves to recognise the list in the recorded
    // call.
    for (std::string_view etape : {EtapeClasse::ContraintesMatiere, EtapeClasse::Eleves, EtapeClasse::Violations,
                                   EtapeClasse::Absences})
      cascades.Listes[std::string(etape)] = {31};
  }
  TTroisCodes Supprimer(std::uint8_t mode) {
    return Ordre("TOrdreSupprimerClasse", classe, {{"GestionParEleve", true}, {"ForcerSiParDefaut", false}}, mode);
  }
  std::uint32_t classe = 0, partition = 0, p1 = 0, p2 = 0, groupe = 0, disponibilite = 0, relation = 0;
};

// The engine's resource statistics: each resource taken out, in order.
class TMoteurStatistiques : public TFauxMoteur {
 public:
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Retraits;
  // The kind is kept along with the number, since classes and parts are numbered in separate
  // tables and the number alone would not tell which resource left.
  void RetirerRessourceDesStatistiques(std::uint8_t genre, std::uint32_t ressource) override {
    Retraits.emplace_back(genre, ressource);
  }
};

TEST_F(ClassesOrdresSuppression, ADeletionTakesAlongEverythingThatNamesTheClassInTheOrderOfItsSteps) {
  TMoteurStatistiques moteur;
  InstallerServicesMoteur(contexte, 0, &moteur);
  EXPECT_EQ(Supprimer(0), TTroisCodes{});
  // The engine is a local of the test while the context keeps a pointer to it, and TearDown does
  // not remove it; it has to be taken out here, before it goes out of scope.
  InstallerServicesMoteur(contexte, 0, nullptr);
  // The class and its parts leave the engine's statistics.
  EXPECT_EQ(moteur.Retraits, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{
                                 {GenreClasse, classe}, {GenrePartieDeClasse, p1}, {GenrePartieDeClasse, p2}}));
  EXPECT_FALSE(TAccesClasses::Existe(base, classe));
  EXPECT_FALSE(TPartition::Existe(base, partition));
  EXPECT_FALSE(TAccesPartiesDeClasse::Existe(base, p1));
  EXPECT_FALSE(TAccesPartiesDeClasse::Existe(base, p2));
  EXPECT_FALSE(TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, GenreClasse, classe));
  // The availability and the course relation are looked up by the numbers kept in SetUp, because
  // the class that led to them is gone by now.
  EXPECT_FALSE(TableDisponibilite(base)->Existe(disponibilite));
  EXPECT_FALSE(TRelationCoursRessource::ExisteNumero(base, relation));
  EXPECT_EQ(cascades.Etapes(), (std::vector<E>{E(EtapeClasse::ContraintesMatiere), E(EtapeClasse::Eleves),
                                               E(EtapeClasse::Violations), E(EtapeClasse::Absences)}));
  // The first call alone is read in full, to check that the step received the class and its list;
  // the comparison above covers the order of the steps.
  EXPECT_EQ(cascades.Appels.front(), E(EtapeClasse::ContraintesMatiere) + " " + std::to_string(classe) + " 0 31");
}

TEST_F(ClassesOrdresSuppression, CheckingOrFailingAtTheLastStepLeavesTheBaseAsItWas) {
  // One snapshot serves the three attempts that follow. Each must leave the base intact, or the
  // next would start from a damaged one.
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  // Checking only: every step asked in mode 1 but the violations', the course step checked.
  EXPECT_EQ(Supprimer(1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(cascades.Etapes(),
            (std::vector<E>{E(EtapeClasse::ContraintesMatiere), E(EtapeClasse::Eleves), E(EtapeClasse::Absences)}));
  // Stops the test if the list does not hold exactly one call, since the next line reads its first
  // element. The fixture has a single course relation, hence one call.
  ASSERT_EQ(facade.AppelsRelation.size(), 1u);
  EXPECT_EQ(facade.AppelsRelation[0].Mode, 1);
  // The last step refused: the deletion fails under 9 with the class, and nothing stays done.
  cascades.Refus[E(EtapeClasse::Absences)] = 38;
  // Absences come last among the steps, so partitions, parts and the earlier steps have already
  // been dealt with when this one refuses. The snapshot shows that they are all restored. The
  // step's 38 is replaced by 9.
  EXPECT_EQ(Supprimer(0), (TTroisCodes{13, 9, classe}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  // A course the facade refuses: 105.
  cascades.Refus.clear();
  // The scripted refusals were cleared just above, so 105 can come only from the course relation.
  // It is a code of its own, distinct from the 9 of a refused step.
  facade.RelationsRefusees.insert(relation);
  EXPECT_EQ(Supprimer(0), (TTroisCodes{13, 105, classe}));
  EXPECT_EQ(InstantaneGenres(base), avant);
}

TEST_F(ClassesOrdresSuppression, DeletingAllClassesKeepsOrBringsBackTheNoClassArticle) {
  const std::uint32_t autre = NouvelleClasse("4B");
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(Ordre("TOrdreSupprimerToutesLesClasses", 0, {{"GestionParEleve", true}}, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Ordre("TOrdreSupprimerToutesLesClasses", 0, {{"GestionParEleve", true}}), TTroisCodes{});
  EXPECT_FALSE(TAccesClasses::Existe(base, classe));
  EXPECT_FALSE(TAccesClasses::Existe(base, autre));
  // The article is kept with its number, not deleted and made again. It counts as a class, which
  // is why the total below is 1 and not 0.
  EXPECT_EQ(TAccesClasses::NumeroVide(base), vide);
  EXPECT_EQ(TAccesClasses::Nombre(base), 1u);
  // Forced, the no-class article goes; deleting all classes brings it back.
  EXPECT_EQ(Ordre("TOrdreSupprimerClasse", vide, {{"GestionParEleve", false}, {"ForcerSiParDefaut", true}}),
            TTroisCodes{});
  EXPECT_EQ(TAccesClasses::NumeroVide(base), 0u);
  // Run on a base without a single class, the order still succeeds. The article it brings back is
  // checked only for existence, as its number may differ from the one kept in vide.
  EXPECT_EQ(Ordre("TOrdreSupprimerToutesLesClasses", 0, {{"GestionParEleve", false}}), TTroisCodes{});
  EXPECT_NE(TAccesClasses::NumeroVide(base), 0u);
}

TEST_F(ClassesOrdres, ACreationChecksEachReferenceWithItsOwnCodeAndANewClassTakesTheNoClassAvailabilities) {
  struct TCas {
    std::function<void(TypeClasse&)> Remplir;
    TTroisCodes Attendu;
  };
  // Each case spoils one field of a model that is otherwise the same, so the code points to that
  // field. The codes are finer than those of the field orders: a calendar that does not exist
  // gives 18 here and 11 in TOrdreModifierCalendrierClasse. The two main teachers share 12, and
  // the numbers 4242 and 4243 tell them apart.
  const std::vector<TCas> cas{
      {[](TypeClasse& c) { c.Calendrier = 4242; }, {13, 18, 4242}},
      {[](TypeClasse& c) { c.Niveau = 5; }, {13, 35, 5}},
      {[](TypeClasse& c) { c.ProfPrincipal = 4242; }, {13, 12, 4242}},
      {[](TypeClasse& c) { c.ProfPrincipal2 = 4243; }, {13, 12, 4243}},
      {[](TypeClasse& c) { c.DivisionGEP = 3; }, {13, 87, 3}},
      {[](TypeClasse& c) { c.Etablissement = 4244; }, {13, 99, 4244}},
      {[](TypeClasse& c) { EcrireTexteCourt(&c.Nom, LongueurNomClasse, ""); }, {13, 37, vide}},
  };
  for (const TCas& c : cas) {
    TypeClasse m;
    TAccesClasses::InitialiserArticle(base, m);
    EcrireTexteCourt(&m.Nom, LongueurNomClasse, "NOUVELLE");
    // Runs after the default name is written, so that a case can replace the name as well as any
    // other field.
    c.Remplir(m);
    TResultatParCode* r = nullptr;
    EXPECT_FALSE(CreerClasseSurModele(Table(), &m, &r));
    EXPECT_EQ(Codes(r), c.Attendu);
    // The failed creation leaves its result to the caller, who frees it once the codes have been
    // read.
    Liberer(r);
  }

  // By name: the no-class article's availabilities copied, the subject constraints made.
  (void)Disponibilite(vide);
  EXPECT_EQ(Ordre("TOrdreCreerClasse", 0, {{"Nom", std::string_view("6C")}}), TTroisCodes{});
  const std::uint32_t nouvelle = TAccesClasses::NumeroDeNom(base, "6C");
  // Stops here if the class was not found by its name, as the checks below would otherwise read
  // article 0.
  ASSERT_NE(nouvelle, 0u);
  EXPECT_EQ(DisponibilitesDeArticle(base, GA_Classe, nouvelle, TypeDomaineHebdomadaire::AnneeEntiere()).size(), 1u);
  EXPECT_EQ(Lue(nouvelle).JoursConcernesDemiPension, TAccesClasses::JoursDemiPensionDeBase(base));
  // For this step the list is the new class itself, so its number appears twice: once as the class
  // concerned and once as the only element.
  EXPECT_EQ(cascades.Appels, (std::vector<E>{E(EtapeClasse::InitialiserContraintesMatieres) + " " +
                                             std::to_string(nouvelle) + " 0 " + std::to_string(nouvelle)}));
  // That step refused: under 6 with the new class, and the class is not kept.
  cascades.Refus[E(EtapeClasse::InitialiserContraintesMatieres)] = 5;
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  // Only the secondary code is compared: the third value is the number of a class that no longer
  // exists after the failure, and the test has no way of knowing it beforehand.
  EXPECT_EQ(Ordre("TOrdreCreerClasse", 0, {{"Nom", std::string_view("6D")}}).CodeSecondaire, 6u);
  EXPECT_EQ(InstantaneGenres(base), avant);
  // A level taken from the name must exist.
  cascades.Niveaux["6E"] = 3;
  // The fake derives level 3 from this name, and the base has no such level. The refusal of the
  // constraints step is still in force, so getting 35 and not 6 shows that the level is checked
  // before that step.
  EXPECT_EQ(Ordre("TOrdreCreerClasse", 0, {{"Nom", std::string_view("6E")}}), (TTroisCodes{13, 35, 3}));
}

TEST_F(ClassesOrdres, ConstraintsGoBackToTheDefaultsAndAClassThatFailsIsLeftOutOfTheNextSteps) {
  const auto contraintes = [](TypeClasse& c) {
    c.TravailEnDemiJournee = 1;
    c.MaxHeuresParJour = 6;
    c.MaxHeuresMatin = 4;
    c.MaxMatinsTravailles = 3;
    c.JoursEcourtesApresMidi = 2;
  };
  const std::uint32_t a = NouvelleClasse("2A", contraintes), b = NouvelleClasse("2B", contraintes);
  // The expected values come from the same initialisation a new class goes through, so the test
  // follows the defaults if they change.
  TypeClasse defaut;
  TAccesClasses::InitialiserArticle(base, defaut);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(Tableau("TOrdreReInitialiserContraintesTableauClasses", {a, b}, {}, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  // The no-class article fails the first step (8) and is not asked again: one failure.
  TResultat* r = nullptr;
  {
    // The article that fails stands between the two others: b, which comes after it, shows that
    // one failure does not stop the rest of the array.
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t n : {a, vide, b}) (void)tableau->Ajouter(n);
    // The order is held here, without the Tableau helper, because the test needs the whole result
    // with its sub-results and not just the three codes. The result is read after the order and
    // the array are destroyed, and the test frees it itself.
    TPossede<TOrdreDBReseauModal> o(CreerOrdreAbstrait(Table(), "TOrdreReInitialiserContraintesTableauClasses", {}, 0,
                                                       tableau.get()));
    r = o->Executer();
  }
  // The overall failure names no class, since the order works on several; the failures of each
  // class are in the sub-results.
  EXPECT_EQ(Codes(r), (TTroisCodes{13, 4, NumeroAucun}));
  EXPECT_EQ(SousCodes(r).size(), 1u);
  Liberer(r);
  // Both classes are back to the defaults although the order as a whole answered a failure: what
  // succeeded for the others is kept, unlike a deletion, which undoes everything.
  for (std::uint32_t n : {a, b}) {
    const TypeClasse c = Lue(n);
    EXPECT_EQ(c.TravailEnDemiJournee, defaut.TravailEnDemiJournee);
    EXPECT_EQ(c.MaxHeuresParJour, defaut.MaxHeuresParJour);
    EXPECT_EQ(c.MaxHeuresMatin, defaut.MaxHeuresMatin);
    EXPECT_EQ(c.MaxMatinsTravailles, defaut.MaxMatinsTravailles);
    EXPECT_EQ(c.JoursEcourtesApresMidi, defaut.JoursEcourtesApresMidi);
  }
}

// Class 3A (a group component, a course) turned into a part of partition "Options" of 3B.
class ClassesOrdresTransformation : public ClassesOrdres {
 protected:
  void SetUp() override {
    ClassesOrdres::SetUp();
    classe = NouvelleClasse("3A", [](TypeClasse& c) { c.Effectif = 14; });
    autreClasse = NouvelleClasse("3B");
    partition = NouvellePartition(autreClasse, "Options");
    // A part already in the target partition, next to which the new one will be placed. The part
    // 3B1 below is in another partition of the same class, and it is the one the new part must be
    // linked to.
    NouvellePartie("Latin", autreClasse, partition);
    const std::uint32_t demi = NouvellePartition(autreClasse, "Demi");
    horsPartition = NouvellePartie("3B1", autreClasse, demi);
    groupe = NouveauGroupe("Sport");
    Composante(groupe, GenreClasse, classe);
    relation = AjouterRelation(CreerCours(Modele()), GenreClasse, classe);
  }
  TTroisCodes Transformer(std::uint32_t numeroPartition, std::uint8_t mode, std::uint32_t* cree = nullptr) {
    const TParametreOrdre p[] = {{"NumeroClasse", classe}, {"NumeroPartition", numeroPartition}};
    TPossede<TOrdreDBReseauModal> o(CreerOrdreAbstrait(Table(), "TOrdreTransformerClasseEnPartie", p, mode));
    const TTroisCodes codes = Codes(o->Executer());
    // The number exists once the order has run, and the order must still be alive to give it,
    // which is why this helper keeps the order instead of passing it to Executer. The cast relies
    // on the transformation being a creation order.
    if (cree != nullptr) *cree = static_cast<TOrdreDBReseauCreation*>(o.get())->GetNumeroCree();
    return codes;
  }
  std::uint32_t classe = 0, autreClasse = 0, partition = 0, horsPartition = 0, groupe = 0, relation = 0;
};

TEST_F(ClassesOrdresTransformation, TheClassBecomesAPartOfTheClassThatOwnsThePartition) {
  std::uint32_t partie = 0;
  // Everything below reads the new part by its number, so the test stops if the transformation
  // failed.
  ASSERT_EQ(Transformer(partition, 0, &partie), TTroisCodes{});
  TypePartieDeClasse p;
  ASSERT_TRUE(TAccesPartiesDeClasse::LireArticle(base, partie, p));
  EXPECT_EQ(LireTexteCourt(&p.Nom), "3A");
  EXPECT_EQ(p.Effectif, 14u);
  EXPECT_EQ(p.Classe, autreClasse);
  EXPECT_EQ(p.Partition, partition);
  EXPECT_FALSE(TAccesClasses::Existe(base, classe));
  // Membership of the group has passed from the class to the part: both the kind and the number of
  // the component change.
  EXPECT_TRUE(TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, GenrePartieDeClasse, partie));
  // The course relation keeps its own number and only changes resource, so whatever refers to the
  // relation stays valid.
  EXPECT_EQ(Relation(relation).GenreRessource, GenrePartieDeClasse);
  EXPECT_EQ(Relation(relation).Ressource, partie);
  // Linked to the parts of its class outside its partition.
  EXPECT_FALSE(TRelationPartiesDeClasse::RelationsDePartie(base, partie).empty());
  // The link is also seen from the part on the other side, which existed before the
  // transformation.
  EXPECT_FALSE(TRelationPartiesDeClasse::RelationsDePartie(base, horsPartition).empty());
}

TEST_F(ClassesOrdresTransformation, APartitionOfTheClassItselfACheckAndAFailedDeletionChangeNothing) {
  // Taken before the partition "Propre" is added, so that partition has to be removed by hand
  // before the snapshot can be compared.
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  const std::uint32_t propre = NouvellePartition(classe, "Propre");
  EXPECT_EQ(Transformer(propre, 0), (TTroisCodes{13, 4, classe}));
  EXPECT_EQ(Transformer(4242, 0).CodeSecondaire, 11u);
  ASSERT_TRUE(TPartition::Table(base)->AllerA(propre));
  // Deletes the record under the cursor, hence the AllerA just before it. A null return means that
  // the deletion went through.
  ASSERT_EQ(TPartition::Table(base)->SupprimerArticleCourant(), nullptr);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Transformer(partition, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  // The old class's deletion refused: the order fails and the part is not kept.
  cascades.Listes[E(EtapeClasse::Absences)] = {1};
  cascades.Refus[E(EtapeClasse::Absences)] = 9;
  // By the time the deletion of 3A is refused, the part has been created and the old class's ties
  // are being dealt with; the order answers 5, and the snapshot shows that the part is gone and
  // the ties are back.
  EXPECT_EQ(Transformer(partition, 0).CodeSecondaire, 5u);
  EXPECT_EQ(InstantaneGenres(base), avant);
}

// With no cascades of its own the base's wiring answers the steps: a kind the base does not
// have names nothing, one it has has its records naming the class found by their references
// and deleted by its array order, in the order's mode.
class ClassesOrdresCablees : public ClassesOrdres {
 protected:
  void SetUp() override {
    // Kinds are registered by name outside any base, so when a second test of this fixture runs in
    // the same process the kind is already known and must not be declared again. The registration
    // precedes the parent's SetUp so that the base is built with a table for this kind.
    if (GenreParNom(GenresReferencesGroupesEssai[GroupesDivision].Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(GenresReferencesGroupesEssai[GroupesDivision]))
          << DefautDeclaration(GenresReferencesGroupesEssai[GroupesDivision]);
    }
    ClassesOrdres::SetUp();
    // The parent's SetUp has just installed the fake, so it has to be removed after that call and
    // before the wiring is set up.
    InstallerCascadesClasses(contexte, 0, nullptr);
    CablerRessourcesClasses(base);
  }
};

TEST_F(ClassesOrdresCablees, TheWiringDeletesTheRecordsOfTheKindsTheBaseHas) {
  ASSERT_NE(CascadesDesClasses(contexte, 0), nullptr);
  const std::uint32_t classe = NouvelleClasse("TS"), autre = NouvelleClasse("TL");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << Codes(r);
  TypeAbsence absence;
  absence.PlaceDebut = 10;
  absence.PlaceFin = 20;
  // An absence needs a reason, so the default ones are created first and the first in index order
  // is taken; its exact identity does not matter to the test.
  absence.Motif = NumerosSelonIndex(TableMotifAbsence(base), 0).front();
  absence.GenreRessource = GA_AbsClasse;
  absence.Ressource = classe;
  ASSERT_TRUE(CreerAbsenceSurModele(base, absence, &r)) << Codes(r);
  // The number is read from the kind's current record right after the creation. The second
  // creation moves that record, so a has to be kept before it.
  const std::uint32_t a = NumeroCourantGenre(GenreAbsence, base);
  // The same record is used again with another class: the two absences differ only by the class
  // they name, so finding a alone shows that the search goes by the reference.
  absence.Ressource = autre;
  ASSERT_TRUE(CreerAbsenceSurModele(base, absence, &r)) << Codes(r);
  const std::uint32_t b = NumeroCourantGenre(GenreAbsence, base);
  EXPECT_EQ(CascadesDesClasses(contexte, 0)->Liste(EtapeClasse::Absences, classe), std::vector<std::uint32_t>{a});
  EXPECT_TRUE(CascadesDesClasses(contexte, 0)->Liste(EtapeClasse::Conseils, classe).empty());

  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  const std::vector<TParametreOrdre> p{{"GestionParEleve", true}, {"ForcerSiParDefaut", false}};
  EXPECT_EQ(Ordre("TOrdreSupprimerClasse", classe, p, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Ordre("TOrdreSupprimerClasse", classe, p), TTroisCodes{});
  TNetGenre* absences = TableDuGenre(base, "ABSENCE");
  EXPECT_FALSE(absences->Existe(a));
  // The absence of the other class survives, so the deletion took the records naming the class and
  // not the whole table.
  EXPECT_TRUE(absences->Existe(b));
  EXPECT_FALSE(TAccesClasses::Existe(base, classe));
}

// A GEP division of the base, read from its table by the wiring: its name, and its head count
// for a class without one.
TEST_F(ClassesOrdresCablees, AGEPDivisionIsReadFromTheTableOfItsKind) {
  TNetGenre* divisions = TableDuGenre(base, "DIVISIONGEP");
  const TGenreTable& g = divisions->Genre();
  // A field that is not declared gives a negative position, which the lines below would turn into
  // a huge index; the test stops before that.
  ASSERT_GE(g.Champ("Nom"), 0);
  ASSERT_GE(g.Champ("Effectif"), 0);
  // The record is built as raw bytes from the declared layout, at the size and offsets given by
  // the kind, since no structure describes it here. Fields that are not written stay at zero.
  std::vector<std::uint8_t> d(g.TailleMemoire, 0);
  EcrireTexteCourt(d.data() + g.Champs[static_cast<std::size_t>(g.Champ("Nom"))].Memoire, 16, "3EME A");
  const std::uint32_t effectif = 27;
  // Copied byte by byte because the offset in the buffer is not guaranteed to suit a direct 32-bit
  // write.
  std::memcpy(d.data() + g.Champs[static_cast<std::size_t>(g.Champ("Effectif"))].Memoire, &effectif, 4);
  std::uint32_t division = 0;
  ASSERT_EQ(divisions->Creer(d.data(), division), nullptr);
  // This vide hides the fixture's one: here it is an ordinary class without a head count, not the
  // no-class article.
  const std::uint32_t vide = NouvelleClasse("3A"), pleine = NouvelleClasse("3B", [](TypeClasse& c) { c.Effectif = 12; });
  EXPECT_EQ(Champ("TOrdreModifierDivisionGEPClasse", vide, "NumeroDivisionGEP", division), TTroisCodes{});
  EXPECT_EQ(Champ("TOrdreModifierDivisionGEPClasse", pleine, "NumeroDivisionGEP", division), TTroisCodes{});
  // Only one division was created, so nine numbers further there is none, and the wiring answers
  // as the fake does: 11 with the number asked for.
  EXPECT_EQ(Champ("TOrdreModifierDivisionGEPClasse", vide, "NumeroDivisionGEP", division + 9),
            (TTroisCodes{ModuleClasse, 11, division + 9}));
  TypeClasse c;
  ASSERT_TRUE(TAccesClasses::LireArticle(base, vide, c));
  EXPECT_EQ(LireTexteCourt(&c.NomDivisionGEP), "3EME A");
  EXPECT_EQ(c.Effectif, 27u);
  ASSERT_TRUE(TAccesClasses::LireArticle(base, pleine, c));
  EXPECT_EQ(c.Effectif, 12u);
}

}  // namespace
}  // namespace brevanor::test
