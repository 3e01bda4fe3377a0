// Availabilities, room relations and room-group priorities on a base with courses, resources
// of every genre and the class services faked.
#include <gtest/gtest.h>

#include "core/objects/ClassesEnregistrees.h"
#include "core/services/Qo.h"
#include "model/FauxClasses.h"
#include "model/OutilsFusion.h"
#include "model/OutilsProfesseurs.h"
#include "model/OutilsRelations.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/PrioriteGroupeDeSalles.h"
#include "model/people/RelationSalles.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RessourcesRelationsBase.h"
#include "netbase/Comportements.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"
#include "netbase/SessionTravail.h"
#include "platform/Flux.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// Fixture of the availability, relation and priority tests: records are written straight into the
// base's tables, while the services that know the resources are the fake held in the member
// classes. A resource has to stand in both, the table and the fake, for the functions under test
// to find it; the helpers below keep the two in step.
class BaseSallesEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    // The context keeps a plain pointer to the member classes, so it is set once the parent has
    // prepared the context and cleared again in TearDown.
    ServicesClasses(contexte, 0).Classes = &classes;
    // The helpers use these tables without testing them for null. A fatal failure in SetUp makes
    // gtest skip the test's body, so a missing table stops the test here.
    ASSERT_NE(TableDisponibilite(base), nullptr);
    ASSERT_NE(TRelationSalles::Table(base), nullptr);
    ASSERT_NE(TablePrioritesGroupeDeSalles(base), nullptr);
  }
  void TearDown() override {
    // The services are reset before the parent takes the base down: they point into this fixture,
    // and nothing run by the parent's TearDown then reaches the fake through them.
    ServicesClasses(contexte, 0) = {};
    BaseRelationsEssai::TearDown();
  }
  // A resource of the genre known to the class services; the empty record when asked.
  std::uint32_t Ressource(std::uint8_t genre, bool vide = false) {
    // The table gives the number and the fake is then told of it. An empty record goes in both
    // sets, Ressources and Vides, so the services list it among the ordinary resources as well.
    const std::uint32_t n = AjouterRessource(genre);
    classes.Ressources.insert({genre, n});
    if (vide) classes.Vides.insert({genre, n});
    return n;
  }
  // Courses, the fake and the priorities know a room by genre 4, whereas the availabilities take
  // GA_Salle.
  std::uint32_t Salle(bool vide = false) { return Ressource(4, vide); }
  // An availability straight in the table.
  std::uint32_t Dispo(std::uint8_t genreArticle, std::uint32_t article, std::uint32_t debut, std::uint32_t fin = 0) {
    // The record goes in without any order, hence without the checks and side effects of the
    // creation under test. A fin of 0 means a single place: Dispo(GA_Salle, a, 5) covers 5 to 5.
    // The domain is the whole year, the one Places asks for.
    TypeDisponibilite d;
    d.GenreArticle = genreArticle;
    d.NumeroArticle = article;
    d.PlaceDebut = debut;
    d.PlaceFin = fin != 0 ? fin : debut;
    d.GenreDisponibilite = 2;
    d.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
    return Ajouter(GenreDisponibilite, &d);
  }
  // The first places of the article's availabilities, in index order.
  std::vector<std::uint32_t> Places(std::uint8_t genreArticle, std::uint32_t article) {
    std::vector<std::uint32_t> places;
    TNetGenre* t = TableDisponibilite(base);
    for (std::uint32_t n : DisponibilitesDeArticle(base, genreArticle, article, TypeDomaineHebdomadaire::AnneeEntiere())) {
      // Reading a record moves the table's cursor, so the position is pushed before and popped
      // after: a test can call Places between two steps that rely on the current record.
      t->EmpilerPosition();
      EXPECT_TRUE(t->AllerA(n));
      places.push_back(reinterpret_cast<const TypeDisponibilite*>(t->Article())->PlaceDebut);
      t->DepilerPosition();
    }
    return places;
  }
  // Counts the availabilities of all articles together, which also reveals a record left behind on
  // an article the test does not list.
  std::uint32_t NombreDispos() { return TableDisponibilite(base)->NombreArticles(); }
  // Writes the relation alone. Unlike CreerRelationSalles it leaves the room's availabilities
  // untouched and accepts a room that already has a group, which several tests need as their
  // starting point.
  std::uint32_t Relation(std::uint32_t groupe, std::uint32_t salle, std::uint32_t priorite) {
    TypeRelationSalles r;
    r.NumeroGroupe = groupe;
    r.NumeroSalle = salle;
    r.Priorite = priorite;
    return Ajouter(GenreRelationSalles, &r);
  }
  std::uint32_t PrioriteDe(std::uint32_t relation) {
    TypeRelationSalles r;
    EXPECT_TRUE(TRelationSalles::Lire(base, relation, r));
    return r.Priorite;
  }
  // Compares module, code and the element the result names, NumeroAucun standing for none. The
  // ASSERT leaves this helper only: the calling test goes on after a null result.
  static void Attendre(TResultatParCode* r, std::uint32_t module, std::uint32_t code, std::uint32_t element) {
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetCode(), module);
    EXPECT_EQ(r->GetCodeSecondaire(), code);
    EXPECT_EQ(r->GetNumero(), element);
  }

  // A room whose ident differs from its number (a freed slot taken again).
  std::uint32_t SalleDecalee() {
    // Suppose this room gets number 1 and the next one 2: once 1 is destroyed, the last room made
    // takes number 1 again, but with an ident of its own.
    const std::uint32_t libre = Salle();
    (void)Salle();
    TErreur* e = Table(GenresRessourcesEssai[4])->Detruire(libre);
    EXPECT_EQ(e, nullptr);
    // The fake must forget the room along with the table, or the services would list a room that
    // the base no longer has.
    classes.Ressources.erase({4, libre});
    return Salle();
  }
  // The order's request written, then read into a blank order of its class.
  TPossede<TOrdreDBReseauModal> AllerRetour(TOrdreDBReseauModal* o, std::vector<std::uint8_t>* octets = nullptr) {
    // Plays both ends of a request: the order is written through the request mode, its bytes are
    // copied out, and a second order is filled from those bytes alone. The order passed in stays
    // with the caller, who can then check what writing did to it.
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    TFSModeRequete::ClasseStatique().Ecrire(o, f.get());
    const std::vector<std::uint8_t> ecrits = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
    if (octets != nullptr) *octets = ecrits;
    // The receiving side finds the class by its name in the register, so an order whose class is
    // not registered fails here.
    const TClasse* c = TGestionnaireNomsDeClasse::Trouver(o->NomClasse());
    EXPECT_NE(c, nullptr);
    TPossede<TOrdreDBReseauModal> lu(dynamic_cast<TOrdreDBReseauModal*>(c->CreerVierge()));
    auto l = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(ecrits), &contexte, true);
    TFSModeRequete::Lire(lu.get(), l.get());
    lu->ApresConstruction();
    // The reader must end exactly at the last byte: a parameter written but not read, or the
    // reverse, shows up here even if the values compared later happen to agree.
    EXPECT_EQ(l->GetPosition(), l->GetTaille());
    return lu;
  }

  TFaussesClasses classes;
};

// The orders whose parameters name rooms travel with the rooms' idents and come back as the
// same rooms; the sender keeps its numbers.
TEST_F(BaseSallesEssai, RoomParametersTravelAsIdents) {
  const std::uint32_t salle = SalleDecalee(), autre = Salle();
  std::uint32_t ident = 0;
  ASSERT_TRUE(Table(GenresRessourcesEssai[4])->IdentDeNumero(salle, ident));
  // Without this difference the test would prove nothing: a number sent as it is would come back
  // right by chance.
  EXPECT_NE(ident, salle);

  TypeDisponibilite d;
  d.GenreArticle = GA_Salle;
  d.NumeroArticle = salle;
  d.PlaceDebut = 3;
  d.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
  TPossede<TOrdreCreerDisponibilite> creer(OrdreCreerDisponibilite(base, d, 0));
  TPossede<TOrdreDBReseauModal> lu = AllerRetour(creer.get());
  // Parameter 1 holds the article's number. It is checked on both orders, since writing converts
  // it to an ident and must not leave that ident in the sender.
  EXPECT_EQ(creer->GetCardinal(1), salle);
  EXPECT_EQ(lu->GetCardinal(1), salle);
  EXPECT_FALSE(lu->GetErreurConversion());
  // Running the order read shows that the number it got back designates the room in the table and
  // is not merely equal to the one sent.
  TResultat* execute = lu->Executer(&TComportementLocal::ClasseStatique());
  EXPECT_TRUE(TResultatParCode::EstSucces(execute)) << TexteResultat(execute);
  EXPECT_EQ(Places(GA_Salle, salle), std::vector<std::uint32_t>{3});

  // Here two parameters name rooms, the source in 1 and the destination in 2, and both have to be
  // converted.
  TPossede<TOrdreCopierDisponibilitesArticle> copier(OrdreCopierDisponibilitesArticle(base, GA_Salle, salle, autre, 0));
  lu = AllerRetour(copier.get());
  EXPECT_EQ(lu->GetCardinal(1), salle);
  EXPECT_EQ(lu->GetCardinal(2), autre);

  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  auto raccrocher = CreerPossede<TOrdreRaccrochementGroupeTableauRelationSalles>(tableau.get(),
                                                                                 TRelationSalles::Table(base), 0);
  raccrocher->SetCardinal(0, salle);
  // A starting priority, not a room: it has to arrive as 4, untouched by the conversion of its
  // neighbour.
  raccrocher->SetCardinal(1, 4);
  lu = AllerRetour(raccrocher.get());
  EXPECT_EQ(lu->GetCardinal(0), salle);
  EXPECT_EQ(lu->GetCardinal(1), 4u);
  EXPECT_EQ(raccrocher->GetCardinal(0), salle);

  auto priorite = CreerPossede<TOrdreCreerPrioriteRessourceGroupeDeSalles>(TablePrioritesGroupeDeSalles(base), 0);
  priorite->SetCardinal(0, salle);
  priorite->SetCardinal(1, autre);
  // The genre of the resource in parameter 1. Being 4, it makes that parameter a room too, to be
  // converted like the group in 0.
  priorite->SetCardinal(2, 4);
  lu = AllerRetour(priorite.get());
  EXPECT_EQ(lu->GetCardinal(0), salle);
  EXPECT_EQ(lu->GetCardinal(1), autre);

  // A room the base has not cannot be named: the sender notes the conversion error and the
  // order read names no article.
  d.NumeroArticle = 5000;
  TPossede<TOrdreCreerDisponibilite> absente(OrdreCreerDisponibilite(base, d, 0));
  lu = AllerRetour(absente.get());
  // Writing is what notes the error on the sender, so this holds only after the round trip.
  EXPECT_TRUE(absente->GetErreurConversion());
  TResultatParCode* r = nullptr;
  // The two orders fail differently. The sender is stopped by its conversion error, code 11 with
  // no element; the order read carries article 0 in place of 5000 and fails as for a missing
  // article, code 73 on 0.
  EXPECT_FALSE(TResultatParCode::EstSucces(absente->Executer(), &r));
  Attendre(r, ModuleDisponibilite, 11, NumeroAucun);
  EXPECT_FALSE(TResultatParCode::EstSucces(lu->Executer(&TComportementLocal::ClasseStatique()), &r));
  Attendre(r, ModuleDisponibilite, 73, 0);
}

// ---------------------------------------------------------------------------
// Availabilities

TEST_F(BaseSallesEssai, AnAvailabilityNeedsAnExistingArticle) {
  TypeDisponibilite d;
  d.GenreArticle = GA_Cours;
  // Number 0 designates no course, and the refusal names that same 0 as its element.
  d.NumeroArticle = 0;
  d.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerDisponibiliteSurModele(base, d, &r));
  Attendre(r, ModuleDisponibilite, 73, 0);
  // The same by parameters answers the creation's own result.
  TPossede<TOrdreCreerDisponibilite> parametres(OrdreCreerDisponibilite(base, d, 0));
  TResultatParCode* rp = nullptr;
  EXPECT_FALSE(TResultatParCode::EstSucces(parametres->Executer(), &rp));
  Attendre(rp, ModuleDisponibilite, 73, 0);

  d.GenreArticle = GA_Salle;
  d.NumeroArticle = Salle();
  d.PlaceDebut = 7;
  EXPECT_TRUE(CreerDisponibiliteSurModele(base, d, &r)) << TexteResultat(r);
  EXPECT_EQ(Places(GA_Salle, d.NumeroArticle), std::vector<std::uint32_t>{7});
}

// Copying adds to the destination and takes nothing away. From an empty source it succeeds and
// leaves the single record, 4; once the source has 9 and 11, the destination holds 4, 9 and 11.
TEST_F(BaseSallesEssai, CopyingFromAnArticleWithoutAnyCreatesNothing) {
  const std::uint32_t source = Salle(), destination = Salle();
  Dispo(GA_Salle, destination, 4);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(CopierDisponibilitesArticle(base, GA_Salle, source, destination, &r));
  EXPECT_EQ(NombreDispos(), 1u);
  Dispo(GA_Salle, source, 9);
  Dispo(GA_Salle, source, 11);
  EXPECT_TRUE(CopierDisponibilitesArticle(base, GA_Salle, source, destination, &r)) << TexteResultat(r);
  EXPECT_EQ(Places(GA_Salle, destination), (std::vector<std::uint32_t>{4, 9, 11}));
}

// Courses have no standard availabilities to hand out: the call succeeds without giving any
// result, and the room's record is still there.
TEST_F(BaseSallesEssai, StandardsOfTheCourseKindChangeNothing) {
  const std::uint32_t salle = Salle();
  Dispo(GA_Salle, salle, 3);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(AffecterDisponibilitesStandards(base, GA_Cours, &r));
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(NombreDispos(), 1u);
}

// The standards of a genre are the availabilities of its empty record. Applying them deletes what
// an article has and copies those in, so an empty record without any clears the whole genre.
TEST_F(BaseSallesEssai, StandardsReplaceEachArticlesOwn) {
  const std::uint32_t vide = Salle(true), a = Salle(), b = Salle();
  Dispo(GA_Salle, a, 1);
  Dispo(GA_Salle, b, 2);
  Dispo(GA_Salle, b, 3);
  TResultatParCode* r = nullptr;
  // The empty article has none: every article is left with none.
  EXPECT_TRUE(AffecterDisponibilitesStandards(base, GA_Salle, &r)) << TexteResultat(r);
  EXPECT_EQ(NombreDispos(), 0u);

  Dispo(GA_Salle, vide, 20);
  Dispo(GA_Salle, vide, 21);
  // Room a gets a place of its own again, so that the next call has something to replace, while b
  // starts with nothing; both must end with 20 and 21.
  Dispo(GA_Salle, a, 1);
  EXPECT_TRUE(AffecterDisponibilitesStandards(base, GA_Salle, &r)) << TexteResultat(r);
  EXPECT_EQ(Places(GA_Salle, a), (std::vector<std::uint32_t>{20, 21}));
  EXPECT_EQ(Places(GA_Salle, b), (std::vector<std::uint32_t>{20, 21}));
  // The empty room is itself among the resources listed, yet it must come out with its two places,
  // neither cleared nor doubled.
  EXPECT_EQ(Places(GA_Salle, vide), (std::vector<std::uint32_t>{20, 21}));

  // The not-designated teacher keeps its own.
  const std::uint32_t profVide = Ressource(0, true), prof = Ressource(0), nonDesigne = Ressource(0);
  // The fake holds this set by number alone, without a genre, unlike Ressources and Vides.
  classes.NonDesignes.insert(nonDesigne);
  Dispo(GA_Professeur, profVide, 30);
  Dispo(GA_Professeur, nonDesigne, 31);
  EXPECT_TRUE(AffecterDisponibilitesStandards(base, GA_Professeur, &r)) << TexteResultat(r);
  EXPECT_EQ(Places(GA_Professeur, prof), std::vector<std::uint32_t>{30});
  EXPECT_EQ(Places(GA_Professeur, nonDesigne), std::vector<std::uint32_t>{31});
}

TEST_F(BaseSallesEssai, StandardsAreAllOrNothingAndWriteNothingWhenChecking) {
  const std::uint32_t vide = Salle(true), a = Salle();
  Dispo(GA_Salle, vide, 20);
  Dispo(GA_Salle, a, 1);
  Dispo(GA_Salle, a, 2);
  TResultatParCode* r = nullptr;
  // The last argument, 1, asks for check-only mode: the answer is the one a real run would give,
  // but room a keeps 1 and 2 and the table its three records.
  EXPECT_TRUE(AffecterDisponibilitesStandards(base, GA_Salle, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(Places(GA_Salle, a), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(NombreDispos(), 3u);

  // A room the class services list but the base has not: its copy fails after the first
  // room was done, and the first room keeps its own.
  classes.Ressources.insert({4, 999});
  // Room a would have received 20 in place of 1 and 2 before 999 failed. Finding 1 and 2 again,
  // and three records in all, shows that the steps already done were undone.
  EXPECT_FALSE(AffecterDisponibilitesStandards(base, GA_Salle, &r));
  Attendre(r, ModuleDisponibilite, 5, NumeroAucun);
  EXPECT_EQ(Places(GA_Salle, a), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(NombreDispos(), 3u);
}

// ---------------------------------------------------------------------------
// Room relations

TEST_F(BaseSallesEssai, AGroupMustBeARealRoomAndAPairIsUnique) {
  const std::uint32_t aucune = Salle(true), groupe = Salle(), salle = Salle();
  TResultatParCode* r = nullptr;
  // The empty room is refused on either side of the relation, with a code for each: 55 as the
  // group, 39 as the member.
  EXPECT_FALSE(CreerRelationSalles(base, aucune, salle, 1, &r));
  Attendre(r, ModuleRelationSalles, 55, aucune);
  EXPECT_FALSE(CreerRelationSalles(base, groupe, aucune, 1, &r));
  Attendre(r, ModuleRelationSalles, 39, aucune);
  ASSERT_TRUE(CreerRelationSalles(base, groupe, salle, 1, &r)) << TexteResultat(r);
  // Creation leaves the table on the new relation. Its number is taken at once, because the calls
  // that follow may move the cursor.
  const std::uint32_t premiere = TypeQo::ArticleCourant(TRelationSalles::Table(base)->Curseur());
  EXPECT_TRUE(TRelationSalles::Existe(base, groupe, salle));
  EXPECT_EQ(TRelationSalles::GroupeDeSalle(base, salle), groupe);
  // The priority is no part of what makes a pair unique: asking for 2 instead of 1 is still a
  // duplicate, and the error names the relation already there.
  EXPECT_FALSE(CreerRelationSalles(base, groupe, salle, 2, &r));
  Attendre(r, ModuleRelationSalles, 37, premiere);
}

TEST_F(BaseSallesEssai, ARoomBelongsToItsGroupsWithoutMovingTheRelationTable) {
  // G holds the group H, H holds the room s; the relation (A, b) is the current record.
  const std::uint32_t g = Salle(), h = Salle(), s = Salle(), a = Salle(), b = Salle();
  (void)Relation(g, h, 1);
  (void)Relation(h, s, 1);
  const std::uint32_t courante = Relation(a, b, 1);
  TNetGenre* t = TRelationSalles::Table(base);
  struct Cas {
    std::uint32_t groupe, salle;
    bool liee;
  };
  // Membership goes down through nested groups, so s belongs to g by way of h. It does not go up:
  // s does not hold h. Room a holds b, and nothing links it to s.
  for (const Cas& c : {Cas{h, s, true}, Cas{g, s, true}, Cas{g, h, true}, Cas{a, s, false}, Cas{s, h, false}}) {
    // The table is put back on the relation before each case, so that one case that moves it does
    // not spoil the next.
    ASSERT_TRUE(t->AllerA(courante));
    EXPECT_EQ(RessourceLiee(base, GenreSalle, c.groupe, GenreSalle, c.salle), c.liee) << c.groupe << " " << c.salle;
    EXPECT_EQ(TypeQo::ArticleCourant(t->Curseur()), courante) << c.groupe << " " << c.salle;
  }
}

TEST_F(BaseSallesEssai, JoiningAGroupTakesTheRoomsAvailabilitiesExceptWhenChecking) {
  const std::uint32_t groupe = Salle(), salle = Salle();
  Dispo(GA_Salle, salle, 5);
  Dispo(GA_Salle, salle, 6);
  TResultatParCode* r = nullptr;
  // Checking succeeds but neither creates the relation nor touches places 5 and 6. The real run
  // below does both: a room in a group has no availabilities of its own.
  EXPECT_TRUE(CreerRelationSalles(base, groupe, salle, 1, &r, 1)) << TexteResultat(r);
  EXPECT_FALSE(TRelationSalles::Existe(base, groupe, salle));
  EXPECT_EQ(Places(GA_Salle, salle), (std::vector<std::uint32_t>{5, 6}));
  EXPECT_TRUE(CreerRelationSalles(base, groupe, salle, 1, &r)) << TexteResultat(r);
  EXPECT_TRUE(TRelationSalles::Existe(base, groupe, salle));
  EXPECT_TRUE(Places(GA_Salle, salle).empty());
}

TEST_F(BaseSallesEssai, LeavingAGroupGivesTheRoomACopyOfTheGroups) {
  const std::uint32_t groupe = Salle(), salle = Salle();
  Dispo(GA_Salle, groupe, 8);
  // Written straight in the table, so the room starts as a member with none of its own while the
  // group has 8.
  const std::uint32_t relation = Relation(groupe, salle, 1);
  ASSERT_TRUE(TRelationSalles::Table(base)->AllerA(relation));
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerRelationSalles(base, false, &r, 1)) << TexteResultat(r);
  EXPECT_TRUE(TRelationSalles::Existe(base, groupe, salle));
  EXPECT_TRUE(Places(GA_Salle, salle).empty());
  // The deletion works on the table's current record. The checks above may have moved it, so the
  // relation is found again first.
  ASSERT_TRUE(TRelationSalles::Table(base)->AllerA(relation));
  EXPECT_TRUE(SupprimerRelationSalles(base, false, &r)) << TexteResultat(r);
  EXPECT_FALSE(TRelationSalles::Existe(base, groupe, salle));
  EXPECT_EQ(Places(GA_Salle, salle), std::vector<std::uint32_t>{8});
  EXPECT_EQ(Places(GA_Salle, groupe), std::vector<std::uint32_t>{8});
}

TEST_F(BaseSallesEssai, RenumberingGivesOneTwoThreeInTheGroupIndexOrder) {
  const std::uint32_t groupe = Salle(), s1 = Salle(), s2 = Salle(), s3 = Salle();
  const std::uint32_t r1 = Relation(groupe, s1, 1), r2 = Relation(groupe, s2, 2), r3 = Relation(groupe, s3, 3);
  // Closing the session leaves the base marked unmodified. The mark can then tell whether the
  // renumbering below wrote anything: with priorities 1, 2, 3 already in place it must not.
  base->Session()->Fermer();
  ASSERT_FALSE(base->GetModifiee());
  TResultatParCode* r = nullptr;
  RenumeroterPrioritesRelationsSalles(base, groupe, &r);
  EXPECT_EQ(r, nullptr);
  EXPECT_FALSE(base->GetModifiee()) << "no order ran";

  TNetGenre* t = TRelationSalles::Table(base);
  ASSERT_TRUE(t->AllerA(r1));
  // This one changes the current record, r1, whereas the next takes a relation's number. The
  // priorities become 9, 2, 7 and are renumbered to 1, 2, 3 by place in the index; sorting by the
  // former values would have given 3, 1, 2.
  ASSERT_TRUE(ModifierPrioriteSalleRelationSalle(base, 9, &r)) << TexteResultat(r);
  ASSERT_TRUE(ModifierPrioriteRelationSalle(base, r3, 7, &r)) << TexteResultat(r);
  RenumeroterPrioritesRelationsSalles(base, groupe, &r);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  EXPECT_EQ(PrioriteDe(r1), 1u);
  EXPECT_EQ(PrioriteDe(r2), 2u);
  EXPECT_EQ(PrioriteDe(r3), 3u);
}

TEST_F(BaseSallesEssai, ChangingTheMissingRelationsPriorityLeavesTheTableWhereItStood) {
  const std::uint32_t groupe = Salle(), salle = Salle();
  const std::uint32_t relation = Relation(groupe, salle, 4);
  TNetGenre* t = TRelationSalles::Table(base);
  ASSERT_TRUE(t->AllerA(relation));
  TResultatParCode* r = nullptr;
  // No relation has number 777. The table stands on a real one, which must keep both its place as
  // current record and its priority 4: a change applied to the current record after a failed
  // search would show below.
  EXPECT_FALSE(ModifierPrioriteRelationSalle(base, 777, 1, &r));
  Attendre(r, ModuleRelationSalles, 3, 777);
  EXPECT_EQ(TypeQo::ArticleCourant(t->Curseur()), relation);
  // The caller may pass null when it does not want the result.
  EXPECT_FALSE(ModifierPrioriteRelationSalle(base, 777, 1, nullptr));
  EXPECT_EQ(PrioriteDe(relation), 4u);
}

TEST_F(BaseSallesEssai, MovedRoomsComeAfterThePriorityGivenEachInOneStep) {
  const std::uint32_t ancien = Salle(), groupe = Salle(), a = Salle(), b = Salle(), c = Salle();
  Dispo(GA_Salle, ancien, 12);
  const std::uint32_t ra = Relation(ancien, a, 1), rb = Relation(ancien, b, 2);
  TResultatParCode* r = nullptr;
  // The 4 is the priority after which the rooms are placed, in the order of the list: a gets 5 and
  // b gets 6.
  EXPECT_TRUE(RaccrocherRelationsSallesAuGroupe(base, {ra, rb}, groupe, 4, &r)) << TexteResultat(r);
  ASSERT_TRUE(TRelationSalles::Existe(base, groupe, a));
  // Existe leaves the table on the relation it found, which is why the cursor read here gives the
  // pair just asked for.
  EXPECT_EQ(PrioriteDe(TypeQo::ArticleCourant(TRelationSalles::Table(base)->Curseur())), 5u);
  ASSERT_TRUE(TRelationSalles::Existe(base, groupe, b));
  EXPECT_EQ(PrioriteDe(TypeQo::ArticleCourant(TRelationSalles::Table(base)->Curseur())), 6u);
  EXPECT_FALSE(TRelationSalles::Existe(base, ancien, a));
  // Leaving gave them the former group's availabilities, joining took them again.
  EXPECT_TRUE(Places(GA_Salle, a).empty());
  EXPECT_EQ(TRelationSalles::PrioriteMax(base, groupe), 6u);

  // A room already in the target group cannot join it again: its step is undone whole and
  // it stays in its group; the other room moves.
  const std::uint32_t rc = Relation(ancien, c, 3);
  // Puts c in both groups, a state that CreerRelationSalles refuses, so it has to be written
  // directly.
  const std::uint32_t deja = Relation(groupe, c, 9);
  const std::uint32_t d = Salle();
  const std::uint32_t rd = Relation(ancien, d, 4);
  // One failed step makes the whole call answer false, although d has moved. For c, leaving the
  // former group had given it a copy of place 12; undoing the step removes that copy and restores
  // the relation.
  EXPECT_FALSE(RaccrocherRelationsSallesAuGroupe(base, {rc, rd}, groupe, 9, &r));
  Attendre(r, ModuleRelationSalles, 37, deja);
  EXPECT_TRUE(TRelationSalles::Existe(base, ancien, c));
  EXPECT_TRUE(Places(GA_Salle, c).empty());
  EXPECT_TRUE(TRelationSalles::Existe(base, groupe, d));
}

// ---------------------------------------------------------------------------
// Priorities

class PrioritesGroupeEssai : public BaseSallesEssai {
 protected:
  // The group is a room like any other until a test declares more. Teachers are genre 0 and the
  // class is genre 2.
  void SetUp() override {
    BaseSallesEssai::SetUp();
    groupe = Salle();
    p1 = Ressource(0);
    p2 = Ressource(0);
    p3 = Ressource(0);
    classe = Ressource(2);
  }
  // A course of the group room with the resources given.
  std::uint32_t CoursDuGroupe(std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> ressources) {
    const std::uint32_t cours = CreerCours(Modele());
    // The course's room is the group itself. That relation ties the other resources to the group,
    // and the recomputation draws its list from them.
    AjouterRelation(cours, 4, groupe);
    for (const auto& [genre, n] : ressources) AjouterRelation(cours, genre, n);
    return cours;
  }
  // The group's list as (genre, resource, priority, ident).
  std::vector<std::array<std::uint32_t, 4>> Liste() {
    // The order is the one the function returns: by genre, then by priority. The ident is kept
    // because a record deleted and made again with equal values would differ by it alone.
    std::vector<std::array<std::uint32_t, 4>> liste;
    for (std::uint32_t n : PrioritesDuGroupeDeSalles(base, groupe)) {
      TypePrioriteRessourceGroupeDeSalles a;
      EXPECT_TRUE(LirePrioriteGroupeDeSalles(base, n, a));
      liste.push_back({a.GenreRessource, a.Ressource, a.PrioriteRessource, a.Ident});
    }
    return liste;
  }
  // For comparison with lists written out in a test, where the idents cannot be foretold.
  static std::vector<std::array<std::uint32_t, 3>> SansIdents(const std::vector<std::array<std::uint32_t, 4>>& l) {
    std::vector<std::array<std::uint32_t, 3>> sans;
    for (const auto& e : l) sans.push_back({e[0], e[1], e[2]});
    return sans;
  }
  std::uint32_t groupe = 0, p1 = 0, p2 = 0, p3 = 0, classe = 0;
};

TEST_F(PrioritesGroupeEssai, APriorityIsUniqueAndTheBlankRecordProtected) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPrioriteRessourceGroupeDeSalles(base, groupe, p1, 0, 1, &r)) << TexteResultat(r);
  const std::uint32_t premiere = TypeQo::ArticleCourant(TablePrioritesGroupeDeSalles(base)->Curseur());
  // A pair is refused whatever its priority, but the genre counts: below, the same number under
  // genre 2 is another resource.
  EXPECT_FALSE(CreerPrioriteRessourceGroupeDeSalles(base, groupe, p1, 0, 2, &r));
  Attendre(r, ModulePrioriteRessourceGroupeDeSalles, 37, premiere);
  EXPECT_TRUE(CreerPrioriteRessourceGroupeDeSalles(base, groupe, p1, 2, 1, &r)) << "another genre";

  // An untouched record, which the deletion protects with code 38 unless its second argument is
  // true. The table is set on it before each try, since the deletion takes the current record.
  TypePrioriteRessourceGroupeDeSalles blanc;
  const std::uint32_t n = Ajouter(GenrePrioriteRessourceGroupeDeSalles, &blanc);
  ASSERT_TRUE(TablePrioritesGroupeDeSalles(base)->AllerA(n));
  EXPECT_FALSE(SupprimerPrioriteRessourceGroupeDeSalles(base, false, &r));
  Attendre(r, ModulePrioriteRessourceGroupeDeSalles, 38, n);
  ASSERT_TRUE(TablePrioritesGroupeDeSalles(base)->AllerA(n));
  EXPECT_TRUE(SupprimerPrioriteRessourceGroupeDeSalles(base, true, &r)) << TexteResultat(r);
}

TEST_F(PrioritesGroupeEssai, ANewTeacherComesLastAndAListInStepIsLeftAlone) {
  // The teachers are given as p2, p1 on purpose: the first list has p1 before p2, so it does not
  // follow the order in the course. Each genre is numbered from 1.
  CoursDuGroupe({{0, p2}, {0, p1}, {2, classe}});
  EXPECT_EQ(RecalculerPrioritesGroupeDeSalles(base, groupe), nullptr);
  const auto avant = Liste();
  using L = std::vector<std::array<std::uint32_t, 3>>;
  EXPECT_EQ(SansIdents(avant), (L{{0, p1, 1}, {0, p2, 2}, {2, classe, 1}}));
  // Reorder the teachers by hand; a recomputation keeps that order and changes nothing.
  ASSERT_TRUE(ExistePrioriteRessourceGroupeDeSalles(base, groupe, 0, p1));
  TResultatParCode* r = nullptr;
  // Moves p1, made current by the search above, from 1 to 3. The teachers now stand at 2 for p2
  // and 3 for p1, and the recomputation leaves that gap alone, since no resource came or went.
  ASSERT_TRUE(ModifierPrioriteRessourceGroupeDeSalles(base, 3, &r)) << TexteResultat(r);
  const auto ordonnee = Liste();
  EXPECT_EQ(RecalculerPrioritesGroupeDeSalles(base, groupe), nullptr);
  EXPECT_EQ(Liste(), ordonnee) << "no order ran: same records, same idents";

  CoursDuGroupe({{0, p3}});
  std::vector<std::uint32_t> profs, classes_;
  // With p3 new, the list is renumbered: p2 goes from 2 to 1, p1 from 3 to 2, and p3 takes 3. The
  // two vectors receive the teachers and the classes in that same order.
  EXPECT_EQ(RecalculerPrioritesGroupeDeSalles(base, groupe, &profs, &classes_), nullptr);
  EXPECT_EQ(SansIdents(Liste()), (L{{0, p2, 1}, {0, p1, 2}, {0, p3, 3}, {2, classe, 1}}));
  EXPECT_EQ(profs, (std::vector<std::uint32_t>{p2, p1, p3}));
  EXPECT_EQ(classes_, std::vector<std::uint32_t>{classe});
}

TEST_F(PrioritesGroupeEssai, AClassPartCountsAsItsClassAndAFailedChangeKeepsTheFormerList) {
  const std::uint32_t partie = AjouterRessource(3);
  // The course names the part, genre 3, and only this link lets the recomputation list its class,
  // genre 2, instead.
  classes.AjouterPartie(partie, classe);
  CoursDuGroupe({{0, p1}, {3, partie}});
  EXPECT_EQ(RecalculerPrioritesGroupeDeSalles(base, groupe), nullptr);
  using L = std::vector<std::array<std::uint32_t, 3>>;
  EXPECT_EQ(SansIdents(Liste()), (L{{0, p1, 1}, {2, classe, 1}}));
  const auto avant = Liste();
  // A teacher that the base has not: its creation fails, the whole change is undone.
  CoursDuGroupe({{0, 4242}});
  TResultat* r = RecalculerPrioritesGroupeDeSalles(base, groupe);
  EXPECT_FALSE(TResultatParCode::EstSucces(r));
  // Compared with the idents, so the former records themselves must be back, not equal ones made
  // anew.
  EXPECT_EQ(Liste(), avant);
}

// The group of a priority must be a room that may hold several courses at once.
TEST_F(PrioritesGroupeEssai, TheVerifierRemovesPrioritiesOfARoomThatIsNoGroup) {
  // This entry is what makes the room a group; simple has none, so a priority on it is wrong.
  ressources.Simultanes[{4, groupe}] = 3;
  const std::uint32_t simple = Salle();
  TypePrioriteRessourceGroupeDeSalles p;
  p.GroupeDeSalles = groupe;
  p.Ressource = p1;
  p.GenreRessource = 0;
  p.PrioriteRessource = 1;
  const std::uint32_t bonne = Ajouter(GenrePrioriteRessourceGroupeDeSalles, &p);
  p.GroupeDeSalles = simple;
  const std::uint32_t mauvaise = Ajouter(GenrePrioriteRessourceGroupeDeSalles, &p);
  TNetGenre* t = TablePrioritesGroupeDeSalles(base);
  const auto verifier = [&](TypeOptionsVerification options) {
    auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    TErreur* e = t->Verifier(o.get());
    // The text is copied before the error is freed.
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  };
  const std::string signale = verifier(OptionVerification(OV_AvecMessage));
  EXPECT_NE(signale.find("NumeroGroupeDeSalles incorrect pour le PrioriteRessourceGroupeDeSalles"), std::string::npos)
      << signale;
  // The semicolon closes the number, so that looking for N°1 does not match N°12.
  EXPECT_EQ(signale.find("N°" + std::to_string(bonne) + ";"), std::string::npos) << signale;
  (void)verifier(OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection));
  // Correction deletes the faulty record and leaves the good one.
  EXPECT_TRUE(t->Existe(bonne));
  EXPECT_FALSE(t->Existe(mauvaise));
}

// Merging another base's priorities: each goes after the group's highest priority of its
// genre as it stood before the merge (mode 3 keeps the priorities), a pair already there is
// kept as it is, a record naming what the base has not is skipped; nothing stays noted after.
TEST_F(PrioritesGroupeEssai, MergedPrioritiesComeAfterTheGroupsOwn) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPrioriteRessourceGroupeDeSalles(base, groupe, p1, 0, 1, &r)) << TexteResultat(r);
  ASSERT_TRUE(CreerPrioriteRessourceGroupeDeSalles(base, groupe, p2, 0, 2, &r)) << TexteResultat(r);
  ASSERT_TRUE(CreerPrioriteRessourceGroupeDeSalles(base, groupe, classe, 2, 1, &r)) << TexteResultat(r);
  using L = std::vector<std::array<std::uint32_t, 3>>;
  for (std::uint8_t mode : {0, 3}) {
    SCOPED_TRACE(int(mode));
    TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
    TypeNombreEssai vierge;
    std::uint32_t n = AjouterDans(autre, GenresRessourcesEssai[4], &vierge);
    // The source's records below name their group as 1, so the source's room must have that
    // number.
    ASSERT_EQ(n, 1u);
    // Four teachers, so that number 4 exists in the source while the base merged into has no such
    // teacher.
    for (int k = 0; k < 4; ++k) n = AjouterProfesseurDans(autre);
    TNetGenre* source = TableDuGenre(autre, GenrePrioriteRessourceGroupeDeSalles.Nom);
    const auto ajouter = [&](std::uint32_t ressource, std::uint32_t priorite) {
      TypePrioriteRessourceGroupeDeSalles a;
      a.GroupeDeSalles = 1;
      a.Ressource = ressource;
      a.GenreRessource = 0;
      a.PrioriteRessource = priorite;
      std::uint32_t cree = 0;
      ASSERT_EQ(source->Creer(&a, cree), nullptr);
    };
    ajouter(p3, 1);
    ajouter(p1, 7);  // already in the group
    ajouter(4, 2);   // a teacher this base has not

    auto parametres = CreerPossede<TNetParametresFusion>(mode, nullptr);
    parametres->SetBaseSource(autre);
    parametres->SetBaseDestination(base);
    parametres->Genre = 1;
    TNetGenre* destination = TablePrioritesGroupeDeSalles(base);
    (void)TCustomNetTable::Fusionner(destination, source, parametres.get());
    TResultat* erreurs = nullptr;
    parametres->TransfererResultat(erreurs);
    // The pair already there and the unknown teacher are passed over without an error being
    // reported.
    EXPECT_EQ(erreurs, nullptr) << TexteResultat(erreurs);
    Liberer(erreurs);
    EXPECT_EQ(contexte.Extension(destination), nullptr);
    // In mode 0, p3 comes in with 1 and ends at 4, beyond the 2 held by p2. In mode 3 it keeps its
    // 1 and stands beside p1. In both, p1 stays at 1 and does not take the 7 of the source.
    const L attendue = mode == 0 ? L{{0, p1, 1}, {0, p2, 2}, {0, p3, 4}, {2, classe, 1}}
                                 : L{{0, p1, 1}, {0, p3, 1}, {0, p2, 2}, {2, classe, 1}};
    EXPECT_EQ(SansIdents(Liste()), attendue);
    Liberer(autre);
    // The search makes p3's record current and the deletion removes it, so the second mode starts
    // from the same list as the first.
    ASSERT_TRUE(ExistePrioriteRessourceGroupeDeSalles(base, groupe, 0, p3));
    ASSERT_TRUE(SupprimerPrioriteRessourceGroupeDeSalles(base, false, &r)) << TexteResultat(r);
  }
}

// The dump names the genre by its label; the current room's list is recomputed, none without
// a current room.
TEST_F(PrioritesGroupeEssai, DumpWithLabelsAndTheCurrentRoom) {
  CoursDuGroupe({{0, p1}});
  // A current room of 0 means none: the call does nothing and reports no error, even though a
  // course of the group exists.
  classes.Courants[4] = 0;
  EXPECT_EQ(RecalculerPrioritesGroupeDeSallesCourant(base), nullptr);
  EXPECT_TRUE(Liste().empty());
  classes.Courants[4] = groupe;
  EXPECT_EQ(RecalculerPrioritesGroupeDeSallesCourant(base), nullptr);
  ASSERT_EQ(Liste().size(), 1u);
  const std::uint32_t n = PrioritesDuGroupeDeSalles(base, groupe)[0];
  // With an empty label the comparison below would hold without showing that the genre is named.
  ASSERT_FALSE(GenresRessourcesEx.Libelle(0).empty());
  EXPECT_EQ(DecrireArticle(TablePrioritesGroupeDeSalles(base), n, 0b1100000),
            "PrioriteRessourceGroupeDeSalles : GenreRessource = '" + GenresRessourcesEx.Libelle(0) +
                "'; PrioriteRessource = '1';");
}

}  // namespace
