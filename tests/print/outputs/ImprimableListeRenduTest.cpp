#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "print/framework/ImpressionUnites.h"
#include "print/framework/OutilsImprimableListe.h"
#include "print/outputs/RejeuPage.h"
#include "ui/kit/Commun.h"

using namespace brevanor;

namespace {

const TMesureTexteQt& mesureListeQt() {
  static const TMesureTexteQt mesure;
  return mesure;
}

class ImprimableListeRendu : public essai::RapportListeEssai {};

TEST_F(ImprimableListeRendu, TitleRowFramesAtTheirColumnsOnEveryPage) {
  // A page of 10 x 7 cm at 254 dpi; columns of 3 cm; a header line and a title above the rows.
  const TConvertisseurUnitesImp c(254, 254);
  cible->ZoneEssai = {c.CentimetresEnPixelsX(10), c.CentimetresEnPixelsY(7)};
  cible->MesureEssai = &mesureListeQt();
  auto& i = Colonnes(14);
  i.SetLigneEnTete(0, "Collège Jean Moulin");
  i.GetOptionsListe().Titre = "Liste des salles";
  ASSERT_TRUE(Preparer()) << (messages.empty() ? "" : messages[0].Texte);
  ASSERT_EQ(rapport->NombrePages(), 2);
  // The page top: header line 40 + gap 5, title 51, margin 50; rows of 44 pixels.
  const std::int32_t haut = 146, ligne = 44, milieuTitre = haut + ligne / 2, milieuDonnee = haut + ligne + ligne / 2;
  const std::int32_t colonne = c.CentimetresEnPixelsX(3);
  for (std::int32_t p = 1; p <= 2; ++p) {
    const QImage image = PageEnImage(*rapport->GetPage(p));
    KitTest::Enregistrer(image, p == 1 ? "ImprimableListe_page1" : "ImprimableListe_page2");
    for (std::int32_t x : {0, colonne, 2 * colonne})
      EXPECT_LT(qGray(image.pixel(x, milieuTitre)), 64) << "page " << p << " x " << x;
    EXPECT_LT(qGray(image.pixel(colonne / 2, haut)), 64) << p;
    EXPECT_LT(qGray(image.pixel(colonne / 2, haut + ligne)), 64) << p;
    // The title cells on silver, the data cells white, nothing right of the last column.
    EXPECT_EQ(image.pixel(colonne - 5, milieuTitre) & 0xFFFFFF, 0xC0C0C0u) << p;
    EXPECT_EQ(image.pixel(colonne - 5, milieuDonnee) & 0xFFFFFF, 0xFFFFFFu) << p;
    EXPECT_EQ(image.pixel(2 * colonne + 20, milieuDonnee) & 0xFFFFFF, 0xFFFFFFu) << p;
    // Some ink of the data text in the first cell, kept inside it.
    int encre = 0;
    for (int y = haut + ligne + 1; y < haut + 2 * ligne; ++y)
      for (int x = 1; x < colonne; ++x) encre += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(encre, 20) << p;
  }
}

}  // namespace

namespace {

// The recorded pages written to a PDF file through QPdfWriter at the layout's resolution,
// then read back by pdftotext: one text per page.
QStringList listePagesPdf(const TRapport& rapport, const QString& chemin) {
  {
    QPdfWriter pdf(chemin);
    pdf.setResolution(254);
    pdf.setCreator("Brevanor");
    const TPageEnregistree& premiere = *rapport.GetPage(1);
    pdf.setPageSize(QPageSize(QSizeF(premiere.Largeur / 10.0, premiere.Hauteur / 10.0), QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&pdf);
    for (std::int32_t n = 1; n <= rapport.NombrePages(); ++n) {
      if (n > 1) pdf.newPage();
      RejouerPage(p, *rapport.GetPage(n));
    }
  }
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", chemin, "-"});
  if (!pdftotext.waitForFinished(-1) || pdftotext.exitCode() != 0) return {};
  QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

TEST_F(ImprimableListeRendu, ColumnListOnPdfRepeatsTheTitleRowOnEachPage) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext absent";
  // 25 rows, 10 a page (11 rows of 44 pixels in 500), one title row.
  cible->ZoneEssai = {1000, 500};
  cible->MesureEssai = &mesureListeQt();
  auto& i = Colonnes(25);
  i.GetOptionsListe().AvecTitre = false;
  ASSERT_TRUE(Preparer());
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QStringList pages = listePagesPdf(*rapport, dossier.filePath("liste.pdf"));
  ASSERT_EQ(pages.size(), 3);
  const std::pair<int, int> rangs[] = {{1, 10}, {11, 20}, {21, 25}};
  for (int p = 0; p < 3; ++p) {
    QStringList lignes = pages[p].split('\n', Qt::SkipEmptyParts);
    for (QString& l : lignes) l.remove(' ');  // the extraction's spacing varies
    lignes.removeAll(QString());
    ASSERT_EQ(lignes.size(), rangs[p].second - rangs[p].first + 2) << pages[p].toStdString();
    EXPECT_EQ(lignes.front(), "NomCode");
    for (int r = rangs[p].first; r <= rangs[p].second; ++r)
      EXPECT_EQ(lignes[r - rangs[p].first + 1], QString("Ligne%1C%1").arg(r));
  }
}

}  // namespace
