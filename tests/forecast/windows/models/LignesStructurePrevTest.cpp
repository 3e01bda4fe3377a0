// The structure rows of both modes on bases built through the orders: by MEF the subject
// total heading several rows or taking a lone row's place, the cartridges and the needs; by
// forecast class the sons under their father's subject, the sub-subject subtotals, the
// headcount credited once per class and MEF, and the expected headcount; the visibility.
#include "forecast/windows/models/LignesStructurePrev.h"

#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiStructures.h"

namespace brevanor::test {

namespace {

class LignesStructurePrev : public EssaiStructures {
 protected:
  // Each shown row: kind | subject | discipline | MEF or classes | headcount | class hours |
  // classes | split hours | groups | needs.
  static std::vector<std::string> Textes(const TInfosAffichageStructurePrev& l) {
    std::vector<std::string> t;
    for (std::size_t i = 1; i <= l.NombreLignesVisibles(); ++i) {
      const TLigneStructurePrev& r = *l.Ligne(i);
      t.push_back(std::to_string(r.Genre) + "|" + l.TexteMatiere(r) + "|" + l.TexteDiscipline(r) + "|" +
                  (l.ParClasse() && r.Genre == 0 ? l.TexteClasses(r) : l.TexteMef(r)) + "|" + l.TexteEffectif(r) + "|" +
                  l.TexteDureeClasse(r) + "|" + l.TexteNombreClasses(r) + "|" + l.TexteDureeDedoublee(r) + "|" +
                  l.TexteNombreGroupes(r) + "|" + l.TexteBesoins(r));
    }
    return t;
  }
  using Lignes = std::vector<std::string>;
};

}  // namespace

// MATHS has two structures (two MEF, two durations): a total heads them with both MEF and the
// summed needs; FRANC's lone structure is its own total and keeps its numbers; a structure
// whose duration is 0 gives no row.
TEST_F(LignesStructurePrev, ByMEFASubjectTotalHeadsSeveralRowsAndALoneRowIsTheTotal) {
  const std::uint32_t m1 = MefNiveau("M1"), m2 = MefNiveau("M2");
  const std::uint32_t maths = Matiere("MATHS"), franc = Matiere("FRANC"), latin = Matiere("LATIN");
  const std::uint32_t r1 = RelationDe(m1, maths, 4 * Heure), r2 = RelationDe(m2, maths, 3 * Heure);
  Nombre(r1, "TOrdreModifierEffectifRelationMatiereMEF", 25);
  Nombre(r2, "TOrdreModifierEffectifRelationMatiereMEF", 30);
  RelationDe(m1, franc, 5 * Heure);
  RelationDe(m2, latin, 2 * Heure);
  CreerStructures();
  Nombres(StructureDe(maths), 2, 0);  // the first MATHS structure: M1's four hours
  Nombres(StructureDe(franc), 1, 0);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TStructurePRV::Table(Base)->AllerA(StructureDe(latin)));
  ASSERT_TRUE(ModifierDureeMEFStructurePRVCourante(Base, 0, &r)) << Texte(r);

  TInfosAffichageStructureMefPrev l(Base);
  l.DefinirNiveau(Niveau1);
  EXPECT_EQ(Textes(l), (Lignes{"3|FRANC||M1||5h00|1|||5h00", "3|MATHS||M1, M2||||||8h00",
                               "0|||M2|30|3h00||||", "0|||M1|25|4h00|2|||8h00"}));
  EXPECT_DOUBLE_EQ(l.TotalBesoins(), 13 * Heure);
  EXPECT_TRUE(l.EstDetail(*l.Ligne(1)));
  EXPECT_FALSE(l.EstDetail(*l.Ligne(2)));
  EXPECT_FALSE(l.AvecPonderation());
  // Counted in classes above the level's classes (none here): excessive.
  EXPECT_TRUE(l.EstNombreExcessif(*l.Ligne(4)));
  EXPECT_FALSE(l.EstNombreExcessif(*l.Ligne(3)));
}

// Discipline entries of two disciplines show "XXXX"; one discipline its name and label; a
// subject total whose details share a cartridge takes it from them.
TEST_F(LignesStructurePrev, ByMEFCartridgesComeFromTheDisciplineEntries) {
  const std::uint32_t m1 = MefNiveau("M1"), m2 = MefNiveau("M2");
  const std::uint32_t lettres = Discipline("L"), sciences = Discipline("S");
  const std::uint32_t maths = Matiere("MATHS"), franc = Matiere("FRANC");
  for (std::uint32_t rel : {RelationDe(m1, maths, 4 * Heure), RelationDe(m2, maths, 3 * Heure),
                            RelationDe(m1, franc, 5 * Heure)}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ExecuterSurArticleGenre(GenreRelationMatiereMEF, Base, "TOrdreModifierDisciplineRelationMatiereMEF", rel, &r,
                                        0, [&](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, sciences); }))
        << Texte(r);
  }
  CreerStructures();
  const std::uint32_t francais = StructureDe(franc);
  Nombres(francais, 2, 0);
  const std::vector<std::uint32_t> entrees = RelationsDisciplineDeStructurePRV(Base, francais);
  ASSERT_EQ(entrees.size(), 2u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreRelationDisciplineStructurePRV, Base,
                                      "TOrdreModifierDisciplineRelationDisciplineStructurePRV", entrees[1], &r, 0,
                                      [&](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, lettres); }))
      << Texte(r);
  TInfosAffichageStructureMefPrev l(Base);
  l.DefinirNiveau(Niveau1);
  const std::string s = TDiscipline::GetNomEtLibelle(Base, sciences, " ");
  EXPECT_EQ(Textes(l), (Lignes{"3|FRANC|XXXX|M1||5h00|2|||10h00", "3|MATHS|" + s + "|M1, M2||||||",
                               "0|||M2||3h00||||", "0|||M1||4h00||||"}));
}

// Hidden detail shows only subject totals; toggling a subject shows its rows and survives a
// refill; its structures stay toggled when the default changes back, until the toggles are
// emptied.
TEST_F(LignesStructurePrev, TogglingASubjectShowsItsRowsAgainstTheDefault) {
  const std::uint32_t m1 = MefNiveau("M1"), m2 = MefNiveau("M2");
  const std::uint32_t maths = Matiere("MATHS"), franc = Matiere("FRANC");
  RelationDe(m1, maths, 4 * Heure), RelationDe(m2, maths, 3 * Heure);
  RelationDe(m1, franc, 5 * Heure), RelationDe(m2, franc, 4 * Heure);
  CreerStructures();
  TInfosAffichageStructureMefPrev l(Base);
  l.Deployer(false);
  l.DefinirNiveau(Niveau1);
  ASSERT_EQ(l.NombreLignesVisibles(), 2u);
  EXPECT_FALSE(l.BasculerGroupe(5));
  EXPECT_TRUE(l.BasculerGroupe(2));  // MATHS
  l.DefinirNiveau(Niveau1);
  EXPECT_EQ(l.NombreLignesVisibles(), 4u);
  EXPECT_EQ(l.Ligne(2)->NumMatiere, maths);
  EXPECT_EQ(l.Ligne(3)->NumMatiere, maths);
  l.Deployer(true);
  EXPECT_EQ(l.NombreLignesVisibles(), 4u);  // MATHS's rows are toggled: hidden now
  EXPECT_EQ(l.Ligne(4)->Genre, TotalMatiere);
  EXPECT_EQ(l.Ligne(4)->NumMatiere, maths);
  l.ViderBascules();
  l.Deployer(true);
  EXPECT_EQ(l.NombreLignesVisibles(), 6u);
}

// A father with a son yields no row; the son's row carries the father's subject under a
// sub-subject subtotal when the subject has several sub-subjects. Class A's pupils appear in
// its whole-class and split rows with the same MEF: they are credited once, on the split row
// whose global headcount is larger; the other row stays -1. The total's expected headcount is
// the smaller of the relations' and the MEF's.
TEST_F(LignesStructurePrev, ByClassEachClassAndMEFIsCountedOnceOnTheLargerRow) {
  const std::uint32_t m1 = MefNiveau("M1", 24, 40), m2 = MefNiveau("M2", 24, 100);
  const std::uint32_t maths = Matiere("MATHS"), alg = Matiere("ALG");
  const std::uint32_t r1 = RelationDe(m1, maths, 4 * Heure), r2 = RelationDe(m2, maths, 3 * Heure);
  Duree(r1, "TOrdreModifierDureeDedoubleeEtablissementRelationMatiereMEF", 1 * Heure);
  Nombre(r1, "TOrdreModifierEffectifRelationMatiereMEF", 30);
  Nombre(r2, "TOrdreModifierEffectifRelationMatiereMEF", 20);
  const std::uint32_t a = ClassePrev("A", {r1}), b = ClassePrev("B", {r2});
  const std::uint32_t sa = ServiceClasse(a, maths), pereB = ServiceClasse(b, maths);
  EffectifService(sa, 25);
  EffectifService(pereB, 20);
  EffectifStructure(StructureDuService(sa, 1), 28);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerServiceClassePrev(Base, pereB, b, alg, 0, &r)) << Texte(r);
  const std::uint32_t fils = TypeQo::ArticleCourant(TServicesClassePrev::Table(Base)->Curseur());
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreServiceClassePrev, Base, "TOrdreModifierMatiereServiceClassePrev", fils, &r, 0,
                                      [&](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, alg); }))
      << Texte(r);
  DureeService(fils, "TOrdreModifierDureeClasseServiceClassePrev", 0);
  DureeService(fils, "TOrdreModifierDureeClasseServiceClassePrev", 2 * Heure);
  EffectifService(fils, 20);

  TInfosAffichageStructureClassePrev l(Base);
  l.DefinirNiveau(Niveau1);
  EXPECT_EQ(Textes(l), (Lignes{"3|MATHS||M1, M2|48|||||8h00", "2|MATHS > ALG||M2||||||2h00",
                               "0|||B|20|2h00|1|||2h00", "2|MATHS > MATHS||M1||||||6h00",
                               "0|||A|25|4h00|1|||4h00", "0|||A|28|||1h00|2|2h00"}));
  EXPECT_EQ(l.Ligne(1)->Attendu, 50u);  // relations 30 + 20, MEF 40 + 100
  EXPECT_EQ(l.Ligne(3)->Attribue, 20);
  EXPECT_EQ(l.Ligne(3)->EstFils, 1);
  EXPECT_EQ(l.Ligne(3)->NumMatiere, maths);
  EXPECT_EQ(l.Ligne(5)->Attribue, -1);
  EXPECT_EQ(l.Ligne(6)->Attribue, 28);
}

// An alignment of A (M1) and B (M2) beside a larger split row of A alone: once A is credited
// on the split row, B is still matched against the alignment's own MEF and credited on it.
// Alignments can be ungrouped, not grouped again with a structure of another duration.
TEST_F(LignesStructurePrev, ByClassTheNextClassesOfAnAlignmentAreMatchedAgainstItsOwnMEF) {
  const std::uint32_t m1 = MefNiveau("M1"), m2 = MefNiveau("M2");
  const std::uint32_t maths = Matiere("MATHS");
  const std::uint32_t r1 = RelationDe(m1, maths, 4 * Heure), r2 = RelationDe(m2, maths, 4 * Heure);
  Duree(r1, "TOrdreModifierDureeDedoubleeEtablissementRelationMatiereMEF", 1 * Heure);
  const std::uint32_t a = ClassePrev("A", {r1}), b = ClassePrev("B", {r2});
  const std::uint32_t sa = ServiceClasse(a, maths), sb = ServiceClasse(b, maths);
  EffectifService(sa, 25);
  EffectifService(sb, 22);
  EffectifStructure(StructureDuService(sa, 1), 40);
  const std::uint32_t alignement = StructureDuService(sa), dedoublee = StructureDuService(sa, 1);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(RegrouperStructuresClassePrev(Base, {alignement, StructureDuService(sb)}, &r, 0)) << Texte(r);

  TInfosAffichageStructureClassePrev l(Base);
  l.DefinirNiveau(Niveau1);
  ASSERT_EQ(l.NombreLignesVisibles(), 3u);
  const TLigneStructurePrev& aligne = *l.Ligne(2);
  EXPECT_EQ(aligne.Source, alignement);
  EXPECT_EQ(aligne.Groupes, 1);
  EXPECT_EQ(l.TexteClasses(aligne), "2 classes : A, B");
  EXPECT_EQ(aligne.Attribue, 22);
  EXPECT_EQ(l.Ligne(3)->Attribue, 40);
  EXPECT_EQ(l.Ligne(1)->Effectif, 62u);

  l.Selection = {alignement};
  EXPECT_TRUE(l.PeutDegrouper());
  EXPECT_FALSE(l.PeutRegrouper());
  l.Selection = {alignement, dedoublee};
  EXPECT_FALSE(l.PeutDegrouper());
  EXPECT_FALSE(l.PeutRegrouper());
}

}  // namespace brevanor::test
