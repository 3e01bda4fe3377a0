// A printed timetable grid's course block through the PDF target: the file's texts, the
// block's subject colour and a closed place's hatching on the rasterised page.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "OutilsPDF.h"
#include "print/sorties/CiblesEcranPDF.h"
#include "print/timetables/ImprimableGrilleProgramme.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/OutilsBlocsEssai.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;

using TParametresBlocsEssai = essai::TParametresCiblesEssai;

// Adds nothing to the shared fixture: it gives these tests a suite name of their own.
class BlocsCoursPDF : public essai::TEcoleBlocsEssai {};

TEST_F(BlocsCoursPDF, LeFondDuBlocALaCouleurDeLaMatiere) {
  // The process number keeps test programs running at the same time out of each other's folder.
  const fs::path dossier = fs::temp_directory_path() / ("brevanor-blocs-" + std::to_string(::getpid()));
  // A folder can remain from an earlier run, because a failed ASSERT leaves the test before the
  // clean-up at its end.
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  const std::uint32_t p1 = ecole.Professeurs[0];
  const std::uint32_t cours = Cours(rouge, {p1}, {{GenreSalle, ecole.Salles[0]}});
  TContexteImpression impression;
  std::vector<std::string> messages;
  // Messages are collected instead of shown, and the last one explains a failed run. The vector is
  // captured by reference and must live as long as the callback may be called.
  impression.AfficherMessage = [&](const std::string& t, const std::string&) { messages.push_back(t); };
  TParametresBlocsEssai parametres;
  parametres.Dossier = dossier.string();
  auto rapport = CreerPossede<TRapport>(impression);
  // The device has 300 dots per inch in both directions, the same as the rasterising below. This
  // makes the report's coordinates usable as pixel positions in the picture, so the two
  // resolutions must change together.
  auto cible = CreerPossede<TCibleRapportPDF>(rapport.get(), TPeripheriqueEcranImp{true, 300, 300});
  cible->Construire();
  cible->Parametres = &parametres;
  // Answers the file request at once with a fixed path, so no window waits for a user.
  cible->Dialogue = [&](const TDemandeFichierPDF&) { return std::optional<std::string>((dossier / "Blocs.pdf").string()); };
  rapport->SetCible(cible.get(), 3);
  rapport->Options().Orientation = 1;
  rapport->Options().EnteteDate = false;
  auto source = CreerPossede<essai::SourceUnCoursEssai>(base, cours, p1, ProfesseurImp, annee);
  // The place is marked closed before the source is moved into the printable, since the pointer is
  // empty afterwards.
  source->PlaceFermee = true;
  auto* imprimable = Creer<essai::ImprimableUnCoursEssai>(*rapport, std::move(source));
  // The school's days from 8:00, its five open days shown.
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, 8.0 / 24, false)));
  auto options = CreerPossede<TOptionsImprimableGrilleZOK>(ReglagesGrilleEcole(contexte));
  options->RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
  options->RenduGrille->Disponibilites = MarqueHachure;
  imprimable->SetOptions(std::move(options));
  // Lays out the pages without writing the file, which makes their drawing operations available.
  // The options must be in place by then.
  rapport->Preparer();
  ASSERT_GE(rapport->NombrePages(), 1);
  TRect bloc;
  // Colours are stored with red in the low byte, so 0x0000FF is the subject's red. If several
  // fills match, the last one is kept.
  for (const auto& o : rapport->GetPage(1)->Operations())
    if (o.Genre == TOperationImp::Remplir && o.Couleur == 0x0000FF) bloc = o.Rect;
  ASSERT_GT(bloc.Largeur(), 0);
  // The closed place's hatching: diagonal black lines of the page.
  std::vector<TRect> hachures;
  // Requiring both coordinates to differ leaves out the horizontal and vertical lines of the grid,
  // which are also black.
  for (const auto& o : rapport->GetPage(1)->Operations())
    if (o.Genre == TOperationImp::Ligne && o.Stylo.Couleur == 0 && o.Rect.Left != o.Rect.Right &&
        o.Rect.Top != o.Rect.Bottom)
      hachures.push_back(o.Rect);
  ASSERT_GE(hachures.size(), 2u);

  ASSERT_TRUE(rapport->Executer()) << (messages.empty() ? "" : messages.back());
  const fs::path pdf = dossier / "Blocs.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  const std::string texte = essai::Commande("pdftotext -raw '" + pdf.string() + "' -");
  EXPECT_NE(texte.find("Maths"), std::string::npos) << texte;
  EXPECT_NE(texte.find(essai::CoordsEssai(base, {}, 20).LibelleJour(0, true)), std::string::npos) << texte;

  const fs::path png = dossier / "page";
  // Rasterised at the resolution of the report's device, so that no scaling is needed when the
  // rectangles are looked up in the picture.
  essai::Commande("pdftoppm -r 300 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
  QImage raster(QString::fromStdString(png.string() + ".png"));
  ASSERT_FALSE(raster.isNull());
  KitTest::Enregistrer(raster, "blocs-cours-pdf");
  // Beside the centred texts, halfway down the block: the subject's red.
  const QRgb p = raster.pixel(bloc.Left + bloc.Largeur() / 10, (bloc.Top + bloc.Bottom) / 2);
  EXPECT_GT(qRed(p), 200);
  EXPECT_LT(qGreen(p), 60);
  EXPECT_LT(qBlue(p), 60);
  // A hatching line's middle is dark on the raster (a line of one pixel, smoothed).
  const TRect h = hachures[hachures.size() / 2];
  // Starts from white and keeps the darkest of the nine pixels around the line's middle, since
  // rounding and smoothing can move a thin line by a pixel or spread its black over two.
  int sombre = 255;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      sombre = std::min(sombre, qGray(raster.pixel((h.Left + h.Right) / 2 + dx, (h.Top + h.Bottom) / 2 + dy)));
  EXPECT_LT(sombre, 180);
  fs::remove_all(dossier);
}

}  // namespace
}  // namespace brevanor
