// Father and child courses: the relation's wire form, the navigation, the walk over the
// children (a routine may delete the child it is given), the relation made all or nothing,
// the after-read upkeep that touches only an existing child, the dump and the merge.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/services/Qo.h"
#include "model/OutilsCours.h"
#include "model/OutilsFusion.h"
#include "model/orders/TableGenre.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

// Each test starts from a small base holding one father with two children and one course on its
// own, then changes it through the course and relation functions. A parentage is held in two
// places, a record of the relation table and the CoursPere field of the child, so the tests read
// both back and expect them to agree. The course table has a single current position that the
// navigation, the walk and the upkeep share, which is why several tests set or read that position
// around a call.
class RelationsCours : public BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    // The father must exist before CreerFils can attach children to it. Each CreerFils also makes
    // one relation, so every test starts with two relations; the last course takes a fresh model
    // so that it does not inherit PC_CoursPere from m.
    TypeCours m = Modele();
    m.Parente = PC_CoursPere;
    pere = CreerCours(m);
    fils1 = CreerFils(pere);
    fils2 = CreerFils(pere);
    simple = CreerCours(Modele());
  }
  std::uint32_t pere = 0, fils1 = 0, fils2 = 0, simple = 0;
};

TEST_F(RelationsCours, ARelationTravelsAsThreeIdents) {
  TNetGenre* t = TableRelationCours(base);
  ASSERT_EQ(t->GetTailleArticle(), 12u);
  TypeRelationCours r;
  r.Ident = 6;
  r.NumeroCoursPere = pere;
  r.NumeroCoursFils = fils2;
  // In memory the two course fields hold record numbers, but the 12 bytes sent, three idents of 4
  // bytes, carry idents instead. A course that cannot be found, like 999, has no ident to send, so
  // the conversion fails and explains why in echec.
  std::array<std::uint8_t, 12> reseau{};
  std::string echec;
  ASSERT_TRUE(ConvertirVersReseau(GenreRelationCours, base, &r, reseau.data(), &echec));
  const std::array<std::uint32_t, 3> attendu{6, TCours::GetIdent(base, pere), TCours::GetIdent(base, fils2)};
  EXPECT_EQ(0, std::memcmp(reseau.data(), attendu.data(), 12));
  r.NumeroCoursFils = 999;
  EXPECT_FALSE(ConvertirVersReseau(GenreRelationCours, base, &r, reseau.data(), &echec));
  EXPECT_EQ(echec, "Cours référencé inexistant");
}

TEST_F(RelationsCours, NavigationFindsFathersChildrenAndParentage) {
  EXPECT_EQ(CoursPereDe(base, simple), simple);
  EXPECT_EQ(CoursPereDe(base, fils2), pere);
  EXPECT_EQ(NombreCoursFils(base, pere), 2u);
  EXPECT_EQ(ParenteDe(base, pere), PC_CoursPere);
  EXPECT_EQ(ParenteDe(base, fils1), PC_CoursFils);
  EXPECT_EQ(ParenteDe(base, simple), PC_CoursSimple);
  EXPECT_TRUE(ExisteRelationCours(base, pere, fils1));
  EXPECT_FALSE(ExisteRelationCours(base, pere, simple));
  // A course without a father answers itself to CoursPereDe but false to AllerACoursPere, so a
  // caller has to pick the one whose answer it can handle. When the move succeeds, the course
  // table is left on the father.
  EXPECT_FALSE(AllerACoursPere(base, simple));
  EXPECT_TRUE(AllerACoursPere(base, fils1));
  EXPECT_EQ(TypeQo::ArticleCourant(TableCours()->Curseur()), pere);
  // A second father, a course of its own, a missing course: refused, nothing changed.
  EXPECT_FALSE(CreerRelationCours(base, simple, fils1));
  EXPECT_FALSE(CreerRelationCours(base, simple, simple));
  EXPECT_FALSE(CreerRelationCours(base, simple, 999));
  // The relation, the child's own field and the count of two are all checked, because a refusal
  // halfway through could leave one of them changed.
  EXPECT_EQ(CoursPereDe(base, fils1), pere);
  EXPECT_EQ(Lire(fils1).CoursPere, pere);
  EXPECT_EQ(TableRelationCours(base)->NombreArticles(), 2u);
  // A new relation gives the child its father.
  const std::uint32_t autre = CreerCours(Modele());
  EXPECT_TRUE(CreerRelationCours(base, simple, autre));
  EXPECT_EQ(Lire(autre).CoursPere, simple);
}

TEST_F(RelationsCours, AWalkGoesOnWhenTheRoutineDeletesItsChild) {
  std::vector<std::uint32_t> vus;
  TNetGenre* t = TableCours();
  // The routine receives no argument: the child is the current record of the course table, and its
  // number has to be noted before the deletion. The second child must still be reached although
  // the first one, where the walk stood, is gone.
  const std::int32_t r = ParcourirCoursFils(base, pere, [&] {
    const std::uint32_t c = TypeQo::ArticleCourant(t->Curseur());
    vus.push_back(c);
    EXPECT_TRUE(TCours::Supprimer(base, c));
    return 0;
  });
  EXPECT_EQ(r, 0);
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{fils1, fils2}));
  EXPECT_EQ(ParenteDe(base, pere), PC_CoursSimple);  // a father whose children are gone
  // The first non-zero answer stops the walk.
  const std::uint32_t f = CreerFils(pere);
  (void)CreerFils(pere);
  vus.clear();
  EXPECT_EQ(ParcourirCoursFils(base, pere, [&] {
              vus.push_back(TypeQo::ArticleCourant(t->Curseur()));
              return 7;
            }),
            7);
  EXPECT_EQ(vus, std::vector<std::uint32_t>{f});
}

TEST_F(RelationsCours, TheAfterReadUpkeepWritesOnlyIntoAnExistingChild) {
  TNetGenre* relations = TableRelationCours(base);
  TypeRelationCours orpheline;
  orpheline.NumeroCoursPere = simple;
  orpheline.NumeroCoursFils = 999;
  std::uint32_t n = 0;
  // Creer on the table itself accepts a missing child, which CreerRelationCours refuses, and so
  // makes the orphan this test needs.
  ASSERT_EQ(relations->Creer(&orpheline, n), nullptr);
  ASSERT_TRUE(relations->AllerA(n));
  // The course table is put on fils1 on purpose: an upkeep that failed to find 999 and wrote all
  // the same would write into the current record, and fils1 would show simple as its father.
  ASSERT_TRUE(TableCours()->AllerA(fils1));
  Liberer(GenreRelationCours.ApresLecture(relations, n));
  EXPECT_EQ(Lire(fils1).CoursPere, pere);
  EXPECT_EQ(Lire(simple).CoursPere, simple);
}

// A relation whose father is missing cannot be corrected: the report says so, with the dump
// right after it, and that record's checks end there (its child is not checked); the next
// records are checked all the same.
TEST_F(RelationsCours, AMissingFatherIsReportedAndEndsTheChecksOfItsRecord) {
  TNetGenre* relations = TableRelationCours(base);
  const auto creer = [&](std::uint32_t p, std::uint32_t f) {
    TypeRelationCours r;
    r.NumeroCoursPere = p;
    r.NumeroCoursFils = f;
    std::uint32_t n = 0;
    EXPECT_EQ(relations->Creer(&r, n), nullptr);
    return n;
  };
  // The first record lacks both its father and its child, so a check of the child that ran would
  // show in the report. The second lacks only its child and comes later, which proves that the
  // verification goes on after the first.
  const std::uint32_t sansPere = creer(998, 999), sansFils = creer(pere, 997);
  const auto verifier = [&](TypeOptionsVerification options) {
    auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    TErreur* e = relations->Verifier(o.get());
    // The message is copied before the error is freed; no error gives an empty text.
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  };
  const auto contient = [](const std::string& texte, const std::string& partie) {
    return texte.find(partie) != std::string::npos;
  };
  // The semicolon closes the number, so that a search for N°3; cannot match N°31; by accident.
  const std::string dumpSansPere = "RelationCours : N°" + std::to_string(sansPere) + ";";
  const std::string dumpSansFils = "RelationCours : N°" + std::to_string(sansFils) + ";";

  const std::string corrige = verifier(OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection));
  EXPECT_TRUE(contient(corrige, "\r\nNumeroCoursPere incorrect pour la RelationCours " + dumpSansPere + "\r\n"
                                "Correction automatique impossible pour la RelationCours" + dumpSansPere))
      << corrige;
  EXPECT_FALSE(contient(corrige, "NumeroCoursFils incorrect pour la RelationCours " + dumpSansPere)) << corrige;
  EXPECT_TRUE(contient(corrige, "NumeroCoursFils incorrect pour la RelationCours " + dumpSansFils + "\r\n"
                                "Correction automatique impossible pour la RelationCours" + dumpSansFils))
      << corrige;
  EXPECT_FALSE(contient(corrige, "Correction impossible")) << corrige;
  EXPECT_TRUE(relations->Existe(sansPere) && relations->Existe(sansFils));  // nothing deleted
  // Without correction both checks of each record report.
  const std::string signale = verifier(OptionVerification(OV_AvecMessage));
  EXPECT_TRUE(contient(signale, "NumeroCoursFils incorrect pour la RelationCours " + dumpSansPere)) << signale;
  EXPECT_FALSE(contient(signale, "Correction")) << signale;
}

TEST_F(RelationsCours, TheDumpNamesFatherAndChild) {
  TNetGenre* relations = TableRelationCours(base);
  TypeRelationCours cle;
  // Only the child is filled in, and that is enough for key 4 to find the relation.
  cle.NumeroCoursFils = fils1;
  const std::uint32_t n = relations->ChercherCle(4, &cle);
  ASSERT_NE(n, 0u);
  // The mask is 1 + 8 + 16 = 25 and yields the number, the father and the child; with mask 0 only
  // the name and the closing text remain. In the second call the 13 letters of RelationCours are
  // padded with 3 spaces to reach 16.
  EXPECT_EQ(DecrireRelationCours(base, n, 1u << 0 | 1u << 3 | 1u << 4, "fin"),
            "RelationCours : N°" + std::to_string(n) + "; Cours père = " + std::to_string(pere) +
                "; Cours fils = " + std::to_string(fils1) + "; fin");
  EXPECT_EQ(DecrireRelationCours(base, n, 0, "fin", 16), "   RelationCours fin");  // right-aligned in the width
}

TEST_F(RelationsCours, AMergeDropsARelationWhoseChildWasNotCopied) {
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  const auto ajouterDans = [&](const TGenreTable& g, void* article) { return AjouterDans(autre, g, article); };
  // The same reference records (idents 1), and a second subject the destination lacks.
  TypeMatiereEssai mat;
  EcrireTexteCourt(&mat.Libelle, 20, "Histoire");
  const std::uint32_t m1 = ajouterDans(GenreMatiereEssai, &mat);
  EcrireTexteCourt(&mat.Libelle, 20, "Géographie");  // the label and code pair is unique
  const std::uint32_t m2 = ajouterDans(GenreMatiereEssai, &mat);
  TypeNombreEssai nombre;
  nombre.Valeur = 1;
  TypeDiscipline disciplineEssai = DisciplineEssai();
  const std::uint32_t d = ajouterDans(GenreDisciplineEssai, &disciplineEssai);
  TypeAlternance alt = AlternanceEssai("e0");
  const std::uint32_t a = ajouterDans(GenreAlternanceEssai, &alt);
  TypeModalite modaliteEssai = ModaliteEssai();
  const std::uint32_t mo = ajouterDans(GenreModaliteEssai, &modaliteEssai);
  TypePonderationEssai p;
  const std::uint32_t po = ajouterDans(GenrePonderationEssai, &p);
  TypeCours c = Modele();
  // Modele fills in references for the destination base, so each one is replaced by the number of
  // the matching record in the source.
  c.Matiere = m1;
  c.Discipline = d;
  c.Alternance = a;
  c.Modalite = mo;
  c.Ponderation = po;
  c.Parente = PC_CoursPere;
  c.Duree = 9;
  const std::uint32_t sp = ajouterDans(GenreCours, &c);
  c.Parente = PC_CoursFils;
  c.Place = 0;  // within the father's 9 steps
  // The length 7 marks the child, against 9 for its father, and is how the copy is found after the
  // merge, when its number is not known.
  c.Duree = 7;
  const std::uint32_t sf1 = ajouterDans(GenreCours, &c);
  c.Matiere = m2;  // not in the destination: this child is not copied
  const std::uint32_t sf2 = ajouterDans(GenreCours, &c);
  for (std::uint32_t f : {sf1, sf2}) {
    TypeRelationCours r;
    r.NumeroCoursPere = sp;
    r.NumeroCoursFils = f;
    (void)ajouterDans(GenreRelationCours, &r);
  }

  const std::uint32_t coursAvant = TableCours()->NombreArticles();
  const std::uint32_t relationsAvant = TableRelationCours(base)->NombreArticles();
  TResultat* r = FusionnerGenres(base, autre, {&GenreCours, &GenreRelationCours});
  EXPECT_EQ(r, nullptr) << TexteResultat(r);  // a course that cannot come is skipped silently
  Liberer(r);

  // Of three source courses the father and the first child arrive, hence + 2; of two relations
  // only the one between them can follow, hence + 1.
  EXPECT_EQ(TableCours()->NombreArticles(), coursAvant + 2);
  ASSERT_EQ(TableRelationCours(base)->NombreArticles(), relationsAvant + 1);
  // The copied child is the copied father's.
  void* q = TableCours()->Curseur();
  std::uint32_t filsCopie = 0;
  for (bool ok = TypeQo::Premier(q, 0); ok; ok = TypeQo::Suivant(q, 0))
    if (reinterpret_cast<const TypeCours*>(TableCours()->Article())->Duree == 7) filsCopie = TypeQo::ArticleCourant(q);
  ASSERT_NE(filsCopie, 0u);
  const std::uint32_t pereCopie = CoursPereDe(base, filsCopie);
  // CoursPereDe answers the course itself when it has no father, so a different number proves that
  // the relation was copied. The child's own field must also hold the father's number in the
  // destination, not the one it had in the source.
  EXPECT_NE(pereCopie, filsCopie);
  EXPECT_EQ(Lire(filsCopie).CoursPere, pereCopie);
  EXPECT_EQ(Lire(pereCopie).Parente, PC_CoursPere);
  Liberer(autre);
}

}  // namespace brevanor::test
