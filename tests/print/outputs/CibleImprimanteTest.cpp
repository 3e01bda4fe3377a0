/*
 * Prints a report of six numbered pages through the printer target into a PDF file, then inspects
 * it with the command-line tools pdfinfo and pdftotext, which must be installed. A run goes
 * through Preparer, which lays out the pages and applies the printer settings, then Executer; once
 * it has ended the page count is back to 0, so a second run has to be prepared again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "OutilsPDF.h"
#include "OutilsCibles.h"
#include "print/framework/ImpressionDessin.h"
#include "print/outputs/CibleImprimante.h"

using namespace brevanor;
using brevanor::essai::ChampInfo;
using brevanor::essai::Commande;
namespace fs = std::filesystem;

namespace {

// A printer that writes a PDF at 300 dpi stands for the device.
class CibleImprimante : public ::testing::Test {
 protected:
  // The driver is three functions, so no real printer is needed: one name, the same name as
  // default, and a fixed resolution.
  CibleImprimante()
      : imprimante(TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                                      .ParDefaut = [] { return std::string("Essai"); },
                                      .Resolution = [](const std::string&) { return 300; }}) {
    // The process number keeps test processes running at the same time from writing to the same
    // file.
    fichier = fs::temp_directory_path() / ("brevanor-imprimante-" + std::to_string(::getpid()) + ".pdf");
    imprimante.FichierPdf = fichier.string();
    rapport = CreerPossede<TRapport>(contexte);
    cible = CreerPossede<TCibleRapportImprimante>(rapport.get(), imprimante);
    cible->Construire();
    rapport->SetCible(cible.get(), 1);
    rapport->Options().Orientation = 0;
    rapport->Options().EnteteDate = false;
    Creer<essai::TImprimablePages>(*rapport, 6);
  }
  // Removing a file that does not exist is not an error, which covers the tests that print
  // nothing.
  ~CibleImprimante() override { fs::remove(fichier); }
  TZoKPrinter imprimante;
  fs::path fichier;
  TContexteImpression contexte;
  TPossede<TRapport> rapport;
  TPossede<TCibleRapportImprimante> cible;
};

TEST_F(CibleImprimante, PagesThreeToFivePrintThreeSheets) {
  rapport->Preparer();
  ASSERT_EQ(rapport->NombrePages(), 6);
  // A4 at the printer's resolution, in tenths of a millimetre rounded down.
  EXPECT_NEAR(rapport->TaillePapierX, 2100, 3);
  // At 300 dpi 297 mm is about 3507.9 dots. Cut to 3507 dots and converted back it gives 2969
  // tenths, within the tolerance of 3.
  EXPECT_NEAR(rapport->TaillePapierY, 2970, 3);
  // Both ends are included: pages 3, 4 and 5.
  rapport->SetPagesAImprimer(3, 5);
  EXPECT_TRUE(rapport->Executer());
  EXPECT_EQ(ChampInfo(Commande("pdfinfo '" + fichier.string() + "'"), "Pages"), "3");
  const std::string texte = Commande("pdftotext '" + fichier.string() + "' -");
  EXPECT_NE(texte.find("Page 3"), std::string::npos);
  EXPECT_NE(texte.find("Page 5"), std::string::npos);
  EXPECT_EQ(texte.find("Page 6"), std::string::npos);
  EXPECT_EQ(rapport->NombrePages(), 0);  // the run ended
}

TEST_F(CibleImprimante, ConfirmationAboveTheThreshold) {
  std::vector<std::string> questions;
  bool reponse = false;
  cible->Confirmer = [&](const std::string& texte, const std::string& titre) {
    questions.push_back(titre + " | " + texte);
    return reponse;
  };
  cible->OptionsImprimante().DemanderConfirmation = true;
  // The question comes only above the threshold: 6 pages against 6 print at once, 6 against 5 ask.
  cible->OptionsImprimante().SeuilConfirmation = 6;
  rapport->Preparer();
  EXPECT_TRUE(rapport->Executer());  // 6 pages: no question
  EXPECT_TRUE(questions.empty());
  cible->OptionsImprimante().SeuilConfirmation = 5;
  rapport->Preparer();
  try {
    (void)rapport->Executer();
    // Reached only if the refusal did not throw.
    FAIL();
  } catch (const EExceptionImpressionInterruption&) {
    // Called inside the handler, while the exception is still the current one; it reports the
    // interruption as handled, and the page count is 0 afterwards.
    EXPECT_TRUE(rapport->TraiterException());
  }
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Attention ! | Vous avez lancé une impression de 6 pages. Confirmez-vous cette impression ?");
  EXPECT_EQ(rapport->NombrePages(), 0);
}

TEST_F(CibleImprimante, SettingsRestoredAfterTheRun) {
  // Must be set before Preparer, which is the step that applies it to the device.
  cible->OptionsImprimante().Copies = 3;
  rapport->Preparer();
  const auto& entree = imprimante.Imprimantes().at(static_cast<std::size_t>(imprimante.IndiceImprimante()));
  ASSERT_TRUE(entree.Peripherique->Reglages);
  EXPECT_EQ(DecoderReglages(*entree.Peripherique->Reglages).Copies, 3);  // applied for the run
  // Ends the run without printing: the restoring belongs to Terminer and does not depend on
  // Executer.
  rapport->Terminer();
  EXPECT_EQ(DecoderReglages(*entree.Peripherique->Reglages).Copies, 1);  // the former settings back
}

}  // namespace
