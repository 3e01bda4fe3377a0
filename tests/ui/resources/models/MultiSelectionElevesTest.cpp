// The identity sheets' editing of several students on a base whose students are made by the
// student orders: the three-state boxes and the sex code from the analysis, the difference
// marks, and the writing of a field for the selection (each its own value back, no consent for
// the students without telephone, counted in the message).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "model/courses/Eleves.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/resources/models/MultiSelectionEleves.h"

namespace brevanor::test {
namespace {

// Each test opens a base in its own directory, named from the process id and the test's name, so
// tests run side by side don't share files.
class MultiSelectionElevesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-multiselection-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "eleves.ZOK");
    // Messages are kept and answered with 1 in place of a dialog, so a test can compare the exact
    // texts and their number.
    DialoguesDonnees(Contexte).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t) {
      Messages.push_back(texte);
      return 1;
    };
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }

  std::uint32_t Eleve(const char* nom, bool sms, const char* telephone, std::uint8_t sexe = 0,
                      const char* classe = "") {
    // Starts from the blank record, so fields not set below keep the blank's values.
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Telephone, 20, telephone);
    e.AvecSMS = sms ? 1 : 0;
    e.Sexe = sexe;
    EcrireTexteCourt(&e.InfosScolarite[0].NomClasse, 16, classe);
    TResultatParCode* r = nullptr;
    // The result's message is read before Liberer is called on it.
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    // The number is that of the record under the table's cursor just after the order, so nothing
    // that moves this cursor may come in between.
    return TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
  }
  TypeEleve Lire(std::uint32_t eleve) {
    TypeEleve e;
    EXPECT_TRUE(TEleve::LireArticle(Base, eleve, e));
    return e;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  std::vector<std::string> Messages;
};

TEST_F(MultiSelectionElevesEssai, LesCasesSuiventLaSelection) {
  const std::uint32_t a = Eleve("Alain", true, "0601", 1), b = Eleve("Berthe", true, "0602", 1),
                      c = Eleve("Cyril", false, "0603", 0);
  THandleMultiSelIdentEleve m(Base, 0);
  m.Analyser({a, b});
  // The first member tells a mixed selection: false here, true once Cyril, who has no consent,
  // joins the two.
  EXPECT_EQ(m.EtatSMS(), (TEtatCaseMultiSelection{false, CaseCochee}));
  EXPECT_EQ(m.EtatTransport(), (TEtatCaseMultiSelection{false, CaseNonCochee}));
  // The code is not the stored value: 0 stands for mixed, 1 for a stored 1 and 2 for a stored 0.
  EXPECT_EQ(m.EtatSexe(), 1) << "all of sex 1";
  m.Analyser({a, b, c});
  EXPECT_EQ(m.EtatSMS(), (TEtatCaseMultiSelection{true, CaseGrisee}));
  EXPECT_EQ(m.EtatSexe(), 0) << "mixed";
  m.Analyser({c});
  EXPECT_EQ(m.EtatSexe(), 2) << "all of sex 0";
  EXPECT_EQ(m.NombreRedoublants(), 0u);
}

TEST_F(MultiSelectionElevesEssai, UnSeulEleveNeMarqueAucuneDifference) {
  const std::uint32_t a = Eleve("Alain", true, "0601", 0, "5A"), b = Eleve("Berthe", true, "0602", 0, "5B");
  THandleMultiSelIdentEleve m(Base, 0);
  m.Analyser({a});
  for (std::uint8_t d : m.Differences) EXPECT_EQ(d, 0);
  m.Analyser({a, b});
  // Names and telephones differ too, yet the class text, "5A" against "5B", is the one mark
  // expected.
  for (std::size_t i = 0; i < NombreDifferencesEleves; ++i)
    EXPECT_EQ(m.Differences[i], i == DiffTexteClasse ? 1 : 0) << i;
  // The analysis starts again from nothing.
  m.Analyser({b});
  EXPECT_EQ(m.Differences[DiffTexteClasse], 0);
  // SMS[1] holds the students with consent; a list added to the earlier analysis would still
  // contain Alain.
  EXPECT_EQ(m.SMS[1], (std::vector<std::uint32_t>{b}));
}

TEST_F(MultiSelectionElevesEssai, LeChoix2RendASonEleveSaValeurEtLeChoix1CompteLesSansTelephone) {
  // The three cases: consent with a telephone, a telephone without consent, and neither.
  const std::uint32_t avec = Eleve("Alain", true, "0601"), sans = Eleve("Berthe", false, "0602"),
                      muet = Eleve("Cyril", false, "");
  THandleMultiSelIdentEleve m(Base, 0);
  m.Analyser({avec, sans, muet});
  EXPECT_EQ(m.SansTelephone, (std::vector<std::uint32_t>{muet}));
  EXPECT_TRUE(m.AppliquerSMS(0));
  EXPECT_EQ(Lire(avec).AvecSMS, 0);
  EXPECT_TRUE(Messages.empty());
  // Choice 2 relies on the analysis made before choice 0 wrote to the base: it still knows Alain
  // as consenting, although his record now says 0.
  EXPECT_TRUE(m.AppliquerSMS(2));  // the state of the analysis
  EXPECT_EQ(Lire(avec).AvecSMS, 1);
  EXPECT_EQ(Lire(sans).AvecSMS, 0);
  EXPECT_EQ(Lire(muet).AvecSMS, 0);
  EXPECT_TRUE(m.AppliquerSMS(1));
  EXPECT_EQ(Lire(avec).AvecSMS, 1);
  EXPECT_EQ(Lire(sans).AvecSMS, 1);
  EXPECT_EQ(Lire(muet).AvecSMS, 0) << "no telephone, no consent";
  // The whole list is compared, so choices 0 and 2 must have shown nothing; the 1 in the text
  // counts Cyril.
  EXPECT_EQ(Messages, (std::vector<std::string>{"1 élève(s) n'ont pas de téléphone"}));
}

TEST_F(MultiSelectionElevesEssai, LeSexeEtLeTransportPourLaSelection) {
  const std::uint32_t f = Eleve("Alice", false, "", 1), g = Eleve("Bruno", false, "", 0);
  THandleMultiSelIdentEleve m(Base, 0);
  m.Analyser({f, g});
  EXPECT_TRUE(m.AppliquerSexe(1));
  EXPECT_EQ(Lire(g).Sexe, 1);
  // For the sex, choice 0 gives each student back the analysed value and 2 writes a stored 0,
  // whereas for the SMS box 0 clears and 2 restores.
  EXPECT_TRUE(m.AppliquerSexe(0));  // back to the analysis
  EXPECT_EQ(Lire(f).Sexe, 1);
  EXPECT_EQ(Lire(g).Sexe, 0);
  EXPECT_TRUE(m.AppliquerSexe(2));
  EXPECT_EQ(Lire(f).Sexe, 0);
  EXPECT_TRUE(m.AppliquerTransport(1));
  EXPECT_EQ(Lire(f).AdhesionTransport, 1);
  EXPECT_EQ(Lire(g).AdhesionTransport, 1);
  EXPECT_TRUE(m.AppliquerRedoublant(1));
  // A new analysis is needed for the count, as the writes leave the lists of the earlier one
  // alone.
  m.Analyser({f, g});
  EXPECT_EQ(m.NombreRedoublants(), 2u);
  EXPECT_EQ(m.EtatRedoublant(), (TEtatCaseMultiSelection{false, CaseCochee}));
  // The second argument picks the year's record: the flag written through year 0 must not show in
  // year 1.
  THandleMultiSelIdentEleve suivante(Base, 1);
  suivante.Analyser({f, g});
  EXPECT_EQ(suivante.NombreRedoublants(), 0u) << "the next year's record is its own";
}

}  // namespace
}  // namespace brevanor::test
