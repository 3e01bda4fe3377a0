/*
 * Checks how a complex course is divided into teaching groups, on a test base that each test fills
 * with its own course, resources and relations. A test adds relations to the course, builds a
 * precisions object over it, lets it take the default division or load the saved one, edits it,
 * and then reads the groups and the flags of the verification. Saving is checked by building a
 * second object over the same base. The later tests turn to the generated class parts, the
 * matching of existing groups, and the functions that gather the subjects, rooms, classes or
 * alternations seen by one resource.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "kernel/Traduire.h"
#include "model/FauxPrecisions.h"
#include "model/OutilsClasses.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"

using namespace brevanor;

namespace brevanor::test {
namespace {

// Fixture with one course already created. Expected sets hold relation numbers of that course, not
// resource numbers, except where a test calls a function that works by resource.
class PrecisionsTest : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    // The services keep the address of a member of this fixture, so tests can change the fake data
    // at any time before the call that reads it.
    ServicesPrecisions(contexte, 0).References = &precisionsRefs;
    cours = CreerCours(Modele());
    // A fatal failure in SetUp keeps the test body from running, so no test works on course 0.
    ASSERT_NE(cours, 0u);
  }
  void TearDown() override {
    // Drops the address registered in SetUp before the member it points to is destroyed with the
    // fixture.
    ServicesPrecisions(contexte, 0) = {};
    BaseClassesEssai::TearDown();
  }
  // Each call gives a new object over the same course, neither initialised nor loaded. The test
  // then picks Initialiser for the default division or Charger for the saved one. Relations have
  // to be added before this call to be seen by the object.
  std::unique_ptr<TPrecisionsCoursComplexe> Precisions() {
    return std::make_unique<TPrecisionsCoursComplexe>(contexte, 0, cours, nullptr,
                                                      TypeDomaineHebdomadaire::AnneeEntiere());
  }
  // Creates a fresh resource and attaches it to the course for the whole year. What comes back is
  // the number of the relation; a test that needs the resource asks GetNumeroRessource for it.
  std::uint32_t Nouvelle(std::uint8_t genre, const std::string& nomGroupe = {}) {
    return AjouterRelation(cours, genre, AjouterRessource(genre), TypeDomaineHebdomadaire::AnneeEntiere(), nomGroupe);
  }
  // A group of the course whose components are the resources given (classes, parts).
  std::uint32_t GroupeDe(std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> composantes) {
    const std::uint32_t g = NouveauGroupe();
    for (const auto& [genre, n] : composantes) {
      TypeRelationGroupeComposante c;
      c.Groupe = g;
      c.Composante = n;
      c.GenreComposante = genre;
      // EXPECT and not ASSERT: a fatal gtest assertion returns void and does not compile in a
      // function that returns a value.
      EXPECT_NE(Ajouter(GenreRelationGroupeComposante, &c), 0u);
    }
    return g;
  }
  // Takes a print of the saved entries, to compare the base before and after an operation.
  // Relation 42 with indices 0 and 1 gives 420 and 421; the numbers stay distinct as long as an
  // index is below 10.
  std::vector<std::uint32_t> Entrees() {
    TNetGenre* t = TableSaisiePrecision(base);
    std::vector<std::uint32_t> forme;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, cours))
      for (std::uint32_t i : IndicesGroupesDeRelation(t, r)) forme.push_back(r * 10 + i);
    return forme;
  }

  // Stands in for the reference data: the tests write subjects, labels, alternations and settings
  // into it, and read back how many generations were asked for.
  TFaussesReferencesPrecisions precisionsRefs;
  std::uint32_t cours = 0;
};

using Ens = TEnsembleRelations;

// A single teacher still yields two groups, both tied to the same relation. The name held by that
// relation goes to the first group only, so the two can be told apart.
TEST_F(PrecisionsTest, UnProfesseurDonneDeuxGroupesQuiLePartagent) {
  const std::uint32_t prof = Nouvelle(GenreProfesseur, "Latinistes");
  auto p = Precisions();
  ASSERT_EQ(p->NombreGroupes(), 2);
  EXPECT_EQ(p->NombreProfesseurs(), 1);
  EXPECT_EQ(p->Groupe(0).RelationProfesseur, prof);
  EXPECT_EQ(p->Groupe(1).RelationProfesseur, prof);
  EXPECT_EQ(p->Groupe(0).NomGroupe, "Latinistes");
  EXPECT_EQ(p->Groupe(1).NomGroupe, "");
  EXPECT_EQ(p->Verifier() & APGroupes, 0);
  // Added directly to the list, past the two groups the object built. Indices 0 to 2 are now
  // valid, which makes 3 the first one refused below.
  p->Groupes.push_back(std::make_unique<TGroupeDePrecision>(p.get()));
  EXPECT_EQ(p->Verifier(), APGroupes);
  // Outside the groups: an error, never a read out of range.
  EXPECT_THROW((void)p->Groupe(3), ExceptionPrecisions);
  EXPECT_THROW((void)p->Groupe(-1), ExceptionPrecisions);
}

// With as many classes as groups, the default division deals the classes in the order of their
// relations, one exclusive to each group, and leaves nothing to report.
TEST_F(PrecisionsTest, UnProfesseurEtDeuxClassesUneClasseParGroupe) {
  {
    Nouvelle(GenreProfesseur);
    const std::uint32_t c1 = Nouvelle(GenreClasse), c2 = Nouvelle(GenreClasse);
    auto p = Precisions();
    p->Initialiser();
    EXPECT_EQ(p->Groupe(0).RessourcesExclusives, (Ens{c1}));
    EXPECT_EQ(p->Groupe(1).RessourcesExclusives, (Ens{c2}));
    EXPECT_TRUE(p->NonAffectees.empty());
    EXPECT_EQ(p->Verifier(), 0);
  }
}

// One class for two teachers cannot be dealt out, so the default division puts it in the split set
// of both groups.
TEST_F(PrecisionsTest, DeuxProfesseursEtUneClasseLaRepartissent) {
  {
    const std::uint32_t p1 = Nouvelle(GenreProfesseur), p2 = Nouvelle(GenreProfesseur);
    const std::uint32_t classe = Nouvelle(GenreClasse);
    auto p = Precisions();
    p->Initialiser();
    ASSERT_EQ(p->NombreGroupes(), 2);
    EXPECT_EQ(p->Groupe(0).RelationProfesseur, p1);
    EXPECT_EQ(p->Groupe(1).RelationProfesseur, p2);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(p->Groupe(i).RessourcesReparties, (Ens{classe}));
      EXPECT_TRUE(p->Groupe(i).RessourcesExclusives.empty());
    }
    // No partition has been chosen for the class: the answer is -1 or 0 depending on the second
    // argument. A chosen partition is read back with false, as the save and load test does with
    // -2.
    EXPECT_EQ(p->CodePartition(classe, false), -1);
    EXPECT_EQ(p->CodePartition(classe, true), 0);
    EXPECT_EQ(p->Verifier(), 0);
    // Made exclusive to group 0 and still split in group 1: mixed forms.
    p->Groupe(0).RessourcesExclusives.insert(classe);
    // The insertion went straight into the set, so group 0 holds the class as exclusive and as
    // split at once. The mask asks for this flag alone and leaves the others open.
    EXPECT_EQ(p->Verifier() & APFormesMelees, APFormesMelees);
  }
}

// The default division does not place a room. It stays unassigned, and is reported, until it is
// attached to the relation of a teacher as a primary resource.
TEST_F(PrecisionsTest, UneSalleResteNonAffecteeJusquAEtreAttachee) {
  const std::uint32_t prof = Nouvelle(GenreProfesseur);
  const std::uint32_t salle = Nouvelle(GenreSalle);
  auto p = Precisions();
  p->Initialiser();
  EXPECT_EQ(p->NonAffectees, (Ens{salle}));
  EXPECT_EQ(p->Verifier(), APNonAffectees);
  p->AffecterPrimaire(salle, prof);
  EXPECT_TRUE(p->NonAffectees.empty());
  EXPECT_EQ(p->Verifier(), 0);
  // Detached again by restricting the teacher's primaries.
  p->RestreindrePrimaires(prof, {});
  EXPECT_EQ(p->NonAffectees, (Ens{salle}));
}

TEST_F(PrecisionsTest, PermuterUnCourtLeveEtNeChangeRien) {
  const std::uint32_t p1 = Nouvelle(GenreProfesseur), p2 = Nouvelle(GenreProfesseur);
  auto p = Precisions();
  // The order must name the teacher of every group. One relation for two groups is refused before
  // anything moves, which the next two lines confirm.
  EXPECT_THROW(p->Permuter({p2}), ExceptionPrecisions);
  EXPECT_EQ(p->Groupe(0).RelationProfesseur, p1);
  EXPECT_EQ(p->Groupe(1).RelationProfesseur, p2);
  p->Permuter({p2, p1});
  EXPECT_EQ(p->Groupe(0).RelationProfesseur, p2);
  EXPECT_EQ(p->Groupe(1).RelationProfesseur, p1);
}

TEST_F(PrecisionsTest, EditionDesFormes) {
  Nouvelle(GenreProfesseur);
  Nouvelle(GenreProfesseur);
  const std::uint32_t classe = Nouvelle(GenreClasse);
  const std::uint32_t autreCours = CreerCours(Modele(10));
  // A valid relation, but of a second course: it shows that the setters look at the course and not
  // merely at whether the relation exists.
  const std::uint32_t etrangere = AjouterRelation(autreCours, GenreClasse, AjouterRessource(GenreClasse));
  auto p = Precisions();
  p->Initialiser();
  p->SetPartagee(classe, 0, true);  // leaves both split sets
  EXPECT_EQ(p->Groupe(0).RessourcesPartagees, (Ens{classe}));
  EXPECT_TRUE(p->Groupe(1).RessourcesReparties.empty());
  p->AffecterPartageesUniques();  // shared by one group only: exclusive to it
  EXPECT_EQ(p->Groupe(0).RessourcesExclusives, (Ens{classe}));
  EXPECT_TRUE(p->Groupe(0).RessourcesPartagees.empty());
  // A last argument of 0 withdraws the class from group 0. As no other group holds it, it returns
  // to the unassigned set.
  p->SetExclusive(classe, 0, 0);
  EXPECT_EQ(p->NonAffectees, (Ens{classe}));
  // A relation of another course changes nothing.
  p->SetExclusive(etrangere, 1, 1);
  EXPECT_TRUE(p->Groupe(1).RessourcesExclusives.empty());
}

// Round trip through the base with an exclusive class, a split class, a chosen partition, a
// primary room and a changed group name, so that each kind of information is written and read back
// at least once.
TEST_F(PrecisionsTest, EnregistrerPuisChargerRelitLaRepartition) {
  const std::uint32_t p1 = Nouvelle(GenreProfesseur, "Anglais"), p2 = Nouvelle(GenreProfesseur, "Allemand");
  const std::uint32_t c1 = Nouvelle(GenreClasse), c2 = Nouvelle(GenreClasse);
  const std::uint32_t salle = Nouvelle(GenreSalle);
  {
    auto p = Precisions();
    p->Initialiser();
    p->SetExclusive(c1, 0, 1);
    // Setting the class as split also has to take it out of any exclusive set; otherwise the
    // verification after the reload would report mixed forms instead of 0.
    p->SetRepartie(c2, 1, true);
    p->SetRepartie(c2, 0, true);
    // The partition is set by the number of the class itself, while the neighbouring setters and
    // CodePartition take the number of its relation.
    p->SetPartition(TRelationCoursRessource::GetNumeroRessource(base, c2), -2);
    p->AffecterPrimaire(salle, p2);
    p->SetNomGroupe(0, "Anglais LV1");
    // A null result means success. Otherwise it carries the error, whose text is put into the
    // failure message.
    TResultat* e = p->Enregistrer(false);
    ASSERT_EQ(e, nullptr) << TexteResultat(e);
  }
  // The group name is stored on the teacher's relation, so it can be read without going through
  // the precisions.
  EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(base, p1), "Anglais LV1");
  // A new object, so that what follows comes from the base and not from the memory of the one that
  // saved.
  auto lu = Precisions();
  lu->Charger();
  EXPECT_EQ(lu->Groupe(0).RessourcesExclusives, (Ens{c1}));
  EXPECT_EQ(lu->Groupe(0).RessourcesReparties, (Ens{c2}));
  EXPECT_EQ(lu->Groupe(1).RessourcesReparties, (Ens{c2}));
  EXPECT_EQ(lu->CodePartition(c2, false), -2);
  EXPECT_EQ(lu->Primaires.at(salle), p2);
  EXPECT_TRUE(lu->NonAffectees.empty());
  EXPECT_EQ(lu->Groupe(0).NomGroupe, "Anglais LV1");
  EXPECT_EQ(lu->Verifier(), 0);
  EXPECT_TRUE(TUtilPrecisions::ExistePrecisions(base, cours, TypeDomaineHebdomadaire::AnneeEntiere()));
}

TEST_F(PrecisionsTest, EnregistrerEstUneTransactionAnnuleeEnEntier) {
  const std::uint32_t p1 = Nouvelle(GenreProfesseur, "Avant"), p2 = Nouvelle(GenreProfesseur);
  const std::uint32_t classe = Nouvelle(GenreClasse);
  {
    auto p = Precisions();
    p->Initialiser();
    TResultat* e = p->Enregistrer(false);
    ASSERT_EQ(e, nullptr) << TexteResultat(e);
  }
  // State after a first successful save. The check that it is not empty matters: two empty prints
  // would compare equal and prove nothing.
  const std::vector<std::uint32_t> avant = Entrees();
  ASSERT_FALSE(avant.empty());
  auto p = Precisions();
  p->Initialiser();
  p->SetNomGroupe(0, "Apres");
  // This edit and the new name are valid by themselves. They are there so that a save keeping part
  // of its work would leave a trace in the name or in the entries.
  p->SetExclusive(classe, 0, 1);
  // Inserted directly, since SetExclusive ignores a relation that is not of the course and the
  // save would then succeed.
  p->Groupe(1).RessourcesExclusives.insert(999999);  // no such relation: its entry cannot be written
  TResultat* e = p->Enregistrer(false);
  ASSERT_NE(e, nullptr);
  // The caller owns the error result and releases it.
  Liberer(e);
  EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(base, p1), "Avant");
  EXPECT_EQ(Entrees(), avant);
  (void)p2;
}

// Entries that cannot be used must not lose the class: loading ends with the same division as the
// default one, a class split between two teachers.
TEST_F(PrecisionsTest, UneFormeInconnueRetombeSurLaRepartitionParDefaut) {
  const std::uint32_t p1 = Nouvelle(GenreProfesseur);
  Nouvelle(GenreProfesseur);
  const std::uint32_t classe = Nouvelle(GenreClasse);
  // Written by hand into the base: the primary form on a teacher's own relation, and on the class
  // a form value that loading does not recognise.
  for (const auto& [relation, forme] : {std::pair<std::uint32_t, std::uint8_t>{p1, fpPrimaire}, {classe, 7}}) {
    TypeSaisiePrecision s;
    s.NumeroRelationCoursRessource = relation;
    s.FormePrecision = forme;
    s.DomainePrecise = TypeDomaineHebdomadaire::AnneeEntiere();
    ASSERT_NE(Ajouter(GenreSaisiePrecision, &s), 0u);
  }
  auto p = Precisions();
  p->Charger();
  EXPECT_EQ(p->Groupe(0).RessourcesReparties, (Ens{classe}));
  EXPECT_EQ(p->Groupe(1).RessourcesReparties, (Ens{classe}));
}


// ---- Generated parts

class PartiesGenereesTest : public PrecisionsTest {
 protected:
  void SetUp() override {
    PrecisionsTest::SetUp();
    // Both subjects deliberately have the same code, so that the code alone cannot tell their
    // parts apart.
    precisionsRefs.Matieres[m1] = {"MATH", "Mathématiques"};
    precisionsRefs.Matieres[m2] = {"MATH", "Maths expertes"};
    precisionsRefs.Reglages.AvecMatiere = true;
    precisionsRefs.Reglages.LibellesPredefinis[0] = "Gr1";
    precisionsRefs.Reglages.LibellesPredefinis[1] = "GrA";
    // These slots are read by predefined partitions: nature -2 takes slot 1, GrA, and nature -3
    // takes slot 2, GrB.
    precisionsRefs.Reglages.LibellesPredefinis[2] = "GrB";
  }
  // Two teachers of subjects m1 and m2 sharing one class.
  std::unique_ptr<TPrecisionsCoursComplexe> DeuxGroupesPartageantUneClasse() {
    Nouvelle(GenreProfesseur);
    Nouvelle(GenreProfesseur);
    classe = Nouvelle(GenreClasse);
    auto p = Precisions();
    p->Initialiser();
    p->SetMatiereProfesseur(p->Groupe(0).RelationProfesseur, m1);
    p->SetMatiereProfesseur(p->Groupe(1).RelationProfesseur, m2);
    p->SetPartagee(classe, 0, true);
    // Group 1 is filled directly, after SetPartagee has taken the class out of the split sets, so
    // that both groups end up sharing it.
    p->Groupe(1).RessourcesPartagees.insert(classe);
    return p;
  }
  const std::uint32_t m1 = 501, m2 = 502;
  std::uint32_t classe = 0;
};

// With equal codes and no suffix, each part is named with the first six characters of its
// subject's long label: "Mathématiques" gives "Mathém", and "Maths expertes" gives "Maths " with
// its space kept. The shared code remains as the label of the whole set of parts.
TEST_F(PartiesGenereesTest, MemeCodeDeMatiereNommeAvecLesLibellesCourts) {
  auto p = DeuxGroupesPartageantUneClasse();
  p->GenererPartiesPartagees(classe, 0);
  EXPECT_EQ(p->LibellesParties.at(classe), "MATH");
  ASSERT_EQ(p->Groupe(0).PartiesGenerees.size(), 1u);
  ASSERT_EQ(p->Groupe(1).PartiesGenerees.size(), 1u);
  EXPECT_EQ(p->Groupe(0).PartiesGenerees[0].Libelle, "Mathém");
  EXPECT_EQ(p->Groupe(1).PartiesGenerees[0].Libelle, "Maths ");
  // For a part made from a subject, the nature is the subject number. Parts of a predefined
  // partition have negative natures instead.
  EXPECT_EQ(p->Groupe(0).PartiesGenerees[0].Nature, static_cast<std::int32_t>(m1));
  EXPECT_EQ(p->Groupe(0).PartiesGenerees[0].Classe, TRelationCoursRessource::GetNumeroRessource(base, classe));
  // All bits set marks a class served by a generated part. When an existing part is matched, its
  // own number stands here.
  EXPECT_EQ(p->Groupe(0).PartiesPartagees.at(classe), ~0u);
  EXPECT_TRUE(p->Groupe(0).PartiesCompletes());
  Ens sansPartie;
  p->PartageesSansPartie(sansPartie);
  EXPECT_TRUE(sansPartie.empty());
  p->ViderPartiesGenerees();
  p->PartageesSansPartie(sansPartie);
  // Without its generated parts the class is still shared but has no part to serve it, so it is
  // now listed.
  EXPECT_EQ(sansPartie, (Ens{classe}));
}

TEST_F(PartiesGenereesTest, AvecUnSuffixeLesCodesSontPris) {
  // A suffix changes the naming rule: the code plus the suffix is used for both groups, even
  // though the two labels are then identical.
  precisionsRefs.Reglages.Suffixe = "+";
  auto p = DeuxGroupesPartageantUneClasse();
  p->GenererPartiesPartagees(classe, 0);
  EXPECT_EQ(p->Groupe(0).PartiesGenerees[0].Libelle, "MATH+");
  EXPECT_EQ(p->Groupe(1).PartiesGenerees[0].Libelle, "MATH+");
}

TEST_F(PartiesGenereesTest, PartitionPredefinie2DonneLesNaturesSuccessives) {
  for (int i = 0; i < 3; ++i) Nouvelle(GenreProfesseur);
  const std::uint32_t c = Nouvelle(GenreClasse);
  auto p = Precisions();
  ASSERT_EQ(p->NombreGroupes(), 3);
  for (int i = 0; i < 3; ++i) p->SetRepartie(c, i, true);
  // Checked once all three calls are made, to show that splitting the class for one group does not
  // remove it from the earlier ones.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p->Groupe(i).RessourcesReparties, (Ens{c}));
  p->SetPartition(TRelationCoursRessource::GetNumeroRessource(base, c), -2);
  p->GenererPartiesReparties(c);
  // The partition -2 has two parts, -2 and -3. The third group finds none left and repeats the
  // last one, and the verification reports too many groups.
  const std::int32_t attendues[] = {-2, -3, -3};
  const char* noms[] = {"GrA", "GrB", "GrB"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(p->Groupe(i).PartiesGenerees.size(), 1u);
    EXPECT_EQ(p->Groupe(i).PartiesGenerees[0].Nature, attendues[i]);
    EXPECT_EQ(p->Groupe(i).PartiesGenerees[0].Libelle, noms[i]);
    EXPECT_EQ(p->Groupe(i).PartiesReparties.at(c), ~0u);
  }
  EXPECT_EQ(p->Verifier() & APRepartieTropDeGroupes, APRepartieTropDeGroupes);
}

TEST_F(PartiesGenereesTest, UtilitairesDesPrecisions) {
  EXPECT_EQ(TUtilPrecisions::CodeMatiere(base, m1, false), "MATH");
  // Only the code is emptied; the label stays. The last argument then decides between an empty
  // answer and the shortened label, while an unknown subject gives an empty text either way.
  precisionsRefs.Matieres[m1].first.clear();
  EXPECT_EQ(TUtilPrecisions::CodeMatiere(base, m1, false), "");
  EXPECT_EQ(TUtilPrecisions::CodeMatiere(base, m1, true), "Mathém");
  EXPECT_EQ(TUtilPrecisions::CodeMatiere(base, 9999, true), "");
  // Starts from a value that is not expected, to prove that the function writes the output even
  // when it returns false: code 0 is refused, yet leaves 1.
  std::uint8_t genre = 9;
  EXPECT_FALSE(TUtilPrecisions::GenreDuCode(0, genre));
  EXPECT_EQ(genre, 1);
  for (const auto& [code, attendu] : {std::pair<int, int>{2, 3}, {7, 3}, {3, 2}, {6, 2}, {4, 4}, {5, 0}}) {
    EXPECT_TRUE(TUtilPrecisions::GenreDuCode(static_cast<std::uint8_t>(code), genre));
    EXPECT_EQ(genre, attendu) << code;
  }
  EXPECT_EQ(TUtilPrecisions::OrdreDuGenre(0), 5);
  EXPECT_EQ(TUtilPrecisions::OrdreDuGenre(3), 2);
  EXPECT_EQ(TUtilPrecisions::OrdreDuGenre(9), 0);
}


// The first class is in the course both directly and through a group. The group stands for it, so
// its own relation is neither listed as unassigned nor open to edits, and an attempt to share it
// throws.
TEST_F(PrecisionsTest, UneClasseApporteeParUnGroupeNeSePrecisePas) {
  Nouvelle(GenreProfesseur);
  Nouvelle(GenreProfesseur);
  const std::uint32_t c1 = NouvelleClasse(), c2 = NouvelleClasse();
  const std::uint32_t rc1 = AjouterRelation(cours, GenreClasse, c1), rc2 = AjouterRelation(cours, GenreClasse, c2);
  const std::uint32_t rg = AjouterRelation(cours, GenreGroupe, GroupeDe({{GenreClasse, c1}}));
  auto p = Precisions();
  EXPECT_EQ(p->NonAffectees, (Ens{rc2, rg}));
  EXPECT_TRUE(p->EstComposanteDUnGroupe(rc1));
  EXPECT_THROW(p->SetPartagee(rc1, 0, true), ExceptionPrecisions);
  p->Initialiser();
  // With a group in the course, the default division differs from that of a lone class: the
  // remaining class is shared, not split, and the group's relation is exclusive in both teaching
  // groups.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(p->Groupe(i).RessourcesPartagees, (Ens{rc2}));
    EXPECT_EQ(p->Groupe(i).RessourcesExclusives, (Ens{rg}));
  }
}

// ---- Items of a resource's courses

TEST_F(PrecisionsTest, AlternanceStandardDUnCoursHebdomadaireNonRecueillie) {
  const std::uint32_t classe = NouvelleClasse();
  AjouterRelation(cours, GenreClasse, classe);
  std::string standard;
  TraduireCle("WinAlternanceH", standard);
  // The standard alternation is recognised by its label. The text comes from the translation, so
  // the test holds in any language; further down, the same number with another label is gathered.
  precisionsRefs.Alternances[alternance] = standard;
  TypeElementsDesCours e;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  CollecterElementsDesCours(base, ECAlternances, cours, classe, true, e, annee, GenreClasse);
  EXPECT_TRUE(e.Alternances.empty());
  precisionsRefs.Alternances[alternance] = "Semaines paires";
  CollecterElementsDesCours(base, ECAlternances, cours, classe, true, e, annee, GenreClasse);
  EXPECT_EQ(e.Alternances, (std::set<std::uint32_t>{alternance}));
  // Over part of the year the standard alternation is gathered too.
  precisionsRefs.Alternances[alternance] = standard;
  TypeCours partiel = Modele(20);
  // Both the course and the relation cover weeks 1 to 26, while the gathering still asks about the
  // whole year.
  partiel.DomaineCours = Semaines(1, 26);
  const std::uint32_t autre = CreerCours(partiel);
  AjouterRelation(autre, GenreClasse, classe, Semaines(1, 26));
  CollecterElementsDesCours(base, ECAlternances, autre, classe, true, e, annee, GenreClasse);
  EXPECT_EQ(e.Alternances, (std::set<std::uint32_t>{alternance}));
}

TEST_F(PrecisionsTest, ClassesDuProfesseurSansCellesDesGroupes) {
  const std::string nom16 = "ABCDEFGHIJKLMNOP";
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  AjouterRelation(cours, GenreProfesseur, prof, TypeDomaineHebdomadaire::AnneeEntiere(), nom16);
  const std::uint32_t c1 = NouvelleClasse(), c2 = NouvelleClasse();
  AjouterRelation(cours, GenreClasse, c1);
  AjouterRelation(cours, GenreClasse, c2);
  const std::uint32_t groupe = GroupeDe({{GenreClasse, c1}});
  AjouterRelation(cours, GenreGroupe, groupe);
  TypeElementsDesCours e;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  CollecterElementsDesCours(base, ECClassesEtParties, cours, prof, true, e, annee, GenreProfesseur);
  // The first class is left out because the course also has a group containing it.
  EXPECT_EQ(e.RessourcesParGenre[GenreClasse], (std::set<std::uint32_t>{c2}));
  EXPECT_EQ(LireTexteCourt(&e.NomGroupe), nom16);  // the 16 characters of the relation
  CollecterElementsDesCours(base, ECGroupes, cours, prof, true, e, annee, GenreProfesseur);
  EXPECT_EQ(e.RessourcesParGenre[GenreGroupe], (std::set<std::uint32_t>{groupe}));
  EXPECT_TRUE(EstComposanteCouverte(base, GenreClasse, c1, cours, annee));
  EXPECT_FALSE(EstComposanteCouverte(base, GenreClasse, c2, cours, annee));
  // The genre counts as well as the number: the number of a covered class, asked about as a room,
  // is not covered.
  EXPECT_FALSE(EstComposanteCouverte(base, GenreSalle, c1, cours, annee));
  TEnsemblesParGenre ressources;
  RessourcesDuCours(base, cours, ressources);
  // Unlike the gathering for a teacher, this lists every class of the course, including the one
  // brought by a group.
  EXPECT_EQ(ressources[GenreClasse], (std::set<std::uint32_t>{c1, c2}));
}

// Three cases: a teacher whose relation has no subject gives nothing, one with its own subject
// gives that subject and marks it as specific, and one who is not in the course gives the subject
// of the course.
TEST_F(PrecisionsTest, MatiereDuProfesseurPropreOuDuCours) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t sansPropre = AjouterRessource(GenreProfesseur);
  AjouterRelation(cours, GenreProfesseur, sansPropre);
  const std::uint32_t avecPropre = AjouterRessource(GenreProfesseur);
  TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(base);
  r.Cours = cours;
  r.Ressource = avecPropre;
  r.DomaineRelation = annee;
  r.Matiere = AjouterMatiere("Latin");
  ASSERT_NE(Ajouter(GenreRelationCoursRessource, &r), 0u);
  const std::uint32_t absent = AjouterRessource(GenreProfesseur);
  TypeElementsDesCours e;
  CollecterElementsDesCours(base, ECMatieres, cours, sansPropre, true, e, annee, GenreProfesseur);
  EXPECT_TRUE(e.Matieres.empty());
  CollecterElementsDesCours(base, ECMatieres, cours, avecPropre, true, e, annee, GenreProfesseur);
  EXPECT_EQ(e.Matieres, (std::set<std::uint32_t>{r.Matiere}));
  EXPECT_TRUE(e.Specifique);
  CollecterElementsDesCours(base, ECMatieres, cours, absent, true, e, annee, GenreProfesseur);
  // The same structure served the call before. Finding only the course's subject shows that each
  // gathering replaces the former result.
  EXPECT_EQ(e.Matieres, (std::set<std::uint32_t>{matiere}));
  EXPECT_FALSE(e.Specifique);
  // Only the subject carried by a relation is listed, not that of the course. Even with this
  // single entry, the course does not count as having one subject.
  EXPECT_EQ(MatieresDuCours(base, cours), (std::vector<std::uint32_t>{r.Matiere}));
  EXPECT_FALSE(MatiereUniqueDuCours(base, cours));
}

// Two courses, each with a teacher and a class, are replaced by one that holds all four. Each
// replaced course becomes a group: its class is exclusive to the group of its teacher, and its
// label becomes the group name.
TEST_F(PrecisionsTest, PrecisionsConstruitesDepuisLesCoursRemplaces) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t prof1 = AjouterRessource(GenreProfesseur), prof2 = AjouterRessource(GenreProfesseur);
  const std::uint32_t c1 = NouvelleClasse(), c2 = NouvelleClasse();
  std::uint32_t listes[2] = {CreerCours(Modele(20)), CreerCours(Modele(30))};
  const std::uint32_t profs[2] = {prof1, prof2}, classesListe[2] = {c1, c2};
  std::uint32_t rc[2] = {};
  for (int i = 0; i < 2; ++i) {
    AjouterRelation(listes[i], GenreProfesseur, profs[i]);
    AjouterRelation(listes[i], GenreClasse, classesListe[i]);
    AjouterRelation(cours, GenreProfesseur, profs[i]);
    // Kept from the new course, because the loaded sets hold its relations and not those of the
    // replaced courses.
    rc[i] = AjouterRelation(cours, GenreClasse, classesListe[i]);
    precisionsRefs.LibellesCours[listes[i]] = "Cours " + std::to_string(i + 1);
  }
  TResultat* e = ConstruirePrecisionsDepuisCours(contexte, 0, cours, {listes[0], listes[1]}, annee);
  ASSERT_EQ(e, nullptr) << TexteResultat(e);
  // The generation is asked for once for the whole construction, not once per replaced course.
  EXPECT_EQ(precisionsRefs.Generations, 1);
  auto p = Precisions();
  p->Charger();
  EXPECT_EQ(p->Groupe(0).RessourcesExclusives, (Ens{rc[0]}));
  EXPECT_EQ(p->Groupe(1).RessourcesExclusives, (Ens{rc[1]}));
  EXPECT_TRUE(p->Groupe(0).RessourcesPartagees.empty());
  EXPECT_EQ(p->Groupe(0).NomGroupe, "Cours 1");
  EXPECT_EQ(p->Groupe(1).NomGroupe, "Cours 2");
  EXPECT_EQ(p->Verifier(), 0);
}


TEST_F(PartiesGenereesTest, GroupeCorrespondantSelonSesComposantes) {
  Nouvelle(GenreProfesseur);
  Nouvelle(GenreProfesseur);
  const std::uint32_t c1 = NouvelleClasse(), c2 = NouvelleClasse();
  // The second part belongs to the same class but to another partition, so the search has a wrong
  // candidate to pass over.
  const std::uint32_t partie = NouvellePartie(c2, 7), autrePartition = NouvellePartie(c2, 8);
  const std::uint32_t rc1 = AjouterRelation(cours, GenreClasse, c1), rc2 = AjouterRelation(cours, GenreClasse, c2);
  const std::uint32_t groupe = GroupeDe({{GenreClasse, c1}, {GenrePartieDeClasse, partie}});
  classes.Noms[{GenreGroupe, groupe}] = "Latin 2nde";
  auto p = Precisions();
  p->SetExclusive(rc1, 0, 1);
  p->SetPartagee(rc2, 0, true);
  TGroupeDePrecision& g = p->Groupe(0);
  g.NomGroupe = "Grec";
  g.RechercherGroupeCorrespondant();
  // The composition already fits, but the name does not: both are needed for a match.
  EXPECT_EQ(g.GroupeCorrespondant, 0u);
  g.NomGroupe = "latin 2nde";  // found whatever the case
  g.RechercherGroupeCorrespondant();
  EXPECT_EQ(g.GroupeCorrespondant, groupe);
  EXPECT_EQ(g.PartiesPartagees.at(rc2), partie);
  // A part of a predefined partition asks for its class among the split relations.
  classes.TypesPartitions[7] = 2;
  g.RechercherGroupeCorrespondant();
  // The search forgets its former answer: the group found just above is dropped once the class is
  // no longer in the set its partition calls for.
  EXPECT_EQ(g.GroupeCorrespondant, 0u);
  p->SetRepartie(rc2, 0, true);
  g.RechercherGroupeCorrespondant();
  EXPECT_EQ(g.GroupeCorrespondant, groupe);
  EXPECT_EQ(g.PartiesReparties.at(rc2), partie);
  (void)autrePartition;
}


TEST_F(PrecisionsTest, LaMatiereDuFilsReporteeSurLePere) {
  TypeCours modelePere = Modele();
  modelePere.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(modelePere);
  const std::uint32_t f1 = CreerFils(pere), f2 = CreerFils(pere, 1);
  ASSERT_NE(f2, 0u);
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t duPere = AjouterRelation(pere, GenreProfesseur, prof);
  AjouterRelation(f1, GenreProfesseur, prof);
  AjouterRelation(f2, GenreProfesseur, prof);
  EXPECT_TRUE(MemeMatiereQueLesFreres(base, f1));
  EXPECT_FALSE(MemeMatiereQueLesFreres(base, pere));  // not a child
  // The second child takes another subject.
  TypeCours c2 = Lire(f2);
  c2.Matiere = AjouterMatiere("Grec");
  TNetGenre* t = TableCours();
  ASSERT_TRUE(t->AllerA(f2));
  // The record is changed in place at the current position, so the move to the second child has to
  // come first; the save that follows writes whatever record is current.
  std::memcpy(t->Article(), &c2, sizeof c2);
  TResultat* e = Acces()->EnregistrerCoursCourant();
  ASSERT_EQ(e, nullptr) << TexteResultat(e);
  EXPECT_FALSE(MemeMatiereQueLesFreres(base, f1));
  // Only the subject was changed, so the comparison of alternations must not be affected.
  EXPECT_TRUE(MemeAlternanceQueLesFreres(base, f1));
  ASSERT_TRUE(ReporterMatiereSurRelation(contexte, 0, f2));
  EXPECT_EQ(Relation(duPere).Matiere, c2.Matiere);
  // Emptied here so that the resource found below can only come from the report of the weighting.
  listes.Vider();
  ASSERT_TRUE(ReporterPonderationSurRelation(contexte, 0, f2));
  EXPECT_TRUE(listes.Ressources.contains({GenreProfesseur, prof}));
  EXPECT_FALSE(ReporterMatiereSurRelation(contexte, 0, pere));  // no father to report on
}

// A pupil sees the rooms of a course only if the course holds the pupil's class or one of the
// pupil's parts. The room alone, attached first, is not enough.
TEST_F(PrecisionsTest, ElementsDeLEleveParSaPartieOuSaClasse) {
  const std::uint32_t classe = NouvelleClasse();
  const std::uint32_t partie = NouvellePartie(classe), autre = NouvellePartie(classe);
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  AjouterRelation(cours, GenreSalle, salle);
  const std::uint32_t eleve = 40;
  classes.Eleves[eleve] = {classe, {autre, partie}};
  TypeElementsDesCours e;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  CollecterElementsDeLEleve(base, eleve, ECSalles, cours, e, annee);
  EXPECT_TRUE(e.RessourcesParGenre[GenreSalle].empty());  // neither its parts nor its class
  AjouterRelation(cours, GenreClasse, classe);
  CollecterElementsDeLEleve(base, eleve, ECSalles, cours, e, annee);
  EXPECT_EQ(e.RessourcesParGenre[GenreSalle], (std::set<std::uint32_t>{salle}));
  const std::uint32_t relationPartie = AjouterRelation(cours, GenrePartieDeClasse, partie);
  CollecterElementsDeRelation(base, ECSalles, relationPartie, annee, e);
  EXPECT_EQ(e.RessourcesParGenre[GenreSalle], (std::set<std::uint32_t>{salle}));
  CollecterElementsDeRelation(base, ECSalles, 99999, annee, e);
  // An unknown relation is not an error, but it clears what the former call had gathered.
  EXPECT_TRUE(e.RessourcesParGenre[GenreSalle].empty());
}


TEST_F(PrecisionsTest, AjouterClasseOuPartie) {
  const std::uint32_t c1 = NouvelleClasse(), c2 = NouvelleClasse();
  const std::uint32_t p11 = NouvellePartie(c1), p12 = NouvellePartie(c1), p21 = NouvellePartie(c2);
  TEnsemblesParGenre e;
  AjouterClasseOuPartie(base, p21, GenrePartieDeClasse, e);
  EXPECT_EQ(e[GenrePartieDeClasse], (std::set<std::uint32_t>{p21}));
  AjouterClasseOuPartie(base, c1, GenreClasse, e);
  EXPECT_EQ(e[GenreClasse], (std::set<std::uint32_t>{c1}));
  // Adding a class brings in all its parts, and the part of the other class already there is kept.
  EXPECT_EQ(e[GenrePartieDeClasse], (std::set<std::uint32_t>{p11, p12, p21}));
  TEnsemblesParGenre f;
  f[GenreClasse].insert(c1);
  AjouterClasseOuPartie(base, p11, GenrePartieDeClasse, f);  // its class is there
  EXPECT_TRUE(f[GenrePartieDeClasse].empty());
  // A part linked to one already there brings its whole class.
  TypeRelationPartiesDeClasse lien;
  lien.Partie1 = p11;
  lien.Partie2 = p12;
  ASSERT_NE(Ajouter(GenreRelationPartiesDeClasse, &lien), 0u);
  // The link is stored in both directions, so it can be found from either part.
  std::swap(lien.Partie1, lien.Partie2);
  ASSERT_NE(Ajouter(GenreRelationPartiesDeClasse, &lien), 0u);
  TEnsemblesParGenre g;
  AjouterClasseOuPartie(base, p11, GenrePartieDeClasse, g);
  AjouterClasseOuPartie(base, p12, GenrePartieDeClasse, g);
  // The first part is added alone; the second is linked to it, so the class itself joins the set
  // along with both parts.
  EXPECT_EQ(g[GenreClasse], (std::set<std::uint32_t>{c1}));
  EXPECT_EQ(g[GenrePartieDeClasse], (std::set<std::uint32_t>{p11, p12}));
}

}  // namespace
}  // namespace brevanor::test
