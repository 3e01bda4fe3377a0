// The mail archive print dialog opened headless over an archive display of the tests with
// invented recipients: its refusal without the display or a line, and a grouped students' list
// run to PDF read back with pdftotext (the heading, the period, the groups and the letters).
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>
#include <regex>

#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "kernel/Traduire.h"
#include "print/daily/SourcesListesImp.h"
#include "print/daily/FauxArchiveCourrier.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/daily/FicheImpArchiveCourrier.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

class FicheImpArchiveCourrier : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-archive-courrier", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "archive.pdf";
    // With these two values the heading names the students, as the printing test expects.
    Archive.Element = 0;
    Archive.Niveau = 2;
    // A class row, a student row under it, then two letters bearing the same name as the student.
    Archive.Lignes = {{1, "", "", 0, "", true, "", "3A", 2}, {2, "MARTIN", "Léa", 0, "", true, "", "3A", 2},
                      TFauxArchiveCourrier::Lettre("MARTIN", "Convocation"),
                      TFauxArchiveCourrier::Lettre("MARTIN", "Ancien modèle", false)};
  }
  std::unique_ptr<TFicheImpArchiveCourrier> Dialogue(bool avecAffichage = true) {
    TEnvironnementArchiveCourrier e;
    e.Impression = EnvironnementImpression();
    // The dialog gets the address of the fixture's archive, so a test changes the rows before it
    // calls Dialogue. Without the display, the field keeps its default.
    if (avecAffichage) e.Archive = &Archive;
    e.Couleurs.Claire = 0xF5E6D2;
    e.Couleurs.Moyen2 = 0xA06E3C;
    auto d = std::unique_ptr<TFicheImpArchiveCourrier>(TFicheImpArchiveCourrier::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  TFauxArchiveCourrier Archive;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

// The boxes (xMin, yMin, xMax, yMax, in points) of a word on page 1 of a PDF, in reading order.
std::vector<std::array<double, 4>> acBoites(const std::string& pdf, const std::string& mot) {
  // With -bbox, pdftotext writes one word element per printed word, with its corners in points
  // measured from the top left of the page.
  const std::string html = essai::Commande("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
  // The raw string needs its own delimiter, re: the pattern itself contains a parenthesis followed
  // by a quote, which would end a plain one.
  const std::regex mots(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<std::array<double, 4>> b;
  // The fifth group is compared as a whole, so "Relance" does not match a longer word, and a text
  // of several words would never be found.
  for (std::sregex_iterator i(html.begin(), html.end(), mots), fin; i != fin; ++i)
    if ((*i)[5] == mot) b.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), std::stod((*i)[4])});
  return b;
}

}  // namespace

TEST_F(FicheImpArchiveCourrier, RefusesWithoutTheDisplayOrALine) {
  EXPECT_EQ(Dialogue(false)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  // The display is now given but holds no line, which separates this refusal from the one above.
  Archive.Lignes.clear();
  EXPECT_EQ(Dialogue()->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FicheImpArchiveCourrier, AGroupedStudentsListPrintsItsHeadingPeriodGroupsAndLetters) {
  auto d = Dialogue();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  d->show();
  EXPECT_EQ(d->width(), 555);
  EXPECT_EQ(d->height(), 390);
  TBVSkinImprimanteListe& panneau = *d->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
  ASSERT_NE(pdf, nullptr);
  // One document for the whole run, which the later check for exactly one file relies on.
  pdf->OptionsPDF().UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(d->ModalResult, 1);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string texte = essai::Commande("pdftotext -layout '" + fichiers.front().string() + "' -");
  // The period runs from day 46027, Monday 5 January 2026, to day 46031, the Friday. SetUp does
  // not set it, so these are the display's own default days.
  for (const std::string& attendu :
       {TraduireOuCle("FicImpArchiveCourrierTitrePage"),
        TraduireOuCle("FicImpArchiveCourrierEnTete") + " " + TraduireOuCle("WinConstElevesMin"),
        TraduireOuCle("WinConstPeriode") + " : " + TextePeriodeListe(46027, 46031), std::string("MARTIN Léa"),
        std::string("Convocation"), std::string("Ancien modèle"), TraduireOuCle("FicAffArchiveCourrierCumul")})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  (void)essai::Commande("pdftoppm -r 70 -f 1 -l 1 -singlefile -png '" + fichiers.front().string() + "' '" +
                        (Dossier / "page").string() + "'");
  // With -singlefile, pdftoppm adds no page number to the name, hence plain page.png.
  Enregistrer(QImage((Dossier / "page.png").string().c_str()), "impression-archive-courrier-page");
}

TEST_F(FicheImpArchiveCourrier, APageBreakInsideAGroupClosesTheBlankClassCells) {
  // The letters join the student already listed, so the page break falls inside a group and not
  // between two.
  for (int i = 0; i < 80; ++i) Archive.Lignes.push_back(TFauxArchiveCourrier::Lettre("MARTIN", "Relance"));
  auto d = Dialogue();
  d->show();
  TBVSkinImprimanteListe& panneau = *d->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
  ASSERT_NE(pdf, nullptr);
  pdf->OptionsPDF().UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string fichier = fichiers.front().string();
  // The group goes on over page 2.
  ASSERT_NE(essai::Commande("pdftotext -f 2 -l 2 '" + fichier + "' -").find("Relance"), std::string::npos);
  const auto classe = acBoites(fichier, TraduireOuCle("FicAffArchiveCourrierClasse"));
  // The boxes come from page 1 alone, so the last one is the page's last row even though the group
  // continues.
  const auto relances = acBoites(fichier, "Relance");
  ASSERT_FALSE(classe.empty());
  // Two rows give the row height and the gap without a line; a third keeps the last row distinct
  // from them.
  ASSERT_GE(relances.size(), 3u);
  (void)essai::Commande("pdftoppm -r 72 -f 1 -l 1 -singlefile -png '" + fichier + "' '" + (Dossier / "p").string() + "'");
  // At 72 dots per inch a pixel is one point, so the word boxes can be used as pixel positions
  // without scaling.
  const QImage page((Dossier / "p.png").string().c_str());
  ASSERT_FALSE(page.isNull());
  // Down the middle of the class column: a line only under the page's last row.
  const int x = static_cast<int>((classe[0][0] + classe[0][2]) / 2);
  // Looks down the single pixel column x, from de to a, for a grey level under 100; paler lines
  // and background do not count. The test on the height stops the scan at the image's bottom edge.
  const auto trait = [&](double de, double a) {
    for (int y = static_cast<int>(de); y <= static_cast<int>(a) && y < page.height(); ++y)
      if (qGray(page.pixel(x, y)) < 100) return true;
    return false;
  };
  // Distance between the tops of two successive rows: tops at 200 and 212 would give 12.
  const double hauteur = relances[1][1] - relances[0][1];
  // The scan stays one point clear of both texts, covering the gap where a border between the two
  // rows would lie.
  EXPECT_FALSE(trait(relances[0][3] + 1, relances[1][1] - 1));
  // The closing line is sought within one row height below the last text, so a line further down
  // the page would not pass for it.
  EXPECT_TRUE(trait(relances.back()[3] + 1, relances.back()[3] + hauteur));
}

}  // namespace brevanor::test
