// The summary of the courses not held print dialog opened headless over a summary of the
// tests: its refusal without a summary or a shown row, and a run to PDF read back with
// pdftotext: the page title of the summary's genre, the period line and the rows.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "kernel/Traduire.h"
#include "print/daily/FauxQuotidiensImp.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/daily/FicheImpRecapitulatifCoursNonAssures.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// The first page of a PDF as a picture.
QImage PremierePageRecap(const std::string& pdf, const std::filesystem::path& base) {
  (void)essai::Commande("pdftoppm -r 60 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + base.string() + "'");
  // With -singlefile, pdftoppm names its output after the base plus .png, with no page number, so
  // the path can be rebuilt here. The command's result is dropped: a failed conversion shows up as
  // a null QImage.
  return QImage((base.string() + ".png").c_str());
}

class FicheImpRecapitulatifCoursNonAssures : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-recap-cna", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "recap.pdf";
    // This genre goes with the title about teachers' absences that the PDF test looks for, so
    // changing it changes the expected title.
    Recap.GenreRecap = 0;
    // Both rows end with 90, and 90 minutes read as 1h30, the duration expected in the PDF text.
    // Only the second row has the reason Maladie.
    Recap.Lignes = {{0, 2, "", clWhite, "Absence prof. Personnel", "1 Professeurs", 120, 90},
                    {1, 2, "Maladie", 0x0000FF, "Absence prof. Personnel", "1", 120, 90}};
  }
  // The environment carries the address of Recap, so a test changes the rows before calling this.
  // The fixture's members outlive the dialog, which is a local of the test body.
  std::unique_ptr<TFicheImpRecapitulatifCoursNonAssures> Dialogue(bool avecAffichage = true) {
    TEnvironnementRecapCoursNonAssures e;
    e.Impression = EnvironnementImpression();
    if (avecAffichage) e.Affichage = &Recap;
    e.Couleurs.Claire = 0xF5E6D2;
    e.Couleurs.Moyen2 = 0xD9B48C;
    e.Couleurs.Sombre = 0x6E4614;
    auto d = std::unique_ptr<TFicheImpRecapitulatifCoursNonAssures>(
        TFicheImpRecapitulatifCoursNonAssures::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  TFauxRecapCoursNonAssures Recap;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

// The message can be read as soon as the dialog is created, without showing it. A null summary and
// a summary with no row must give the same refusal.
TEST_F(FicheImpRecapitulatifCoursNonAssures, WithoutASummaryOrAShownRowTheDialogRefusesToOpen) {
  EXPECT_EQ(Dialogue(false)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  Recap.Lignes.clear();
  EXPECT_EQ(Dialogue()->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FicheImpRecapitulatifCoursNonAssures, APDFRunPrintsTheGenresTitleThePeriodAndTheRows) {
  auto d = Dialogue();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  d->show();
  EXPECT_EQ(d->width(), 555);
  EXPECT_EQ(d->height(), 396);
  TBVSkinImprimanteListe& panneau = *d->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  // The cast gives null when the registered target is of another type, and the assertion then
  // stops the test before its options are touched.
  auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
  ASSERT_NE(pdf, nullptr);
  // With one document per resource switched off the run must leave a single file, which the count
  // further down checks.
  pdf->OptionsPDF().UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(d->ModalResult, 1);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string texte = essai::Commande("pdftotext '" + fichiers.front().string() + "' -");
  EXPECT_NE(texte.find("liés aux absences des professeurs"), std::string::npos) << texte;
  // SetUp sets neither of these day numbers. They have to match the period that the shared
  // fixtures supply, and TextePeriodeListe formats them as the dialog should.
  EXPECT_NE(texte.find(TextePeriodeListe(46027, 46031)), std::string::npos) << texte;
  EXPECT_NE(texte.find("Absence prof. Personnel"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Maladie"), std::string::npos) << texte;
  EXPECT_NE(texte.find("1h30"), std::string::npos) << texte;
  Enregistrer(PremierePageRecap(fichiers.front().string(), Dossier / "page"), "impression-recap-cours-non-assures-page");
}

}  // namespace brevanor::test
