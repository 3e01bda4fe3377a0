// The headcount distribution print opened headless with the program's printing side: printed
// to a PDF of one page holding the MEF codes, the classes' headcounts and the total against the
// MEF's headcount.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "forecast/windows/FicheImpRepartitionClassePrev.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// Drives the print dialogue the way a user would, then reads the result back from disk. The
// fixture prepares the school base and fixes the output path; the test adds MEF and forecast
// classes, links them with headcounts, clicks the PDF target and the print button, and inspects
// the file with the pdfinfo and pdftotext command-line tools.
class ImpressionRepartitionDialogue : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-impression-repartition", essai::DescriptionEcoleSimple(2, 4, 4, 1, 1), 15);
    Fichier = Dossier / "repartition.pdf";
  }
};

TEST_F(ImpressionRepartitionDialogue, TheDistributionPrintsToOnePDFPage) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerMEF(Base, "SEC", "", "", "Seconde", true, &r));
  // Taken from the table's cursor right after the creation, before "TER" is created, so that the
  // headcount and both links go to "SEC".
  const std::uint32_t mef = TypeQo::ArticleCourant(TMEF::Table(Base)->Curseur());
  ASSERT_TRUE(ModifierEffectifMEFMEFN(Base, mef, 30, &r));
  ASSERT_TRUE(CreerMEF(Base, "TER", "", "", "Terminale", true, &r));
  ASSERT_TRUE(CreerClassePrev(Base, "2A", &r));
  const std::uint32_t a = NumeroCourantTable(TClassePrev::Table(Base));
  ASSERT_TRUE(CreerClassePrev(Base, "2B", &r));
  const std::uint32_t b = NumeroCourantTable(TClassePrev::Table(Base));
  // The two links carry 16 and 12 pupils, so "SEC" has 28 distributed out of its headcount of 30.
  ASSERT_TRUE(CreerLien(GenreRelationClassePrevMef, Base, a, mef, 16, &r, 0));
  ASSERT_TRUE(CreerLien(GenreRelationClassePrevMef, Base, b, mef, 12, &r, 0));
  std::unique_ptr<TFicheImpRepartitionClassePrev> dialogue(
      TFicheImpRepartitionClassePrev::Creer(Base, EnvironnementImpression()));
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  dialogue->Proprietes = options.get();
  dialogue->show();
  ASSERT_NE(dialogue->QRVCLImprimante1, nullptr);
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  // The target is chosen before the print button is clicked, since the checks below need a file at
  // Fichier.
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(std::filesystem::exists(Fichier));
  EXPECT_EQ(essai::ChampInfo(essai::Commande("pdfinfo '" + Fichier.string() + "'"), "Pages"), "1");
  // With -layout the cells of a printed row stay on one text line, which the search for the total
  // below depends on.
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  EXPECT_NE(texte.find("SEC"), std::string::npos) << texte;
  EXPECT_NE(texte.find("TER"), std::string::npos) << texte;
  EXPECT_NE(texte.find("2B"), std::string::npos) << texte;
  // 16 + 12 = 28 against 30, around the translated word, so the check holds whatever the language
  // of the texts.
  EXPECT_NE(texte.find("28 " + TraduireOuCle("FicAffRepartitionClassePrevSur") + " 30"), std::string::npos) << texte;
}

}  // namespace
}  // namespace brevanor::test
