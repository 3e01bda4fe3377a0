// The service preparation table on a product base: alike mothers of different classes share a
// row with their k-th daughters below, rows are filed under their MEF, a single common header
// heads the shared rows, the keys follow the sorted column, switched-off services can be left
// out, and the course lines give the count, durations and fortnight marks.
#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiPreparation.h"
#include "forecast/windows/models/PreparationServices.h"
#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"

namespace brevanor::test {
namespace {

class PreparationServices : public EssaiPreparation {
 protected:
  std::vector<std::set<std::uint32_t>> ServicesAffiches(const TTablePreparation& t) {
    std::vector<std::set<std::uint32_t>> v;
    for (const TLignePreparation* l : t.Affichees()) v.push_back(l->Services);
    return v;
  }
};

// Two classes with the same mother and daughter give one mother row holding both, the
// daughters' row below it; the class's second alike service is a row of its own. The group
// goes to the common section, whose single header comes first with the several-classes text.
TEST_F(PreparationServices, AlikeMothersOfTwoClassesShareOneRowUnderTheCommonHeader) {
  const std::uint32_t a = Classe("2A"), b = Classe("2B"), maths = Matiere("MATHS");
  const std::uint32_t ma = Service(a, maths, 3 * Heure), mb = Service(b, maths, 3 * Heure);
  const std::uint32_t fa = Fille(ma, Heure, 1), fb = Fille(mb, Heure, 1);
  const std::uint32_t autre = Service(a, maths, 3 * Heure);  // the same service again in 2A
  const std::uint32_t fAutre = Fille(autre, Heure, 1);
  EXPECT_TRUE(ServicesPrevisionnelsIdentiques(Base, ma, mb));
  EXPECT_FALSE(ServicesPrevisionnelsIdentiques(Base, ma, autre));  // one class

  TTablePreparation t(Base);
  t.Remplir({a, b}, true, "ColMatiereService");
  ASSERT_EQ(t.NombreLignes(), 5u);
  const auto& rangs = t.Affichees();
  EXPECT_TRUE(rangs[0]->EstEntete());
  EXPECT_EQ(t.TexteEntete(*rangs[0]), TraduireOuCle("FicAffPreparationServiceMatieresCommunesAAMoinsDeuxClasses"));
  EXPECT_EQ(ServicesAffiches(t), (std::vector<std::set<std::uint32_t>>{
                                     {}, {ma, mb}, {fa, fb}, {autre}, {fAutre}}));
  EXPECT_TRUE(rangs[1]->EstMere());
  EXPECT_EQ(rangs[2]->LigneMere, rangs[1]->Numero);
  EXPECT_EQ(t.TexteMatiere(*rangs[1]), "MATHS");
  EXPECT_EQ(t.TexteMatiere(*rangs[2]), "  MATHS");
  EXPECT_EQ(t.TexteDureeEleve(*rangs[2]), "");  // a daughter row shows no pupil's duration
  EXPECT_NE(t.TexteDureeEleve(*rangs[1]), "");
}

// One class whose services each stand for one MEF: rows under each MEF's header, no common
// header. A service of two MEF brings the common header, with the one-class text.
TEST_F(PreparationServices, RowsAreFiledUnderTheirMEFAndOneServiceOfTwoMEFBringsTheCommonHeader) {
  const std::uint32_t m1 = Mef("M1", "Seconde generale"), m2 = Mef("M2", "Seconde techno");
  const std::uint32_t a = Classe("2A");
  Lier(a, m1);
  Lier(a, m2);
  const std::uint32_t maths = Matiere("MATHS"), art = Matiere("ART");
  const std::uint32_t r1 = RelationDe(m1, maths, 4 * Heure), r2 = RelationDe(m2, art, 2 * Heure);
  const std::uint32_t s1 = Service(a, maths, 4 * Heure), s2 = Service(a, art, 2 * Heure);
  LierARelation(s1, r1);
  LierARelation(s2, r2);

  TTablePreparation t(Base);
  t.Remplir({a}, true, "ColMatiereService");
  EXPECT_EQ(ServicesAffiches(t), (std::vector<std::set<std::uint32_t>>{{}, {s1}, {}, {s2}}));
  EXPECT_EQ(t.TexteEntete(*t.Affichees()[0]), "Seconde generale");
  EXPECT_EQ(t.TexteEntete(*t.Affichees()[2]), "Seconde techno");
  EXPECT_EQ(TexteMEFsClasse(Base, a), "M1, M2");

  LierARelation(s2, RelationDe(m1, art, 2 * Heure));
  t.Remplir({a}, true, "ColMatiereService");
  const auto& rangs = t.Affichees();
  ASSERT_EQ(rangs.size(), 5u);
  EXPECT_TRUE(rangs[0]->EstEntete());
  EXPECT_EQ(rangs[0]->PositionMEF, 0u);
  EXPECT_EQ(t.TexteEntete(*rangs[0]), TraduireOuCle("FicAffPreparationServiceMatieresCommunesAAMoinsDeuxMEF"));
  EXPECT_EQ(rangs[1]->Services, std::set<std::uint32_t>{s2});
}

// On the class duration a 30-minute service precedes the 4-hour ones, which follow the
// subject; daughters stay under their mother whatever the key. An unknown column sorts nothing
// and the subject column sorts on the subject alone.
TEST_F(PreparationServices, SortOnTheClassDurationThenTheSubject) {
  const std::uint32_t a = Classe("2A");
  const std::uint32_t phys = Service(a, Matiere("PHYS"), 4 * Heure), angl = Service(a, Matiere("ANGL"), 4 * Heure);
  const std::uint32_t mus = Service(a, Matiere("MUS"), 0.5 * Heure);
  const std::uint32_t fille = Fille(phys, Heure, 2);
  TTablePreparation t(Base);
  t.Remplir({a}, true, "ColDureeClasseEntiere");
  EXPECT_EQ(ServicesAffiches(t), (std::vector<std::set<std::uint32_t>>{{mus}, {angl}, {phys}, {fille}}));
  t.CalculerCles("ColMatiereService");
  EXPECT_EQ(ServicesAffiches(t), (std::vector<std::set<std::uint32_t>>{{angl}, {mus}, {phys}, {fille}}));
  t.CalculerCles("ColDureeReduite");  // the mothers have none: the subject decides
  EXPECT_EQ(ServicesAffiches(t), (std::vector<std::set<std::uint32_t>>{{angl}, {mus}, {phys}, {fille}}));
}

// With the switched-off services hidden, their rows are neither counted nor shown first.
TEST_F(PreparationServices, SwitchedOffServicesAreLeftOutWhenHidden) {
  const std::uint32_t a = Classe("2A");
  const std::uint32_t actif = Service(a, Matiere("MATHS"), 4 * Heure), eteint = Service(a, Matiere("ART"), Heure);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreServicePrevisionnel, Base, "TOrdreModifierDesactiveServicePrevisionnel", eteint,
                                      &r, 0, [](TOrdreDBReseauModal* o) { o->SetBooleen(0, true); }))
      << Texte(r);
  TTablePreparation t(Base);
  t.Remplir({a}, true, "ColMatiereService");
  EXPECT_EQ(t.NombreLignes(), 2u);
  t.Remplir({a}, false, "ColMatiereService");
  EXPECT_EQ(t.NombreLignes(), 1u);
  EXPECT_EQ(t.Affichees()[0]->Services, std::set<std::uint32_t>{actif});
  EXPECT_FALSE(t.Affichees()[1]->Visible);
  t.Remplir({}, true, "ColMatiereService");  // no class, no row
  EXPECT_EQ(t.NombreLignes(), 0u);
}

// A course of 2 weekly courses of 1 hour and 1 fortnightly split course of 1 hour 30: 4
// courses, 60 and 90 minutes, the second marked; its text drops the hour's trailing "00".
// Services with different courses are not grouped.
TEST_F(PreparationServices, CourseLinesGiveTheCountTheDurationsAndTheFortnightMarks) {
  const std::uint32_t a = Classe("2A"), b = Classe("2B"), maths = Matiere("MATHS");
  const std::uint32_t s = Service(a, maths, 3.5 * Heure), autre = Service(b, maths, 3.5 * Heure);
  ASSERT_TRUE(CompositionsCoursPrevisionnelsEgales(Base, s, autre));
  TypeCoursPrevisionnel c;
  const std::uint32_t cours = ChercherCoursPrevisionnel(Base, s, 0);
  ASSERT_TRUE(LireCoursPrevisionnel(Base, cours, c));
  c.Lignes = {};
  c.Lignes.Duree[0] = Heure, c.Lignes.Nombre[0] = 2, c.Lignes.Periode[0] = 2;
  c.Lignes.Duree[1] = 1.5 * Heure, c.Lignes.Nombre[1] = 1, c.Lignes.Periode[1] = 3, c.Lignes.Genre[1] = 1;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierCoursPrevisionnelSurModele(Base, cours, c, &r, 0)) << Texte(r);
  EXPECT_FALSE(CompositionsCoursPrevisionnelsEgales(Base, s, autre));

  TTablePreparation t(Base);
  t.Remplir({a, b}, true, "ColMatiereService");
  ASSERT_EQ(t.NombreLignes(), 2u);
  const TLignePreparation& l = *t.Affichees()[t.Affichees()[0]->Services.count(s) != 0 ? 0 : 1];
  EXPECT_EQ(l.NombreCours, 4u);
  EXPECT_EQ(l.DureesCours, (std::vector<std::int32_t>{60, 90}));
  EXPECT_EQ(l.PeriodesCours, (std::vector<bool>{false, true}));
  std::string heure, heureEtDemie;
  TOutilDuree::FormaterMinutes(Contexte, 60, heure);
  TOutilDuree::FormaterMinutes(Contexte, 90, heureEtDemie);
  ASSERT_EQ(heure.substr(heure.size() - 2), "00");
  EXPECT_EQ(t.TexteDureesCours(l), heure.substr(0, heure.size() - 2) + ", " + heureEtDemie + "(Q)");
  EXPECT_EQ(t.TexteNombreCours(l), "4");
  EXPECT_EQ(t.TexteDureeReduite(l), "");  // no reduced hours: empty
  EXPECT_NE(t.TexteDureeClasse(l), "");
}

TEST(PreparationServicesTextes, ElectionLettersWidthsAndColumns) {
  const std::pair<std::uint8_t, const char*> modes[] = {{0, ""}, {1, "S"}, {2, "O"}, {3, "F"}, {4, "N"}, {5, "X"}, {6, ""}};
  for (const auto& [mode, lettre] : modes) {
    TLignePreparation l;
    l.ModaliteDElection = mode;
    EXPECT_EQ(TTablePreparation::TexteModalite(l), lettre) << int(mode);
  }
  EXPECT_EQ(TailleNecessairePreparation(3), 460);
  EXPECT_EQ(TailleNecessairePreparation(2), 465);
  EXPECT_EQ(LargeursColonnesPreparation(5)[ColPrepMatiere], 170);
  EXPECT_EQ(NumeroColonnePreparation("ColDureeCours"), ColPrepDureeCours);
  EXPECT_EQ(NumeroColonnePreparation("ColInconnue"), NombreColonnesPreparation);
}

}  // namespace
}  // namespace brevanor::test
