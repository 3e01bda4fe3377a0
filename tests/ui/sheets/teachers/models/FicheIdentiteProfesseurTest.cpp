// The teacher identity window's model on a school built through the product's orders: the sheet
// of one teacher read without creating anything, its career texts, the login lines only with
// the debug option and a password never shown; over a selection, the values the teachers share
// or not, the SMS box's state and what each of its states stores, and the selection-wide values
// stored in one transaction that creates the missing records.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Grades.h"
#include "platform/Dates.h"
#include "ui/sheets/teachers/models/CadreCarriereProfesseur.h"
#include "ui/sheets/teachers/models/EcoleFichesProfesseurs.h"
#include "ui/sheets/teachers/models/FicheIdentiteProfesseur.h"

namespace brevanor::test {
namespace {

class TOptionsDebugEssai : public IOptionsDebugFiches {
 public:
  bool AvecInfosLoginEnseignantVisible() override { return Login; }
  bool Login = false;
};

class FicheIdentiteProfesseurTest : public ::testing::Test, protected TEcoleFichesProfesseurs {
 protected:
  void SetUp() override {
    Monter();
    TResultatParCode* r = nullptr;
    for (const char* g : {"Grade un", "Certifié"}) {
      ASSERT_TRUE(CreerGrade(base, g, &r));
      Liberer(r);
    }
    InstallerOptionsDebugFiches(&options);
    Sauver();
  }
  void TearDown() override {
    InstallerOptionsDebugFiches(nullptr);
    Demonter();
  }
  std::uint32_t Grade(const std::string& nom) const {
    for (const auto& [n, numero] : ListeGrades(base))
      if (n == nom) return numero;
    return 0;
  }
  // The teacher's mobile number and SMS choice stored through the identity frame's orders.
  void Telephones(std::uint32_t p, const std::string& portable, bool sms) {
    TModeleIdentiteProfesseur m(base);
    m.Charger(p);
    m.LireTelephones("", portable, sms);
    TTransactionCadre t(base);
    ASSERT_TRUE(t.Enregistrer(EnvoisIdentiteProfesseur(base, m.Copies), TexteProfesseurExistant()));
  }
  bool AccepteSMS(std::uint32_t p) const {
    TypeProfesseur lu;
    return TAccesProfesseurs::LireArticle(base, p, lu) && lu.AccepteSMS != 0;
  }
  TOptionsDebugEssai options;
};

TEST_F(FicheIdentiteProfesseurTest, UnProfesseurLuSansRienCreer) {
  const std::uint32_t p = Professeur(0);
  TVueIdentiteProfesseur v = LireVueIdentiteProfesseur(base, p, false);
  EXPECT_EQ(v.Nom, TAccesProfesseurs::GetNomFormate(base, p, 5));
  EXPECT_EQ(v.Ne, "");
  EXPECT_FALSE(v.GradeVisible());
  EXPECT_FALSE(v.RecrutementVisible());
  EXPECT_FALSE(v.InspectionVisible());
  EXPECT_FALSE(v.LoginVisible);
  EXPECT_EQ(v.Login, "");
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, p), 0u);
  AttendreBaseInchangee();

  // The career stored through the career frame's orders.
  TModeleCarriereProfesseur c(base, false);
  c.Charger(p);
  c.ChoisirArticle(ListeCarriere::Grade, Grade("Certifié"));
  c.Choisir(ListeCarriere::Echelon, 3);
  const double jour = platform::EncoderDate(2024, 3, 4);
  c.SaisirDate(DateCarriere::Grade, jour, 0.5);
  c.SaisirDate(DateCarriere::Inspection, jour, 0.5);
  c.SaisirTexte(TexteCarriere::NomInspecteur, "M. Roux");
  ASSERT_TRUE(c.SaisirNote("14.5"));
  TTransactionCadre t(base);
  ASSERT_TRUE(t.Enregistrer(EnvoisCarriereProfesseur(base, c.Copies), TexteProfesseurExistant()));
  const std::string date = platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, jour);
  v = LireVueIdentiteProfesseur(base, p, false);
  EXPECT_EQ(v.Grade, "Certifié");
  EXPECT_EQ(v.DateGrade, "(depuis le " + date + ")");
  EXPECT_EQ(v.Echelon, "échelon 3");
  EXPECT_EQ(v.DateEchelon, "");
  EXPECT_TRUE(v.GradeVisible());
  EXPECT_EQ(v.Inspection, "Inspecté le " + date + " par M. Roux");
  EXPECT_EQ(v.Note, "- 14.50");
  EXPECT_FALSE(v.RecrutementVisible());  // the empty discipline shows nothing
}

TEST_F(FicheIdentiteProfesseurTest, LoginSeulementAvecLOptionEtMotDePasseJamaisMontre) {
  const std::uint32_t p = Professeur(1);
  EXPECT_FALSE(LoginVisibleProfesseur(p, p, true));  // the option is off
  options.Login = true;
  EXPECT_FALSE(LoginVisibleProfesseur(p, 0, false));
  EXPECT_TRUE(LoginVisibleProfesseur(p, 0, true));
  EXPECT_TRUE(LoginVisibleProfesseur(p, p, false));
  EXPECT_FALSE(LoginVisibleProfesseur(p, Professeur(2), false));
  EXPECT_EQ(LireVueIdentiteProfesseur(base, p, true).MotDePasse, "");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierMotDePasseInternetInfosProfesseur(base, p, "abc123", false, &r));
  Liberer(r);
  for (const std::uint32_t connecte : {p, 0u}) {
    SCOPED_TRACE(connecte);
    const TVueIdentiteProfesseur v = LireVueIdentiteProfesseur(base, p, LoginVisibleProfesseur(p, connecte, true));
    EXPECT_EQ(v.MotDePasse, "*****");
    EXPECT_FALSE(v.Login.empty());
  }
}

TEST_F(FicheIdentiteProfesseurTest, ValeursPartageesOuDifferentes) {
  const std::uint32_t c = Grade("Certifié");
  ASSERT_TRUE(AppliquerValeurMulti(base, {Professeur(0)}, ValeurMulti::Grade, c));
  ASSERT_TRUE(AppliquerValeurMulti(base, {Professeur(1)}, ValeurMulti::Grade, NumeroGradeVide()));
  EXPECT_NE(TInfosProfesseur::ChercherParProfesseur(base, Professeur(1)), 0u);
  const TListeGenre items = ItemsMulti(base, ValeurMulti::Grade);
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[0].first, TraduireOuCle("FicAffInfosProfesseurIdentTelQuel"));
  EXPECT_EQ(items[1].first, TraduireOuCle("FicAffInfosProfesseurIdentAucun"));
  const struct {
    std::vector<std::uint32_t> Selection;
    bool Differe;
    std::string Texte;
  } cas[] = {
      {{Professeur(0)}, false, "Certifié"},
      {{Professeur(0), Professeur(1)}, true, TraduireOuCle("FicAffInfosProfesseurIdentTelQuel")},
      // A record without grade and no record alike: the none item.
      {{Professeur(1), Professeur(2)}, false, TraduireOuCle("FicAffInfosProfesseurIdentAucun")},
  };
  for (const auto& k : cas) {
    THandleMultiSelIdentProfesseur s;
    s.Analyser(base, k.Selection);
    EXPECT_EQ(s.Differe(ValeurMulti::Grade), k.Differe);
    EXPECT_FALSE(s.Differe(ValeurMulti::Echelon));
    EXPECT_FALSE(s.Differe(ValeurMulti::Discipline));
    EXPECT_EQ(items[static_cast<std::size_t>(ItemMulti(items, s, ValeurMulti::Grade))].first, k.Texte);
  }
  // The echelons: " " then 1 to 11 after the as-is item.
  const TListeGenre echelons = ItemsMulti(base, ValeurMulti::Echelon);
  ASSERT_EQ(echelons.size(), 13u);
  EXPECT_EQ(echelons[1].first, " ");
  EXPECT_EQ(echelons[12].second, 11u);
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, Professeur(2)), 0u);
}

TEST_F(FicheIdentiteProfesseurTest, CaseSMSEtSesTroisEtats) {
  const std::uint32_t p0 = Professeur(0), p1 = Professeur(1), p2 = Professeur(2);
  Telephones(p0, "0601020304", true);
  Telephones(p1, "0605060708", true);
  THandleMultiSelIdentProfesseur s;
  s.Analyser(base, {p0, p1});
  EXPECT_EQ(s.EtatCaseSMS().Etat, EtatCase::Cochee);
  EXPECT_FALSE(s.EtatCaseSMS().GrisAutorise);

  // p2 refuses and has no mobile number: a mix, grey.
  s.Analyser(base, {p0, p1, p2});
  EXPECT_EQ(s.EtatCaseSMS().Etat, EtatCase::Grisee);
  EXPECT_TRUE(s.EtatCaseSMS().GrisAutorise);
  EXPECT_EQ(s.SansPortable, std::vector<std::uint32_t>{p2});
  std::size_t sans = 9;
  ASSERT_TRUE(s.AppliquerAccepteSMS(base, EtatCase::NonCochee, sans));
  EXPECT_EQ(sans, 0u);
  EXPECT_FALSE(AccepteSMS(p0) || AccepteSMS(p1) || AccepteSMS(p2));
  // Greyed back: every teacher has his own value again.
  ASSERT_TRUE(s.AppliquerAccepteSMS(base, EtatCase::Grisee, sans));
  EXPECT_TRUE(AccepteSMS(p0) && AccepteSMS(p1));
  EXPECT_FALSE(AccepteSMS(p2));
  // Checked: all accept but the teacher without a mobile number, who is counted.
  ASSERT_TRUE(s.AppliquerAccepteSMS(base, EtatCase::Cochee, sans));
  EXPECT_EQ(sans, 1u);
  EXPECT_TRUE(AccepteSMS(p0) && AccepteSMS(p1));
  EXPECT_FALSE(AccepteSMS(p2));
}

TEST_F(FicheIdentiteProfesseurTest, DiplomeSurLaSelection) {
  EXPECT_FALSE(AppliquerDiplomeMulti(base, {Professeur(0)}, ""));
  AttendreBaseInchangee();
  ASSERT_TRUE(AppliquerDiplomeMulti(base, {Professeur(0), Professeur(1)}, std::string(61, 'x')));
  for (const std::uint32_t p : {Professeur(0), Professeur(1)}) {
    TypeProfesseur lu;
    ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, lu));
    EXPECT_EQ(LireTexteCourt(&lu.Diplome), std::string(60, 'x'));
  }
}

}  // namespace
}  // namespace brevanor::test
