// Grades: the three translated default grades of a new base, names unique whatever their
// case (renaming to its own name included), the protected defaults, and the deletion that
// leaves the teachers without grade in one all-or-nothing order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OutilsFusion.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Grades.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

namespace {

class TFaussesInfosProfesseurs : public IInfosProfesseursGrades {
 public:
  bool GradeUtilise(std::uint32_t grade) override { return Utilises.count(grade) != 0; }
  bool RetirerGrade(std::uint8_t mode, std::uint32_t grade) override {
    Appels.emplace_back(mode, grade);
    if (Refuser) return false;
    if (mode != 1) Utilises.erase(grade);
    return true;
  }
  std::set<std::uint32_t> Utilises;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Appels;
  bool Refuser = false;
};

std::pair<std::uint32_t, std::uint32_t> gradeCode(TResultatParCode* r) {
  if (r == nullptr) return {0, 0};
  const std::pair<std::uint32_t, std::uint32_t> c{r->GetCodeSecondaire(), r->GetNumero()};
  Liberer(r);
  return c;
}

}  // namespace

class Grades : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    ServicesGrades(contexte, 0).InfosProfesseurs = &infos;
    TableGrade(base)->Initialiser();
  }
  std::uint32_t Nouveau(const std::string& libelle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerGrade(base, libelle, &r)) << TexteResultat(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TableGrade(base)->Curseur());
  }
  std::uint32_t Numero(const std::string& libelle) {
    return ChercherGradeParLibelle(base, libelle) ? TypeQo::ArticleCourant(TableGrade(base)->Curseur()) : 0;
  }
  TFaussesInfosProfesseurs infos;
};

// A new base has exactly the three grades named by the translations, protected; made again
// nothing is added.
TEST_F(Grades, ANewBaseHasTheThreeTranslatedGrades) {
  std::vector<std::string> noms;
  for (const auto& [nom, numero] : ListeGrades(base)) {
    noms.push_back(nom);
    EXPECT_EQ(LibelleGrade(base, numero), nom);
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"Adjoint d'enseignement", "Agrégé", "PEGC"}));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerGradesParDefaut(base, &r)) << TexteResultat(r);
  EXPECT_EQ(TableGrade(base)->NombreArticles(), 3u);
  ASSERT_TRUE(ChercherGradeParLibelle(base, "agrégé"));
  EXPECT_TRUE(EstGradeProtegeCourant(base));
  EXPECT_EQ(EtatGradeCourant(base, 1), 1u);
  EXPECT_TRUE(GradeCourantNonModifiable(base));
  EXPECT_EQ(TexteGradeCourant(base, 0b1001), "Grade : N°" + std::to_string(Numero("Agrégé")) + "; Libelle = 'Agrégé';");
  EXPECT_EQ(TexteGrade(base, 99, ~0u, "x", 2), "  Grade N°99 inconnu x");
}

// Names: a name differing only in case is refused (37 with the grade's number), on creation
// and on renaming, renaming to its own name too; names are cut to 25 characters.
TEST_F(Grades, NamesAreUniqueWhateverTheirCase) {
  const std::uint32_t certifie = Nouveau("Certifié");
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerGrade(base, "CERTIFIÉ", &r));
  EXPECT_EQ(gradeCode(r), std::make_pair(37u, certifie));
  const std::uint32_t long_ = Nouveau("Professeur des écoles de la ville");
  EXPECT_EQ(LibelleGrade(base, long_), "Professeur des écoles de ");

  struct TCas {
    const char* Nom;
    std::uint32_t Grade;
    const char* Libelle;
    std::pair<std::uint32_t, std::uint32_t> Attendu;
  };
  const TCas cas[] = {
      {"its own name", certifie, "Certifié", {37, certifie}},
      {"its own name in another case", certifie, "certifié", {37, certifie}},
      {"another's name", long_, "CERTIFIÉ", {37, certifie}},
      {"missing", 99, "Libre", {3, 99}},
      {"protected", Numero("PEGC"), "Libre", {8, Numero("PEGC")}},
  };
  for (const TCas& c : cas) {
    EXPECT_FALSE(ModifierLibelleGrade(base, c.Grade, c.Libelle, &r)) << c.Nom;
    EXPECT_EQ(gradeCode(r), c.Attendu) << c.Nom;
  }
  ASSERT_TRUE(ModifierLibelleGrade(base, certifie, "Bi-admissible", &r)) << TexteResultat(r);
  EXPECT_EQ(LibelleGrade(base, certifie), "Bi-admissible");
}

// Deleting: a default grade unforced gives 38; forced, the teachers who had it are left
// without grade and the grade goes. Checked only, or refused by the teachers' records, or
// without them at hand, nothing changes.
TEST_F(Grades, DeletionLeavesTheTeachersWithoutGrade) {
  const std::uint32_t pegc = Numero("PEGC");
  infos.Utilises = {pegc};
  ASSERT_TRUE(ChercherGradeParLibelle(base, "PEGC"));
  EXPECT_EQ(EtatGradeCourant(base, 3), 3u);
  EXPECT_EQ(DernierEtatGrade(base), 3u);

  TResultatParCode* r = nullptr;
  EXPECT_FALSE(SupprimerGrade(base, pegc, false, &r));
  EXPECT_EQ(gradeCode(r), std::make_pair(38u, pegc));
  ASSERT_TRUE(SupprimerGrade(base, pegc, true, &r, 1)) << TexteResultat(r);
  EXPECT_TRUE(ExisteGrade(base, pegc));
  EXPECT_EQ(infos.Appels.back(), std::make_pair(std::uint8_t{1}, pegc));
  EXPECT_EQ(infos.Utilises.count(pegc), 1u);
  infos.Refuser = true;
  EXPECT_FALSE(SupprimerGrade(base, pegc, true, &r));
  EXPECT_EQ(gradeCode(r), std::make_pair(9u, pegc));
  EXPECT_TRUE(ExisteGrade(base, pegc));
  infos.Refuser = false;
  ServicesGrades(contexte, 0).InfosProfesseurs = nullptr;
  EXPECT_FALSE(SupprimerGrade(base, pegc, true, &r));
  EXPECT_EQ(gradeCode(r), std::make_pair(9u, pegc));
  ServicesGrades(contexte, 0).InfosProfesseurs = &infos;

  ASSERT_TRUE(SupprimerGrade(base, pegc, true, &r)) << TexteResultat(r);
  EXPECT_FALSE(ExisteGrade(base, pegc));
  EXPECT_TRUE(infos.Utilises.empty());
  EXPECT_EQ(infos.Appels.back(), std::make_pair(std::uint8_t{0}, pegc));
  EXPECT_FALSE(SupprimerGrade(base, pegc, true, &r));
  EXPECT_EQ(gradeCode(r), std::make_pair(3u, pegc));
}

// Merged from another base: a grade of the same name whatever its case is found again, any
// other is copied; each is noted for the records that name it.
TEST_F(Grades, MergeFindsNamesAgain) {
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeGrade g;
  EcrireTexteCourt(&g.Libelle, LongueurLibelleGrade, "pegc");
  std::uint32_t pegc = AjouterDans(autre, GenreGrade, &g);
  EcrireTexteCourt(&g.Libelle, LongueurLibelleGrade, "Certifié");
  std::uint32_t certifie = AjouterDans(autre, GenreGrade, &g);
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  (void)TCustomNetTable::Fusionner(TableGrade(base), TableGrade(autre), parametres.get());
  TResultat* r = nullptr;
  parametres->TransfererResultat(r);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(TableGrade(base)->NombreArticles(), 4u);
  ASSERT_TRUE(TraduireGradeFusion(parametres.get(), pegc));
  EXPECT_EQ(pegc, Numero("PEGC"));
  ASSERT_TRUE(TraduireGradeFusion(parametres.get(), certifie));
  EXPECT_EQ(LibelleGrade(base, certifie), "Certifié");
  parametres.reset();
  Liberer(autre);
}

}  // namespace brevanor::test
