// A teacher's printed timetable through the PDF target: its title, day names and a course's
// subject in the file's text, the subject colour at the block's centre and the black hatching
// of a closed half-day on the rasterised page.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "OutilsPDF.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/sorties/CiblesEcranPDF.h"
#include "print/timetables/ImprimableEmploi.h"
#include "print/timetables/OutilsBlocsEssai.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;

// Adds nothing to the shared school; it gives the test its own suite name.
class ImprimableEmploiPDF : public essai::TEcoleBlocsEssai {};

// Works in two stages: the operations recorded for page 1 give the rectangles of the course block
// and of the hatching, then the same coordinates are read as pixels in the rasterised PDF.
TEST_F(ImprimableEmploiPDF, TitreJoursMatiereCouleurEtHachures) {
  const fs::path dossier = fs::temp_directory_path() / ("brevanor-emploi-" + std::to_string(::getpid()));
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  // Tuesday afternoon is the school's free half-day.
  TPossede<TOrdreParametre> libre(CreerOrdreParametre(&contexte, "TOrdreModifierDemiJoursLibres"));
  // The order is created from its name, so a null result is ruled out before its parameters are
  // set.
  ASSERT_NE(libre.get(), nullptr);
  libre->SetBooleen(1, true);
  libre->SetEntier(2, 1);
  libre->SetCardinal(3, 1);
  // A null return means success. The order runs before the layout, which has to find the half-day
  // already closed.
  ASSERT_EQ(libre->Executer(), nullptr);
  const std::uint32_t p1 = ecole.Professeurs[0];
  Cours(rouge, {p1}, {{GenreSalle, ecole.Salles[0]}});

  TContexteImpression impression;
  std::vector<std::string> messages;
  impression.AfficherMessage = [&](const std::string& t, const std::string&) { messages.push_back(t); };
  essai::TParametresCiblesEssai parametres;
  parametres.Dossier = dossier.string();
  auto rapport = CreerPossede<TRapport>(impression);
  // The 300 must equal the resolution given to pdftoppm below: it makes one layout unit one pixel,
  // and a change to only one of them would shift every sampled point.
  auto cible = CreerPossede<TCibleRapportPDF>(rapport.get(), TPeripheriqueEcranImp{true, 300, 300});
  cible->Construire();
  cible->Parametres = &parametres;
  cible->Dialogue = [&](const TDemandeFichierPDF&) { return std::optional<std::string>((dossier / "Emploi.pdf").string()); };
  rapport->SetCible(cible.get(), 3);
  rapport->Options().Orientation = 1;
  rapport->Options().EnteteDate = false;
  auto source = CreerPossede<TRessourcesGrilles>(base, ProfesseurImp);
  TTableRessourcesImp t;
  t.Ajouter(p1, ProfesseurImp);
  source->SetRessources(t);
  auto* imprimable = Creer<TImprimableEmploi>(*rapport, std::move(source), ReglagesGrilleEcole(contexte));
  TOptionsImprimableEmploi& o = imprimable->GetOptionsEmploi();
  // Days 0 to 4 are shown, and the names of the first and the last are looked for in the text.
  o.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
  o.RenduGrille->Disponibilites = MarqueHachure;
  o.Semaines = annee;
  o.Periode = TPeriode::NumeroAnneeComplete(base);
  // Lays the pages out without writing the file, so their operations can be inspected before
  // Executer.
  rapport->Preparer();
  ASSERT_GE(rapport->NombrePages(), 1);
  TRect bloc;
  std::vector<TRect> hachures;
  for (const auto& op : rapport->GetPage(1)->Operations()) {
    // The colour holds red in its low byte, so 0x0000FF is the pure red expected in the picture.
    // If several fills match, the last one is kept.
    if (op.Genre == TOperationImp::Remplir && op.Couleur == 0x0000FF) bloc = op.Rect;
    // Keeps black oblique lines only: (10,20) to (30,40) passes, while (10,20) to (30,20) is
    // horizontal and is left out like the grid's own lines.
    if (op.Genre == TOperationImp::Ligne && op.Stylo.Couleur == 0 && op.Rect.Left != op.Rect.Right &&
        op.Rect.Top != op.Rect.Bottom)
      hachures.push_back(op.Rect);
  }
  // Also catches the case where no red fill was found.
  ASSERT_GT(bloc.Largeur(), 0);
  ASSERT_GE(hachures.size(), 2u);

  ASSERT_TRUE(rapport->Executer()) << (messages.empty() ? "" : messages.back());
  const fs::path pdf = dossier / "Emploi.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  const std::string texte = essai::Commande("pdftotext -raw '" + pdf.string() + "' -");
  EXPECT_NE(texte.find(TAccesProfesseurs::GetNom(base, p1)), std::string::npos) << texte;
  EXPECT_NE(texte.find("Maths"), std::string::npos) << texte;
  EXPECT_NE(texte.find(essai::CoordsEssai(base, {}, 20).LibelleJour(0, true)), std::string::npos) << texte;
  EXPECT_NE(texte.find(essai::CoordsEssai(base, {}, 20).LibelleJour(4, true)), std::string::npos) << texte;

  const fs::path png = dossier / "page";
  // With -singlefile the picture is named page.png, with no page number, which the next line
  // relies on.
  essai::Commande("pdftoppm -r 300 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
  QImage raster(QString::fromStdString(png.string() + ".png"));
  ASSERT_FALSE(raster.isNull());
  KitTest::Enregistrer(raster, "emploi-professeur-pdf");
  // Beside the centred texts, halfway down the block: the subject's red.
  const QRgb p = raster.pixel(bloc.Left + bloc.Largeur() / 10, (bloc.Top + bloc.Bottom) / 2);
  // Sampled a tenth of the width in: a block at 100 with a width of 200 is read at x = 120. The
  // limits leave room for small colour differences from rasterising.
  EXPECT_GT(qRed(p), 200);
  EXPECT_LT(qGreen(p), 60);
  EXPECT_LT(qBlue(p), 60);
  // The middle entry of the list is sampled; at least two lines were required above, so the index
  // is valid.
  const TRect h = hachures[hachures.size() / 2];
  // Takes the darkest of the 3 by 3 pixels around the line's midpoint, because rounding or
  // smoothing can move a thin oblique line off the exact pixel.
  int sombre = 255;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      sombre = std::min(sombre, qGray(raster.pixel((h.Left + h.Right) / 2 + dx, (h.Top + h.Bottom) / 2 + dy)));
  EXPECT_LT(sombre, 180);
  // Reached only when no ASSERT has ended the test early, so the files of such a run stay on disk.
  fs::remove_all(dossier);
}

}  // namespace
}  // namespace brevanor
