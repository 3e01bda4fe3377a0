/*
 * Prints a one-week timetable grid through a report and its PDF target, and checks the result by
 * its pixels and its text. The fixture wires the report, the target and the grid together, and a
 * test may still change the grid's options before it calls Preparer, which lays out the pages. The
 * recorded operations of a page then give the rectangles to sample in an image replayed from that
 * page. The first test goes on to write the PDF and rasterises it at the target's own resolution,
 * so the same coordinates serve for both images.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "OutilsPDF.h"
#include "print/framework/OutilsGrilleImprimable.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/RejeuPage.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;

using TParametresGrilleEssai = essai::TParametresCiblesEssai;

// Too long for its course's cell, so the grid prints a "(1)" there and the text itself under the
// grid.
const std::string TexteLong =
    "Travaux pratiques de physique et chimie en demi-groupe avec le professeur principal, au laboratoire du "
    "second etage, semaine A seulement";

// A grid of one week printed to PDF at 300 dpi: its page as recorded, replayed and rasterised.
class GrilleImprimablePDF : public ::testing::Test {
 protected:
  GrilleImprimablePDF() {
    // The process number keeps concurrent runs in separate folders, and a folder left by an
    // earlier process of the same number is emptied first.
    dossier = fs::temp_directory_path() / ("brevanor-grille-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    contexte.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
    rapport = CreerPossede<TRapport>(contexte);
    cible = CreerPossede<TCibleRapportPDF>(rapport.get(), TPeripheriqueEcranImp{true, 300, 300});
    cible->Construire();
    cible->Parametres = &parametres;
    parametres.Dossier = dossier.string();
    rapport->SetCible(cible.get(), 3);
    rapport->Options().Orientation = 0;
    rapport->Options().EnteteDate = false;
    // Answers the request for a file name with a fixed path, so no dialog opens during the run.
    cible->Dialogue = [this](const TDemandeFichierPDF&) { return std::optional<std::string>((dossier / "Grille.pdf").string()); };
    // A fixed clock keeps the printed output independent of the day of the run.
    contexte.Horloge = [] { return TDateHeureImp{2026, 3, 9, 8, 5}; };
    essai::TGrilleEssai g{"Grille 6A", {essai::CoursGrille(1, 1, 2, 2), essai::CoursGrille(2, 3, 5, 3)}, {"Maths", TexteLong}};
    grille = Creer<essai::TImprimableGrilleEssai2>(*rapport, std::vector<essai::TGrilleEssai>{g});
    essai::OptionsEssai(grille->Options());
    grille->Options().MargesInternes = TMarges(0.04, 0.05, 0.04, 0.05);
    grille->Options().GestionRenvois = 1;
    grille->Options().RenduGrille->QuadrillerFond = true;
    grille->Options().RenduGrille->PasParSequence = 2;
  }
  ~GrilleImprimablePDF() override { fs::remove_all(dossier); }

  // The first course's cell, as the page recorded its fill.
  TRect CelluleCours() const {
    // The cell is recognised by its fill colour and the first match wins. An empty rectangle comes
    // back when no fill has that colour, so callers assert a positive width before sampling.
    for (const auto& o : rapport->GetPage(1)->Operations())
      if (o.Genre == TOperationImp::Remplir && o.Couleur == essai::FondCoursEssai) return o.Rect;
    return {};
  }
  static bool Fond(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    // Each channel may differ by up to 11, which leaves room for rounding and smoothing in the
    // rasterised page.
    return std::abs(qRed(p) - 0xFF) < 12 && std::abs(qGreen(p) - 0xC0) < 12 && std::abs(qBlue(p) - 0x80) < 12;
  }
  // The course fill has a grey of about 203, far above 100, so a coloured cell is never taken for
  // ink.
  static bool Sombre(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 100; }

  fs::path dossier;
  TParametresGrilleEssai parametres;
  TContexteImpression contexte;
  std::vector<std::string> messages;
  // Declared after the context and the parameters they use, the report and its target are
  // destroyed before them, the target first.
  TPossede<TRapport> rapport;
  TPossede<TCibleRapportPDF> cible;
  essai::TImprimableGrilleEssai2* grille = nullptr;  // freed by the report
};

TEST_F(GrilleImprimablePDF, DayNamesReferencesAndCourseColoursOnThePage) {
  rapport->Preparer();
  ASSERT_EQ(rapport->NombrePages(), 1);
  const TRect r = CelluleCours();
  ASSERT_GT(r.Largeur(), 0);

  // The recorded page replayed into an image: the cell's colour inside, its outline at its left side.
  const QImage page = PageEnImage(*rapport->GetPage(1));
  KitTest::Enregistrer(page, "grille-imprimable-page");
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  // Four pixels on either side of the edge keep both samples off the outline, which is looked for
  // on the edge itself.
  EXPECT_TRUE(Fond(page, r.Left + 4, cy));
  EXPECT_TRUE(Sombre(page, r.Left, r.Top + 4));
  EXPECT_FALSE(Fond(page, r.Left - 4, cy));

  ASSERT_TRUE(rapport->Executer()) << (messages.empty() ? "" : messages.back());
  const fs::path pdf = dossier / "Grille.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  const std::string texte = essai::Commande("pdftotext -raw '" + pdf.string() + "' -");
  for (const char* jour : {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"})
    EXPECT_NE(texte.find(jour), std::string::npos) << jour << "\n" << texte;
  EXPECT_NE(texte.find("(1)"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Travaux pratiques"), std::string::npos) << texte;  // the reference under the grid

  const fs::path png = dossier / "page";
  // -singlefile leaves out the page number, so the output is exactly page.png.
  essai::Commande("pdftoppm -r 300 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
  QImage raster(QString::fromStdString(png.string() + ".png"));
  ASSERT_FALSE(raster.isNull());
  KitTest::Enregistrer(raster, "grille-imprimable-pdf");
  // Sampled below the centre but inside the cell: for a height of 90 it is 30 lower, with 15 left
  // to the edge.
  EXPECT_TRUE(Fond(raster, cx, cy + r.Hauteur() / 3));
}

TEST_F(GrilleImprimablePDF, StepsAcrossWithDayBandsAndTheLayoutTraceReplayed) {
  // The week across a landscape page: five days of ten steps, labels and day names above.
  rapport->Options().Orientation = 1;
  // Turns on the layout trace, whose fuchsia block outline is measured at the end of this test.
  rapport->Options().TraceDebug = true;
  grille->SourcesEssai().Grilles[0].PasParJour = 10;
  // With ten steps a day, place 12 is day 1, step 2, and place 35 is day 3, step 5, days counted
  // from 0. The first course lasts two steps, so it ends at column 4.
  grille->SourcesEssai().Grilles[0].Cours = {essai::CoursGrille(1, 1, 12, 2), essai::CoursGrille(2, 3, 35, 3)};
  auto& o = grille->Options();
  o.RenduGrille->HorairesEnLignes = false;
  o.PositionsHoraire = PlaceAvantGrille;
  o.HorairesAffiches = 0;
  o.GestionRenvois = 0;
  rapport->Preparer();
  ASSERT_EQ(rapport->NombrePages(), 1);
  const QImage page = PageEnImage(*rapport->GetPage(1));
  KitTest::Enregistrer(page, "grille-imprimable-travers");
  ASSERT_EQ(grille->BandesJours.size(), 5u);
  // Each day's band outlined from the name row down to the grid's bottom, its name inside.
  for (const TRectJour& j : grille->BandesJours) {
    SCOPED_TRACE(j.Jour);
    EXPECT_TRUE(Sombre(page, j.Rect.Left, (j.Rect.Top + j.Rect.Bottom) / 2));
    EXPECT_TRUE(Sombre(page, (j.Rect.Left + j.Rect.Right) / 2, j.Rect.Top));
    EXPECT_TRUE(Sombre(page, (j.Rect.Left + j.Rect.Right) / 2 + 4, j.Rect.Bottom));
    bool nom = false;
    // The search starts inside the band's outline, 2 pixels below its top and 4 from its sides, so
    // that only the name's ink can be found.
    for (int y = j.Rect.Top + 2; y < j.Rect.Top + 60 && !nom; ++y)
      for (int x = j.Rect.Left + 4; x < j.Rect.Right - 4 && !nom; ++x) nom = Sombre(page, x, y);
    EXPECT_TRUE(nom);
  }
  // The course's cell in its tranche row, between the day-1 columns 2 and 4.
  const TRect r = CelluleCours();
  ASSERT_GT(r.Largeur(), 0);
  EXPECT_TRUE(Fond(page, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  EXPECT_GT(r.Left, grille->BandesJours[1].Rect.Left);
  EXPECT_LT(r.Right, grille->BandesJours[1].Rect.Right);
  // The block's dash-dot outline in fuchsia: dashes and gaps along its right side.
  const TRect b = grille->Blocs.at(0).Rect;
  int fuchsia = 0, autres = 0;
  for (int y = b.Top + 2; y < b.Bottom - 2; ++y) {
    const QRgb p = page.pixel(b.Right, y);
    (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) > 200 ? fuchsia : autres)++;
  }
  EXPECT_GT(fuchsia, (b.Bottom - b.Top) / 4);
  EXPECT_GT(autres, (b.Bottom - b.Top) / 8);
}

}  // namespace
}  // namespace brevanor
