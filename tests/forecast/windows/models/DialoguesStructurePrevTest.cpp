// The structure window's dialogs without widgets, over bases built through the orders: the
// alignment headcount written per class or globally in one transaction; the discipline
// entries of a structure, the panel for all lines, the class candidates, and no order for the
// discipline a line already has.
#include "forecast/windows/models/DialoguesStructurePrev.h"

#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiStructures.h"

namespace brevanor::test {

namespace {

class DialoguesStructurePrev : public EssaiStructures {
 protected:
  // An alignment of B (22) and A (25) in MATHS; A's service first in the structure.
  std::uint32_t Alignement() {
    const std::uint32_t m1 = MefNiveau("M1");
    maths = Matiere("MATHS");
    const std::uint32_t r1 = RelationDe(m1, maths, 4 * Heure);
    a = ClassePrev("A", {r1}), b = ClassePrev("B", {r1});
    sa = ServiceClasse(a, maths), sb = ServiceClasse(b, maths);
    EffectifService(sa, 25);
    EffectifService(sb, 22);
    const std::uint32_t s = StructureDuService(sb);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(RegrouperStructuresClassePrev(Base, {s, StructureDuService(sa)}, &r, 0)) << Texte(r);
    return s;
  }
  std::int32_t EffectifDe(std::uint32_t service) {
    TypeServiceClassePrev s;
    EXPECT_TRUE(TServicesClassePrev::Lire(Base, service, s));
    return s.Effectif;
  }
  std::uint32_t maths = 0, a = 0, b = 0, sa = 0, sb = 0;
};

}  // namespace

// Per class (-1): lines sorted on their label, the total their sum; confirmed globally the
// structure takes the value and the services keep theirs; per class again, every line's
// value goes to its service and the structure back to -1.
TEST_F(DialoguesStructurePrev, AlignmentHeadcountPerClassOrGlobal) {
  const std::uint32_t s = Alignement();
  TEffectifAlignement e(Base, s);
  ASSERT_TRUE(e.ParClasse);
  ASSERT_EQ(e.Lignes.size(), 2u);
  EXPECT_EQ(e.Lignes[0].Libelle, "Classe A");
  EXPECT_EQ(e.Lignes[0].Effectif, 25);
  EXPECT_EQ(e.Total(), 47);
  EXPECT_EQ(e.EffectifGlobal, 47);
  EXPECT_EQ(e.TexteTotal(), "Soit un effectif total de 47 pour l'alignement");
  EXPECT_NE(e.Titre().find("MATHS"), std::string::npos) << e.Titre();

  e.ParClasse = false;
  e.EffectifGlobal = 50;
  e.Lignes[0].Effectif = 1;  // not written in global mode
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(e.Appliquer(&r)) << Texte(r);
  EXPECT_EQ(EffectifStructureClassePrev(Base, s), 50);
  EXPECT_EQ(EffectifDe(sa), 25);
  EXPECT_EQ(EffectifDe(sb), 22);

  TEffectifAlignement g(Base, s);
  EXPECT_FALSE(g.ParClasse);
  EXPECT_EQ(g.EffectifGlobal, 50);
  g.ParClasse = true;
  g.Lignes[1].Effectif = 20;  // B
  ASSERT_TRUE(g.Appliquer(&r)) << Texte(r);
  TypeStructureClassePrev lue;
  ASSERT_TRUE(LireStructureClassePrev(Base, s, lue));
  EXPECT_EQ(lue.Effectif, -1);
  EXPECT_EQ(EffectifDe(sb), 20);
  EXPECT_EQ(EffectifStructureClassePrev(Base, s), 45);
}

// One class line hides the panel for all lines; two show it (never in consultation). The
// discipline a line already has sends no order; another is written; for all lines only the
// differing ones change. A class line takes a class of the level not named yet.
TEST_F(DialoguesStructurePrev, DisciplineEntriesLineByLineAndForAll) {
  const std::uint32_t m1 = MefNiveau("M1");
  maths = Matiere("MATHS");
  RelationDe(m1, maths, 4 * Heure);
  CreerStructures();
  const std::uint32_t s = StructureDe(maths);
  Nombres(s, 1, 0);
  EXPECT_FALSE(TDisciplinesStructure(Base, s, 0, false).PanneauTousVisible());
  Nombres(s, 2, 0);
  TDisciplinesStructure d(Base, s, 0, false);
  ASSERT_EQ(d.Lignes().size(), 2u);
  EXPECT_TRUE(d.PanneauTousVisible());
  EXPECT_FALSE(TDisciplinesStructure(Base, s, 0, true).PanneauTousVisible());
  EXPECT_EQ(d.TexteLigne(d.Lignes()[1]), "Classe 2");

  const std::uint32_t lettres = Discipline("L"), sciences = Discipline("S");
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(d.ChoisirDiscipline(0, d.Lignes()[0].Discipline, &r));
  ASSERT_TRUE(d.ChoisirDiscipline(0, lettres, &r)) << Texte(r);
  EXPECT_EQ(d.Lignes()[0].Discipline, lettres);
  EXPECT_EQ(d.TexteDiscipline(d.Lignes()[0]), TDiscipline::GetNomEtLibelle(Base, lettres, " "));
  EXPECT_FALSE(TDisciplinesStructure(Base, s, 0, true).ChoisirDiscipline(1, sciences, &r));
  ASSERT_TRUE(d.DisciplinePourTous(lettres, &r)) << Texte(r);
  EXPECT_EQ(d.Lignes()[1].Discipline, lettres);
  EXPECT_FALSE(d.DisciplinePourTous(lettres, &r));  // nothing differs: no order

  // Classes of the level: one, named by no line yet; once a line names it, none is left.
  TypeClasse c;
  essai::detail::ecoleOrdresZero(c);
  TAccesClasses::InitialiserArticle(Base, c);
  EcrireTexteCourt(&c.Nom, 16, "6A");
  c.Niveau = Niveau1;
  essai::TEcoleConstruite e;
  const std::uint32_t sixieme = essai::detail::ecoleOrdresCreer(Base, "CLASSE", "TOrdreCreerClasseSurModele", c, e);
  ASSERT_NE(sixieme, 0u) << e.Erreur;
  EXPECT_EQ(d.ClassesCandidates(), std::vector<std::uint32_t>{sixieme});
  ASSERT_TRUE(d.ChoisirClasse(1, sixieme, &r)) << Texte(r);
  EXPECT_EQ(d.TexteLigne(d.Lignes()[1]), "6A");
  EXPECT_TRUE(d.ClassesCandidates().empty());
  EXPECT_FALSE(d.ChoisirClasse(1, sixieme, &r));
}

}  // namespace brevanor::test
