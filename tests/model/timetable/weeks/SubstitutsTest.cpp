// The substitution courses of the week-by-week timetable and their orders, on a base with
// courses and relations, in-memory substitution links and a placement that takes any place
// (or refuses when told).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "model/OutilsParSemaine.h"
#include "model/OutilsSubstituts.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/weeks/OrdresSubstitut.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"
#include "model/timetable/weeks/VerrouCompactage.h"
#include "platform/Flux.h"

namespace brevanor::test {

namespace {

// The cast is unchecked, so pass only a formatter that writes to a memory stream, as those created
// here with a null stream do. The bytes come back by value and stay usable once the formatter is
// gone.
std::vector<std::uint8_t> substOctets(TCustomFormatter* f) {
  return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
}

}  // namespace

// Base with a substitution module wired to fakes. The context's service records receive raw
// pointers to members of this fixture, so they are filled in SetUp and emptied in TearDown, before
// the members die.
class SubstitutsTest : public BaseRelationsEssai {
 protected:
  // The parent runs first because the fake links are built on its base, and the subject,
  // alternation and weighting given as references are records it has prepared.
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    liens = std::make_unique<TFauxLiensSubstitut>(base);
    TServicesSubstituts& s = ServicesSubstituts(contexte, 0);
    s.Liens = liens.get();
    s.Placement = &placement;
    // The places used in the tests below go up to 40, well inside this grid. A test that uses
    // places from 100 up has to raise it.
    s.NombrePlacesGrille = 100;
    references.Matiere = matiere;
    references.Alternance = alternance;
    references.Ponderation = ponderation;
    ServicesEmploiDuTemps(contexte, 0).References = &references;
    ServicesCours(contexte, 0).DisciplineVide = discipline;
    ServicesCours(contexte, 0).ModaliteParDefaut = modalite;
    // The subscriber listens during the whole test, its preparation included. A test that checks
    // Entendus after making changes of its own has to clear the list first.
    edt().AjouterAbonne(&abonne);
    professeur = AjouterRessource(GenreProfesseur);
    salle = AjouterRessource(GenreSalle);
  }
  // Undoes SetUp while the members still exist: the subscriber leaves the timetable object, then
  // the services drop their pointers to the fakes and the references, and only then does the
  // parent take the base down.
  void TearDown() override {
    edt().RetirerAbonne(&abonne);
    ServicesSubstituts(contexte, 0) = {};
    ServicesEmploiDuTemps(contexte, 0).References = nullptr;
    BaseRelationsEssai::TearDown();
  }
  TEmploiDuTempsParSemaine& edt() { return TEmploiDuTempsParSemaine::Instance(contexte, 0); }
  // The teacher's relation is added without weeks, unlike the one in Substitut, which is cut to
  // the weeks of the replacement.
  std::uint32_t Normal(std::uint32_t place, std::uint32_t duree) {
    const std::uint32_t n = CreerCours(Modele(place, duree));
    AjouterRelation(n, GenreProfesseur, professeur);
    return n;
  }
  // A replacement of the normal course at the place on the weeks, with a teacher, linked.
  std::uint32_t Substitut(std::uint32_t normal, std::uint32_t place, std::uint32_t duree,
                          const TypeDomaineHebdomadaire& semaines) {
    // Course, teacher relation and link get the same weeks, which is the coherent state the tests
    // start from. The link is pushed straight into the fake, so no order runs and the code under
    // test plays no part in the preparation. With a normal course of 0 the substitute stays
    // unlinked.
    TypeCours m = Modele(place, duree);
    m.StatutCours = SC_Remplacement;
    // Effective and possible weeks start equal; a change of weeks is later expected to move both.
    m.DomaineCours = m.DomainePotentiel = semaines;
    const std::uint32_t s = CreerCours(m);
    AjouterRelation(s, GenreProfesseur, professeur, semaines);
    if (normal != 0) liens->Liens.push_back({normal, s, semaines});
    return s;
  }
  // A table without a cursor counts as holding no course, so the count can be taken before the
  // first course is created.
  std::uint32_t NombreCours() { return TableCours()->Curseur() ? TypeQo::NombreArticles(TableCours()->Curseur()) : 0; }

  // Held by pointer because it needs the base, which is ready only once the parent's SetUp has
  // run.
  std::unique_ptr<TFauxLiensSubstitut> liens;
  // Accepts a placement as long as Refus is left alone; a test sets Refus to the kinds of obstacle
  // it wants the refusal to carry.
  TFauxPlacementSubstitut placement;
  TReferencesSubstituts references;
  TAbonneEssaiParSemaine abonne;
  // One teacher and one room shared by the helpers. The teacher is put on the courses by Normal
  // and Substitut, while the room is added only by the tests that need it.
  std::uint32_t professeur = 0, salle = 0;
};

// The lock is a level changed by a delta, and the new level is returned. Raising it by 1 through
// the context for base 2 must show on the timetable object of that same base, since compaction
// consults that object. The context is local, so the lock needs no release.
TEST(VerrouCompactageSubstituts, NiveauSurLObjetDeLaBase) {
  TContexteApplication contexte;
  EXPECT_EQ(ModifierVerrouCompactage(contexte, 1, 2), 1);
  EXPECT_EQ(TEmploiDuTempsParSemaine::Instance(contexte, 2).GetNiveauVerrouCompactage(), 1);
}

// Errors kept by an order are written in its response and rebuilt by the reader. The test writes a
// response without errors to find where they start, then one with both errors, and finally damages
// chosen bytes of the latter.
TEST_F(SubstitutsTest, RefusRetenuVoyageDansLaReponseEtSesLecturesSontBornees) {
  const std::uint32_t genant = Normal(10, 2);
  TPossede<TOrdreModifierDomaineSubstitut> ordre = CreerPossede<TOrdreModifierDomaineSubstitut>(&contexte, 0u);
  auto vide = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  ordre->SerialiserModeReponse(vide.get());
  // A response without errors ends with its two absent flags, so its size less 2 is the offset of
  // the first flag. The damaged copies below count their offsets from here.
  const std::size_t base = substOctets(vide.get()).size() - 2;  // two flag bytes after the common part

  const TypeOccupation occupation = FaireOccupation(12, 3, 2, substSemaines({4, 5}));
  // Bit 20 lies above the 16 bits that are written and must be lost on the way. Course 999 does
  // not exist, so it has no ident to send and must come back as 0, keeping its position in the
  // list.
  ordre->ErreurFairePlace.emplace(GS_Collision | GS_PlaceNormalement | (1u << 20), occupation,
                                  std::vector<std::uint32_t>{genant, 999});
  // The text given here must not matter: the reader is expected to hold the standard message, not
  // "x".
  ordre->ErreurSansRessource.emplace("x");
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  ordre->SerialiserModeReponse(f.get());
  const std::vector<std::uint8_t> octets = substOctets(f.get());

  TPossede<TOrdreModifierDomaineSubstitut> lu = CreerPossede<TOrdreModifierDomaineSubstitut>(&contexte, 0u);
  // A fresh order reads the bytes, so what it holds afterwards can only come from the stream.
  lu->DeserialiserModeReponse(CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true).get());
  ASSERT_TRUE(lu->ErreurFairePlace.has_value());
  EXPECT_EQ(lu->ErreurFairePlace->Genes, GS_Collision | GS_PlaceNormalement);  // 16 bits travel
  // rfind with a start of 0 can match only at the beginning, so this checks the prefix of the
  // message and leaves its ending free.
  EXPECT_EQ(std::string(lu->ErreurFairePlace->what()).rfind("Certains cours gênants ne sont pas dépositionnables", 0), 0u);
  EXPECT_EQ(lu->ErreurFairePlace->Occupation, occupation);
  EXPECT_EQ(lu->ErreurFairePlace->CoursGenants, (std::vector<std::uint32_t>{genant, 0}));  // naming nothing: 0
  ASSERT_TRUE(lu->ErreurSansRessource.has_value());
  EXPECT_STREQ(lu->ErreurSansRessource->what(), "Pose substitut sans ressource");

  // A kinds set of 3 bytes, and a course list longer than the bytes left, are read errors.
  std::vector<std::uint8_t> trois = octets;
  // The byte after the flag is the low byte of the size of the kinds set. Two bytes were written,
  // so a size of 3 contradicts the format and has to be rejected instead of shifting the fields
  // that follow.
  trois[base + 1] = 3;
  EXPECT_THROW(lu->DeserialiserModeReponse(CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(trois), &contexte, true).get()),
               platform::EErreurFlux);
  std::vector<std::uint8_t> longue = octets;
  // Offsets add up to 23 past the base: 1 for the flag, 4 for the size of the set, 2 for its 16
  // bits and 16 for what comes before the count. The count then claims 200 courses where two were
  // written, and reading must stop with an error rather than trust it.
  longue[base + 1 + 4 + 2 + 16] = 200;  // the count of courses
  EXPECT_THROW(lu->DeserialiserModeReponse(CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(longue), &contexte, true).get()),
               platform::EErreurFlux);
}

// Every substitution order reads back what it writes, request and response, field for field
// (a second write of what was read gives the same bytes), references travelling as idents.
TEST_F(SubstitutsTest, ChaqueOrdreRelitSaRequeteEtSaReponse) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t s = Substitut(n, 20, 2, substSemaines({3, 4}));
  // Request and response go one after the other into a single stream, so relire has to read them
  // in the same order.
  auto octetsDe = [&](TOrdreSubstitut& o) {
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    o.SerialiserModeRequete(f.get());
    o.SerialiserModeReponse(f.get());
    return substOctets(f.get());
  };
  // Comparing bytes proves that what is written is read back, but a field left out of both
  // directions would pass unseen. That is why the blocks below also check chosen fields of the
  // order read.
  auto relire = [&](TOrdreSubstitut& ecrit, TOrdreSubstitut& lu) {
    const std::vector<std::uint8_t> octets = octetsDe(ecrit);
    auto f = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
    lu.DeserialiserModeRequete(f.get());
    lu.DeserialiserModeReponse(f.get());
    // Ending exactly at the size shows that no written byte was left unread.
    EXPECT_EQ(f->GetPosition(), f->GetTaille()) << ecrit.NomClasse();
    EXPECT_EQ(octetsDe(lu), octets) << ecrit.NomClasse();
    // The course is compared with s for the order read, so a block must set Cours to s before
    // calling relire.
    EXPECT_EQ(lu.Cours, s) << ecrit.NomClasse();
  };
  {
    auto a = CreerPossede<TOrdrePoserSubstitut>(&contexte, 0u), b = CreerPossede<TOrdrePoserSubstitut>(&contexte, 0u);
    // Weeks removed and weeks given differ, 3 against 5, so swapping the two sets while reading
    // would show.
    a->Cours = s, a->DomaineRetire = substSemaines({3}), a->Domaine = substSemaines({5}), a->Place = 7, a->Duree = 3;
    a->Forcer = 1, a->CoursResultat = n;
    relire(*a, *b);
    EXPECT_EQ(b->Place, 7u);
    EXPECT_EQ(b->Domaine, substSemaines({5}));
    EXPECT_EQ(b->CoursResultat, n);
  }
  {
    auto a = CreerPossede<TOrdreTrouerSubstitut>(&contexte, 0u), b = CreerPossede<TOrdreTrouerSubstitut>(&contexte, 0u);
    // Fait belongs to the answer and Trou to the question; setting both exercises the two halves
    // of the stream.
    a->Cours = s, a->Trou = FaireOccupation(12, 3, 2, substSemaines({4})), a->Fait = 1;
    relire(*a, *b);
    EXPECT_EQ(b->Trou.Place, 12u);
    EXPECT_EQ(b->Fait, 1);
  }
  {
    auto a = CreerPossede<TOrdreCreerSubstitutPlace>(&contexte, 0u), b = CreerPossede<TOrdreCreerSubstitutPlace>(&contexte, 0u);
    // Four numbers and sets with distinct values, so that two fields read in the wrong order
    // cannot cancel out.
    a->Cours = s, a->DomaineSource = substSemaines({3}), a->Domaine = substSemaines({8}), a->Place = 4, a->Duree = 2;
    a->EnPermanence = 1, a->SansRessourcesIndisponibles = 1, a->CoursResultat = s;
    relire(*a, *b);
    EXPECT_EQ(b->SansRessourcesIndisponibles, 1);
  }
  {
    auto a = CreerPossede<TOrdreModifierMatiereSubstitut>(&contexte, 0u);
    auto b = CreerPossede<TOrdreModifierMatiereSubstitut>(&contexte, 0u);
    a->Cours = s, a->Matiere = matiere, a->Domaine = substSemaines({3});
    relire(*a, *b);
    EXPECT_EQ(b->Matiere, matiere);
  }
  {
    auto a = CreerPossede<TOrdrePermanenceSubstitut>(&contexte, 0u), b = CreerPossede<TOrdrePermanenceSubstitut>(&contexte, 0u);
    a->Cours = s, a->Domaine = substSemaines({4}), a->EnPermanence = 1;
    relire(*a, *b);
    EXPECT_EQ(b->EnPermanence, 1);
  }
  {
    auto a = CreerPossede<TOrdreModifierPonderationSubstitut>(&contexte, 0u);
    auto b = CreerPossede<TOrdreModifierPonderationSubstitut>(&contexte, 0u);
    a->Cours = s, a->Ponderation = ponderation, a->Domaine = substSemaines({4});
    relire(*a, *b);
    EXPECT_EQ(b->Ponderation, ponderation);
  }
  {
    auto a = CreerPossede<TOrdreCompacterSubstitut>(&contexte, 0u), b = CreerPossede<TOrdreCompacterSubstitut>(&contexte, 0u);
    // The course is the only field set here, and relire already compares it, hence no further
    // check.
    a->Cours = s;
    relire(*a, *b);
  }
}

// With no normal course and the creation forced, the course is written before its placement is
// tried. The refusal must undo that write inside the order and only then reach the caller as an
// exception.
TEST_F(SubstitutsTest, OrdreQuiRetientUnRefusEstDefaitPuisLeRefusEstLeveChezLAppelant) {
  const std::uint32_t avant = NombreCours();
  placement.Refus = GS_Bloquant;
  // Forced: the course is created, then its placement is refused.
  EXPECT_THROW((void)TSubstituts::CreerSubstitutPlace(edt(), 0, {}, false, false, true, 2, 20, substSemaines({3})),
               EErreurPoseSubstitutFairePlace);
  EXPECT_EQ(NombreCours(), avant);
  // Subscribers must not hear of a course that was undone. The list needs no clearing first, as
  // nothing was created before the call.
  EXPECT_TRUE(abonne.Entendus.empty());
}

// Weeks of a substitute and of its relations change together or not at all. A null result means
// success; a refusal comes back as a result object, not as an exception.
TEST_F(SubstitutsTest, DomaineDUnSubstitutEtSesRelationsToutOuRien) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t s = Substitut(n, 20, 2, substSemaines({3, 4}));
  const std::uint32_t r = AjouterRelation(s, GenreSalle, salle, substSemaines({3, 4}));
  EXPECT_EQ(TSubstituts::ModifierDomaineSubstitut(edt(), s, substSemaines({3})), nullptr);
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({3}));
  EXPECT_EQ(Lire(s).DomainePotentiel, substSemaines({3}));
  EXPECT_EQ(Relation(r).DomaineRelation, substSemaines({3}));
  // A normal course is refused, and so is course 0 (what an ident naming nothing reads as).
  TResultat* refus = TSubstituts::ModifierDomaineSubstitut(edt(), n, substSemaines({3}));
  // The type is checked, not just the presence of a result, so a failure for another reason would
  // not pass as a refused argument.
  EXPECT_NE(dynamic_cast<TErreurArgumentsInvalides*>(refus), nullptr);
  EXPECT_NE(dynamic_cast<TErreurArgumentsInvalides*>(TSubstituts::ModifierDomaineSubstitut(edt(), 0, substSemaines({3}))),
            nullptr);
  TPossede<TOrdreModifierDomaineSubstitut> requete = CreerPossede<TOrdreModifierDomaineSubstitut>(&contexte, 0u);
  requete->Cours = s;
  auto ecrit = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  requete->SerialiserModeRequete(ecrit.get());
  std::vector<std::uint8_t> octets = substOctets(ecrit.get());
  ASSERT_GE(octets.size(), 8u);  // ..., the course's ident, then the empty week set (a zero count)
  // The last 8 bytes are the ident and then a zero count, 4 bytes each, so the ident's low byte is
  // 8 from the end. Comparing that single byte with the whole ident also requires the ident to be
  // under 256, which makes replacing one byte enough.
  ASSERT_EQ(octets[octets.size() - 8], TCours::GetIdent(base, s));
  octets[octets.size() - 8] = 0xEE;  // an ident of no course
  requete->DeserialiserModeRequete(CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true).get());
  EXPECT_EQ(requete->Cours, 0u);

  // A relation that cannot be written back: the course's write is undone with it.
  TypeRelationCoursRessource a = Relation(r);
  // No weighting has number 9999. The table itself accepts the record, so the refusal comes only
  // later, when the change of weeks writes the relation back.
  a.Ponderation = 9999;
  TNetGenre* relations = TRelationCoursRessource::Table(base);
  ASSERT_EQ(relations->Modifier(r, &a), nullptr);
  TResultat* e = TSubstituts::ModifierDomaineSubstitut(edt(), s, substSemaines({3, 4, 5}));
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->EstErreur());
  // The weeks asked for were 3 to 5; finding week 3 alone shows that the course's own write did
  // not survive the failure of its relation.
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({3}));
}

// Extending a substitute's weeks with a room: its rooms kept, none, or the room given, on the
// new weeks; a room that cannot be given leaves the weeks unchanged too.
TEST_F(SubstitutsTest, DomaineDUnSubstitutAvecLaSalleDecidee) {
  const std::uint32_t autreSalle = AjouterRessource(GenreSalle);
  // One row per decision about the room: the argument given, the rooms expected on the course
  // afterwards, and whether the call must fail.
  struct TCas {
    std::uint32_t Salle;
    std::vector<std::uint32_t> Salles;  // the rooms after, empty when refused
    bool Refus;
  };
  // 0 keeps the rooms in place, SansSalle takes them off, an existing number replaces them, the
  // room already there must not be doubled, and 9999 names no room and must be refused with the
  // old room kept.
  const TCas cas[] = {{0, {salle}, false},
                      {TSubstituts::SansSalle, {}, false},
                      {autreSalle, {autreSalle}, false},
                      {salle, {salle}, false},
                      {9999, {salle}, true}};
  for (const TCas& c : cas) {
    // A new normal course and a new substitute per case, so that an earlier case leaves no weeks
    // or rooms on the course examined.
    const std::uint32_t s = Substitut(Normal(10, 2), 20, 2, substSemaines({3}));
    AjouterRelation(s, GenreSalle, salle, substSemaines({3}));
    TResultat* r = TSubstituts::ModifierDomaineSubstitut(edt(), s, substSemaines({3, 4}), c.Salle);
    // Success may be null or a result that is not an error, so both are accepted as no refusal.
    EXPECT_EQ(r != nullptr && r->EstErreur(), c.Refus) << c.Salle;
    const TypeDomaineHebdomadaire attendu = c.Refus ? substSemaines({3}) : substSemaines({3, 4});
    EXPECT_EQ(Lire(s).DomaineCours, attendu) << c.Salle;
    std::vector<std::uint32_t> salles;
    for (const std::uint32_t x : TRelationCoursRessource::RelationsDuCours(base, s)) {
      // Checked for the teacher's relation as well as for the rooms: extending to week 4 must not
      // leave a relation behind on week 3 alone.
      EXPECT_EQ(Relation(x).DomaineRelation, attendu) << c.Salle;
      if (Relation(x).GenreRessource == GenreSalle) salles.push_back(Relation(x).Ressource);
    }
    EXPECT_EQ(salles, c.Salles) << c.Salle;
    EXPECT_EQ(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, s, GenreProfesseur, attendu),
              std::vector<std::uint32_t>{professeur})
        << c.Salle;
  }
}

// Taking week 4 off a substitute of weeks 3 and 4 shortens it; taking week 3 off next leaves it no
// week and deletes it. The last argument names the course that subscribers are told takes its
// place, here the normal course.
TEST_F(SubstitutsTest, DeposerSurToutesSesSemainesLeSupprimeEtLesAbonnesEntendentLeRemplacant) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t s = Substitut(n, 20, 2, substSemaines({3, 4}));
  TypeDomaineHebdomadaire restant;
  ASSERT_TRUE(TSubstituts::DeposerSubstitut(edt(), s, substSemaines({4}), restant, 0));
  EXPECT_EQ(restant, substSemaines({3}));
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({3}));
  EXPECT_EQ(liens->DomaineDuLien(s), substSemaines({3}));  // the coherent link follows
  // Drops what the preparation and the first removal announced, so that the front of the list
  // belongs to the deletion.
  abonne.Entendus.clear();
  ASSERT_TRUE(TSubstituts::DeposerSubstitut(edt(), s, substSemaines({3}), restant, n));
  EXPECT_TRUE(restant.EstVide());
  EXPECT_FALSE(TCours::Existe(base, s));
  ASSERT_FALSE(abonne.Entendus.empty());
  // Entries for a replaced course read as R, the number gone, a greater-than sign and the number
  // that takes over: course 2 giving way to course 1 is "R2>1".
  EXPECT_EQ(abonne.Entendus.front(), "R" + std::to_string(s) + ">" + std::to_string(n));
}

// Two substitutes alike but for their weeks become one holding both weeks. The course given to the
// call is the one that survives, and the third, one place further, must stay apart.
TEST_F(SubstitutsTest, CompactageFusionneDeuxSubstitutsIdentiquesSaufVerrou) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t s10 = Substitut(n, 20, 2, substSemaines({10}));
  const std::uint32_t s11 = Substitut(n, 20, 2, substSemaines({11}));
  const std::uint32_t autre = Substitut(n, 21, 2, substSemaines({12}));  // another place

  ModifierVerrouCompactage(contexte, 1, 0);
  // Under the lock the call does nothing yet reports no error, so a null result alone does not
  // tell whether a merge took place; the existence of s11 does.
  EXPECT_EQ(TSubstituts::CompacterSubstitut(edt(), s10), nullptr);
  EXPECT_TRUE(TCours::Existe(base, s11));
  // The level is brought back by the opposite delta. Left at 1, the next compaction would do
  // nothing either.
  ModifierVerrouCompactage(contexte, -1, 0);

  abonne.Entendus.clear();
  EXPECT_EQ(TSubstituts::CompacterSubstitut(edt(), s10), nullptr);
  EXPECT_FALSE(TCours::Existe(base, s11));
  EXPECT_TRUE(TCours::Existe(base, autre));
  EXPECT_EQ(Lire(s10).DomaineCours, substSemaines({10, 11}));
  EXPECT_EQ(liens->DomaineDuLien(s10), substSemaines({10, 11}));
  const auto& e = abonne.Entendus;
  // Searched in the whole list, since the merge may announce other changes before this one.
  EXPECT_NE(std::find(e.begin(), e.end(), "R" + std::to_string(s11) + ">" + std::to_string(s10)), e.end());
}

// A move on some of a substitute's weeks splits it. The course itself goes to place 30 with weeks
// 3 and 4 and keeps its number, while a new copy stays at place 20 with weeks 1 and 2.
TEST_F(SubstitutsTest, DeplacerSurDeuxDeSesQuatreSemainesLaisseUneCopie) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t s = Substitut(n, 20, 2, substSemaines({1, 2, 3, 4}));
  const std::uint32_t avant = NombreCours();
  EXPECT_EQ(TSubstituts::PoserSubstitut(edt(), s, substSemaines({3, 4}), false, 2, 30, substSemaines({3, 4})), s);
  EXPECT_EQ(Lire(s).Place, 30u);
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({3, 4}));
  ASSERT_EQ(NombreCours(), avant + 1);
  std::uint32_t copie = 0;
  // The copy's number is not returned, so it is found through the links of the normal course over
  // the year, leaving out s. Returning true goes on to the next substitute.
  liens->PourChaqueSubstitut(n, TypeDomaineHebdomadaire::AnneeEntiere(), [&](std::uint32_t x, const auto&) {
    if (x != s) copie = x;
    return true;
  });
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(Lire(copie).Place, 20u);
  EXPECT_EQ(Lire(copie).DomaineCours, substSemaines({1, 2}));
  EXPECT_EQ(liens->DomaineDuLien(copie), substSemaines({1, 2}));
  EXPECT_EQ(liens->DomaineDuLien(s), substSemaines({3, 4}));
  const auto relationsCopie = TRelationCoursRessource::RelationsDuCours(base, copie);
  ASSERT_EQ(relationsCopie.size(), 1u);
  // The copied relation must be cut to the copy's weeks, not keep the four weeks of the course it
  // came from.
  EXPECT_EQ(Relation(relationsCopie[0]).DomaineRelation, substSemaines({1, 2}));

  // A refused move leaves everything as it was and raises on the caller's side.
  placement.Refus = GS_Collision | GS_PlaceNormalement;
  // Moving week 3 alone would again need a copy for week 4, so the unchanged count also shows that
  // this split was undone.
  EXPECT_THROW((void)TSubstituts::PoserSubstitut(edt(), s, substSemaines({3}), false, 2, 40, substSemaines({3})),
               EErreurPoseSubstitutFairePlace);
  EXPECT_EQ(Lire(s).Place, 30u);
  EXPECT_EQ(NombreCours(), avant + 1);
}

// The normal course covers places 10 to 13, and week 5 already has substitutes on 10 and 13. The
// free stretch is therefore 11 and 12, giving a new course at place 11 with duration 2.
TEST_F(SubstitutsTest, CreneauLibreDonneUnSubstitutAuMilieu) {
  const std::uint32_t n = Normal(10, 4);
  Substitut(n, 10, 1, substSemaines({5}));
  Substitut(n, 13, 1, substSemaines({5}));
  const std::uint32_t nouveau = TSubstituts::CreerSubstitutDansCreneauLibre(edt(), n, 5, false);
  ASSERT_NE(nouveau, 0u);
  const TypeCours c = Lire(nouveau);
  EXPECT_EQ(c.Place, 11u);
  EXPECT_EQ(c.Duree, 2u);
  EXPECT_EQ(c.DomaineCours, substSemaines({5}));
  EXPECT_EQ(c.StatutCours, SC_Remplacement);
  EXPECT_EQ(liens->CoursNormalDuSubstitut(nouveau), n);
  EXPECT_EQ(TRelationCoursRessource::RelationsDuCours(base, nouveau).size(), 1u);  // the teacher copied
}

// A hole that covers the course entirely leaves nothing to keep and is refused without a change;
// one in the middle leaves a part on either side.
TEST_F(SubstitutsTest, TrouAuMilieuDonneDeuxSubstitutsTrouSurToutRien) {
  const std::uint32_t n = Normal(10, 4);
  const std::uint32_t s = Substitut(n, 10, 4, substSemaines({5, 6}));
  const std::uint32_t avant = NombreCours();
  // The hole runs from 9 to 14 and the course from 10 to 13, so no place would remain.
  EXPECT_FALSE(TSubstituts::TrouerSubstitut(edt(), s, FaireOccupation(9, 6, 2, substSemaines({5}))));
  EXPECT_EQ(NombreCours(), avant);
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({5, 6}));

  // Holes 11 and 12 on week 5 leave places 10 and 13 there, as two new courses. The original keeps
  // its place and duration on week 6, hence two more courses in total.
  EXPECT_TRUE(TSubstituts::TrouerSubstitut(edt(), s, FaireOccupation(11, 2, 2, substSemaines({5}))));
  EXPECT_EQ(NombreCours(), avant + 2);
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({6}));
  EXPECT_EQ(Lire(s).Place, 10u);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> parties;
  liens->PourChaqueSubstitut(n, substSemaines({5}), [&](std::uint32_t x, const auto&) {
    parties.emplace_back(Lire(x).Place, Lire(x).Duree);
    return true;
  });
  // Sorted because the order in which links are visited is not part of what is checked.
  std::sort(parties.begin(), parties.end());
  EXPECT_EQ(parties, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{10, 1}, {13, 1}}));
}

// A copy is made in steps: course, relations, then link. Refusing the last step shows that the
// earlier ones are undone, by counting both tables.
TEST_F(SubstitutsTest, CopieArreteeEnCheminEstDefaite) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t s = Substitut(n, 20, 2, substSemaines({1, 2, 3}));
  const std::uint32_t avant = NombreCours();
  const std::size_t relations = TRelationCoursRessource::Table(base)->Curseur()
                                    ? TypeQo::NombreArticles(TRelationCoursRessource::Table(base)->Curseur())
                                    : 0;
  liens->RefuserLien = true;  // the copy is made, its relations copied, then its link refused
  EXPECT_EQ(TSubstituts::DupliquerSubstitut(edt(), s, substSemaines({3}), 0), 0u);
  EXPECT_EQ(NombreCours(), avant);
  EXPECT_EQ(TypeQo::NombreArticles(TRelationCoursRessource::Table(base)->Curseur()), relations);
  // And the split of a move with it: the move is refused whole.
  EXPECT_THROW((void)TSubstituts::PoserSubstitut(edt(), s, substSemaines({3}), false, 2, 30, substSemaines({3})),
               EErreurPoseSubstitut);
  EXPECT_EQ(Lire(s).Place, 20u);
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({1, 2, 3}));
  liens->RefuserLien = false;
  // The same call succeeds once links are accepted again, so the failure above came from the link
  // alone.
  const std::uint32_t copie = TSubstituts::DupliquerSubstitut(edt(), s, substSemaines({3}), 0);
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(liens->CoursNormalDuSubstitut(copie), n);
}

// A normal course is not altered for one week: the change creates a linked substitute for that
// week, and its number is returned instead of the one given. A substitute is changed itself, its
// other weeks going to a copy.
TEST_F(SubstitutsTest, MatiereDUnCoursNormalSurUneSemaineDonneUnSubstitut) {
  const std::uint32_t n = Normal(10, 2);
  const std::uint32_t autreMatiere = AjouterMatiere("Géographie");
  const std::uint32_t s = TSubstituts::ModifierMatiereSubstitut(edt(), n, autreMatiere, 0, substSemaines({7}));
  ASSERT_NE(s, 0u);
  EXPECT_NE(s, n);
  EXPECT_EQ(Lire(s).Matiere, autreMatiere);
  EXPECT_EQ(Lire(s).DomaineCours, substSemaines({7}));
  EXPECT_EQ(Lire(n).Matiere, matiere);
  EXPECT_EQ(liens->CoursNormalDuSubstitut(s), n);
  // On a substitution course of two weeks, the other week keeps the former subject on a copy.
  const std::uint32_t x = Substitut(n, 30, 1, substSemaines({8, 9}));
  EXPECT_EQ(TSubstituts::ModifierMatiereSubstitut(edt(), x, autreMatiere, 0, substSemaines({8})), x);
  EXPECT_EQ(Lire(x).DomaineCours, substSemaines({8}));  // the copy holds week 9
  EXPECT_EQ(liens->DomaineDuLien(x), substSemaines({8}));
  std::uint32_t copie = 0;
  liens->PourChaqueSubstitut(n, substSemaines({9}), [&](std::uint32_t c, const auto&) {
    if (c != x) copie = c;
    return true;
  });
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(Lire(copie).Matiere, matiere);
  // An ident naming nothing reads as 0 and is refused as an argument.
  EXPECT_EQ(TSubstituts::ModifierMatiereSubstitut(edt(), 0, autreMatiere, 0, substSemaines({8})), 0u);
}

TEST_F(SubstitutsTest, ObjetParSemaineAppelleLesSubstituts) {
  // The fake set up by the fixture is removed so that the check below sees the placement provided
  // by the installation.
  ServicesSubstituts(contexte, 0).Placement = nullptr;
  InstallerSubstitutsParSemaine(edt());
  ASSERT_NE(edt().Services().Substituts, nullptr);
  ASSERT_NE(ServicesSubstituts(contexte, 0).Placement, nullptr);
  const std::uint32_t n = Normal(10, 4);
  const std::uint32_t dedans = Substitut(n, 11, 2, substSemaines({5}));
  // Places 12 to 15 go beyond the normal course, which ends at 13, while dedans on 11 and 12 fits
  // inside. Only the latter may be listed.
  Substitut(n, 12, 4, substSemaines({5}));  // runs past the course
  EXPECT_EQ(edt().Services().Substituts->SubstitutsDansPlageCours(n, substSemaines({5})),
            std::vector<std::uint32_t>{dedans});
  EXPECT_EQ(edt().Services().Substituts->SubstitutsIdentiques(n, substSemaines({5}), 11, 2),
            std::vector<std::uint32_t>{dedans});
  edt().Services().Substituts->DeposerSubstitut(dedans, substSemaines({5}));
  EXPECT_FALSE(TCours::Existe(base, dedans));
  // TearDown does not reset this pointer, so the test takes it off the timetable object itself.
  edt().Services().Substituts = nullptr;
}

// The substitute has the same class and place as the normal course but another teacher, so the
// teacher is the difference the queries must find.
TEST_F(SubstitutsTest, RemplacantsDUnCoursNormal) {
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t remplacant = AjouterRessource(GenreProfesseur);
  const std::uint32_t n = Normal(10, 2);
  AjouterRelation(n, GenreClasse, classe);
  // Built by hand because Substitut would put the normal course's teacher on it, and then nobody
  // would have been replaced.
  const std::uint32_t s = CreerCours([&] {
    TypeCours m = Modele(10, 2);
    m.StatutCours = SC_Remplacement;
    m.DomaineCours = m.DomainePotentiel = substSemaines({5});
    return m;
  }());
  AjouterRelation(s, GenreProfesseur, remplacant, substSemaines({5}));
  AjouterRelation(s, GenreClasse, classe, substSemaines({5}));
  liens->Liens.push_back({n, s, substSemaines({5})});
  const TypeDomaineHebdomadaire w = substSemaines({5});

  EXPECT_EQ(TSubstituts::ProfesseursAjoutes(edt(), s, w), std::vector<std::uint32_t>{remplacant});
  EXPECT_TRUE(TSubstituts::EstRemplacantDans(edt(), remplacant, s, 0, w));
  // Mode 2 asks for a stricter match than 0: it holds while one teacher stands for one, and fails
  // further down once a second is added.
  EXPECT_TRUE(TSubstituts::EstRemplacantDans(edt(), remplacant, s, 2, w));  // one teacher for one
  EXPECT_FALSE(TSubstituts::EstRemplacantDans(edt(), professeur, s, 0, w));
  EXPECT_EQ(TSubstituts::CoursRemplacesPar(edt(), remplacant, w, 0), std::vector<std::uint32_t>{s});
  EXPECT_TRUE(TSubstituts::SubstitutDeborde(edt(), s));  // other weeks than the normal course
  EXPECT_EQ(TSubstituts::MatiereDuRemplacant(edt(), remplacant, s), matiere);
  // A second teacher added: no longer one for one.
  AjouterRelation(s, GenreProfesseur, AjouterRessource(GenreProfesseur), w);
  EXPECT_FALSE(TSubstituts::EstRemplacantDans(edt(), remplacant, s, 2, w));
}

}  // namespace brevanor::test
