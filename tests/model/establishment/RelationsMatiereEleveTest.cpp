// The students' subject options: creations and their checks, the all-or-nothing array of
// students, the insertion at a rank, the field changes, the older layout, the checks that
// delete and the walks.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/OutilsEleves.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRequetes.h"
#include "model/administration/Regimes.h"
#include "model/courses/Eleves.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "netbase/NetBaseZoK.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// Runs the procedures, walks, checks, file reading and merge of subject options against a test
// base, comparing the codes returned and the records left. One fixture supplies the subjects and
// students, so a test mostly adds its own options and then calls the procedure under test. Where
// nothing may change, the whole base is captured with InstantaneGenres beforehand and compared
// afterwards, which also catches writes to other kinds. The last two tests replace or complete the
// fixture's base: one reopens files under an older major, the other merges a second base into it.
class OptionsBaseVersion : public TNetBaseZoK {
 public:
  OptionsBaseVersion(TContexteApplication* c, const std::string& chemin, std::uint8_t majeur)
      : TNetBaseZoK(c, 0, chemin, ".ZOK", nullptr, nullptr), Majeur(majeur) {}
  // Builds the header from the major given at construction. The caller passes it to DefinirEntete
  // before DeclarerTablesDe, and major 13 then yields the reader of the older option layout.
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", Majeur, 0, 0, 0); }

 private:
  std::uint8_t Majeur;
};

}  // namespace

// Shared ground for the tests: three subjects and two students exist, but no option, so counts and
// lists start from nothing.
class OptionsEleves : public BaseElevesEssai {
 protected:
  // The parent's SetUp has to run first, because the subjects and students are written into the
  // base it prepares.
  void SetUp() override {
    BaseElevesEssai::SetUp();
    latin = AjouterMatiere("Latin");
    grec = AjouterMatiere("Grec");
    anglais = AjouterMatiere("Anglais");
    alice = Eleve("Alice");
    bruno = Eleve("Bruno");
  }
  // An option created through its procedure; its number (the test fails when refused).
  std::uint32_t Option(std::uint32_t matiere, std::uint32_t eleve, std::int32_t ordre, std::uint8_t genre = 0) {
    TResultatParCode* r = nullptr;
    // A gtest ASSERT cannot be used in a function that returns a value, so after a refusal the run
    // continues and the number returned below is merely that of the current article.
    EXPECT_TRUE(CreerRelationMatiereEleve(base, matiere, eleve, ordre, genre, 0, &r)) << TexteResultat(r);
    Liberer(r);
    // The number is read from the kind's current article, so nothing may move that table between
    // the creation and this line.
    return NumeroCourantGenre(GenreRelationMatiereEleve, base);
  }
  // Gives the codes of a creation at rank 1 with modality 3; all-zero codes mean that nothing was
  // refused. With mode 1 the procedure only checks.
  TTroisCodes Creation(std::uint32_t matiere, std::uint32_t eleve, std::uint8_t genre, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    const bool ok = CreerRelationMatiereEleve(base, matiere, eleve, 1, genre, 3, &r, mode);
    // The codes are taken out before the result is released.
    const TTroisCodes c = Codes(r);
    // A real creation must return true exactly when its codes are all zero. The return value of a
    // check-only call is not compared.
    if (mode == 0) {
      EXPECT_EQ(ok, c == TTroisCodes{}) << c;
    }
    Liberer(r);
    return c;
  }
  // Maps rank to subject for one year kind, so a free rank shows up as a missing key.
  std::map<std::int32_t, std::uint32_t> Liste(std::uint32_t eleve, std::uint8_t genre = 0) {
    return TRelationMatiereEleve::MatieresParOrdre(base, eleve, genre);
  }
  TNetGenre* Options() { return TRelationMatiereEleve::Table(base); }

  std::uint32_t latin = 0, grec = 0, anglais = 0, alice = 0, bruno = 0;
};

// The kind's declaration gives every abstract order of the options, on its base and with its
// published parameters; the array-of-students creation is a class of its own on the modal base.
TEST_F(OptionsEleves, TheKindGivesEveryAbstractOrder) {
  // The exact count makes the test fail when an order is added to or dropped from the list, even
  // if the others still match.
  EXPECT_EQ(OrdresAbstraitsRelationsMatiereEleve().size(), 12u);
  EXPECT_EQ(DefautOrdresAbstraits(GenreRelationMatiereEleve, OrdresAbstraitsRelationsMatiereEleve()), "");
  // Deliberately wrong expectations, showing that the checker does report: the first names a base
  // the order does not have, the second an order that is not there.
  const TOrdreAbstrait surUneAutreBase[] = {
      {"TOrdreCreerRelationsMatiereTableauEleves", BaseOrdreAbstrait::Creation, {{{"_GenreAnnee", 0}}}},
      {"TOrdreCreerRelationsMatiereAbsentes", BaseOrdreAbstrait::Modal}};
  // Defects come back one per line, in the order of the array.
  EXPECT_EQ(DefautOrdresAbstraits(GenreRelationMatiereEleve, surUneAutreBase),
            "TOrdreCreerRelationsMatiereTableauEleves: autre base\nTOrdreCreerRelationsMatiereAbsentes: absent\n");
}

TEST_F(OptionsEleves, ACreationChecksTheSubjectTheStudentAndTheKey) {
  const std::uint32_t existante = Option(latin, alice, 1);
  const std::uint32_t vide = AjouterMatiere("");
  // Without this the first case below would try an ordinary subject instead of the no-subject
  // article.
  ASSERT_EQ(TMatiere::NumeroVide(base), vide);
  // Taken once all the set-up is written, since each added subject or option changes the snapshot.
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  // The third code names the culprit: the subject for 27, the student for 15, and for 37 the
  // option already holding the key, here Alice's Latin.
  for (const auto& [matiere, eleve, genre, attendu] : std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t,
                                                                             TTroisCodes>>{
           {vide, alice, 0, {ModuleRelationMatiereEleve, 27, vide}},
           {4242, alice, 0, {ModuleRelationMatiereEleve, 27, 4242}},
           {grec, 4242, 0, {ModuleRelationMatiereEleve, 15, 4242}},
           {latin, alice, 0, {ModuleRelationMatiereEleve, 37, existante}},
       }) {
    EXPECT_EQ(Creation(matiere, eleve, genre), attendu);
    EXPECT_EQ(Creation(matiere, eleve, genre, 1), attendu);
    // Compared after both calls, so a write by either the real creation or the check-only one
    // would show.
    EXPECT_EQ(InstantaneGenres(base), avant);
  }
  // Checking only a sound creation changes nothing; the other year kind's list is apart.
  EXPECT_EQ(Creation(latin, alice, 1, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  // Alice already has Latin for year kind 0, yet kind 1 is accepted: the key is year kind, student
  // and subject together.
  EXPECT_EQ(Creation(latin, alice, 1), TTroisCodes{});
  TypeRelationMatiereEleve lue;
  ASSERT_TRUE(TRelationMatiereEleve::Lire(base, NumeroCourantGenre(GenreRelationMatiereEleve, base), lue));
  // Rank 1 and modality 3 are the values fixed in Creation.
  EXPECT_EQ(std::make_tuple(lue.Matiere, lue.Eleve, lue.Ordre, lue.GenreAnnee, lue.ModaliteDElection),
            std::make_tuple(latin, alice, 1, std::uint8_t{1}, std::uint8_t{3}));
}

// The array of students is created in the order's own mode and all or nothing.
TEST_F(OptionsEleves, TheArrayOfStudentsIsAllOrNothingInItsOwnMode) {
  const std::uint32_t deja = Option(grec, bruno, 2);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  std::vector<std::uint32_t> creees;
  // Alice comes first and could be created, while Bruno already has Greek. The unchanged snapshot
  // below therefore proves that her option is not left behind when his is refused.
  EXPECT_FALSE(CreerRelationsMatiereTableauEleves(base, grec, {alice, bruno}, 2, 0, 0, &r, 0, &creees));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleRelationMatiereEleve, 37, deja}));
  Liberer(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  // Mode 1 on a sound array succeeds without writing.
  EXPECT_TRUE(CreerRelationsMatiereTableauEleves(base, latin, {alice, bruno}, 1, 0, 0, &r, 1, &creees))
      << TexteResultat(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_TRUE(CreerRelationsMatiereTableauEleves(base, latin, {}, 1, 0, 0, &r, 0, &creees)) << TexteResultat(r);
  // The same vector went through the two earlier calls, so finding it empty also means that
  // nothing from them remains in it.
  EXPECT_TRUE(creees.empty());
  EXPECT_EQ(InstantaneGenres(base), avant);

  ASSERT_TRUE(CreerRelationsMatiereTableauEleves(base, latin, {alice, bruno}, 1, 1, 2, &r, 0, &creees))
      << TexteResultat(r);
  ASSERT_EQ(creees.size(), 2u);
  // The created numbers follow the order of the students passed in: Alice's first, then Bruno's.
  EXPECT_EQ(creees[0], TRelationMatiereEleve::Chercher(base, 1, alice, latin));
  EXPECT_EQ(creees[1], TRelationMatiereEleve::Chercher(base, 1, bruno, latin));
  // Rules out a comparison of two zeros, which would pass above if nothing had been found.
  EXPECT_NE(creees[0], 0u);
}

// The order travels with the subject, the students and the created relations as idents.
TEST_F(OptionsEleves, TheArrayOfStudentsTravelsAsIdents) {
  // Bruno is put before Alice so that a reader which sorted the students would be noticed.
  auto o = CreerPossede<TOrdreCreerRelationsMatiereTableauEleves>(Options(), 0, latin,
                                                                  std::vector<std::uint32_t>{bruno, alice}, 4, 1, 2);
  const std::vector<std::uint8_t> octets = OctetsRequete(contexte, o.get());
  // Set when the reader has consumed the whole request; leftover bytes would mean that writer and
  // reader disagree on the layout.
  bool toutLu = false;
  TPossede<TOrdreDBReseauModal> lu = RelireRequete(contexte, "TOrdreCreerRelationsMatiereTableauEleves", octets, &toutLu);
  EXPECT_TRUE(toutLu);
  auto* l = dynamic_cast<TOrdreCreerRelationsMatiereTableauEleves*>(lu.get());
  ASSERT_NE(l, nullptr);
  // The numbers travel as idents and are turned back into numbers on reading; this confirms that
  // each conversion succeeded.
  EXPECT_FALSE(l->GetErreurConversion());
  EXPECT_EQ(l->Matiere, latin);
  EXPECT_EQ(l->Eleves, (std::vector<std::uint32_t>{bruno, alice}));
  EXPECT_EQ(l->Ordre, 4);
  // The year kind 1 and the modality 2 passed at construction are found as cardinals 0 and 1.
  EXPECT_EQ(l->GetCardinal(0), 1u);
  EXPECT_EQ(l->GetCardinal(1), 2u);
  // A cut request is a read error, never zeros.
  std::vector<std::uint8_t> coupe(octets.begin(), octets.end() - 2);
  EXPECT_THROW((void)RelireRequete(contexte, "TOrdreCreerRelationsMatiereTableauEleves", coupe), platform::EErreurFlux);
}

TEST_F(OptionsEleves, InsertingAtARankPushesTheFollowingSubjectsDown) {
  const std::uint32_t autres[] = {AjouterMatiere("Arts"), AjouterMatiere("Chant"), AjouterMatiere("Danse")};
  (void)Option(latin, alice, 1);
  (void)Option(anglais, alice, 2);
  (void)Option(autres[0], alice, 3);
  (void)Option(autres[1], alice, 4);
  TResultatParCode* r = nullptr;
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  // The check-only run comes first, on the very insertion made next, so the snapshot is compared
  // while the list is still untouched.
  EXPECT_TRUE(InsererMatiereEleveAuRang(base, grec, alice, 2, 0, 0, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  ASSERT_TRUE(InsererMatiereEleveAuRang(base, grec, alice, 2, 0, 0, &r)) << TexteResultat(r);
  // Latin at rank 1 stays, Greek takes 2, and the subjects at 2, 3 and 4 move to 3, 4 and 5.
  EXPECT_EQ(Liste(alice), (std::map<std::int32_t, std::uint32_t>{
                              {1, latin}, {2, grec}, {3, anglais}, {4, autres[0]}, {5, autres[1]}}));
  // At a free rank: a plain creation.
  ASSERT_TRUE(InsererMatiereEleveAuRang(base, autres[2], alice, 9, 0, 0, &r)) << TexteResultat(r);
  // Ranks 6 to 8 stay free: inserting at a free rank neither closes gaps nor moves anything.
  EXPECT_EQ(Liste(alice).at(9), autres[2]);
  // The pushes stay within year kind 0.
  EXPECT_TRUE(Liste(alice, 1).empty());
}

// Refusals are checked first and change nothing: the subject already in the list, a push
// beyond the twelfth rank.
TEST_F(OptionsEleves, ARefusedInsertionChangesNothing) {
  // Fills ranks 1 to 12, so that any insertion of a new subject would need a thirteenth.
  std::vector<std::uint32_t> matieres;
  for (int i = 1; i <= 12; ++i) {
    matieres.push_back(AjouterMatiere("Option " + std::to_string(i)));
    (void)Option(matieres.back(), bruno, i);
  }
  const std::uint32_t deuxieme = TRelationMatiereEleve::Chercher(base, 0, bruno, matieres[1]);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  // The first case breaks two rules, since inserting at rank 1 would also push the twelfth subject
  // out; code 37 shows that the duplicate is tested before the rank. Rank 13 is free but refused
  // all the same, and code 5 names no article.
  for (const auto& [matiere, rang, attendu] : std::vector<std::tuple<std::uint32_t, std::int32_t, TTroisCodes>>{
           {matieres[1], 1, {ModuleRelationMatiereEleve, 37, deuxieme}},
           {latin, 12, {ModuleRelationMatiereEleve, 5, NumeroAucun}},
           {latin, 1, {ModuleRelationMatiereEleve, 5, NumeroAucun}},
           {latin, 13, {ModuleRelationMatiereEleve, 5, NumeroAucun}},
       }) {
    for (std::uint8_t mode : {0, 1}) {
      TResultatParCode* r = nullptr;
      EXPECT_FALSE(InsererMatiereEleveAuRang(base, matiere, bruno, rang, 0, 0, &r, mode));
      EXPECT_EQ(Codes(r), attendu) << rang;
      Liberer(r);
      EXPECT_EQ(InstantaneGenres(base), avant) << rang;
    }
  }
}

TEST_F(OptionsEleves, FieldChangesCheckTheSubjectAndTheKey) {
  const std::uint32_t a = Option(latin, alice, 1), b = Option(grec, alice, 2), c = Option(latin, bruno, 1);
  TResultatParCode* r = nullptr;
  // The procedures on the current relation act on whichever option the table stands on, so it must
  // be placed on b first.
  ASSERT_TRUE(Options()->AllerA(b));
  EXPECT_FALSE(ModifierMatiereRelationMatiereEleveCourante(base, latin, 0, &r));
  // Changing Greek to Latin would duplicate Alice's option a. The code names b, the option being
  // changed, whereas a refused creation names the one already there.
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleRelationMatiereEleve, 4, b}));
  Liberer(r);
  EXPECT_FALSE(ModifierMatiereRelationMatiereEleveCourante(base, 4242, 0, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleRelationMatiereEleve, 11, 4242}));
  Liberer(r);
  // The table is not moved again after the two refusals, so this also relies on them leaving b
  // current.
  ASSERT_TRUE(ModifierMatiereRelationMatiereEleveCourante(base, anglais, 4, &r)) << TexteResultat(r);
  TypeRelationMatiereEleve l;
  ASSERT_TRUE(TRelationMatiereEleve::Lire(base, b, l));
  EXPECT_EQ(std::make_pair(l.Matiere, l.ModaliteDElection), std::make_pair(anglais, std::uint8_t{4}));

  // Both options receive rank 7 as it stands, with no pushing; b keeps rank 2.
  ASSERT_TRUE(ModifierOrdreTableauRelationsMatiereEleve(base, {a, c}, 7, &r)) << TexteResultat(r);
  EXPECT_EQ(Liste(alice), (std::map<std::int32_t, std::uint32_t>{{2, anglais}, {7, latin}}));
  EXPECT_EQ(Liste(bruno), (std::map<std::int32_t, std::uint32_t>{{7, latin}}));
  ASSERT_TRUE(SupprimerTableauDeRelationsMatiereEleve(base, {a, b}, &r)) << TexteResultat(r);
  EXPECT_TRUE(TRelationMatiereEleve::RelationsDEleve(base, alice).empty());
}

// The walks go by year kind, then by rank (by student for a subject).
TEST_F(OptionsEleves, WalksGoByYearKindThenRank) {
  // Created out of rank order, with the year kind 1 option between the ranks of the others, so
  // that neither creation order nor rank alone gives the expected walk.
  const std::uint32_t a3 = Option(latin, alice, 3), a1 = Option(grec, alice, 1), a0 = Option(anglais, alice, 2, 1);
  const std::uint32_t b = Option(latin, bruno, 1, 1);
  // Rank 2 comes last because its year kind is 1: the walk gives kind 0 at ranks 1 and 3, then
  // kind 1.
  EXPECT_EQ(TRelationMatiereEleve::RelationsDEleve(base, alice), (std::vector<std::uint32_t>{a1, a3, a0}));
  // The mask has one bit for each year kind, so 0x2 keeps kind 1 only.
  EXPECT_EQ(TRelationMatiereEleve::RelationsDEleve(base, alice, 0x2), std::vector<std::uint32_t>{a0});
  EXPECT_EQ(TRelationMatiereEleve::RelationsDeMatiere(base, latin), (std::vector<std::uint32_t>{a3, b}));
  std::vector<std::uint32_t> matieres;
  // Returning false lets the walk go on, and a walk nobody stopped returns false. The callback
  // reads the current subject, so the walk must place the subjects' table as well as the options'.
  EXPECT_FALSE(TRelationMatiereEleve::PourChaqueDEleve(base, alice, TousGenresAnnee, [&](std::uint32_t) {
    matieres.push_back(NumeroCourantGenre(GenreMatiere, base));
    return false;
  }));
  EXPECT_EQ(matieres, (std::vector<std::uint32_t>{grec, latin, anglais}));
  ASSERT_TRUE(Options()->AllerA(a3));
  EXPECT_EQ(TRelationMatiereEleve::CodeMatiereCourante(base), TMatiere::GetCode(base, latin));
  // 0x39 sets bits 0, 3, 4 and 5, which give the number, subject, student and rank; the year kind
  // and modality are left out.
  const std::string dump = TRelationMatiereEleve::DecrireArticle(base, a3, 0x39ull);
  EXPECT_EQ(dump, "RelationMatiereEleve : N°" + std::to_string(a3) + "; Matiere = " + std::to_string(latin) +
                      "; Eleve = " + std::to_string(alice) + "; Ordre = 3;");
  // With a depth, the chosen subject and student follow, each dumped two columns further in.
  const std::string sujet = DecrireArticle(TableDuGenre(base, "MATIERE"), latin, ~0ull, {}, 2, 0);
  const std::string eleve = DecrireArticle(TableDuGenre(base, "ELEVE"), alice, ~0ull, {}, 2, 0);
  // 0x18 keeps only the subject and student, bits 3 and 4. The last argument is the depth: at 1
  // their articles are appended, each after a line break.
  EXPECT_EQ(TRelationMatiereEleve::DecrireArticle(base, a3, 0x18ull, {}, 0, 1),
            TRelationMatiereEleve::DecrireArticle(base, a3, 0x18ull) + "\r\n" + sujet + "\r\n" + eleve);
}

// A record whose subject is gone (or is the no-subject article), or whose student is gone, is
// deleted by the check's correction.
TEST_F(OptionsEleves, ChecksDeleteOptionsNamingNothing) {
  const std::uint32_t sansMatiere = Option(latin, alice, 1), sansEleve = Option(grec, bruno, 1);
  const std::uint32_t saine = Option(grec, alice, 2);
  TypeRelationMatiereEleve l;
  ASSERT_TRUE(TRelationMatiereEleve::Lire(base, sansMatiere, l));
  l.Matiere = AjouterMatiere("");
  // A creation refuses the no-subject article, so the faulty record is written directly through
  // the table's cursor.
  ASSERT_TRUE(TypeQo::Modifier(Options()->Curseur(), sansMatiere, &l));
  ASSERT_TRUE(TEleve::Table(base)->AllerA(bruno));
  // The student's article is removed at table level, which leaves Bruno's option naming a number
  // that no longer exists.
  ASSERT_EQ(TEleve::Table(base)->SupprimerArticleCourant(), nullptr);
  // Both options are needed: one makes the check report its findings, the other makes it delete.
  auto options = CreerPossede<TOptionsVerification>(
      OV_Globale, OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection), false);
  TErreur* e = Options()->Verifier(options.get());
  ASSERT_NE(e, nullptr);
  // The text is copied before the error is released.
  const std::string message = e->Message();
  Liberer(e);
  EXPECT_NE(message.find("Matière incorrecte pour la RelationMatiereEleve "), std::string::npos) << message;
  EXPECT_NE(message.find("Eleve incorrect pour la RelationMatiereEleve "), std::string::npos) << message;
  EXPECT_NE(message.find("Suppression du RelationMatiereEleve"), std::string::npos) << message;
  EXPECT_FALSE(Options()->Existe(sansMatiere));
  EXPECT_FALSE(Options()->Existe(sansEleve));
  // The sound option shares its subject with one deleted record and its student with the other, so
  // deleting by subject or by student would be caught.
  EXPECT_TRUE(Options()->Existe(saine));
}

// A base before 14 holds 16-byte options: read again, every option has year kind 0 and
// modality 0.
TEST_F(OptionsEleves, AMajor13BaseReadsYearKindAndModalityZero) {
  Liberer(base);
  base = brevanor::Creer<OptionsBaseVersion>(&contexte, Chemin(), 13);
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  // The services still refer to the base just released, so they are pointed at the new one before
  // anything uses them.
  services.Base = base;
  // Makes sure the older layout is really in use; with the current one the zeros expected below
  // would not appear.
  ASSERT_EQ(Options()->NomLecteur(), "TNetRelationMatiereEleveAvant1400");
  // The new base has none of the records made by SetUp, so the references a student needs are
  // created again before the student.
  services.Regime = Reference("REGIME", 0);
  services.RegimeSortie = Reference("REGIMESORTIE", 0);
  const std::uint32_t eleve = Eleve("Zoé"), matiere = AjouterMatiere("Russe");
  TypeRelationMatiereEleve m;
  m.Matiere = matiere;
  m.Eleve = eleve;
  m.Ordre = 5;
  // Year kind and modality are given values other than 0, so the zeros read later can only come
  // from the older layout.
  m.GenreAnnee = 1;
  m.ModaliteDElection = 4;
  ASSERT_NE(Ajouter(GenreRelationMatiereEleve, &m), 0u);
  TResultat* ecrit = base->EcrireFichiers(nullptr);
  ASSERT_EQ(ecrit, nullptr) << TexteResultat(ecrit);
  // The base is released and rebuilt on the same path, so what is checked comes from the files and
  // not from memory.
  Liberer(base);
  base = brevanor::Creer<OptionsBaseVersion>(&contexte, Chemin(), 13);
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  services.Base = base;
  TResultat* r = base->LireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  ASSERT_EQ(Options()->NombreArticles(), 1u);
  TypeRelationMatiereEleve l;
  // The option is fetched by its position, the first, without assuming that it kept its number.
  ASSERT_TRUE(TRelationMatiereEleve::Lire(base, TypeQo::ArticleALaPosition(Options()->Curseur(), 1, 0), l));
  // Rank 5 survives the round trip, while year kind 1 and modality 4 come back as 0.
  EXPECT_EQ(std::make_tuple(l.Ordre, l.GenreAnnee, l.ModaliteDElection), std::make_tuple(5, std::uint8_t{0}, std::uint8_t{0}));
  EXPECT_EQ(TMatiere::LibelleDe(base, l.Matiere), "Russe");
  EXPECT_TRUE(TEleve::Existe(base, l.Eleve));
}

// A merge translates each option's subject and student through what the subjects' and the
// students' merges made: an option the base already has (same year kind, student and subject)
// is found again and kept as it is, the others are created with the translated numbers; an
// option whose subject was not copied (its discipline has no counterpart) is left out.
TEST_F(OptionsEleves, AMergeTranslatesTheSubjectAndTheStudent) {
  const std::uint32_t existante = Option(latin, alice, 1);
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  TypeRegime regime;
  TypeRegimeSortie sortie;
  const std::uint32_t regimeSource = AjouterDans(source, *GenreParNom("REGIME"), &regime);
  const std::uint32_t sortieSource = AjouterDans(source, *GenreParNom("REGIMESORTIE"), &sortie);
  TypeDiscipline d;
  EcrireTexteCourt(&d.Nom, 8, "RUS");
  // This discipline exists only in the source, and its kind is not in the list merged below, so
  // the subject that uses it finds no counterpart.
  const std::uint32_t disciplineSource = AjouterDans(source, GenreDiscipline, &d);
  const auto matiere = [&](const char* libelle, std::uint32_t discipline) {
    TypeMatiere m;
    EcrireTexteCourt(&m.Libelle, LongueurLibelleMatiere, libelle);
    m.Discipline = discipline;
    return AjouterDans(source, GenreMatiere, &m);
  };
  const auto eleve = [&](const char* nom) {
    TypeEleve e = TEleve::Vierge(source);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    // Every schooling entry is given a regime of the source, so that the merge can translate them
    // all.
    for (TypeInfosScolarite& a : e.InfosScolarite) {
      a.Regime = regimeSource;
      a.RegimeSortie = sortieSource;
    }
    return AjouterDans(source, GenreEleve, &e);
  };
  const auto option = [&](std::uint32_t m, std::uint32_t e, std::int32_t ordre, std::uint8_t genre) {
    TypeRelationMatiereEleve o;
    o.Matiere = m;
    o.Eleve = e;
    o.Ordre = ordre;
    o.GenreAnnee = genre;
    o.ModaliteDElection = 2;
    return AjouterDans(source, GenreRelationMatiereEleve, &o);
  };
  const std::uint32_t latinS = matiere("Latin", 0), espagnolS = matiere("Espagnol", 0);
  const std::uint32_t russeS = matiere("Russe", disciplineSource);
  const std::uint32_t aliceS = eleve("Alice"), chloeS = eleve("Chloe");
  (void)option(latinS, aliceS, 5, 0);  // Alice's Latin of year kind 0: the base has it
  (void)option(espagnolS, aliceS, 2, 1);
  (void)option(latinS, chloeS, 1, 0);
  (void)option(russeS, chloeS, 2, 0);

  // The kinds are listed with those referred to first: regimes before students, subjects and
  // students before the options, whose translation needs the numbers those merges produced.
  TResultat* r = FusionnerGenres(base, source,
                                 {GenreParNom("REGIME"), GenreParNom("REGIMESORTIE"), &GenreMatiere, &GenreEleve,
                                  &GenreRelationMatiereEleve});
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  Liberer(source);

  // Alice's existing Latin, her Spanish and Chloe's Latin make three; Chloe's Russian is left out.
  EXPECT_EQ(Options()->NombreArticles(), 3u);
  TypeRelationMatiereEleve lue;
  ASSERT_TRUE(TRelationMatiereEleve::Lire(base, existante, lue));
  // The source had rank 5 for this option; rank 1 shows that the base's own record was not
  // overwritten.
  EXPECT_EQ(lue.Ordre, 1);
  EXPECT_EQ(TRelationMatiereEleve::Chercher(base, 0, alice, latin), existante);
  const std::uint32_t espagnol = TMatiere::NumeroDeLibelleEtCode(base, "Espagnol", "");
  ASSERT_NE(espagnol, 0u);
  EXPECT_EQ(TMatiere::NumeroDeLibelleEtCode(base, "Russe", ""), 0u);
  const std::uint32_t espagnolAlice = TRelationMatiereEleve::Chercher(base, 1, alice, espagnol);
  ASSERT_NE(espagnolAlice, 0u);
  ASSERT_TRUE(TRelationMatiereEleve::Lire(base, espagnolAlice, lue));
  EXPECT_EQ(lue.Ordre, 2);
  EXPECT_EQ(lue.ModaliteDElection, 2);
  std::uint32_t chloe = 0;
  // Chloe got a new number in the base, different in principle from the source's, so she is looked
  // up by name.
  for (std::uint32_t n : NumerosSelonIndex(TEleve::Table(base), 0)) {
    const TypeEleve e = Lire(n);
    if (LireTexteCourt(&e.Nom) == "Chloe") chloe = n;
  }
  ASSERT_NE(chloe, 0u);
  EXPECT_NE(TRelationMatiereEleve::Chercher(base, 0, chloe, latin), 0u);
  // Only Latin remains of the two options she had in the source.
  EXPECT_EQ(TRelationMatiereEleve::NombreDEleve(base, chloe), 1u);
}
