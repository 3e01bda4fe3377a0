// The violation records of a base: the stored forms of a violation and of its relations to
// courses (idents on the wire, fathers recomputed), the default violation, the unique
// identity, and the bases before 12.00 that read none and ask for a rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/constraints/softenings/RelationsAssouplissementMatiere.h"
#include "engine/constraints/softenings/Violations.h"
#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/OutilsVerification.h"
#include "model/courses/Classes.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdresGenres.h"
#include "netbase/DeclarationsTables.h"
#include "platform/Flux.h"

namespace brevanor::test {

namespace {

// Copies the bytes instead of casting the pointer, so any offset can be read whatever its
// alignment. The value is taken in the byte order of the host.
std::uint32_t violationsTestU32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}

// The last kind of version before 12.00. The base that writes the old file and the header given to
// the base that reads it both use it, so the two sides agree.
TVersionLogiciel base11Version() { return TVersionLogiciel::Nouvelle("ZOK", 11, 9, 9, 0); }

// A base that writes the header of version 11.9.
class ViolationsBase11 : public TNetBaseZoK {
 public:
  using TNetBaseZoK::TNetBaseZoK;
  // Stands in for the current version, so that the header written to the file is 11.9 and the
  // tables are declared with their readers from before 12.00.
  TVersionLogiciel EnteteCourante() override { return base11Version(); }
};

}  // namespace

class ViolationsBase : public BaseRelationsEssai {
 protected:
  // The base class must run first, since it prepares the base in which the resources and courses
  // are created.
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    AjouterRessource(GenreProfesseur);  // a first teacher, so that numbers and idents differ
    prof = AjouterRessource(GenreProfesseur);
    pere = CreerCours(Modele(3, 2));
    // A child is needed to tell a course from its father: in the relations below, the father
    // expected for this one is pere.
    fils = CreerFils(pere, 1);
    // A course without a father. Where a relation asks for its father, the number expected is its
    // own.
    autre = CreerCours(Modele(5, 1));
  }
  // Fills the edges of each array. Weeks count from 1 and rows from 0, so week 3 goes with row 2
  // and week 52 with row 51. The last tally of the last row is negative, so a shifted layout or a
  // lost sign would show. Identity aside, every violation built here is the same, so two of them
  // need a different identity to be stored together.
  TypeArticleViolation ViolationDuProf(std::uint8_t diagnostic) const {
    TypeArticleViolation v;
    v.Identite.Genre = GenreProfesseur;
    v.Identite.Ressource = prof;
    v.Identite.PremierJour = 1;
    v.Identite.DernierJour = 2;
    v.Identite.GenrePlage = PlageJournee;
    v.Identite.Diagnostic = diagnostic;
    v.SemainesViolees.Inclure(3);
    v.SemainesViolees.Inclure(52);
    v.Cumuls[2][0] = 4;
    v.Cumuls[51][20] = -3;
    v.Comptes[2] = 2;
    v.Comptes[51] = 7;
    v.PlaceSituee = 12;
    v.LongueurSituee = 3;
    return v;
  }
  // Leaves both father fields at their defaults, because creation works them out from the courses.
  // An accomplice of 0 means there is none.
  TypeRelationViolationCours Relation(std::uint32_t cours, std::uint32_t violation, std::uint32_t complice) const {
    TypeRelationViolationCours r;
    r.NumeroCours = cours;
    r.NumeroViolation = violation;
    r.NumeroCompliceEsclave = complice;
    r.DomaineContribution.Inclure(3);
    r.DomaineSiAbsent.Inclure(52);
    r.Contribution[0] = 2;
    r.Contribution[20] = -1;
    return r;
  }
  // A helper that returns a value cannot use ASSERT, so a number that is not found fails the test,
  // returns 0 and lets it go on.
  std::uint32_t Ident(const TGenreTable& genre, std::uint32_t numero) const {
    std::uint32_t ident = 0;
    EXPECT_TRUE(Table(genre)->IdentDeNumero(numero, ident));
    return ident;
  }
  std::uint32_t prof = 0, pere = 0, fils = 0, autre = 0;
};

TEST_F(ViolationsBase, RecordsTravelWithIdentsAndComeBackWholeFromTheBaseFile) {
  TNetGenre* violations = TableViolations(base);
  TNetGenre* relations = TableRelationsViolationCours(base);
  ASSERT_NE(violations, nullptr);
  ASSERT_NE(relations, nullptr);
  // Both sizes are fixed by the stored format. The buffers and the byte offsets used in the tests
  // depend on them.
  EXPECT_EQ(violations->GetTailleArticle(), 1340u);
  EXPECT_EQ(relations->GetTailleArticle(), 52u);

  const TypeArticleViolation v = ViolationDuProf(DiagPlageHoraireGarantie);
  const std::uint32_t violation = Ajouter(GenreViolation, &v);
  ASSERT_NE(violation, 0u);
  // The wire form: the tallies and counts at their places, the resource as its ident.
  std::array<std::uint8_t, 1340> reseau{};
  // A null result means success; otherwise the caller receives an error that it has to release.
  ASSERT_EQ(violations->SerialiserArticle(&v, reseau.data(), 1), nullptr);
  // Week 3 is bit 3 of the first byte of the weeks, so that byte is 8.
  EXPECT_EQ(reseau[4], 1u << 3);
  // Tallies start at byte 11 with 21 of one byte per week. Week 3 is row 2, so its first tally is
  // byte 53.
  EXPECT_EQ(static_cast<std::int8_t>(reseau[11 + 2 * 21]), 4);
  // Row 51, column 20 is byte 1102, the last of the tallies.
  EXPECT_EQ(static_cast<std::int8_t>(reseau[11 + 51 * 21 + 20]), -3);
  // Counts take 4 bytes each from byte 1104. The one of week 52 is at 1308 and ends where the
  // located place begins, at 1312.
  EXPECT_EQ(violationsTestU32(&reseau[1104 + 4 * 51]), 7u);
  EXPECT_EQ(violationsTestU32(&reseau[1312]), 12u);
  EXPECT_EQ(reseau[1320], GenreProfesseur);
  // The wire carries the ident of the teacher. The extra teacher made in SetUp keeps it from being
  // equal to the number by chance.
  EXPECT_EQ(violationsTestU32(&reseau[1324]), Ident(GenresRessourcesEssai[GenreProfesseur], prof));
  EXPECT_EQ(reseau[1332], DiagPlageHoraireGarantie);

  // The child's relation with an accomplice: the fathers follow from the courses.
  TypeRelationViolationCours r = Relation(fils, violation, autre);
  // A false father on purpose. After reopening the record must show pere, so the value given by
  // the caller does not count.
  r.NumeroCoursPere = 99;
  const std::uint32_t relation = Ajouter(GenreRelationViolationCours, &r);
  ASSERT_NE(relation, 0u);
  std::array<std::uint8_t, 52> reseauRelation{};
  ASSERT_EQ(relations->SerialiserArticle(&r, reseauRelation.data(), 1), nullptr);
  EXPECT_EQ(violationsTestU32(&reseauRelation[4]), Ident(GenreCours, fils));
  EXPECT_EQ(violationsTestU32(&reseauRelation[8]), Ident(GenreViolation, violation));
  EXPECT_EQ(violationsTestU32(&reseauRelation[20]), Ident(GenreCours, autre));
  // The 21 contributions are the tail of the record, bytes 31 to 51, so the last one is its final
  // byte.
  EXPECT_EQ(static_cast<std::int8_t>(reseauRelation[51]), -1);
  // A relation without accomplice.
  const TypeRelationViolationCours sansComplice = Relation(autre, violation, 0);
  ASSERT_NE(Ajouter(GenreRelationViolationCours, &sansComplice), 0u);

  Rouvrir();
  // The tables are asked for again after the reopening rather than reached through the earlier
  // pointers.
  violations = TableViolations(base);
  relations = TableRelationsViolationCours(base);
  ASSERT_EQ(violations->NombreArticles(), 1u);
  ASSERT_EQ(relations->NombreArticles(), 2u);
  TypeArticleViolation lu;
  ASSERT_TRUE(TypeQo::LireArticle(violations->Curseur(), violation, &lu));
  TypeArticleViolation attendu = v;
  // Position and ident are given when the record is stored, so they are copied from what was read.
  // Everything else must match byte for byte, padding included, since memcmp compares the whole
  // structure.
  attendu.Position = lu.Position;
  attendu.Ident = lu.Ident;
  EXPECT_EQ(std::memcmp(&lu, &attendu, sizeof lu), 0);
  TypeRelationViolationCours rl;
  ASSERT_TRUE(TypeQo::LireArticle(relations->Curseur(), relation, &rl));
  EXPECT_EQ(rl.NumeroCours, fils);
  EXPECT_EQ(rl.NumeroCoursPere, pere);
  EXPECT_EQ(rl.NumeroCompliceEsclave, autre);
  // This accomplice has no father, so the field holds the accomplice itself and not 0.
  EXPECT_EQ(rl.NumeroPereCompliceEsclave, autre);
  EXPECT_EQ(rl.Contribution, r.Contribution);
  EXPECT_TRUE(rl.DomaineContribution.Contient(3));
  EXPECT_TRUE(rl.DomaineSiAbsent.Contient(52));
}

TEST_F(ViolationsBase, DefaultViolationAndUniqueIdentity) {
  const TypeArticleViolation d = ViolationParDefaut();
  // The identity is five words of 4 bytes. The 1536 in the third is 6 x 256, that is a 6 in its
  // second byte on a little-endian host.
  std::array<std::uint32_t, 5> mots{};
  std::memcpy(mots.data(), &d.Identite, sizeof mots);
  EXPECT_EQ(mots, (std::array<std::uint32_t, 5>{1, 0, 1536, 0, 0}));
  // All bits set stands for no place at all, since 0 is a real place. The length is then 0.
  EXPECT_EQ(d.PlaceSituee, 0xFFFFFFFFu);
  EXPECT_EQ(d.LongueurSituee, 0u);
  EXPECT_TRUE(EstViolationParDefaut(d));
  EXPECT_FALSE(EstViolationParDefaut(ViolationDuProf(DiagMaximumHoraireRessourceJourneeAB)));

  // With no default violation stored the answer is 0, which is not the number of a record.
  EXPECT_EQ(NumeroViolationParDefaut(base), 0u);
  const std::uint32_t parDefaut = Ajouter(GenreViolation, &d);
  EXPECT_EQ(NumeroViolationParDefaut(base), parDefaut);
  // Genre 1 carries resource 0 as it is, with no resource table behind it.
  std::array<std::uint8_t, 1340> reseau{};
  ASSERT_EQ(TableViolations(base)->SerialiserArticle(&d, reseau.data(), 1), nullptr);
  EXPECT_EQ(reseau[1320], 1u);
  EXPECT_EQ(violationsTestU32(&reseau[1324]), 0u);

  // One record per identity.
  TypeArticleViolation v = ViolationDuProf(DiagMaximumHoraireRessourceJourneeAB);
  ASSERT_NE(Ajouter(GenreViolation, &v), 0u);
  std::uint32_t numero = 0;
  // Calls the table directly to receive the error itself. The identity is already taken, so the
  // record is refused and the count stays at 2: the default violation and the first v.
  TErreur* e = TableViolations(base)->Creer(&v, numero);
  EXPECT_NE(e, nullptr);
  Liberer(e);
  EXPECT_EQ(TableViolations(base)->NombreArticles(), 2u);
}

TEST_F(ViolationsBase, AResourceOrCourseThatNamesNothingFailsItsConversion) {
  TypeArticleViolation v = ViolationDuProf(DiagMaximumHoraireRessourceJourneeAB);
  // No teacher has this number, so there is no ident to write. The failure comes back as an error
  // to release, and its text stays readable on the table.
  v.Identite.Ressource = 999;
  std::array<std::uint8_t, 1340> reseau{};
  TErreur* e = TableViolations(base)->SerialiserArticle(&v, reseau.data(), 1);
  EXPECT_NE(e, nullptr);
  Liberer(e);
  EXPECT_EQ(TableViolations(base)->DernierEchec(), "Ressource invalide dans identité violation");

  // Serialised without being stored. This base holds no violation 1 either, yet the failure
  // reported is the one of the course.
  TypeRelationViolationCours r = Relation(999, 1, 0);
  std::array<std::uint8_t, 52> reseauRelation{};
  e = TableRelationsViolationCours(base)->SerialiserArticle(&r, reseauRelation.data(), 1);
  EXPECT_NE(e, nullptr);
  Liberer(e);
  EXPECT_EQ(TableRelationsViolationCours(base)->DernierEchec(), "Cours invalide dans relation");
}

TEST_F(ViolationsBase, ABaseBeforeVersion12ReadsNoViolationAndAsksForARebuild) {
  // A file written by a base of version 11: its violations and relations in that layout.
  Liberer(base);
  base = Creer<ViolationsBase11>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  // The header comes before the declaration of the tables: the readers checked just below are
  // those that go with version 11.9.
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  ASSERT_EQ(TableViolations(base)->NomLecteur(), "TNetViolationAvant1200");
  ASSERT_EQ(TableRelationsViolationCours(base)->NomLecteur(), "TNetRelationViolationCoursAvant1200");
  const TypeArticleViolation d = ViolationParDefaut();
  TypeArticleViolation v = d;
  // Another last day makes another identity; without it the second record would be refused as a
  // duplicate of the default one.
  v.Identite.DernierJour = 3;
  ASSERT_NE(Ajouter(GenreViolation, &d), 0u);
  ASSERT_NE(Ajouter(GenreViolation, &v), 0u);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  // Writing an old file asks for nothing. The request is checked before the reading so that the
  // later one can only come from it.
  EXPECT_FALSE(ReconstructionViolationsDemandee(contexte, 0));

  Liberer(base);
  // An ordinary base this time, opened on the same path. Only the header set next tells it that
  // the file is in the old layout.
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(base11Version());
  base->DeclarerTablesDe(RegistreGenresTables());
  TResultat* r = base->LireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  // Two violations were written and none is read. The file is still accepted without an error, and
  // the loss is made up for by the request for a rebuild.
  EXPECT_EQ(TableViolations(base)->NombreArticles(), 0u);
  EXPECT_EQ(TableRelationsViolationCours(base)->NombreArticles(), 0u);
  EXPECT_TRUE(ReconstructionViolationsDemandee(contexte, 0));
  // The request is kept with the context, not in the tables, and it stays raised until it is
  // withdrawn like this.
  DemanderReconstructionViolations(contexte, 0, false);
  EXPECT_FALSE(ReconstructionViolationsDemandee(contexte, 0));
}

TEST_F(ViolationsBase, DeletingAViolationTakesItsRelationsAndTheDefaultOneIsProtected) {
  const TypeArticleViolation d = ViolationParDefaut();
  const std::uint32_t parDefaut = Ajouter(GenreViolation, &d);
  const TypeArticleViolation v = ViolationDuProf(DiagMaximumHoraireRessourceJourneeAB);
  const std::uint32_t violation = Ajouter(GenreViolation, &v);
  // One relation without an accomplice and one with, so the deletion is seen to take both forms.
  const TypeRelationViolationCours r1 = Relation(pere, violation, 0), r2 = Relation(autre, violation, fils);
  Ajouter(GenreRelationViolationCours, &r1);
  Ajouter(GenreRelationViolationCours, &r2);
  // Runs one deletion order and returns its three codes, all zero on success. Mode 0 carries it
  // out and mode 1 only checks it.
  const auto supprimer = [&](std::uint32_t numero, bool forcer, std::uint8_t mode = 0) {
    auto* o = static_cast<TOrdreDBReseauUnitaire*>(
        CreerOrdreGenre(GenreViolation, "TOrdreSupprimerPointeurViolation", TableViolations(base), mode));
    o->SetNumeroCible(numero);
    o->SetBooleen(0, forcer);
    return ExecuterOrdreCodes(o);
  };
  // The refusal names its module, a code and the number of the violation that could not go.
  EXPECT_EQ(supprimer(parDefaut, false), (TTroisCodes{ModuleViolation, 38, parDefaut}));
  // Checked only, nothing goes.
  EXPECT_EQ(supprimer(violation, false, 1), TTroisCodes{});
  EXPECT_EQ(TableRelationsViolationCours(base)->NombreArticles(), 2u);
  EXPECT_EQ(TableViolations(base)->NombreArticles(), 2u);
  EXPECT_EQ(supprimer(violation, false), TTroisCodes{});
  EXPECT_EQ(TableRelationsViolationCours(base)->NombreArticles(), 0u);
  // The record left is the default violation, which the deletion of the other one does not touch.
  EXPECT_EQ(TableViolations(base)->NombreArticles(), 1u);
  // The array deletion (the one the deletion of a resource runs) refuses the default one too.
  auto tableau = CreerPossede<TArrayOfNumero>();
  (void)tableau->Ajouter(parDefaut);
  // The same refusal as for a single deletion, but with code 9 in place of 38. The record must
  // still exist afterwards.
  EXPECT_EQ(ExecuterOrdreCodes(CreerOrdreGenre(GenreViolation, "TOrdreSupprimerTableauDeViolations",
                                               TableViolations(base), 0, tableau.get())),
            (TTroisCodes{ModuleViolation, 9, parDefaut}));
  EXPECT_TRUE(TableViolations(base)->Existe(parDefaut));
}

}  // namespace brevanor::test

namespace brevanor::test {

// The walks: by resource in the order of the diagnostics, by subject constraint for its genre
// and the subject diagnostics only, the relations of a violation and those of a course as
// contributing course then as accomplice; the first true answer stops a walk, and a record
// deleted by an earlier routine is skipped.
TEST_F(ViolationsBase, WalksOverTheViolationsAndTheirRelations) {
  const TypeArticleViolation plage = ViolationDuProf(DiagPlageHoraireGarantie);
  const TypeArticleViolation maximum = ViolationDuProf(DiagMaximumHoraireRessourceJourneeAB);
  TypeArticleViolation matiere = ViolationDuProf(DiagSuccessionMatiere);
  matiere.Identite.ContrainteMatiere = 5;
  TypeArticleViolation autreGenre = matiere;
  // Same constraint and same diagnostic under another genre: neither walk made for the teachers
  // may return it.
  autreGenre.Identite.Genre = GenreSalle;
  TypeArticleViolation horsMatiere = ViolationDuProf(DiagDemiJourneeTravaillee);
  // Carries constraint 5 too, but with a diagnostic that is not about subjects, so the walk by
  // constraint has to leave it out.
  horsMatiere.Identite.ContrainteMatiere = 5;
  // Stored before the one with the smaller diagnostic, so the order found below cannot be the
  // order of creation.
  const std::uint32_t vPlage = Ajouter(GenreViolation, &plage);
  const std::uint32_t vMaximum = Ajouter(GenreViolation, &maximum);
  const std::uint32_t vMatiere = Ajouter(GenreViolation, &matiere);
  Ajouter(GenreViolation, &autreGenre);
  const std::uint32_t vHorsMatiere = Ajouter(GenreViolation, &horsMatiere);
  // The second relation has fils as its accomplice and the third as its contributing course, which
  // gives the walk over that course one of each.
  const TypeRelationViolationCours r1 = Relation(pere, vPlage, 0), r2 = Relation(autre, vPlage, fils),
                                   r3 = Relation(fils, vMaximum, 0);
  const std::uint32_t n1 = Ajouter(GenreRelationViolationCours, &r1);
  const std::uint32_t n2 = Ajouter(GenreRelationViolationCours, &r2);
  const std::uint32_t n3 = Ajouter(GenreRelationViolationCours, &r3);

  std::vector<std::uint32_t> vus;
  // Returning false lets the walk go on. The record is taken as const auto&, so one routine serves
  // for violations and for relations.
  const auto noter = [&](std::uint32_t n, const auto&) {
    vus.push_back(n);
    return false;
  };
  EXPECT_FALSE(ParcourirViolationsDeRessource(base, GenreProfesseur, prof, noter));
  // Four of the five records: the one under the genre of the rooms does not belong to this
  // teacher.
  ASSERT_EQ(vus.size(), 4u);
  EXPECT_EQ(vus[0], vMaximum);  // diagnostic 4 before 12
  EXPECT_EQ(vus[1], vPlage);
  vus.clear();
  EXPECT_FALSE(ParcourirViolationsDeContrainteMatiere(base, GenreProfesseur, 5, noter));
  EXPECT_EQ(vus, std::vector<std::uint32_t>{vMatiere});
  vus.clear();
  EXPECT_FALSE(ParcourirRelationsDeViolation(base, vPlage, noter));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{n1, n2}));
  vus.clear();
  EXPECT_FALSE(ParcourirRelationsDuCours(base, fils, noter));
  // n3 has the higher number but comes first, since the relations where the course contributes
  // precede those where it is the accomplice.
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{n3, n2}));

  // Stopped at the first true answer; a record deleted on the way is not visited.
  vus.clear();
  EXPECT_TRUE(ParcourirViolationsDeRessource(base, GenreProfesseur, prof, [&](std::uint32_t n, const auto&) {
    vus.push_back(n);
    if (n == vMaximum) {
      // Removes the record that was next in line, from inside the walk. The walk must notice that
      // it is gone and move on to the following one.
      EXPECT_TRUE(TypeQo::Supprimer(TableViolations(base)->Curseur(), vPlage));
    }
    return n == vMatiere;
  }));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{vMaximum, vHorsMatiere, vMatiere}));
}

}  // namespace brevanor::test

namespace brevanor::test {

namespace {

// The records of a table, in number order.
std::vector<std::uint32_t> violationsTestNumeros(TNetGenre* t) {
  // Positions start at 1, and a null table gives an empty list.
  std::vector<std::uint32_t> n;
  for (std::uint32_t p = 1; t != nullptr && p <= t->NombreArticles(); ++p)
    n.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, 0));
  // The numbers are collected by position, so sorting is what gives the order by number.
  std::sort(n.begin(), n.end());
  return n;
}

// Relations go before the violations they name. The numbers of a table are listed before the first
// deletion, so positions that move do not matter. Deleting straight through TypeQo also removes
// the default violation, which the deletion orders refuse.
void violationsTestVider(TNetBase* base) {
  for (TNetGenre* t : {TableRelationsViolationCours(base), TableViolations(base)})
    for (std::uint32_t n : violationsTestNumeros(t)) EXPECT_TRUE(TypeQo::Supprimer(t->Curseur(), n));
}

}  // namespace

// The check of the violations: a violation whose resource, subject constraint, weeks or
// relations are wrong is reported with its identity; correcting deletes it and switches
// tracking off (both tables empty); a table without its default violation is reported as such.
TEST_F(ViolationsBase, TheCheckOfTheViolationsReportsAndSwitchesTrackingOff) {
  // One way to spoil a base, with the start of the report expected for it. A null message stands
  // for a base without fault. Changer is a plain function pointer, so the lambdas in the table
  // must not capture anything.
  struct Cas {
    const char* Nom;
    void (*Changer)(TypeArticleViolation& v);
    bool SansRelation;
    bool SansParDefaut;
    const char* Message;
  };
  // Each case departs from the valid one in a single point. Week 53 is just past week 52, which
  // the valid record uses, and the subject constraint is tried both ways: missing where the
  // diagnostic needs one, present where it does not.
  const Cas cas[] = {
      {"valide", [](TypeArticleViolation&) {}, false, false, nullptr},
      {"ressource", [](TypeArticleViolation& v) { v.Identite.Ressource = 999; }, false, false,
       "Ressource référencée incorrecte pour violation "},
      {"matière sur un professeur", [](TypeArticleViolation& v) { v.Identite.Diagnostic = 21; }, false, false,
       "Contrainte matière référencée incorrecte pour violation "},
      {"contrainte hors matière", [](TypeArticleViolation& v) { v.Identite.ContrainteMatiere = 3; }, false, false,
       "Contrainte matière référencée incorrecte pour violation "},
      {"aucune semaine", [](TypeArticleViolation& v) { v.SemainesViolees = {}; }, false, false,
       "Domaine violé incorrect pour violation "},
      {"semaine 53", [](TypeArticleViolation& v) { v.SemainesViolees.Inclure(53); }, false, false,
       "Domaine violé incorrect pour violation "},
      {"sans relation", [](TypeArticleViolation&) {}, true, false, "Violation sans relations : "},
      {"sans violation par défaut", [](TypeArticleViolation&) {}, false, true,
       "Violation par défaut absente d'un qo violation non vide"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Each case runs twice, reporting first and correcting second, on a base filled again each
    // time.
    for (bool corriger : {false, true}) {
      // Records left by the round before would have the same identity as the new ones and make
      // their creation fail.
      violationsTestVider(base);
      const TypeArticleViolation d = ViolationParDefaut();
      if (!c.SansParDefaut) {
        ASSERT_NE(Ajouter(GenreViolation, &d), 0u);
      }
      const TypeArticleViolation v = ViolationDuProf(DiagMaximumHoraireRessourceJourneeAB);
      const std::uint32_t violation = Ajouter(GenreViolation, &v);
      ASSERT_NE(violation, 0u);
      // The record is created valid, then spoiled by a direct write to the table, so the faulty
      // values do not have to get through creation.
      TypeArticleViolation change = v;
      c.Changer(change);
      TypeArticleViolation lu;
      ASSERT_TRUE(TypeQo::LireArticle(TableViolations(base)->Curseur(), violation, &lu));
      // change is a copy of the record as it was before being stored. Without the stored position
      // and ident, the write would damage those as well.
      change.Position = lu.Position;
      change.Ident = lu.Ident;
      ASSERT_TRUE(TypeQo::Modifier(TableViolations(base)->Curseur(), violation, &change));
      if (!c.SansRelation) {
        const TypeRelationViolationCours r = Relation(autre, violation, 0);
        ASSERT_NE(Ajouter(GenreRelationViolationCours, &r), 0u);
      }
      // Counted before the check: 2 records, or 1 when the default violation was left out. A check
      // without correction must leave this number as it is.
      const std::size_t violations = TableViolations(base)->NombreArticles();
      const std::string texte = VerifierTableGenre(TableViolations(base), corriger);
      if (c.Message == nullptr) {
        EXPECT_EQ(texte, "");
        // The valid base gives an empty report even when correcting, and there is nothing more to
        // compare.
        continue;
      }
      EXPECT_EQ(texte.find(c.Message), 0u) << texte;
      // A missing default violation is a fault of the table, so there is no identity to expect in
      // the report.
      if (!c.SansParDefaut) {
        EXPECT_NE(texte.find("Violation :"), std::string::npos) << texte;
      }
      // Correcting does not remove the faulty record alone: both tables end up empty, the default
      // violation included.
      EXPECT_EQ(TableViolations(base)->NombreArticles(), corriger ? 0u : violations) << corriger;
      // Without correction the table of relations is empty only in the case that never created
      // one.
      EXPECT_EQ(TableRelationsViolationCours(base)->NombreArticles() == 0, corriger || c.SansRelation) << corriger;
    }
  }
}

// The check of the relations: wrong fathers are named and, when correcting, recomputed (the
// relation kept, tracking on); a relation naming the default violation cannot be corrected:
// it goes and tracking is switched off.
TEST_F(ViolationsBase, TheCheckOfTheRelationsRepairsFathersOrSwitchesTrackingOff) {
  const TypeArticleViolation d = ViolationParDefaut();
  const std::uint32_t parDefaut = Ajouter(GenreViolation, &d);
  const TypeArticleViolation v = ViolationDuProf(DiagMaximumHoraireRessourceJourneeAB);
  const std::uint32_t violation = Ajouter(GenreViolation, &v);
  // The child is both course and accomplice, so creation must give pere for both fathers.
  const TypeRelationViolationCours creee = Relation(fils, violation, fils);
  const std::uint32_t relation = Ajouter(GenreRelationViolationCours, &creee);
  TNetGenre* relations = TableRelationsViolationCours(base);
  TypeRelationViolationCours r;
  ASSERT_TRUE(TypeQo::LireArticle(relations->Curseur(), relation, &r));
  ASSERT_EQ(r.NumeroCoursPere, pere);
  // Two different mistakes: an unrelated course as the father, then the child given as its own
  // father.
  r.NumeroCoursPere = autre;
  r.NumeroPereCompliceEsclave = fils;
  ASSERT_TRUE(TypeQo::Modifier(relations->Curseur(), relation, &r));
  // The report names the two wrong fields, then adds the dump of the relation. The expected text
  // is built with the same dump function, so it follows any change of that format.
  EXPECT_EQ(VerifierTableGenre(relations, false),
            "Numero(s) incorrect(s) pour la relationViolationCours,  NumeroCoursPere NumeroPereCompliceEsclave " +
                TexteRelationViolationCours(base, relation, 1 << 3));
  (void)VerifierTableGenre(relations, true);
  // r is a local copy still holding the wrong fathers; it has to be read again to see the repair.
  ASSERT_TRUE(TypeQo::LireArticle(relations->Curseur(), relation, &r));
  EXPECT_EQ(r.NumeroCoursPere, pere);
  EXPECT_EQ(r.NumeroPereCompliceEsclave, pere);
  EXPECT_EQ(VerifierTableGenre(relations, false), "");
  // The default violation is still there, which shows that the repair did not empty the tables.
  EXPECT_EQ(NumeroViolationParDefaut(base), parDefaut);

  // The fathers are right again by now, so the violation is the only thing wrong with the
  // relation.
  r.NumeroViolation = parDefaut;
  ASSERT_TRUE(TypeQo::Modifier(relations->Curseur(), relation, &r));
  const std::string texte = VerifierTableGenre(relations, true);
  EXPECT_EQ(texte.find("NumeroViolation incorrect pour la relationViolationCours "), 0u) << texte;
  EXPECT_NE(texte.find("Correction impossible pour la relationViolationCours "), std::string::npos) << texte;
  EXPECT_EQ(relations->NombreArticles(), 0u);
  // Giving up tracking empties the violations too, both the one of the teacher and the default
  // one.
  EXPECT_EQ(TableViolations(base)->NombreArticles(), 0u);
}

// The dumps: the fields asked in their order, idents in place of numbers, the located span only
// for a real place, a relation's fathers only where they differ, the unknown violation.
TEST_F(ViolationsBase, DumpsOfViolationsAndRelations) {
  TypeArticleViolation v = ViolationDuProf(DiagMaximumHoraireRessourceJourneeAB);
  const std::uint32_t violation = Ajouter(GenreViolation, &v);
  // A new identity, needed to store this second record next to the first.
  v.Identite.DernierJour = 4;
  v.PlaceSituee = 0xFFFFFFFFu;
  const std::uint32_t sansPlace = Ajouter(GenreViolation, &v);
  const std::string n = std::to_string(violation);
  // 0x3F asks for the six fields of bits 0 to 5.
  const std::string texte = TexteViolation(base, violation, 0x3F, "fin", 12);
  EXPECT_EQ(texte.rfind("   Violation : N°" + n + ";  Position = ", 0), 0u) << texte;
  // The located span is printed by its first and last steps: place 12 for 3 steps ends at 12 + 3 -
  // 1 = 14.
  EXPECT_NE(texte.find(" [si DP entre 12 et 14] fin"), std::string::npos) << texte;
  // Bit 5 asks for the located span alone, and this record has no real place. The heading is left
  // with nothing after it.
  EXPECT_EQ(TexteViolation(base, sansPlace, 1 << 5), "Violation :");
  // With no field asked even the colon goes, unlike the case above, where a field was asked but
  // had nothing to show.
  EXPECT_EQ(TexteViolation(base, violation, 0), "Violation");
  EXPECT_EQ(TexteViolation(base, 999, 0x3F, "x", 3), "   Violation N°999 inconnue x");

  const TypeRelationViolationCours r = Relation(fils, violation, autre);
  const std::uint32_t relation = Ajouter(GenreRelationViolationCours, &r);
  // The child is followed by its father, whereas the accomplice is its own father and is printed
  // alone.
  EXPECT_EQ(TexteRelationViolationCours(base, relation, 1 << 3 | 1 << 4),
            " Cours " + std::to_string(fils) + " père " + std::to_string(pere) + "; Esclave " + std::to_string(autre) +
                "; Violation " + n + ";");
  // The same relation with idents in place of numbers, for the fathers as well.
  EXPECT_EQ(TexteRelationViolationCours(base, relation, 1 << 3, {}, 0, true),
            " Cours " + std::to_string(Ident(GenreCours, fils)) + " père " + std::to_string(Ident(GenreCours, pere)) +
                "; Esclave " + std::to_string(Ident(GenreCours, autre)) + ";");
  EXPECT_EQ(TexteRelationViolationCours(base, relation, 0, "fin"), "RelationViolationCours fin");
  // With the last argument set, the dump of the violation follows on a new line instead of its
  // bare number.
  const std::string detail = TexteRelationViolationCours(base, relation, 1 << 4, {}, 0, false, true);
  EXPECT_NE(detail.find("\r\nViolation :"), std::string::npos) << detail;
}

// The walks on the current record: of the teachers' table, of the courses' table.
TEST_F(ViolationsBase, WalksOnTheCurrentRecord) {
  const TypeArticleViolation v = ViolationDuProf(DiagMaximumHoraireRessourceJourneeAB);
  const std::uint32_t violation = Ajouter(GenreViolation, &v);
  const TypeRelationViolationCours r = Relation(autre, violation, fils);
  const std::uint32_t relation = Ajouter(GenreRelationViolationCours, &r);
  std::vector<std::uint32_t> vus;
  const auto noter = [&](std::uint32_t n, const auto&) {
    vus.push_back(n);
    return false;
  };
  // This walk takes no resource number: it uses the record on which the table stands, so the move
  // must come first.
  ASSERT_TRUE(Table(GenresRessourcesEssai[GenreProfesseur])->AllerA(prof));
  EXPECT_FALSE(ParcourirViolationsDeRessourceCourante(base, GenreProfesseur, noter));
  EXPECT_EQ(vus, std::vector<std::uint32_t>{violation});
  vus.clear();
  // The result is not compared at once, but a violation seen here would stay in vus and spoil the
  // last comparison.
  EXPECT_FALSE(ParcourirViolationsDeContrainteMatiereCourante(base, GenreProfesseur, noter));  // genres 2 and 3 only
  // The child is only the accomplice of this relation, and the walk has to find it all the same.
  ASSERT_TRUE(Table(GenreCours)->AllerA(fils));
  EXPECT_FALSE(ParcourirRelationsDuCoursCourant(base, noter));
  EXPECT_EQ(vus, std::vector<std::uint32_t>{relation});
}

}  // namespace brevanor::test

namespace brevanor::test {

// Every order of the violations, of their course relations and of the subject-resource
// softening relations, checked only, leaves the base file byte for byte as it was.
TEST_F(ViolationsBase, InCheckOnlyModeNoOrderOfTheThreeKindsWrites) {
  const TypeArticleViolation v = ViolationDuProf(DiagMaximumHoraireRessourceJourneeAB);
  const std::uint32_t violation = Ajouter(GenreViolation, &v);
  const TypeArticleViolation d = ViolationParDefaut();
  ASSERT_NE(Ajouter(GenreViolation, &d), 0u);
  const TypeRelationViolationCours r = Relation(fils, violation, autre);
  ASSERT_NE(Ajouter(GenreRelationViolationCours, &r), 0u);
  TypeRelationAssouplissementMatiereRessource ram;
  ram.Diagnostic = DiagSuccessionMatiere;
  // Genre 2 goes with the class created on the next line, so the relation names a resource that
  // exists.
  ram.GenreRessource = 2;
  ram.NumeroRessource = AjouterNombre(GenreTableClasse, 20);
  ram.NumeroMatiere = AjouterMatiere("Maths");
  ASSERT_NE(Ajouter(GenreRelationAssouplissementMatiereRessource, &ram), 0u);
  // Declared before the orders, which receive a pointer to it, so that it outlives them.
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  // Mode 1, the check without writing. The orders are taken from the tables of the genres rather
  // than listed by hand.
  auto ordres = OrdresDesGenres(
      base, {&GenreViolation, &GenreRelationViolationCours, &GenreRelationAssouplissementMatiereRessource}, 1,
      tableau.get());
  // Makes sure that no order was left out: an order added to one of the three genres is covered
  // without any change here.
  EXPECT_EQ(ordres.size(), GenreViolation.Ordres.size() + GenreRelationViolationCours.Ordres.size() +
                               GenreRelationAssouplissementMatiereRessource.Ordres.size());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
}

}  // namespace brevanor::test

namespace brevanor::test {

// The deletion orders of a violation and of a relation carry the record's ident in their
// request and find the record again from it.
TEST_F(ViolationsBase, PointerDeletionsCarryTheIdentOfTheirRecord) {
  const TypeArticleViolation d = ViolationParDefaut();
  // Created and deleted at once, so that the next violation gets an ident different from its
  // number. The last check of the test depends on it.
  const std::uint32_t premiere = Ajouter(GenreViolation, &d);
  ASSERT_TRUE(TypeQo::Supprimer(TableViolations(base)->Curseur(), premiere));
  const TypeArticleViolation v = ViolationDuProf(DiagMaximumHoraireRessourceJourneeAB);
  const std::uint32_t violation = Ajouter(GenreViolation, &v);
  const TypeRelationViolationCours r = Relation(autre, violation, 0);
  const std::uint32_t relation = Ajouter(GenreRelationViolationCours, &r);
  struct Cas {
    const TGenreTable* Genre;
    const char* Ordre;
    std::uint32_t Numero;
  };
  for (const Cas& c : {Cas{&GenreViolation, "TOrdreSupprimerPointeurViolation", violation},
                       Cas{&GenreRelationViolationCours, "TOrdreSupprimerPointeurRelationViolationCours", relation}}) {
    SCOPED_TRACE(c.Ordre);
    TNetGenre* t = Table(*c.Genre);
    const std::uint32_t ident = Ident(*c.Genre, c.Numero);
    TPossede<TOrdreDBReseauModal> ecrit(CreerOrdreGenre(*c.Genre, c.Ordre, t, 0));
    static_cast<TOrdreDBReseauUnitaire*>(ecrit.get())->SetNumeroCible(c.Numero);
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    ecrit->SerialiserModeRequete(f.get());
    const std::vector<std::uint8_t> octets = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
    // Guards the subtraction on the next line, which would wrap round on a shorter request.
    ASSERT_GE(octets.size(), 4u);
    // The ident of the record closes the request, in its last 4 bytes.
    EXPECT_EQ(violationsTestU32(&octets[octets.size() - 4]), ident);
    // A new order without a target: the number it shows afterwards can only have been found from
    // the request.
    TPossede<TOrdreDBReseauModal> lu(CreerOrdreGenre(*c.Genre, c.Ordre, t, 0));
    auto g = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
    lu->DeserialiserModeRequete(g.get());
    EXPECT_EQ(static_cast<TOrdreDBReseauUnitaire*>(lu.get())->GetNumeroCible(), c.Numero);
  }
  // Gives the test its meaning. If the two were equal, a request carrying the number by mistake
  // would pass as well.
  EXPECT_NE(Ident(GenreViolation, violation), violation);
}

}  // namespace brevanor::test
