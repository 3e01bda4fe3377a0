// The course record: its identifier counter, the renumbering of idents, the older layouts a
// base of an earlier version stores, and the frame of its dump.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsCours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {

namespace {

// Checks how course records keep their numbers and how they are read back from older layouts. The
// tests store courses through the fixture, overwrite idents straight in the record table where
// they need a given order, then run the renumbering or the counter and compare what the table
// holds. For the layouts, one record written in the current form is read through the form each
// version selects, so any difference comes from the reading alone. The last test fixes the text
// that surrounds a dumped course.
TVersionLogiciel coursArticleVersion(std::uint32_t majeure, std::uint32_t mineure, std::uint32_t release) {
  TVersionLogiciel v;
  v.Majeure = majeure;
  v.Mineure = mineure;
  v.Release = release;
  return v;
}

// The idents of the table's records in record-number order.
std::vector<std::uint32_t> coursArticleIdents(TNetGenre* t, const std::vector<std::uint32_t>& numeros) {
  // The result follows the order of `numeros`, so a caller lists the records in the order it wants
  // to compare.
  std::vector<std::uint32_t> idents;
  for (std::uint32_t n : numeros) {
    std::uint32_t ident = 0;
    // EXPECT rather than ASSERT: a missing record is reported and the list still keeps one entry
    // per number.
    EXPECT_TRUE(t->IdentDeNumero(n, ident));
    idents.push_back(ident);
  }
  return idents;
}

// Sets a record's ident straight in the record table.
void coursArticleFixerIdent(TNetGenre* t, std::uint32_t numero, std::uint32_t ident) {
  std::vector<std::uint8_t> article(t->Genre().TailleMemoire);
  ASSERT_TRUE(TypeQo::LireArticle(t->Curseur(), numero, article.data()));
  // In memory the ident sits at byte 4, over 4 bytes; the rest of the record goes back as it was
  // read.
  std::memcpy(article.data() + 4, &ident, 4);
  ASSERT_TRUE(TypeQo::Modifier(t->Curseur(), numero, article.data()));
}

}  // namespace

using CoursArticle = BaseCoursEssai;

TEST_F(CoursArticle, TheIdentifierCounterStartsFromTheHighestLoadedAndGoesUpAtEachCall) {
  TypeCours m = Modele();
  m.IdentifiantCours = 3;
  (void)CreerCours(m);
  m.IdentifiantCours = 7;
  (void)CreerCours(m);
  // Reopened so that the counter has to start from the records loaded, here 3 and 7.
  Rouvrir();
  // Reading the maximum uses nothing up: the next call still gives 8.
  EXPECT_EQ(IdentifiantCoursMax(base), 7u);
  EXPECT_EQ(TCours::IdentifiantSuivant(base), 8u);
  EXPECT_EQ(TCours::IdentifiantSuivant(base), 9u);  // each call gives a fresh identifier
  // A course written back with 0 takes the next one.
  m.IdentifiantCours = 0;
  // 8 and 9 were handed out above although no course holds them, so this one gets 10: numbers
  // given are not taken back.
  const std::uint32_t detache = CreerCours(m);
  EXPECT_EQ(Lire(detache).IdentifiantCours, 10u);
}

TEST_F(CoursArticle, IdentsRenumberFromOneInTheirOrderAndTheCounterEndsAtNPlusOne) {
  const std::uint32_t a = CreerCours(Modele()), b = CreerCours(Modele()), c = CreerCours(Modele());
  TNetGenre* t = TableCours();
  // Out of record order, so that the renumbering follows the idents.
  coursArticleFixerIdent(t, a, 9);
  // The idents are now a = 9, b = 12, c = 4. Sorted they read c, a, b, which become 1, 2, 3.
  coursArticleFixerIdent(t, b, 12);
  coursArticleFixerIdent(t, c, 4);
  EXPECT_EQ(RenumeroterIdentsCours(base), 3u);
  EXPECT_EQ(coursArticleIdents(t, {c, a, b}), (std::vector<std::uint32_t>{1, 2, 3}));
  // Three courses renumbered leave the counter at 3 + 1 = 4, one above the highest ident in use.
  EXPECT_EQ(t->GetIdentMax(), 4u);
  EXPECT_EQ(TCours::NumeroDIdent(base, 2), a);  // the ident index follows
}

TEST_F(CoursArticle, ACounterAtTheThresholdRenumbersCoursesAndRelations) {
  const std::uint32_t a = CreerCours(Modele()), b = CreerCours(Modele());
  TNetGenre* relations = TRelationCoursRessource::Table(base);
  ASSERT_NE(relations, nullptr);
  // Below the threshold nothing is renumbered and the call says so with false.
  EXPECT_FALSE(RenumeroterIdentsCoursSiNecessaire(base));
  coursArticleFixerIdent(TableCours(), a, 5);
  coursArticleFixerIdent(TableCours(), b, 6);
  // Raising the counter is enough to reach the threshold, with no need for that many relations.
  // The relations' counter alone triggers the work, yet the courses are renumbered too: 5 and 6
  // become 1 and 2.
  relations->SetIdentMax(SeuilRenumerotationIdents);
  EXPECT_TRUE(RenumeroterIdentsCoursSiNecessaire(base));
  EXPECT_EQ(coursArticleIdents(TableCours(), {a, b}), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(TableCours()->GetIdentMax(), 3u);
  EXPECT_EQ(relations->GetIdentMax(), 1u);  // no relation: n = 0
}

TEST_F(CoursArticle, TheReaderFollowsTheBasesVersion) {
  struct Cas {
    TVersionLogiciel Version;
    const char* Lecteur;
  };
  // The pairs sit on both sides of each change: 12.0.5 and 12.0.6 differ by one release and by
  // layout, while 12.3.0 still reads as 12.0.6 does. A version above the last change, such as
  // 14.1, takes the current reader.
  const Cas cas[] = {
      {coursArticleVersion(10, 5, 0), "TNetCoursAvant1100"}, {coursArticleVersion(11, 2, 9), "TNetCoursAvant1200"},
      {coursArticleVersion(12, 0, 5), "TNetCoursAvant1206"}, {coursArticleVersion(12, 0, 6), "TNetCoursAvant1300"},
      {coursArticleVersion(12, 3, 0), "TNetCoursAvant1300"}, {coursArticleVersion(13, 0, 2), "TNetCoursAvant1303"},
      {coursArticleVersion(13, 0, 3), "TNetCoursAvant1304"}, {coursArticleVersion(13, 0, 4), "TNetCours"},
      {coursArticleVersion(14, 1, 0), "TNetCours"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ClassePourEntete(GenreCours, c.Version), c.Lecteur) << c.Version.Majeure << "." << c.Version.Release;
    const TFormeAncienne* f = FormePourEntete(GenreCours, c.Version);
    // A null form means the current layout. Below version 11 the record is 96 bytes; the later
    // forms already have the current size.
    EXPECT_EQ(f == nullptr ? TailleReseauCours : f->TailleReseau,
              c.Version.Majeure < 11 ? 96u : TailleReseauCours);
  }
}

TEST_F(CoursArticle, OlderLayoutsFillWhatTheyLackFromWhatTheyHold) {
  // A father course in the current layout, every late byte set.
  TypeCours m = Modele();
  m.Parente = PC_CoursPere;
  m.ModeRepartitionReel = 2;
  m.StatusExportMorVane = 2;
  m.CoEnseignement = 1;
  m.PersonnaliseForce = 1;
  m.ImpressionMonoBloc = 6;
  m.TypeImpressionSeances = 3;
  m.Ident = 1;
  // One buffer serves for all the versions, because the older forms find the fields they share at
  // the same offsets and leave alone the bytes they do not know.
  std::array<std::uint8_t, TailleReseauCours> r{};
  ASSERT_TRUE(ConvertirVersReseau(GenreCours, base, &m, r.data()));
  struct Attendu {
    TVersionLogiciel Version;
    std::array<std::uint8_t, 6> Valeurs;  // ModeReel, Export, CoEnseignement, Personnalise, MonoBloc, TypeImpression
  };
  // The stored mode is 2, but up to 12.5 a father reads as 5 whatever the byte holds; from 13.0.0
  // the 2 is used. The printing byte 6 is ignored before 13.0.3, where it reads as the flag 1.
  const Attendu cas[] = {
      {coursArticleVersion(10, 0, 0), {5, 0, 0, 0, 0, 0}}, {coursArticleVersion(11, 0, 0), {5, 2, 0, 0, 0, 0}},
      {coursArticleVersion(12, 0, 1), {5, 2, 1, 0, 0, 0}}, {coursArticleVersion(12, 5, 0), {5, 2, 1, 1, 0, 0}},
      {coursArticleVersion(13, 0, 0), {2, 2, 1, 1, 0, 0}}, {coursArticleVersion(13, 0, 3), {2, 2, 1, 1, 1, 3}},
  };
  for (const Attendu& a : cas) {
    const TFormeAncienne* f = FormePourEntete(GenreCours, a.Version);
    ASSERT_NE(f, nullptr);
    TypeCours lu;
    std::string echec;
    ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreCours, *f, base, r.data(), &lu, &echec)) << echec;
    EXPECT_EQ((std::array<std::uint8_t, 6>{lu.ModeRepartitionReel, lu.StatusExportMorVane, lu.CoEnseignement,
                                           lu.PersonnaliseForce, lu.ImpressionMonoBloc, lu.TypeImpressionSeances}),
              a.Valeurs)
        << ClassePourEntete(GenreCours, a.Version);
    EXPECT_EQ(lu.Matiere, matiere);  // the references as now
    EXPECT_EQ(lu.Duree, m.Duree);
  }
  // A simple course read before 13.0.3 has no distribution in force.
  m.Parente = PC_CoursSimple;
  // The mode in the record is still 2; it is the simple kind, written anew here, that makes the
  // reader give 0.
  ASSERT_TRUE(ConvertirVersReseau(GenreCours, base, &m, r.data()));
  TypeCours lu;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreCours, *FormePourEntete(GenreCours, coursArticleVersion(12, 0, 0)), base,
                                         r.data(), &lu));
  EXPECT_EQ(lu.ModeRepartitionReel, 0);
}

TEST_F(CoursArticle, TheDumpFrameWrapsTheItemsTheSuffixAndTheUnknownCourse) {
  TypeCours m = Modele(12, 3);
  const std::uint32_t c = CreerCours(m);
  // With no item asked there is no colon, and the 3 passed last adds no indent here.
  EXPECT_EQ(TCours::DecrireArticle(base, c, 0, "fin", 3), "Cours fin");
  // Items that show nothing leave no blank; the position in eight hexadecimal digits.
  EXPECT_EQ(TCours::DecrireArticle(base, c, (1ull << 15) | (1ull << 16) | (1ull << 18) | (1ull << 10) | (1ull << 11)),
            "Cours : Place = 12; Duree = 3;");
  // Comparing lengths fixes the number of digits without tying the test to one position.
  EXPECT_EQ(TCours::DecrireArticle(base, c, 1ull << 1).size(), std::string("Cours : Position = 12345678;").size());
  // For an unknown number the item mask plays no part; the 2 passed last shows as two leading
  // blanks and the suffix is kept.
  EXPECT_EQ(TCours::DecrireArticle(base, 999, 1, "x", 2), "  Cours N°999 inconnu x");
}

}  // namespace brevanor::test
