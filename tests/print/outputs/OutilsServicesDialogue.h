#pragma once
// Shared by the grid print dialogs' tests: the services of a dialog's report, its printer a
// screen picture target and its PDF target writing into a folder of the test, the preview
// recording the report's pages and its first one as a picture.
#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "OutilsPDF.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/RejeuPage.h"

namespace brevanor::essai {

// The printer is a screen picture target; the PDF target writes into a folder of the test. The
// preview records the pages of the report and the first one as a picture.
struct TServicesDialogueEssai : IServicesRapportListe {
  // The folder's prefix, the PDF file's name.
  explicit TServicesDialogueEssai(const std::string& prefixe = "brevanor-dialogue-", std::string fichier = "grilles.pdf")
      : Dossier(std::filesystem::temp_directory_path() / (prefixe + std::to_string(::getpid()))), Fichier(std::move(fichier)) {
    std::filesystem::remove_all(Dossier);
    std::filesystem::create_directories(Dossier);
    Parametres.Dossier = Dossier.string();
  }
  ~TServicesDialogueEssai() {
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

}  // namespace brevanor::essai
