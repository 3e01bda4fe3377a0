// The exports to KLUDA as the menu starts them, on a school built through the orders: a
// cancelled file choice writes nothing, a chosen file is written with its head line and the run
// says it is done, and with several periods the plain export first names the current one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "exchange/windows/ExportsKludaMenu.h"
#include "kernel/Traduire.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

// Runs the KLUDA export against a real base in a temporary directory, with the two interactive
// parts replaced. The message dialog becomes a recorder filling Messages, and the file choice
// becomes a callback passed to ExporterVersKLUDAParMenu. SetUp must build the school before the
// recorder is installed and a test calls the export; the tests then judge the run by the recorded
// messages and the files on disk.
class ExportsKludaMenu : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // Process id and test name keep concurrent runs and neighbouring tests out of each other's
    // directory.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-kluda-menu-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(2, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
  }
  void TearDown() override {
    // The recorder captures this, and Messages is destroyed before contexte, so the handler must
    // not outlive the test.
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::vector<std::string> Messages;
};

TEST_F(ExportsKludaMenu, AnnulerNEcritRienEtUnFichierChoisiEstEcrit) {
  std::string propose;
  // The callback receives the proposed path by reference; returning false cancels, returning true
  // accepts whatever path it left there.
  EXPECT_FALSE(ExporterVersKLUDAParMenu(contexte, base, 2, [&](std::string& f) {
    propose = f;
    return false;
  }));
  EXPECT_EQ(propose, (Dossier / "EPX_ELEVES_APPARTENANCE.TXT").string());
  EXPECT_FALSE(std::filesystem::exists(propose));
  EXPECT_TRUE(Messages.empty());
  // The suffix is appended to the directory's own name, so this file lies beside Dossier and
  // TearDown's remove_all does not reach it.
  const std::filesystem::path sortie = Dossier.string() + "-EPX_CRS.TXT";
  ExporterVersKLUDAParMenu(contexte, base, 0, [&](std::string& f) {
    f = sortie.string();
    return true;
  });
  std::ifstream lu(sortie, std::ios::binary);
  const std::string octets{std::istreambuf_iterator<char>(lu), {}};
  // Twenty characters: 7 for "NUMERO;", 6 for "DUREE;" and the first 7 of the third heading.
  EXPECT_EQ(octets.substr(0, 20), "NUMERO;DUREE;FREQUEN");
  ASSERT_FALSE(Messages.empty());
  EXPECT_EQ(Messages.back(), TraduireOuCle("FicExporExportTermine"));
  std::filesystem::remove(sortie);
}

TEST_F(ExportsKludaMenu, PlusieursPeriodesNommentLaPeriodeCourante) {
  TypeDomaineHebdomadaire automne;
  for (std::int32_t s = 1; s <= 20; ++s) automne.Inclure(s);
  ASSERT_TRUE(CreerPeriode(base, "Automne", automne));
  ASSERT_GT(TPeriode::Nombre(base), 1u);
  EXPECT_FALSE(ExporterVersKLUDAParMenu(contexte, base, 0, [](std::string&) { return false; }));
  // Cancelling still leaves exactly one message: the period is announced, but no end of export
  // follows.
  ASSERT_EQ(Messages.size(), 1u);
  const std::uint32_t courante = DomaineAffiche(contexte, base->GetNumero()).PeriodeCourante;
  EXPECT_EQ(Messages[0], TraduireOuCle("FicExporExportCoursSurPeriode") + " " + TPeriode::GetNom(base, courante));
}

}  // namespace
}  // namespace brevanor
