// The cost of the forecast structures: by MEF a level's classes are its largest structure,
// every subject has a cell at every level, two election modes give two lines, a chosen level
// numbered above the count of levels is kept; the sub-family headings and their sums; by
// forecast class cells only where the subject is taught; nothing without a chosen level.
#include <gtest/gtest.h>

#include "forecast/windows/models/CoutStructures.h"
#include "forecast/windows/models/EssaiBesoinsMoyens.h"
#include "model/reference/Familles.h"
#include "platform/Nombres.h"

namespace brevanor::test {

namespace {

// Compares the hours of each subject at each level with figures worked out by hand. The fixture's
// helpers create levels and structures, and turn the computed lines and durations into plain texts
// that are easy to compare. Each test sets the chosen levels, and the family where headings are
// wanted, before calling Calculer, because the results are built from those choices. One test
// covers the structures by MEF, the other those by forecast class, which differ on which cells
// exist.
class CoutStructuresTest : public EssaiBesoinsMoyens {
 protected:
  std::uint32_t NouveauNiveau(const std::string& libelle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerNiveau(Base, libelle, &r)) << Texte(r);
    return NumeroCourantTable(TableDuGenre(Base, "NIVEAU"));
  }
  // Starts from a blank structure and fills in just what the cost needs. The subject is also set
  // as its own sub-subject, the weighting is neutral, and the duration kind is 1 as soon as there
  // are groups. The cost counts the hours once per class and once per group.
  void Structure(std::uint32_t niveau, std::uint32_t matiere, double heures, std::int32_t classes,
                 std::int32_t groupes, std::uint8_t modalite = 0) {
    TypeStructurePRV s = TStructurePRV::Vierge(Base);
    s.Niveau = niveau;
    s.Matiere = s.SousMatiere = matiere;
    s.Ponderation = Neutre;
    s.DureeMEF = heures * Heure;
    s.NombreClasses = classes;
    s.NombreGroupes = groupes;
    s.Modalite = modalite;
    s.GenreDuree = groupes != 0 ? 1 : 0;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerStructurePRVSurModele(Base, s, &r)) << Texte(r);
  }
  // Flattens the subject lines into texts, with "# " before the sub-family headings, so that one
  // vector shows the order, the headings and the election modes together.
  static std::vector<std::string> Lignes(TNetBase* base, const TCoutStructures& c) {
    std::vector<std::string> l;
    for (std::size_t m = 0; m < c.MatieresCout().size(); ++m)
      l.push_back(c.MatieresCout()[m].EstEntete() ? "# " + c.TexteSousFamille(base, m)
                                                  : c.TexteMatiere(base, m) + c.TexteModaliteMatiere(m));
    return l;
  }
  std::string H(double heures) { return TexteDureeTRMD(Base, TDuree(heures * Heure)); }
};

TEST_F(CoutStructuresTest, ByMEFEveryCellExistsUnderTheFamilyHeadings) {
  // Created first and then deleted, so that the two remaining levels keep numbers higher than the
  // count of levels. Code that took a level's number for an index bounded by the count would miss
  // one of them.
  const std::uint32_t provisoire = NouveauNiveau("TMP");
  const std::uint32_t sixieme = NouveauNiveau("SIX"), cinquieme = NouveauNiveau("CINQ");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerNiveau(Base, provisoire, true, &r)) << Texte(r);
  ASSERT_GT(cinquieme, TNiveau::Nombre(Base)) << "a level numbered above the count";
  const std::uint32_t mef = Mef("M6", "SIXIEME");
  // Takes no MEF number: it changes the current MEF, so it must come right after the creation
  // above.
  ASSERT_TRUE(ModifierNiveauMEF(Base, sixieme, &r)) << Texte(r);
  ASSERT_TRUE(ModifierEffectifMEFMEFN(Base, mef, 50, &r)) << Texte(r);
  const std::uint32_t maths = Matiere("MATHS"), svt = Matiere("SVT");
  Structure(sixieme, maths, 4, 3, 0);
  Structure(sixieme, svt, 1, 2, 1);
  Structure(sixieme, svt, 1, 1, 0, 2);
  Structure(cinquieme, maths, 3, 2, 0);
  // A family holds sub-families, and only SVT is attached to one. MATHS stays outside on purpose,
  // to see where a subject without a sub-family is listed.
  ASSERT_TRUE(CreerFamille(Base, "Poles", 1, &r)) << Texte(r);
  const std::uint32_t famille = NumeroCourantTable(TableDuGenre(Base, "FAMILLE"));
  ASSERT_TRUE(CreerSousFamille(Base, "Sciences", famille, &r)) << Texte(r);
  const std::uint32_t sciences = NumeroCourantTable(TableSousFamille(Base));
  ASSERT_TRUE(AssocierSousFamilleAElement(Base, sciences, svt, &r)) << Texte(r);

  TCoutStructures c;
  // Both choices have to be in place before Calculer, which groups the subjects by this family and
  // keeps these levels.
  c.Famille = famille;
  c.Niveaux = {sixieme, cinquieme};
  c.Calculer(Base, false);
  ASSERT_EQ(c.NiveauxCout().size(), 2u);
  // The order of the levels is not assumed; the index of each is deduced from the first one.
  const std::size_t six = c.NiveauxCout()[0].Niveau == sixieme ? 0 : 1, cinq = 1 - six;
  // The structures of the level have 3, 2 and 1 classes; adding them would count the same pupils'
  // classes once per subject.
  EXPECT_EQ(c.TexteNombreClassesNiveau(six), "3");  // the largest, not the sum
  EXPECT_EQ(c.TexteEffectifNiveau(six), "50");
  // MATHS 4h x 3 classes = 12h, SVT 1h x (2 classes + 1 group) = 3h, and the second SVT structure
  // 1h: 16h in all.
  EXPECT_EQ(c.TexteHeuresNiveau(Base, six), H(4 * 3 + 1 * 3 + 1));
  EXPECT_EQ(c.TexteHeuresNiveau(Base, cinq), H(6));
  EXPECT_EQ(c.TexteHeuresParEleveNiveau(six), platform::FormaterReelDecimales(16.0 / 50, 2));
  // Without a headcount there is nothing to divide by, so the text is blank, not zero.
  EXPECT_EQ(c.TexteHeuresParEleveNiveau(cinq), "");  // hours but no pupils
  EXPECT_EQ(c.TexteEffectifMoyenNiveau(six), platform::FormaterReelDecimales(50.0 / 3, 2));
  EXPECT_EQ(c.TexteHeuresTotales(Base), H(22));
  // The heading first, its subjects (two election modes), the subject without sub-family last.
  const std::vector<std::string> lignes = Lignes(Base, c);
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[0], "# Sciences");
  EXPECT_EQ(lignes[1], TMatiere::LibelleDe(Base, svt));
  EXPECT_EQ(lignes[2], TMatiere::LibelleDe(Base, svt) + "(O)");
  EXPECT_EQ(lignes[3], TMatiere::LibelleDe(Base, maths));
  // A heading's cell sums the lines below it: 3h for the first SVT line and 1h for the second.
  EXPECT_EQ(c.TexteHeuresCellule(Base, 0, six), H(4));
  EXPECT_EQ(c.TexteHeuresMatiere(Base, 0), H(4));
  // Every subject has its cell at every level, empty when not taught.
  TDuree d;
  // Cellule returns whether the cell exists and puts its hours in d. Here it exists with 0h, and
  // its text is blank.
  EXPECT_TRUE(c.Cellule(1, cinq, d));
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(c.TexteHeuresCellule(Base, 1, cinq), "");
  EXPECT_EQ(c.TexteHeuresCellule(Base, 3, cinq), H(6));
  // No level chosen: nothing.
  c.Niveaux.clear();
  c.Calculer(Base, false);
  EXPECT_TRUE(c.NiveauxCout().empty());
  EXPECT_TRUE(c.MatieresCout().empty());
}

TEST_F(CoutStructuresTest, ByForecastClassCellsExistOnlyWhereTheSubjectIsTaught) {
  const std::uint32_t sixieme = NouveauNiveau("SIX"), cinquieme = NouveauNiveau("CINQ");
  const std::uint32_t lv = Discipline("LV");
  const std::uint32_t anglais = Matiere("ANGLAIS"), latin = Matiere("LATIN");
  TResultatParCode* r = nullptr;
  // Creates a forecast class at a level and returns its number; the level is what ties the class's
  // hours to a column of the table.
  auto classe = [&](const char* nom, std::uint32_t niveau) {
    TypeClassePrev c = TClassePrev::Initialiser();
    EcrireTexteCourt(&c.Nom, LongueurNomClassePrev, nom);
    c.Niveau = niveau;
    EXPECT_TRUE(CreerClassePrevSurModele(Base, c, &r)) << Texte(r);
    return NumeroCourantTable(TClassePrev::Table(Base));
  };
  // Creates a service, then a structure of the given number, and links the two. The hours are on
  // the service and the multiplier on the structure, so the cost needs the link to bring them
  // together.
  auto structure = [&](std::uint32_t classePrev, std::uint32_t matiere, double heures, std::uint32_t nombre) {
    TypeServiceClassePrev s;
    TServicesClassePrev::Initialiser(Base, s);
    s.ClassePrev = classePrev;
    s.Matiere = matiere;
    s.Ponderation = Neutre;
    s.DureeClasse = heures * Heure;
    s.EstPere = 1;
    EXPECT_TRUE(CreerServiceClassePrevSurModele(Base, s, &r)) << Texte(r);
    const std::uint32_t sv = NumeroCourantTable(TServicesClassePrev::Table(Base));
    EXPECT_TRUE(CreerStructureClassePrev(Base, lv, 0, nombre, &r, 0)) << Texte(r);
    EXPECT_TRUE(CreerLien(GenreRelationStructureServiceClassePrev, Base,
                          NumeroCourantTable(TableStructuresClassePrev(Base)), sv, 0, &r, 0))
        << Texte(r);
  };
  structure(classe("6A", sixieme), anglais, 3, 2);
  structure(classe("5A", cinquieme), latin, 2, 1);
  TCoutStructures c;
  c.Niveaux = {sixieme, cinquieme};
  c.Calculer(Base, true);
  ASSERT_EQ(c.NiveauxCout().size(), 2u);
  ASSERT_EQ(c.MatieresCout().size(), 2u);
  const std::size_t six = c.NiveauxCout()[0].Niveau == sixieme ? 0 : 1;
  // The level has one forecast class, 6A; the 2 of its structure multiplies hours and does not
  // count as classes.
  EXPECT_EQ(c.TexteNombreClassesNiveau(six), "1");
  const std::size_t a = c.MatieresCout()[0].Matiere == anglais ? 0 : 1;
  TDuree d;
  EXPECT_TRUE(c.Cellule(a, six, d));
  // 3h x 2 = 6h; with LATIN's 2h x 1 the table's total is 8h.
  EXPECT_EQ(d, TDuree(6 * Heure));
  // Here an untaught subject has no cell at all, where the computation by MEF gives one of 0h.
  EXPECT_FALSE(c.Cellule(a, 1 - six, d));
  EXPECT_FALSE(c.Cellule(1 - a, six, d));
  EXPECT_EQ(c.TexteHeuresTotales(Base), H(8));
}

}  // namespace
}  // namespace brevanor::test
