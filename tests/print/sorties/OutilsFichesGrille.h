#pragma once
// Shared by the tests of the grid print dialogs: their targets and preview (a screen picture
// target for the printer, PDF files in a folder of the test, a preview that records the pages
// and the first one as a picture), and the ink of a check box in a rendered window.
#include <QBuffer>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "OutilsBlocsPDF.h"
#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "print/framework/ImpressionContexte.h"
#include "print/sorties/FicheImpressionPlanning.h"
#include "ui/kit/Commun.h"
#include "OutilsPDF.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/RapportListe.h"
#include "print/sorties/RejeuPage.h"

namespace brevanor::essai {

// The printer is a screen picture target; the PDF target writes into a folder of the test. The
// preview records the pages of the report and the first one as a picture.
struct ServicesFicheGrille : IServicesRapportListe {
  // The folder's prefix, the PDF file's name.
  ServicesFicheGrille(const std::string& prefixe, std::string fichier)
      : Dossier(std::filesystem::temp_directory_path() / (prefixe + std::to_string(::getpid()))), Fichier(std::move(fichier)) {
    std::filesystem::remove_all(Dossier);
    std::filesystem::create_directories(Dossier);
    Parametres.Dossier = Dossier.string();
  }
  ~ServicesFicheGrille() {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  TPossede<TCibleRapport> CreerCibleImprimante(TRapport& rapport) override {
    auto c = CreerPossede<TCibleRapportEcran>(&rapport, TPeripheriqueEcranImp{});
    c->Construire();
    static_cast<TOptionsCibleImage&>(*c->Options).RenduImage.Format = 1;  // A4
    return c;
  }
  TPossede<TCibleRapport> CreerCiblePDF(TRapport& rapport) override {
    auto c = CreerPossede<TCibleRapportPDF>(&rapport, TPeripheriqueEcranImp{true, 300, 300});
    c->Construire();
    c->Parametres = &Parametres;
    c->Dialogue = [this](const TDemandeFichierPDF&) { return std::optional<std::string>((Dossier / Fichier).string()); };
    return c;
  }
  IProgressionImpression* OuvrirPatience(const std::string& texte, std::uint32_t) override {
    Patiences.push_back(texte);
    return nullptr;
  }
  void FermerPatience() override {}
  bool Apercu(TRapport& rapport, std::uint8_t cible, const std::function<bool()>&) override {
    Pages = rapport.NombrePages();
    CibleApercu = cible;
    QBuffer tampon;
    if (Pages > 0 && tampon.open(QIODevice::WriteOnly) && ExporterPagePNG(rapport, 1, tampon))
      (void)Page.loadFromData(tampon.data(), "PNG");
    return false;
  }
  std::filesystem::path Dossier;
  std::string Fichier;
  essai::TParametresCiblesEssai Parametres;
  std::vector<std::string> Patiences;
  std::int32_t Pages = 0;
  std::uint8_t CibleApercu = 0;
  QImage Page;
};

// Dark pixels in the box square at the left of a check box, in the window's pixels.
inline int EncreCase(const QImage& image, const QWidget& c, const QWidget& fenetre) {
  const QPoint o = c.mapTo(&fenetre, QPoint(0, 0));
  int n = 0;
  for (int y = o.y(); y < o.y() + c.height() && y < image.height(); ++y)
    for (int x = o.x(); x < o.x() + 14 && x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 170) ++n;
  return n;
}

// A school built through the orders on a test base, the print context whose messages the test
// keeps, and the dialogs' property bag.
class TFicheGrilleEssai : public KitTest {
 protected:
  void OuvrirEcole(const char* fichier, const TDescriptionEcole& d) {
    KitTest::SetUp();
    base = OuvrirBaseProduitEssai(contexte, reglages.Dossier() / fichier);
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    impression.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
    sac = CreerPossede<TProprietes>();
  }
  // A dialog's environment on the display of that genre.
  TEnvironnementFichePlanning EnvironnementEssai(std::uint8_t genre, ISourcesRessourcesImp& sources,
                                                 IServicesRapportListe& services) {
    TEnvironnementFichePlanning e;
    e.Base = base, e.Contexte = &impression, e.Sources = &sources, e.Services = &services, e.Sac = sac.get();
    e.Genre = genre;
    e.Reglages = ReglagesGrilleEcole(contexte);
    return e;
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  TContexteImpression impression;
  TPossede<TProprietes> sac;
  std::vector<std::string> messages;
};

}  // namespace brevanor::essai
