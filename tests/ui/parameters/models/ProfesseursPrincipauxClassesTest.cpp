// The classes of one teacher as main teacher, without a window, on a school built through the
// orders: the rows (a teacher of no course sees only the classes he heads), the locked ticks,
// the hints, and the validation with its promotions, in one transaction.
#include "ui/parameters/models/ProfesseursPrincipaux.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/Professeurs.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {
namespace {

std::string tppIdentite(std::string_view cle) { return std::string(cle); }

// The class of a course, named itself or through one of its parts; 0 without.
std::uint32_t tppClasseDuCours(TNetBase* base, std::uint32_t cours) {
  const auto annee = TypeDomaineHebdomadaire::AnneeEntiere();
  for (const std::uint32_t k : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreClasse, annee))
    return k;
  for (const std::uint32_t p :
       TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenrePartieDeClasse, annee))
    return TAccesPartiesDeClasse::GetClasse(base, p);
  return 0;
}

// Councils that accept every nomination, or break down while naming.
class TConseilsTpp : public IConseilsProfPrincipal {
 public:
  bool VerifierNominationDansConseils(std::uint32_t, std::uint32_t, std::uint8_t, std::uint32_t& drapeaux,
                                      std::uint32_t) override {
    drapeaux = 0;
    return true;
  }
  bool NommerDansConseils(std::uint32_t, std::uint32_t, std::uint8_t, std::uint32_t, std::uint32_t& n) override {
    if (Panne) throw std::runtime_error("panne des conseils");
    n = Depositionnes;
    return true;
  }
  std::vector<TSessionConseil> SessionsConseils() override { return {}; }
  std::vector<std::uint32_t> CoursConseilsDeSession(std::uint32_t) override { return {}; }
  bool Panne = false;
  std::uint32_t Depositionnes = 0;
};

class TQuestionsTpp : public IQuestionsProfPrincipal {
 public:
  TReponseProfPrincipal Poser(const TMessageProfPrincipal& m) override {
    Poses.push_back(m);
    return {true, false, true};
  }
  std::vector<TMessageProfPrincipal> Poses;
};

class ClassesProfPrincipalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-classespp-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 1, 8, 3, 2), ecole))
        << ecole.Erreur;
    c.Base = base;
    c.Traduire = &tppIdentite;
    const auto annee = TypeDomaineHebdomadaire::AnneeEntiere();
    for (const std::uint32_t p : ecole.Professeurs) {
      const auto cours = TRelationCoursRessource::CollecterCoursDeRessource(base, GenreProfesseur, p,
                                                                            {SC_EnseignementNormal}, annee, 0);
      if (cours.empty() && sansCours == 0) sansCours = p;
      for (const TVisiteCours& v : cours)
        if (const std::uint32_t k = tppClasseDuCours(base, v.Cours); k != 0 && enseignant == 0) {
          enseignant = p;
          classeEnseignee = k;
        }
    }
    ASSERT_NE(sansCours, 0u);
    ASSERT_NE(enseignant, 0u);
    for (const std::uint32_t p : ecole.Professeurs)
      if (p != enseignant && p != sansCours) autres.push_back(p);
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }
  void Donner(std::uint32_t classe, std::uint32_t premier, std::uint32_t second) {
    TNetGenre* t = TableClasse(base);
    ASSERT_TRUE(ProcedureClasseParNumero(t, classe, nullptr, [&](TResultatParCode** r) {
      return ModifierProfPrincipalClasseCourante(t, premier, r);
    }));
    ASSERT_TRUE(ProcedureClasseParNumero(t, classe, nullptr, [&](TResultatParCode** r) {
      return ModifierProfPrincipal2ClasseCourante(t, second, r);
    }));
  }
  TypeClasse Classe(std::uint32_t k) const {
    TypeClasse a;
    EXPECT_TRUE(TAccesClasses::LireArticle(base, k, a));
    return a;
  }
  bool Aucun(std::uint32_t p) const { return p == 0 || p == TAccesProfesseurs::NumeroVide(base); }
  static int Ligne(const TClassesProfPrincipal& m, std::uint32_t classe) {
    for (int i = 0; i < m.Nombre(); ++i)
      if (m.Lignes()[static_cast<std::size_t>(i)].Classe == classe) return i;
    return -1;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteProfPrincipal c;
  std::uint32_t sansCours = 0, enseignant = 0, classeEnseignee = 0;
  std::vector<std::uint32_t> autres;
};

TEST_F(ClassesProfPrincipalTest, SansCoursSeulesLesClassesDirigeesAvecDureeNulle) {
  const std::uint32_t a = ecole.Classes[0], b = ecole.Classes[1];
  Donner(a, sansCours, 0);
  Donner(b, autres[0], sansCours);
  TClassesProfPrincipal m(base, sansCours);
  ASSERT_EQ(m.Remplir(), 2);
  for (const auto& l : m.Lignes()) {
    EXPECT_EQ(l.Duree.Valeur(), 0.0);
    EXPECT_EQ(l.Libelle.rfind(TAccesClasses::GetNom(base, l.Classe) + " (", 0), 0u) << l.Libelle;
  }
  EXPECT_LT(m.Lignes()[0].Libelle, m.Lignes()[1].Libelle);
  const int la = Ligne(m, a), lb = Ligne(m, b);
  EXPECT_TRUE(m.EstCoche(la, 1));
  EXPECT_FALSE(m.EstCoche(la, 2));
  EXPECT_TRUE(m.EstCoche(lb, 2));
  // Without duration: the first of b cannot be ticked, nor the second of a while it is first.
  EXPECT_TRUE(m.EstVerrouillee(lb, 1));
  EXPECT_FALSE(m.EstVerrouillee(la, 1));
  EXPECT_TRUE(m.EstVerrouillee(la, 2));
  EXPECT_EQ(m.Texte(la, 0), m.Lignes()[static_cast<std::size_t>(la)].Libelle);
  EXPECT_EQ(m.Texte(la, 1), "");
  // Every class once the taught-classes box is off; only those without main teacher with the other.
  m.ClassesEnseignees = false;
  EXPECT_EQ(m.Remplir(), static_cast<int>(ecole.Classes.size()));
  m.SansPP = true;
  EXPECT_EQ(m.Remplir(), static_cast<int>(ecole.Classes.size()) - 2);
}

TEST_F(ClassesProfPrincipalTest, LeSecondNeCochePremierQuApresAvoirDecocheSecond) {
  Donner(classeEnseignee, autres[0], enseignant);
  TClassesProfPrincipal m(base, enseignant);
  m.Remplir();
  const int l = Ligne(m, classeEnseignee);
  ASSERT_GE(l, 0);
  EXPECT_GT(m.Lignes()[static_cast<std::size_t>(l)].Duree.Valeur(), 0.0);
  EXPECT_TRUE(m.EstVerrouillee(l, 1));
  EXPECT_FALSE(m.Cliquer(l, 1));
  EXPECT_TRUE(m.Modifiees().empty());
  ASSERT_TRUE(m.Cliquer(l, 2));
  EXPECT_FALSE(m.EstVerrouillee(l, 1));
  ASSERT_TRUE(m.Cliquer(l, 1));
  // Ticked first: the second is locked until the window is validated.
  EXPECT_TRUE(m.EstVerrouillee(l, 2));
  EXPECT_EQ(m.Modifiees(), std::vector<int>{l});
  ASSERT_TRUE(m.Valider(c));
  EXPECT_EQ(Classe(classeEnseignee).ProfPrincipal, enseignant);
  EXPECT_TRUE(Aucun(Classe(classeEnseignee).ProfPrincipal2));
}

TEST_F(ClassesProfPrincipalTest, DecocherLePremierPromeutLeSecond) {
  Donner(classeEnseignee, enseignant, autres[0]);
  TClassesProfPrincipal m(base, enseignant);
  m.Remplir();
  const int l = Ligne(m, classeEnseignee);
  ASSERT_TRUE(m.Cliquer(l, 1));
  // Unticked but not validated: the second cannot be ticked.
  EXPECT_TRUE(m.EstVerrouillee(l, 2));
  ASSERT_TRUE(m.Valider(c));
  EXPECT_EQ(Classe(classeEnseignee).ProfPrincipal, autres[0]);
  EXPECT_TRUE(Aucun(Classe(classeEnseignee).ProfPrincipal2));
  // Nothing modified, or a read-only base: no validation.
  m.Remplir();
  EXPECT_FALSE(m.Valider(c));
  ASSERT_TRUE(m.Cliquer(Ligne(m, classeEnseignee), 1));
  c.Consultation = true;
  EXPECT_FALSE(m.Valider(c));
  EXPECT_EQ(Classe(classeEnseignee).ProfPrincipal, autres[0]);
}

TEST_F(ClassesProfPrincipalTest, SansPremierLeSecondEstVerrouilleEtLesAides) {
  Donner(classeEnseignee, 0, 0);
  TClassesProfPrincipal m(base, enseignant);
  m.Remplir();
  const int l = Ligne(m, classeEnseignee);
  EXPECT_TRUE(m.EstVerrouillee(l, 2));
  EXPECT_EQ(m.Hint(l, 1, &tppIdentite), "FicheZOK_DecoProfPrincipalClasseHintSansProf");
  ASSERT_TRUE(m.Cliquer(l, 1));
  EXPECT_EQ(m.Hint(l, 1, &tppIdentite), "FicheZOK_DecoProfPrincipalClasseFutur1Hint");
  // A class headed by another: his name, then the replacement once ticked.
  Donner(classeEnseignee, autres[0], 0);
  m.Remplir();
  EXPECT_EQ(m.Hint(l, 1, &tppIdentite), "FicheZOK_DecoProfPrincipalClassePP1Hint");
  EXPECT_EQ(m.Hint(l, 2, &tppIdentite), "FicheZOK_DecoProfPrincipalClasseHintUnSeulProf");
  ASSERT_TRUE(m.Cliquer(l, 1));
  EXPECT_EQ(m.Hint(l, 1, &tppIdentite),
            "FicheZOK_DecoProfPrincipalClassePP1Hint\nFicheZOK_DecoProfPrincipalClasseRempHint");
  EXPECT_EQ(m.Hint(l, 0, &tppIdentite), "");
}

TEST_F(ClassesProfPrincipalTest, UnePanneDefaitToutLaValidation) {
  const std::uint32_t a = ecole.Classes[0], b = ecole.Classes[1];
  Donner(a, sansCours, 0);
  Donner(b, autres[0], 0);
  TConseilsTpp conseils;
  conseils.Panne = true;
  c.Conseils = &conseils;
  TClassesProfPrincipal m(base, sansCours);
  m.ClassesEnseignees = false;
  m.Remplir();
  ASSERT_LT(Ligne(m, a), Ligne(m, b));
  // a left, b taken over: the breakdown of b's nomination undoes a's change too.
  ASSERT_TRUE(m.Cliquer(Ligne(m, a), 1));
  ASSERT_TRUE(m.Cliquer(Ligne(m, b), 1));
  EXPECT_THROW((void)m.Valider(c), std::runtime_error);
  EXPECT_EQ(Classe(a).ProfPrincipal, sansCours);
  EXPECT_EQ(Classe(b).ProfPrincipal, autres[0]);
  conseils.Panne = false;
  conseils.Depositionnes = 2;
  TQuestionsTpp questions;
  c.Questions = &questions;
  ASSERT_TRUE(m.Valider(c));
  // The councils unplaced by the nomination reported once, with their count.
  ASSERT_EQ(questions.Poses.size(), 1u);
  EXPECT_EQ(questions.Poses[0].Texte, "FicheZOK_DecoProfPrincipalClasseConseilsDeClasseDepositionnes (2)");
  EXPECT_EQ(questions.Poses[0].Forme, TFormeMessagePP::Ok);
  EXPECT_TRUE(Aucun(Classe(a).ProfPrincipal));
  EXPECT_EQ(Classe(b).ProfPrincipal, sansCours);
}

}  // namespace
}  // namespace brevanor::test
