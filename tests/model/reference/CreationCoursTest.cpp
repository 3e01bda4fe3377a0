// Course creations: simple courses (frequencies, checks, calendars, resources on the main base
// and off the journal, all or nothing), child courses (bounds, week kinds, the father made a
// father and put back when the order fails, cancellations taken over), the cutting of
// durations and the courses of a teaching service rolled back whole on a refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsClasses.h"
#include "model/OutilsGrille.h"
#include "model/OutilsParSemaine.h"
#include "model/courses/Calendriers.h"
#include "model/orders/FormatterOrdres.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCreationCours.h"
#include "netbase/Publieur.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

namespace brevanor::test {
namespace {

// The none records the created courses take: the fixture's alternation and weighting.
class TReferencesCreation : public IReferencesEmploiDuTemps {
 public:
  // Both stay 0 until SetUp copies the fixture's records into them.
  std::uint32_t Alternance = 0, Ponderation = 0;
  // No none-subject is needed: the courses here are given a subject or take their father's.
  std::uint32_t MatiereVide() override { return 0; }
  std::uint32_t AlternanceVide() override { return Alternance; }
  std::uint32_t PonderationNeutre() override { return Ponderation; }
};

// Every week of the year with the wanted kind 0 (every week) has its own alternation.
class TAlternancesCreation : public IAlternancesCours {
 public:
  std::uint32_t Hebdomadaire = 0;
  std::uint32_t ChoisirAlternance(const TypeDomaineHebdomadaire& semaines, std::uint8_t genres, std::uint32_t) override {
    // `genres` is a set of week kinds, so 1 is kind 0 alone. Weeks 1 to 20 are not the whole year
    // and give 0, on which the order falls back to the none alternation.
    return semaines == TypeDomaineHebdomadaire::AnneeEntiere() && genres == 1 ? Hebdomadaire : 0;
  }
};

// Fails the deletion of council hindrances of the course becoming a father.
class TDependancesCreation : public IDependancesCoursAcces {
 public:
  // This first step succeeds, so that the refusal comes from the council hindrances and from
  // nothing earlier.
  TResultat* SupprimerDependances(std::uint32_t, std::uint8_t) override { return nullptr; }
  // A new result at each call, which passes to the caller to release.
  TResultat* SupprimerConseilsGenes(std::uint32_t) override { return Creer<TErreurOperationRefusee>(); }
};

// A null result is success; naming it "nil" lets one string comparison cover success and each kind
// of error. The result is not released here, and the string is a copy that outlives it.
std::string creationNomResultat(TResultat* r) { return r != nullptr ? std::string(r->NomClasse()) : "nil"; }

// Both bounds are included: (2, 10, 2) gives weeks 2, 4, 6, 8 and 10. A first week above the last
// gives an empty set.
TypeDomaineHebdomadaire creationSemaines(std::int32_t premiere, std::int32_t derniere, std::int32_t pas = 1) {
  TypeDomaineHebdomadaire d;
  for (std::int32_t s = premiere; s <= derniere; s += pas) d.Inclure(s);
  return d;
}

// Installs what a course creation reads on base 0: the none records, the facade, Q1 the odd
// weeks and Q2 the even ones, 10 steps a day.
template <class Base>
class CreationEssai : public Base {
 protected:
  void SetUp() override {
    // The base fixture goes first, since the lines below read the base, the context and the
    // records it sets up.
    Base::SetUp();
    refs.Alternance = this->alternance;
    refs.Ponderation = this->ponderation;
    TServicesEmploiDuTemps& s = ServicesEmploiDuTemps(this->contexte, 0);
    s.References = &refs;
    s.Facade = &facade;
    TServicesCoursBase& c = ServicesCours(this->contexte, 0);
    c.DisciplineVide = this->discipline;
    c.ModaliteParDefaut = this->modalite;
    // A second alternation record, apart from the fixture's, so that a test can tell the weekly
    // choice from the none one.
    alternances.Hebdomadaire = this->AjouterNombre(GenreAlternanceEssai, 7);
    c.Alternances = &alternances;
    grille.Valeur = GrilleDeBase(this->base);
    // Ten steps a day decide how long durations are cut in the service tests: 25 steps make 10, 10
    // and 5.
    grille.Valeur.PasParJour = 10;
    // The position in the list is the frequency: 0 the whole year, 1 the odd weeks, 2 the even
    // ones.
    grille.Valeur.DomainesFrequences = {TypeDomaineHebdomadaire::AnneeEntiere(), creationSemaines(1, 51, 2),
                                        creationSemaines(2, 52, 2)};
    ServicesParametres(this->contexte, 0).Grille = &grille;
  }
  void TearDown() override {
    // The grid and the alternation chooser are members of this fixture, while the services hold
    // bare pointers to them; they are detached before the base's own TearDown runs.
    ServicesParametres(this->contexte, 0).Grille = nullptr;
    ServicesCours(this->contexte, 0).Alternances = nullptr;
    Base::TearDown();
  }
  std::uint32_t NombreCours() const { return TCours::Table(this->base)->NombreArticles(); }
  // This is the timetable of base 0 that the free creation functions take, not the fake `facade`
  // below, which receives the requests the orders send.
  TEmploiDuTemps& Facade() { return *TEmploiDuTemps::Instance(this->contexte, 0); }

  TReferencesCreation refs;
  TAlternancesCreation alternances;
  // Keeps each request in Lots as a short text with the courses it covers, and refuses those whose
  // first letter is in Refus.
  TFausseFacadeEdt facade;
  TGrilleFixe grille;
};

// Runs simple course orders with the fixture's subject and keeps the courses of the last one, so
// that a test can look at them after the order is gone.
class CreationCoursSimples : public CreationEssai<BaseClassesEssai> {
 protected:
  std::uint32_t NouveauProf() {
    const std::uint32_t p = AjouterRessource(GenreProfesseur);
    // The teacher needs both a record and an entry in the class services. The order checks the
    // second before creating anything; the record itself matters when a relation is written.
    classes.Ressources.insert({GenreProfesseur, p});
    return p;
  }
  // Runs the order; its result's class name ("nil" on success), the courses in `crees`.
  std::string Creer(std::int32_t nombre, std::int32_t frequence, const TypeDomaineHebdomadaire& semaines,
                    std::int32_t genre, std::vector<std::uint32_t> ressources, std::uint32_t calendrier = 0,
                    std::uint32_t duree = 2) {
    // The order takes the duration before the subject and the calendar; the helper puts it last so
    // that most calls can leave it out.
    TPossede<TOrdreCreerCoursSimples> ordre =
        CreerPossede<TOrdreCreerCoursSimples>(&contexte, 0u, nombre, frequence, semaines, duree, matiere, calendrier,
                                              genre, std::move(ressources));
    TResultat* r = ordre->Executer();
    // The name is copied before the result is released, as the result belongs to the caller of
    // Executer.
    const std::string nom = creationNomResultat(r);
    Liberer(r);
    crees = ordre->CoursCrees;
    return nom;
  }
  std::vector<std::uint32_t> crees;
};

// Whole days come first, then what remains: 25 steps over days of 10 give 10, 10, 5. An exact 20
// leaves no empty last piece, and a duration or a day of 0 gives no piece at all instead of
// looping.
TEST(DecoupageDuree, PiecesOfAtMostOneDay) {
  struct Cas {
    std::uint32_t Pas, ParJour;
    std::vector<std::uint32_t> Attendu;
  };
  for (const Cas& c : {Cas{25, 10, {10, 10, 5}}, Cas{0, 10, {}}, Cas{20, 10, {10, 10}}, Cas{7, 10, {7}},
                       Cas{5, 0, {}}})
    EXPECT_EQ(DecouperDuree(c.Pas, c.ParJour), c.Attendu) << c.Pas << "/" << c.ParJour;
}

TEST_F(CreationCoursSimples, CoursesAreMadeNotPlacedWithTheFrequencyAndTheResourcesThroughTheFacade) {
  const std::uint32_t prof = NouveauProf();
  const TypeDomaineHebdomadaire semaines = creationSemaines(1, 20);
  const std::uint32_t avant = NombreCours();
  ASSERT_EQ(Creer(2, FC_Quinzaine1, semaines, GenreProfesseur, {prof}), "nil");
  ASSERT_EQ(crees.size(), 2u);
  // Counting the table as well as the order's list shows that no further course was made on the
  // way.
  EXPECT_EQ(NombreCours(), avant + 2);
  // Courses of one order are separate courses: each draws its own identifier.
  EXPECT_NE(Lire(crees[0]).IdentifiantCours, Lire(crees[1]).IdentifiantCours);
  for (const std::uint32_t c : crees) {
    const TypeCours lu = Lire(c);
    EXPECT_EQ(lu.Etat, EC_NonPlace);
    EXPECT_EQ(lu.Place, TCours::NonPlace(base));
    EXPECT_EQ(lu.Parente, PC_CoursSimple);
    EXPECT_EQ(lu.ChoixSemaine, 1);
    EXPECT_EQ(lu.Periode, PS_SemaineQ);
    // The weeks asked are stored whole, 1 to 20, even for the odd fortnight; the fortnight itself
    // is held by ChoixSemaine and Periode.
    EXPECT_EQ(lu.DomainePotentiel, semaines);
    // A course not placed yet has no week in which it takes place.
    EXPECT_TRUE(lu.DomaineCours.EstVide());
    EXPECT_EQ(lu.Duree, 2u);
    EXPECT_EQ(lu.Matiere, matiere);
    EXPECT_EQ(lu.Ponderation, ponderation);
    EXPECT_EQ(lu.Calendrier, 0u);
  }
  // The resources go through the facade; each course has the alternation that fits it (the
  // none one for a fortnight on some weeks, the weekly one for every week of the year).
  EXPECT_EQ(Lire(crees[0]).Alternance, alternance);
  // One request covers both courses, rather than one request for each.
  ASSERT_EQ(facade.Lots.size(), 1u);
  EXPECT_EQ(facade.Lots[0].first, "R0+" + std::to_string(prof));
  EXPECT_EQ(facade.Lots[0].second, crees);

  // The week kinds of the other frequencies.
  for (const auto& [frequence, choix, periode] :
       {std::tuple{FC_Quinzaine2, 2, PS_SemaineQ}, std::tuple{FC_Hebdomadaire, 3, PS_SemaineAB},
        std::tuple{FC_Quinzaine, 3, PS_SemaineQ}}) {
    // ChoixSemaine is 1 or 2 for a single fortnight and 3 for both. FC_Hebdomadaire and
    // FC_Quinzaine both give 3, so Periode is what tells them apart: AB for the first, Q for the
    // second.
    ASSERT_EQ(Creer(1, frequence, semaines, GenreProfesseur, {prof}), "nil") << frequence;
    EXPECT_EQ(Lire(crees[0]).ChoixSemaine, choix) << frequence;
    EXPECT_EQ(Lire(crees[0]).Periode, periode) << frequence;
  }
  // With the whole year the chooser finds an alternation, and the none one is no longer used.
  ASSERT_EQ(Creer(1, FC_Hebdomadaire, TypeDomaineHebdomadaire::AnneeEntiere(), GenreProfesseur, {prof}), "nil");
  EXPECT_EQ(Lire(crees[0]).Alternance, alternances.Hebdomadaire);

  // Through the facade: the courses made, the first of them, nothing on failure.
  const std::vector<std::uint32_t> faits =
      CreerCoursSimples(Facade(), 2, FC_Hebdomadaire, semaines, 3, matiere, 0, GenreProfesseur, std::vector{prof});
  ASSERT_EQ(faits.size(), 2u);
  EXPECT_EQ(Lire(faits[1]).Duree, 3u);
  EXPECT_NE(CreerUnCoursSimple(Facade(), 1, FC_Hebdomadaire, semaines, 3, matiere, 0, GenreProfesseur, std::vector{prof}),
            0u);
  // An empty week set is refused by the order; the caller sees an empty list here and 0 from the
  // single-course form, without the reason.
  EXPECT_TRUE(CreerCoursSimples(Facade(), 2, FC_Hebdomadaire, {}, 3, matiere, 0, GenreProfesseur, std::vector{prof})
                  .empty());
  EXPECT_EQ(CreerUnCoursSimple(Facade(), 1, FC_Hebdomadaire, {}, 3, matiere, 0, GenreProfesseur, std::vector{prof}), 0u);
}

TEST_F(CreationCoursSimples, BadRequestsAreRefusedAndCreateNothing) {
  const std::uint32_t prof = NouveauProf();
  // Taken once and compared at the very end, so that a course left by any of the refusals below
  // would show.
  const std::uint32_t avant = NombreCours();
  const TypeDomaineHebdomadaire q2 = creationSemaines(2, 20, 2);
  EXPECT_EQ(Creer(0, FC_Quinzaine1, q2, GenreProfesseur, {prof}), "nil");  // nothing asked, nothing done
  EXPECT_TRUE(crees.empty());
  struct Cas {
    const char* Quoi;
    std::int32_t Frequence;
    TypeDomaineHebdomadaire Semaines;
    std::int32_t Genre;
    std::vector<std::uint32_t> Ressources;
    std::uint32_t Duree;
    const char* Attendu;
  };
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // Each row spoils one thing in an otherwise valid request. In the first the weeks are even while
  // Q1 takes odd ones, so no week is left. In the last one teacher exists and one does not, and
  // that is enough to refuse the whole order.
  for (const Cas& c : {
           Cas{"Q2 weeks only for Q1", FC_Quinzaine1, q2, GenreProfesseur, {prof}, 2, "TErreurArgumentsInvalides"},
           Cas{"no week", FC_Hebdomadaire, {}, GenreProfesseur, {prof}, 2, "TErreurArgumentsInvalides"},
           Cas{"no duration", FC_Hebdomadaire, annee, GenreProfesseur, {prof}, 0, "TErreurArgumentsInvalides"},
           Cas{"no resource", FC_Hebdomadaire, annee, GenreProfesseur, {}, 2, "TErreurArgumentsInvalides"},
           Cas{"frequency 4", 4, annee, GenreProfesseur, {prof}, 2, "TErreurArgumentsInvalides"},
           Cas{"genre 5", FC_Hebdomadaire, annee, 5, {prof}, 2, "TErreurArgumentsInvalides"},
           Cas{"missing teacher", FC_Hebdomadaire, annee, GenreProfesseur, {prof, 999}, 2, "TErreurArticleInexistant"},
       }) {
    EXPECT_EQ(Creer(1, c.Frequence, c.Semaines, c.Genre, c.Ressources, 0, c.Duree), c.Attendu) << c.Quoi;
    EXPECT_TRUE(crees.empty()) << c.Quoi;
  }
  // The helper passes the fixture's `matiere`, so the unknown subject is set there, after the rows
  // that need a valid one.
  matiere = 999;
  EXPECT_EQ(Creer(1, FC_Hebdomadaire, annee, GenreProfesseur, {prof}), "TErreurArticleInexistant");
  EXPECT_EQ(NombreCours(), avant);
}

TEST_F(CreationCoursSimples, ClassesGiveTheirCommonCalendarTeachersNone) {
  const std::uint32_t c1 = CalendrierEssai(base, 1, "Un"), c2 = CalendrierEssai(base, 2, "Deux");
  const std::uint32_t a = NouvelleClasse(), b = NouvelleClasse(), c = NouvelleClasse();
  classes.Calendriers[{GenreClasse, a}] = c1;
  classes.Calendriers[{GenreClasse, b}] = c2;
  classes.Calendriers[{GenreClasse, c}] = c1;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // Classes a and b follow different calendars; the order refuses rather than choosing one of
  // them.
  EXPECT_EQ(Creer(1, FC_Hebdomadaire, annee, GenreClasse, {a, b}), "TErreurArgumentsInvalides");
  EXPECT_TRUE(crees.empty());
  // a and c share c1, so the course takes it without being told.
  ASSERT_EQ(Creer(1, FC_Hebdomadaire, annee, GenreClasse, {a, c}), "nil");
  EXPECT_EQ(Lire(crees[0]).Calendrier, c1);
  // A calendar given wins over the classes'.
  ASSERT_EQ(Creer(1, FC_Hebdomadaire, annee, GenreClasse, {a, b}, c2), "nil");
  EXPECT_EQ(Lire(crees[0]).Calendrier, c2);
  // Teachers bring no calendar, and a course without one stores 0.
  ASSERT_EQ(Creer(1, FC_Hebdomadaire, annee, GenreProfesseur, {NouveauProf(), NouveauProf()}), "nil");
  EXPECT_EQ(Lire(crees[0]).Calendrier, 0u);
}

TEST_F(CreationCoursSimples, OffTheJournalAGroupGetsARelationPlusOnePerComponent) {
  // The part belongs to a class of its own that is not in the group, so that class must not appear
  // among the relations: the group, `classe` and `partie` make three.
  const std::uint32_t classe = NouvelleClasse(), partie = NouvellePartie(NouvelleClasse()), groupe = NouveauGroupe();
  for (const auto& [genre, composante] : {std::pair{GenreClasse, classe}, std::pair{GenrePartieDeClasse, partie}}) {
    TypeRelationGroupeComposante r;
    r.Groupe = groupe;
    r.GenreComposante = genre;
    r.Composante = composante;
    Ajouter(GenreRelationGroupeComposante, &r);
  }
  const TypeDomaineHebdomadaire semaines = creationSemaines(3, 30);
  TTransactionGardee horsJournal(base->DebuterTransactionSansJournal());
  // The order writes the relations itself when the base is local, which this transaction without
  // journal brings about; otherwise the facade would get them.
  ASSERT_TRUE(base->EstLocale());
  ASSERT_EQ(Creer(2, FC_Hebdomadaire, semaines, GenreGroupe, {groupe}), "nil");
  ASSERT_EQ(crees.size(), 2u);
  for (const std::uint32_t c : crees) {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> lues;
    for (const std::uint32_t n : TRelationCoursRessource::RelationsDuCours(base, c)) {
      const TypeRelationCoursRessource r = Relation(n);
      lues.emplace_back(r.GenreRessource, r.Ressource);
      EXPECT_EQ(r.DomaineRelation, semaines);
    }
    // The order in which relations are written does not matter, so they are sorted; the expected
    // list is in ascending genre number.
    std::sort(lues.begin(), lues.end());
    EXPECT_EQ(lues, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{
                        {GenreGroupe, groupe}, {GenreClasse, classe}, {GenrePartieDeClasse, partie}}));
  }
  // No request reached the facade: the relations above are the order's own.
  EXPECT_TRUE(facade.Lots.empty());
  // Ends the transaction by undoing it, so its courses and relations do not stay in the base.
  horsJournal.Annuler();
}

TEST_F(CreationCoursSimples, AFailureAfterTheFirstCreationLeavesNoCourse) {
  const std::uint32_t avant = NombreCours();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t prof = NouveauProf();
  // The facade refuses the resources.
  facade.Refus.insert('R');
  // The three courses exist by the time the resources are refused, so an empty list and an
  // unchanged count mean they were removed again.
  EXPECT_EQ(Creer(3, FC_Hebdomadaire, annee, GenreProfesseur, {prof}), "TErreurCreation");
  facade.Refus.clear();
  EXPECT_TRUE(crees.empty());
  EXPECT_EQ(NombreCours(), avant);

  // Off the journal, a teacher the class services know but the table does not: its relation
  // fails after the first course was made; the error carries the inner one.
  classes.Ressources.insert({GenreProfesseur, 999});
  TTransactionGardee horsJournal(base->DebuterTransactionSansJournal());
  // The order is built here and not through the helper, which keeps no more than the result's
  // name; the test needs the result itself.
  TPossede<TOrdreCreerCoursSimples> ordre = CreerPossede<TOrdreCreerCoursSimples>(
      &contexte, 0u, 2, FC_Hebdomadaire, annee, 2u, matiere, 0u, GenreProfesseur, std::vector<std::uint32_t>{999});
  TResultat* r = ordre->Executer();
  crees = ordre->CoursCrees;
  ASSERT_NE(r, nullptr);
  // `erreur` points to the same object as `r`: it must not be used after the release below.
  auto* erreur = dynamic_cast<TErreurCreation*>(r);
  ASSERT_NE(erreur, nullptr) << r->Message();
  EXPECT_EQ(erreur->GetCodeErreur(), 104u);
  EXPECT_EQ(erreur->GetCodeTable(), 1u);
  // The relation's own failure is kept inside the creation error, so the cause is not lost.
  EXPECT_EQ(erreur->NombreResultats(), 1);
  Liberer(r);
  EXPECT_TRUE(crees.empty());
  // `avant` still holds, since the first refusal above left nothing behind.
  EXPECT_EQ(NombreCours(), avant);
  horsJournal.Annuler();
}

TEST_F(CreationCoursSimples, TheRequestTravelsWithIdentsAndAnUnknownIdentIsRefused) {
  const std::uint32_t cal = CalendrierEssai(base, 1, "Un");
  const std::uint32_t prof = NouveauProf();
  TPossede<TOrdreCreerCoursSimples> ordre = CreerPossede<TOrdreCreerCoursSimples>(
      &contexte, 0u, 2, FC_Quinzaine2, creationSemaines(2, 10, 2), 3u, matiere, cal, GenreProfesseur,
      std::vector<std::uint32_t>{prof, 7}, true);
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  ordre->SerialiserModeRequete(f.get());
  // `octets` is a copy of what was written, so the test can read it several times and change bytes
  // in it.
  auto octets = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  const auto lire = [&](const std::vector<std::uint8_t>& o) {
    // A new stream over its own bytes for each reading, with the formatter opened for reading by
    // the last argument.
    auto lecteur = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(o), &contexte, true);
    TPossede<TOrdreCreerCoursSimples> lu(new TOrdreCreerCoursSimples());
    lu->DeserialiserModeRequete(lecteur.get());
    return lu;
  };
  {
    TPossede<TOrdreCreerCoursSimples> lu = lire(octets);
    EXPECT_EQ(lu->Nombre, 2);
    EXPECT_EQ(lu->Frequence, FC_Quinzaine2);
    EXPECT_EQ(lu->Semaines, creationSemaines(2, 10, 2));
    EXPECT_EQ(lu->Duree, 3u);
    EXPECT_EQ(lu->Matiere, matiere);
    EXPECT_EQ(lu->Calendrier, cal);
    EXPECT_EQ(lu->Ressources, (std::vector<std::uint32_t>{prof, 7}));
    EXPECT_TRUE(lu->SansRessources);
    // The flag stays down when the idents named in the request are found, which is the case to
    // compare with below.
    EXPECT_FALSE(lu->IdentInconnu);
  }
  // The calendar's ident, once it names nothing, reads as 0 and the order refuses it.
  TNetGenre* calendriers = TCalendrier::Table(base);
  // The deletion acts on the current record, so the cursor must first be moved to this calendar.
  ASSERT_TRUE(calendriers->AllerA(cal));
  ASSERT_EQ(calendriers->SupprimerArticleCourant(), nullptr);
  TPossede<TOrdreCreerCoursSimples> lu = lire(octets);
  // The flag is needed because 0 is also the lawful value for no calendar: without it the order
  // would go on and create courses lacking the calendar asked for.
  EXPECT_TRUE(lu->IdentInconnu);
  EXPECT_EQ(lu->Calendrier, 0u);
  TResultat* r = lu->Traiter();  // an order read has no interlocutor to run it through
  EXPECT_EQ(creationNomResultat(r), "TErreurArgumentsInvalides");
  Liberer(r);
  // A week set longer than its 7 bytes is a read error. After the weeks: duration, subject,
  // calendar, genre (4 bytes each), the two resources with their count, the flag byte.
  const TypeDomaineHebdomadaire semaines = creationSemaines(2, 10, 2);
  // The set is written without its trailing zero bytes, so its length k is found by dropping them
  // in the same way.
  std::size_t k = semaines.Octets.size();
  while (k > 0 && semaines.Octets[k - 1] == 0) --k;
  // Counted from the end: four fields of 4 bytes (16), the count and two resources (12) and the
  // flag (1) make 29; then come the k week bytes, and the 4 bytes of their count before them.
  const std::size_t compte = octets.size() - 29 - 4 - k;
  // Makes sure the position is that of the week count before it is changed; a change in the
  // request's layout stops the test here.
  ASSERT_EQ(octets[compte], k);
  octets[compte] = 8;
  // 8 is one more than the set can hold: the reader throws instead of filling past its end.
  EXPECT_THROW(lire(octets), platform::EErreurFlux);
}

class CreationCoursFils : public CreationEssai<BaseParSemaineEssai> {
 protected:
  // The course is a simple one placed at 3; it becomes a father when a first child is made.
  std::uint32_t Pere(std::uint32_t duree, std::uint8_t periode = PS_SemaineAB) {
    TypeCours m = Modele(3, duree);
    m.Periode = periode;
    return CreerCours(m);
  }
  // Runs the order; its result's class name, the child in `fils`.
  std::string Fils(std::uint32_t pere, std::int32_t periode, std::uint32_t duree, std::uint32_t place,
                   std::uint32_t nouvelleMatiere = 0) {
    TPossede<TOrdreCreerCoursFils> ordre =
        CreerPossede<TOrdreCreerCoursFils>(&contexte, 0u, pere, periode, duree, place, nouvelleMatiere);
    TResultat* r = ordre->Executer();
    const std::string nom = creationNomResultat(r);
    Liberer(r);
    // Copied before the order goes away; a refused order leaves 0.
    fils = ordre->CoursFils;
    return nom;
  }
  std::uint32_t fils = 0;
};

TEST_F(CreationCoursFils, TheChildMustEndInsideASimpleOrFatherCourse) {
  const std::uint32_t court = Pere(4), long5 = Pere(5);
  // The end is what counts: 2 + 3 = 5 goes past the 4 steps of this course, while the same child
  // fits exactly in the course of 5.
  EXPECT_EQ(Fils(court, PS_SemaineA, 3, 2), "TErreurArgumentsInvalides");
  EXPECT_EQ(Fils(999, PS_SemaineA, 3, 2), "TErreurArticleInexistant");
  // The refusals come before the father is written, so it is still a simple course.
  EXPECT_EQ(Lire(court).Parente, PC_CoursSimple);
  ASSERT_EQ(Fils(long5, PS_SemaineA, 3, 2), "nil");
  const TypeCours pere = Lire(long5), enfant = Lire(fils);
  EXPECT_EQ(pere.Parente, PC_CoursPere);
  EXPECT_EQ(pere.ModeRepartition, 5);
  EXPECT_EQ(pere.ModeRepartitionReel, 5);
  EXPECT_EQ(enfant.Parente, PC_CoursFils);
  EXPECT_EQ(enfant.CoursPere, long5);
  // The place is counted from the father's start, not from the start of the grid: the father
  // stands at 3 and the child keeps 2.
  EXPECT_EQ(enfant.Place, 2u);
  EXPECT_EQ(enfant.Duree, 3u);
  EXPECT_EQ(enfant.Periode, PS_SemaineA);
  EXPECT_EQ(enfant.ModeRepartition, 0);
  EXPECT_EQ(enfant.Matiere, pere.Matiere);
  EXPECT_EQ(enfant.DomainePotentiel, pere.DomainePotentiel);
  EXPECT_NE(enfant.IdentifiantCours, pere.IdentifiantCours);
  // A child is no father; a duration of 0 is the father's, a subject given replaces his.
  EXPECT_EQ(Fils(fils, PS_SemaineA, 1, 0), "TErreurArgumentsInvalides");
  const std::uint32_t autre = AjouterMatiere("Latin");
  ASSERT_EQ(Fils(long5, PS_SemaineB, 0, 0, autre), "nil");
  // The duration 0 became the father's 5, which from place 0 ends exactly with him.
  EXPECT_EQ(Lire(fils).Duree, 5u);
  EXPECT_EQ(Lire(fils).Matiere, autre);
  EXPECT_EQ(Fils(long5, PS_SemaineB, 1, 0, 999), "TErreurArticleInexistant");

  // Through the facade: the child, or 0.
  const std::uint32_t parFacade = CreerCoursFils(Facade(), long5, PS_SemaineA, 1, 4);
  // From 4 one step ends at 5 and fits. These steps and weeks are already those of the first
  // child: the order checks the father's bounds, not the other children.
  ASSERT_NE(parFacade, 0u);
  EXPECT_EQ(Lire(parFacade).CoursPere, long5);
  // Two steps from 4 end at 6, past the father's 5, and the refusal comes back as 0.
  EXPECT_EQ(CreerCoursFils(Facade(), long5, PS_SemaineA, 2, 4), 0u);
}

TEST_F(CreationCoursFils, TheRequestTravelsWithIdentsAndAnUnknownIdentIsRefused) {
  const std::uint32_t pere = Pere(4);
  const std::uint32_t latin = AjouterMatiere("Latin");
  TPossede<TOrdreCreerCoursFils> ordre =
      CreerPossede<TOrdreCreerCoursFils>(&contexte, 0u, pere, PS_SemaineB, 2u, 1u, latin, ponderation, alternance);
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  ordre->SerialiserModeRequete(f.get());
  auto octets = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  const auto lire = [&](const std::vector<std::uint8_t>& o) {
    auto lecteur = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(o), &contexte, true);
    TPossede<TOrdreCreerCoursFils> lu(new TOrdreCreerCoursFils());
    lu->DeserialiserModeRequete(lecteur.get());
    return lu;
  };
  {
    TPossede<TOrdreCreerCoursFils> lu = lire(octets);
    EXPECT_EQ(lu->Pere, pere);
    EXPECT_EQ(lu->Periode, PS_SemaineB);
    EXPECT_EQ(lu->Duree, 2u);
    EXPECT_EQ(lu->Place, 1u);
    EXPECT_EQ(lu->Matiere, latin);
    EXPECT_EQ(lu->Ponderation, ponderation);
    EXPECT_EQ(lu->Alternance, alternance);
    EXPECT_FALSE(lu->IdentInconnu);
  }
  // The subject's ident (12 bytes from the end) made unknown: 0, refused; the father is untouched.
  octets[octets.size() - 12] = 0xEE;
  // Subject, weighting and alternation close the request with 4 bytes each, so the subject starts
  // 12 bytes from the end. Its two low bytes become 0xEEEE (61166), an ident no subject has here.
  octets[octets.size() - 11] = 0xEE;
  TPossede<TOrdreCreerCoursFils> lu = lire(octets);
  // A subject of 0 means the father's, so the flag is what keeps an unknown ident from quietly
  // turning into his subject.
  EXPECT_TRUE(lu->IdentInconnu);
  EXPECT_EQ(lu->Matiere, 0u);
  TResultat* r = lu->Traiter();  // an order read has no interlocutor to run it through
  EXPECT_EQ(creationNomResultat(r), "TErreurArgumentsInvalides");
  Liberer(r);
  EXPECT_EQ(Lire(pere).Parente, PC_CoursSimple);
}

TEST_F(CreationCoursFils, WeekKind3IsStoredAsAAndRefusedInAnEveryWeekFather) {
  const std::uint32_t ab = Pere(4, PS_SemaineAB), q = Pere(4, PS_SemaineQ);
  // The every-week father refuses the third kind, though it accepts A or B; kind 4 is refused as
  // no week kind at all.
  EXPECT_EQ(Fils(ab, PS_SemaineQ, 1, 0), "TErreurArgumentsInvalides");
  EXPECT_EQ(Fils(ab, 4, 1, 0), "TErreurArgumentsInvalides");
  ASSERT_EQ(Fils(q, PS_SemaineQ, 1, 0), "nil");
  // The child is not stored with the kind asked: under a fortnight father, Q becomes A.
  EXPECT_EQ(Lire(fils).Periode, PS_SemaineA);
}

TEST_F(CreationCoursFils, AFailureAfterTheFatherWasWrittenPutsTheFatherBack) {
  const std::uint32_t pere = Pere(4);
  const std::uint32_t avant = NombreCours();
  TDependancesCreation dependances;
  // The access keeps a bare pointer to this local, which is why it is set back to null before the
  // end; the last order of the test also needs the refusal gone.
  Acces()->Dependances = &dependances;
  // The refusal comes back under its own class, not wrapped in a creation error as for simple
  // courses.
  EXPECT_EQ(Fils(pere, PS_SemaineA, 2, 0), "TErreurOperationRefusee");
  Acces()->Dependances = nullptr;
  EXPECT_EQ(fils, 0u);
  const TypeCours lu = Lire(pere);
  EXPECT_EQ(lu.Parente, PC_CoursSimple);
  // The distribution in force goes back to its former value too, not just the parentage.
  EXPECT_EQ(lu.ModeRepartitionReel, Modele().ModeRepartitionReel);
  EXPECT_EQ(NombreCours(), avant);
  // Without the failure the same order goes through.
  EXPECT_EQ(Fils(pere, PS_SemaineA, 2, 0), "nil");
}

TEST_F(CreationCoursFils, TheFirstChildTakesOverTheFathersCancellations) {
  const std::uint32_t pere = Pere(4);
  TypeDomaineHebdomadaire annulees;
  // Weeks 5 to 8 are cancelled with cause 3 while the course is still simple; the child must
  // receive both the weeks and the cause.
  Edt().AnnulerCoursSurDomaine(pere, creationSemaines(5, 8), annulees, false, 3);
  ASSERT_EQ(absences.Annulations(pere).size(), 1u);
  ASSERT_EQ(Fils(pere, PS_SemaineA, 2, 0), "nil");
  // The cancellation is moved, not copied: it no longer stands on the father.
  EXPECT_TRUE(absences.Annulations(pere).empty());
  const std::vector<TAnnulationCours> prises = absences.Annulations(fils);
  ASSERT_EQ(prises.size(), 1u);
  EXPECT_EQ(prises[0].Cause, 3);
  EXPECT_EQ(prises[0].Domaine, creationSemaines(5, 8));
  // A later child finds none to take.
  const std::uint32_t premier = fils;
  ASSERT_EQ(Fils(pere, PS_SemaineB, 2, 2), "nil");
  EXPECT_TRUE(absences.Annulations(fils).empty());
  // The second child took nothing from the first, which still holds the single cancellation.
  EXPECT_EQ(absences.Annulations(premier).size(), 1u);
}

// Adds nothing to the fixture; it gives the service tests a suite of their own.
class CreationService : public CreationCoursSimples {};

TEST_F(CreationService, AServiceIsCutIntoDaysAndGetsTeachersModalityAndCoTeaching) {
  const std::uint32_t classe = NouvelleClasse(), prof = NouveauProf();
  // The arguments after the subject are the precision text (none), the modality, the co-teaching
  // markers (none), the teachers, then the resources given at creation.
  const std::vector<std::uint32_t> cours =
      CreerCoursPourDuree(Facade(), 25, matiere, {}, modalite, {}, {prof}, GenreClasse, {classe});
  ASSERT_EQ(cours.size(), 3u);
  std::vector<std::uint32_t> durees;
  for (const std::uint32_t c : cours) durees.push_back(Lire(c).Duree);
  EXPECT_EQ(durees, (std::vector<std::uint32_t>{10, 10, 5}));
  std::vector<std::string> lots;
  for (const auto& [texte, liste] : facade.Lots) {
    lots.push_back(texte);
    // The class requests are skipped, as each was sent for one piece; the teacher, modality and
    // co-teaching requests must cover the three courses together.
    if (texte.front() != 'R' || texte == "R0+" + std::to_string(prof)) {
      EXPECT_EQ(liste, cours) << texte;
    }
  }
  const std::string c = std::to_string(classe), p = std::to_string(prof), m = std::to_string(modalite);
  // The order of steps: each piece is created with its class, hence three times the same text,
  // then teachers, modality and co-teaching follow once for the whole service.
  EXPECT_EQ(lots, (std::vector<std::string>{"R2+" + c, "R2+" + c, "R2+" + c, "R0+" + p, "M" + m, "C1"}));

  // A co-teaching marker: no co-teaching step.
  facade.Lots.clear();
  ASSERT_EQ(CreerCoursPourDuree(Facade(), 5, matiere, {}, modalite, {"x"}, {prof}, GenreClasse, {classe}).size(),
            1u);
  // The modality is now the last request, so no "C1" follows it.
  EXPECT_EQ(facade.Lots.back().first, "M" + m);
}

TEST_F(CreationService, ARefusalAtAnyStepLeavesNothing) {
  const std::uint32_t classe = NouvelleClasse(), prof = NouveauProf();
  const std::uint32_t avant = NombreCours();
  // The modified mark is kept to check that an abandoned service does not leave the base looking
  // changed.
  const bool modifiee = base->GetModifiee();
  // Both steps come after the courses were created, so each refusal has courses to roll back; 'C'
  // comes after the modality as well.
  for (const char etape : {'M', 'C'}) {
    facade.Refus = {etape};
    EXPECT_TRUE(CreerCoursPourDuree(Facade(), 25, matiere, {}, modalite, {}, {prof}, GenreClasse, {classe}).empty())
        << etape;
    EXPECT_EQ(NombreCours(), avant) << etape;
    EXPECT_EQ(base->GetModifiee(), modifiee) << etape;
  }
  facade.Refus.clear();
  // The courses announced as created are announced as deleted once rolled back.
  std::vector<std::string> annonces;
  ASSERT_TRUE(base->Publisher()->Abonner({"API", "TEmploiDuTemps"}, this,
                                         [&](TPublisher*, const TSujet& reste, const void*) {
                                           // The text is kept at once, while the subject is at
                                           // hand.
                                           annonces.push_back(TPublisher::TexteSujet(reste));
                                         }));
  facade.Refus = {'M'};
  // 15 steps make two pieces, 10 and 5, hence two creations to be matched below.
  EXPECT_TRUE(CreerCoursPourDuree(Facade(), 15, matiere, {}, modalite, {}, {prof}, GenreClasse, {classe}).empty());
  facade.Refus.clear();
  // The subscriber writes into `annonces`, a local of this test, so it is removed before that list
  // goes away.
  base->Publisher()->Desabonner(this);
  std::vector<std::string> creations, suppressions;
  for (const std::string& a : annonces) {
    // Finding the word at position 0 means the text starts with it. The event word is then cut off
    // up to the dot, so that what is left can be compared between creations and deletions.
    if (a.rfind(MotEvenementSujet(ES_ApresCreation), 0) == 0) creations.push_back(a.substr(a.find('.')));
    if (a.rfind(MotEvenementSujet(ES_ApresSuppression), 0) == 0) suppressions.push_back(a.substr(a.find('.')));
  }
  EXPECT_EQ(creations.size(), 2u);
  // Comparing the lists checks the courses and their order, not just how many were announced.
  EXPECT_EQ(suppressions, creations);
  // A piece that cannot be made (no resource) abandons too.
  EXPECT_TRUE(CreerCoursPourDuree(Facade(), 25, matiere, {}, modalite, {}, {prof}, GenreClasse, {}).empty());
  EXPECT_EQ(NombreCours(), avant);
}

TEST_F(CreationService, ThePrecisionTextGoesOnTheFirstRelationWithTheTeacher) {
  // Off the journal the resources are written as relations, so the teacher's relation exists.
  const std::uint32_t prof = NouveauProf();
  // Opened before the service, and undone at the end, so that both calls below run off the
  // journal.
  TTransactionGardee horsJournal(base->DebuterTransactionSansJournal());
  const std::vector<std::uint32_t> cours =
      CreerCoursPourDuree(Facade(), 12, matiere, "G1", modalite, {}, {prof}, GenreProfesseur, {prof});
  // 12 steps make pieces of 10 and 2, and each of them must carry the text.
  ASSERT_EQ(cours.size(), 2u);
  for (const std::uint32_t c : cours) {
    const std::uint32_t n = TRelationCoursRessource::NumeroRelation(base, c, GenreProfesseur, prof);
    ASSERT_NE(n, 0u);
    const TypeRelationCoursRessource r = Relation(n);
    // The stored text carries its own length, so the string is built from that and not from a
    // closing zero.
    EXPECT_EQ(std::string(r.NomGroupe.Caracteres, r.NomGroupe.Longueur), "G1");
  }
  // A teacher of no relation of the course: the text has nowhere to go, nothing stays.
  const std::uint32_t avant = NombreCours();
  EXPECT_TRUE(CreerCoursPourDuree(Facade(), 12, matiere, "G1", modalite, {}, {NouveauProf()}, GenreProfesseur, {prof})
                  .empty());
  // The count taken before includes the two courses of the first call; the second service adds
  // none.
  EXPECT_EQ(NombreCours(), avant);
  horsJournal.Annuler();
}

TEST_F(CreationService, SeveralDurationsEachWithItsTeacher) {
  const std::uint32_t classe = NouvelleClasse(), p1 = NouveauProf(), p2 = NouveauProf();
  const std::vector<std::uint32_t> cours =
      CreerCoursPourDurees(Facade(), matiere, GenreClasse, {classe}, {12, 3}, {p1, p2}, {}, modalite);
  // 12 steps make 10 and 2, both for p1, and the 3 steps of p2 stay whole: three courses from two
  // durations.
  ASSERT_EQ(cours.size(), 3u);
  std::vector<std::pair<std::string, std::vector<std::uint32_t>>> profs;
  // Keeps the teacher requests, whose text starts with "R0"; those of the class start with "R2".
  for (const auto& lot : facade.Lots)
    if (lot.first.rfind("R0", 0) == 0) profs.push_back(lot);
  // Each piece gets its teacher in a request of its own, where a service of one duration sends a
  // single one for its courses.
  EXPECT_EQ(profs, (std::vector<std::pair<std::string, std::vector<std::uint32_t>>>{
                       {"R0+" + std::to_string(p1), {cours[0]}},
                       {"R0+" + std::to_string(p1), {cours[1]}},
                       {"R0+" + std::to_string(p2), {cours[2]}}}));
  // The last request still covers the courses of both durations together.
  EXPECT_EQ(facade.Lots.back().second, cours);
  // One teacher for two durations: nothing made.
  const std::uint32_t avant = NombreCours();
  EXPECT_TRUE(CreerCoursPourDurees(Facade(), matiere, GenreClasse, {classe}, {12, 3}, {p1}, {}, modalite).empty());
  facade.Refus = {'R'};
  // The lists now match in length, so this refusal comes from the facade once work has begun.
  EXPECT_TRUE(CreerCoursPourDurees(Facade(), matiere, GenreClasse, {classe}, {12, 3}, {p1, p2}, {}, modalite).empty());
  // One count answers for both attempts: neither the uneven lists nor the refused resources leave
  // a course.
  EXPECT_EQ(NombreCours(), avant);
}

}  // namespace
}  // namespace brevanor::test
