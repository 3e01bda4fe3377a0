// The teacher current-year frame's model on a school built through the product's orders: the
// login trimmed, upper-cased, refused under 5 characters; the password never shown, refused
// under 6 characters, stored as a hash that verifies its upper-cased form, masked when a
// signed-in teacher set it; the classes the teacher heads; nothing created by looking.
#include <gtest/gtest.h>

#include "model/courses/Classes.h"
#include "model/people/HachagesMotsDePasse.h"
#include "ui/sheets/teachers/models/CadreAnneeEnCours.h"
#include "ui/sheets/teachers/models/EcoleFichesProfesseurs.h"

namespace brevanor::test {
namespace {

class CadreAnneeEnCoursTest : public ::testing::Test, protected TEcoleFichesProfesseurs {
 protected:
  void SetUp() override { Monter(); }
  void TearDown() override { Demonter(); }
  bool Enregistrer(const TModeleAnneeEnCours& m) {
    TTransactionCadre transaction(base);
    return transaction.Enregistrer(EnvoisAnneeEnCours(base, m.Copie), TexteProfesseurExistant());
  }
};

TEST_F(CadreAnneeEnCoursTest, IdentifiantRogneEnMajusculesAuMoinsCinqCaracteres) {
  TModeleAnneeEnCours m(base, 0);
  const std::uint32_t p = Professeur(0);
  m.Charger(p);
  AttendreBaseInchangee();
  EXPECT_FALSE(m.Validation.Active);
  const std::string avant = m.LoginAffiche();
  EXPECT_EQ(m.SaisirLogin("  abcd "), "FicAffInfosProfesseurIdentLoginTropPetit");
  EXPECT_EQ(m.LoginAffiche(), avant);
  EXPECT_FALSE(m.Validation.Active);
  EXPECT_FALSE(m.Copie.InfosModifiees);

  EXPECT_EQ(m.SaisirLogin(" dupont "), "");
  EXPECT_EQ(m.LoginAffiche(), "DUPONT");
  EXPECT_NE(LireTexteCourt(&m.Copie.Infos.LoginCrypte), "DUPONT");  // kept scrambled
  EXPECT_TRUE(m.Copie.InfosModifiees);
  ASSERT_TRUE(Enregistrer(m));
  EXPECT_EQ(TInfosProfesseur::ProfesseurDeLogin(base, "dupont"), p);

  // The same login typed again: no change, yet Validate enabled.
  TModeleAnneeEnCours n(base, 0);
  n.Charger(p);
  EXPECT_EQ(n.SaisirLogin("DUPONT"), "");
  EXPECT_FALSE(n.Copie.InfosModifiees);
  EXPECT_TRUE(n.Validation.Active);
}

TEST_F(CadreAnneeEnCoursTest, MotDePasseJamaisMontreStockeEnHachage) {
  const std::uint32_t p = Professeur(1);
  TModeleAnneeEnCours m(base, 0);
  m.Charger(p);
  EXPECT_EQ(m.MotDePasseAffiche(), "");
  EXPECT_EQ(m.SaisirMotDePasse(" abc12 "), "FicAffInfosProfesseurIdentMotDePasseTropPetit");
  EXPECT_FALSE(m.Copie.InfosModifiees);
  EXPECT_EQ(m.SaisirMotDePasse("   "), "");  // an empty editor leaves the password
  EXPECT_FALSE(m.Validation.Active);
  EXPECT_EQ(m.SaisirMotDePasse("abc123"), "");
  EXPECT_EQ(m.MotDePasseAffiche(), TModeleAnneeEnCours::MotDePasseMasque);
  EXPECT_EQ(m.Copie.HachageMotDePasse.find("abc123"), std::string::npos);
  EXPECT_EQ(m.Copie.HachageMotDePasse.find("ABC123"), std::string::npos);
  EXPECT_EQ(m.Copie.Infos.MasquerMDPInternet, 0);  // set by an administrator
  ASSERT_TRUE(Enregistrer(m));

  const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, p);
  ASSERT_NE(n, 0u);
  EXPECT_TRUE(TMotDePasseHache::Verifier(base, ProprietaireMotDePasse::InfosProfesseur, n, "ABC123"));
  EXPECT_FALSE(TMotDePasseHache::Verifier(base, ProprietaireMotDePasse::InfosProfesseur, n, "abc123"));
  EXPECT_EQ(TInfosProfesseur::GetMotDePasseAffiche(base, n), "*****");
  TypeInfosProfesseur lu;
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, n, lu));
  EXPECT_EQ(lu.MotDePasseInternet.Longueur, 0);

  // Loaded again, even by the teacher himself: "*****", never the password.
  TModeleAnneeEnCours t(base, p);
  t.Charger(p);
  EXPECT_EQ(t.MotDePasseAffiche(), "*****");
  EXPECT_EQ(t.SaisirMotDePasse("secret9"), "");
  EXPECT_EQ(t.Copie.Infos.MasquerMDPInternet, 1);
}

TEST_F(CadreAnneeEnCoursTest, UnIdentifiantDejaPrisEstRefuseEtRienNEstGarde) {
  TModeleAnneeEnCours a(base, 0);
  a.Charger(Professeur(0));
  ASSERT_EQ(a.SaisirLogin("martin"), "");
  ASSERT_TRUE(Enregistrer(a));
  Sauver();
  TModeleAnneeEnCours b(base, 0);
  b.Charger(Professeur(1));
  ASSERT_EQ(b.SaisirLogin("MARTIN"), "");
  ASSERT_EQ(b.SaisirMotDePasse("secret"), "");
  EXPECT_FALSE(Enregistrer(b));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, Professeur(1)), 0u);
  EXPECT_EQ(TInfosProfesseur::ProfesseurDeLogin(base, "MARTIN"), Professeur(0));
  AttendreBaseInchangee();
}

TEST_F(CadreAnneeEnCoursTest, ClassesDontIlEstPrincipalEtTitre) {
  const std::uint32_t p = Professeur(2);
  TModeleAnneeEnCours m(base, 0);
  m.Charger(p);
  EXPECT_TRUE(m.ClassesPrincipal().empty());
  EXPECT_EQ(m.Titre().rfind("Information sur l'année en cours de ", 0), 0u);
  TModeleAnneeEnCours vide(base, 0);
  vide.Charger(0);
  EXPECT_EQ(vide.Titre(), "Information sur l'année en cours");
  EXPECT_TRUE(vide.ClassesPrincipal().empty());
}

}  // namespace
}  // namespace brevanor::test
