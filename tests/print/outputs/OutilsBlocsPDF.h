#pragma once
// Shared by the PDF tests of the printed grids: a course block's fill and the closed places'
// hatching found on the recorded page, then checked on the PDF rasterised by pdftoppm.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "OutilsPDF.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/RejeuPage.h"
#include "print/framework/ImpressionCanevas.h"
#include "ui/kit/Commun.h"

namespace brevanor::essai {

// A run through the PDF target at 300 dpi into a folder of its own, in landscape without the
// date; the messages it shows kept.
struct TRunPDFEssai {
  explicit TRunPDFEssai(const std::string& nom)
      : Dossier(std::filesystem::temp_directory_path() / ("brevanor-" + nom + "-" + std::to_string(::getpid()))),
        Pdf(Dossier / (nom + ".pdf")) {
    std::filesystem::remove_all(Dossier);
    std::filesystem::create_directories(Dossier);
    Impression.AfficherMessage = [this](const std::string& t, const std::string&) { Messages.push_back(t); };
    Parametres.Dossier = Dossier.string();
    Cible->Construire();
    Cible->Parametres = &Parametres;
    Cible->Dialogue = [this](const TDemandeFichierPDF&) { return std::optional<std::string>(Pdf.string()); };
    Rapport->SetCible(Cible.get(), 3);
    Rapport->Options().Orientation = 1;
    Rapport->Options().EnteteDate = false;
  }
  ~TRunPDFEssai() {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  std::string DernierMessage() const { return Messages.empty() ? std::string() : Messages.back(); }
  std::filesystem::path Dossier, Pdf;
  std::vector<std::string> Messages;
  TContexteImpression Impression;
  TParametresCiblesEssai Parametres;
  TPossede<TRapport> Rapport = CreerPossede<TRapport>(Impression);
  TPossede<TCibleRapportPDF> Cible =
      CreerPossede<TCibleRapportPDF>(Rapport.get(), TPeripheriqueEcranImp{true, 300, 300});
};

struct TBlocEtHachures {
  TRect Bloc;                  // the last fill of the colour
  std::vector<TRect> Hachures; // the diagonal black lines
};

inline TBlocEtHachures BlocEtHachures(const TPageEnregistree& page, TColor couleur) {
  TBlocEtHachures b;
  for (const auto& o : page.Operations()) {
    if (o.Genre == TOperationImp::Remplir && o.Couleur == couleur) b.Bloc = o.Rect;
    if (o.Genre == TOperationImp::Ligne && o.Stylo.Couleur == 0 && o.Rect.Left != o.Rect.Right &&
        o.Rect.Top != o.Rect.Bottom)
      b.Hachures.push_back(o.Rect);
  }
  return b;
}

// The PDF at 300 dpi (the recorded pages' resolution), kept as the screenshot named: beside
// the centred texts halfway down the block, the subject's red; a hatching line's middle dark
// (a line of one pixel, smoothed).
inline void VerifierBlocRougeEtHachures(const std::filesystem::path& pdf, const TBlocEtHachures& b,
                                        const char* capture) {
  ASSERT_GT(b.Bloc.Largeur(), 0);
  ASSERT_GE(b.Hachures.size(), 2u);
  const std::filesystem::path png = pdf.parent_path() / "page";
  Commande("pdftoppm -r 300 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
  QImage raster(QString::fromStdString(png.string() + ".png"));
  ASSERT_FALSE(raster.isNull());
  KitTest::Enregistrer(raster, capture);
  const TRect& bloc = b.Bloc;
  const QRgb p = raster.pixel(bloc.Left + bloc.Largeur() / 10, (bloc.Top + bloc.Bottom) / 2);
  EXPECT_GT(qRed(p), 200);
  EXPECT_LT(qGreen(p), 60);
  EXPECT_LT(qBlue(p), 60);
  const TRect h = b.Hachures[b.Hachures.size() / 2];
  int sombre = 255;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      sombre = std::min(sombre, qGray(raster.pixel((h.Left + h.Right) / 2 + dx, (h.Top + h.Bottom) / 2 + dy)));
  EXPECT_LT(sombre, 180);
}

// A report on the screen target, an A4 landscape page without date, and the page it made as
// a PNG picture (written to images-tests/ under that name).
struct TRapportEcranEssai {
  TRapportEcranEssai() {
    Cible->Construire();
    static_cast<TOptionsCibleImage&>(*Cible->Options).RenduImage.Format = 1;  // A4
    Rapport->SetCible(Cible.get(), 4);
    Rapport->Options().Orientation = 1;
    Rapport->Options().EnteteDate = false;
  }
  QImage PagePNG(std::int32_t page, const char* nom) {
    QBuffer tampon;
    EXPECT_TRUE(tampon.open(QIODevice::WriteOnly));
    EXPECT_TRUE(ExporterPagePNG(*Rapport, page, tampon));
    QImage image;
    EXPECT_TRUE(image.loadFromData(tampon.data(), "PNG"));
    KitTest::Enregistrer(image, nom);
    return image;
  }
  TContexteImpression Impression;
  TPossede<TRapport> Rapport = CreerPossede<TRapport>(Impression);
  TPossede<TCibleRapportEcran> Cible = CreerPossede<TCibleRapportEcran>(Rapport.get(), TPeripheriqueEcranImp{});
};

}  // namespace brevanor::essai
