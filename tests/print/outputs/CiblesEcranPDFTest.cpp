#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "OutilsPDF.h"
#include "print/outputs/CiblesEcranPDF.h"

using brevanor::essai::ChampInfo;
using brevanor::essai::Commande;

using namespace brevanor;
namespace fs = std::filesystem;

namespace {

// One page per resource; its first block holds a 2 cm black square 3 cm from the body's
// top-left corner.
class TImprimableRessources : public TImprimable {
 public:
  TImprimableRessources(TRapport& r, std::vector<std::string> ressources) : TImprimable(r), Ressources(std::move(ressources)) {}
  std::vector<std::string> Ressources;
  std::map<std::int32_t, std::size_t> RessourceDePage;
  std::vector<TRect> Corps;
  std::size_t Courant = 0;
  void DemanderBloc(bool debut, bool, std::uint8_t& drapeaux, TTailleImp& taille) override {
    drapeaux = BlocHauteurEntiere | (debut ? 0 : BlocNouvellePage);
    taille = Rapport.Zone;
  }
  bool DessinerBloc(TBlocImpression& bloc, bool) override {
    RessourceDePage[Rapport.NombrePages()] = Courant;
    Corps.push_back(bloc.Rect);
    const auto& c = Rapport.Convertisseur();
    const std::int32_t x = bloc.Rect.Left + c.CentimetresEnPixelsX(3), y = bloc.Rect.Top + c.CentimetresEnPixelsY(3);
    TDessinImp::Remplir(*bloc.Canevas, {x, y, x + c.CentimetresEnPixelsX(2), y + c.CentimetresEnPixelsY(2)}, 0);
    return true;
  }
  void Suivant() override { ++Courant; }
  bool EstFini() override { return Courant >= Ressources.size(); }
  void Reinitialiser() override { Courant = 0, RessourceDePage.clear(), Corps.clear(); }
  std::string GetNomDocument(std::int32_t page, bool& nouveau) override {
    const std::size_t r = RessourceDePage.at(page);
    nouveau = !RessourceDePage.contains(page - 1) || RessourceDePage.at(page - 1) != r;
    return Ressources[r];
  }
};

using TParametresEssai = essai::TParametresCiblesEssai;

class CiblePDF : public ::testing::Test {
 protected:
  CiblePDF() {
    dossier = fs::temp_directory_path() / ("brevanor-pdf-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    contexte.AfficherMessage = [this](const std::string& t, const std::string& c) { messages.push_back(c + " | " + t); };
    rapport = CreerPossede<TRapport>(contexte);
    // A printer at 300 dpi is there: the pages are laid out at its resolution.
    cible = CreerPossede<TCibleRapportPDF>(rapport.get(), TPeripheriqueEcranImp{true, 300, 300});
    cible->Construire();
    cible->Parametres = &parametres;
    parametres.Dossier = (dossier / "PDF").string();
    rapport->SetCible(cible.get(), 3);
    rapport->Options().Orientation = 0;
    rapport->Options().TitreRapport = "Liste";
    rapport->Options().EnteteDate = false;
    contexte.Horloge = [] { return TDateHeureImp{2026, 3, 9, 8, 5}; };
  }
  ~CiblePDF() override { fs::remove_all(dossier); }
  fs::path dossier;
  TParametresEssai parametres;
  TContexteImpression contexte;
  std::vector<std::string> messages;
  TPossede<TRapport> rapport;
  TPossede<TCibleRapportPDF> cible;
  std::vector<TDemandeFichierPDF> demandes;
  void Choisir(std::optional<std::string> chemin) {
    cible->Dialogue = [this, chemin](const TDemandeFichierPDF& d) {
      demandes.push_back(d);
      return chemin;
    };
  }
};

TEST_F(CiblePDF, OneFilePerResourceEachPagedFromOne) {
  auto& imprimable = *Creer<TImprimableRessources>(*rapport, std::vector<std::string>{"6A", "6B"});
  cible->OptionsPDF().UnDocumentParRessource = true;
  Choisir((dossier / "Liste.pdf").string());
  rapport->Preparer();
  ASSERT_EQ(imprimable.Corps.size(), 2u);
  const TRect corps = imprimable.Corps[0];
  EXPECT_TRUE(rapport->Executer());
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].Nom, "Liste");
  EXPECT_FALSE(demandes[0].ConfirmerEcrasement);  // several files
  EXPECT_EQ(cible->OptionsPDF().Dossier, dossier.string());
  for (const char* r : {"6A", "6B"}) {
    const fs::path f = dossier / ("Liste " + std::string(r) + ".pdf");
    ASSERT_TRUE(fs::exists(f)) << f;
    const std::string info = Commande("pdfinfo '" + f.string() + "'");
    EXPECT_EQ(ChampInfo(info, "Pages"), "1") << info;
    EXPECT_EQ(ChampInfo(info, "Creator"), "Brevanor") << info;
    EXPECT_NE(Commande("pdftotext '" + f.string() + "' -").find("Page 1"), std::string::npos) << r;
  }
  // The square on the PDF's page, rasterised at the layout's resolution.
  const fs::path png = dossier / "page";
  Commande("pdftoppm -r 300 -png -singlefile '" + (dossier / "Liste 6A.pdf").string() + "' '" + png.string() + "'");
  QImage image(QString::fromStdString(png.string() + ".png"));
  ASSERT_FALSE(image.isNull());
  const TConvertisseurUnitesImp c(300, 300);
  const std::int32_t cx = corps.Left + c.CentimetresEnPixelsX(4), cy = corps.Top + c.CentimetresEnPixelsY(4);
  const std::int32_t bord = c.CentimetresEnPixelsX(2 + 0.1), mm = c.CentimetresEnPixelsX(0.1);
  EXPECT_LT(qGray(image.pixel(cx, cy)), 64);
  for (const auto& [x, y] : {std::pair{cx - bord / 2 - mm, cy}, std::pair{cx + bord / 2 + mm, cy},
                             std::pair{cx, cy - bord / 2 - mm}, std::pair{cx, cy + bord / 2 + mm}})
    EXPECT_GT(qGray(image.pixel(x, y)), 192) << x << "," << y;
}

TEST_F(CiblePDF, OneFileHoldsEveryPage) {
  Creer<TImprimableRessources>(*rapport, std::vector<std::string>{"6A", "6B", "6C"});
  Choisir((dossier / "Liste.pdf").string());
  EXPECT_TRUE(rapport->Executer());  // laid out by the run itself
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_TRUE(demandes[0].ConfirmerEcrasement);
  EXPECT_EQ(ChampInfo(Commande("pdfinfo '" + (dossier / "Liste.pdf").string() + "'"), "Pages"), "3");
  const std::string texte = Commande("pdftotext '" + (dossier / "Liste.pdf").string() + "' -");
  EXPECT_NE(texte.find("Page 3"), std::string::npos);
}

TEST_F(CiblePDF, AFileNotWrittenIsReportedTheOthersWrittenAndTheRunFails) {
  Creer<TImprimableRessources>(*rapport, std::vector<std::string>{"6A", "6B"});
  cible->OptionsPDF().UnDocumentParRessource = true;
  Choisir((dossier / "Liste.pdf").string());
  fs::create_directory(dossier / "Liste 6A.pdf");  // a folder in the file's place
  EXPECT_FALSE(rapport->Executer());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Création \"Liste 6A.pdf\" impossible! | "
                         "Vérifiez que le fichier n'est pas ouvert dans un autre programme.");
  EXPECT_TRUE(fs::is_regular_file(dossier / "Liste 6B.pdf"));
}

TEST_F(CiblePDF, AnExistingFileStaysWhenTheNewOneCannotBeWritten) {
  Creer<TImprimableRessources>(*rapport, std::vector<std::string>{"6A"});
  Choisir((dossier / "Liste.pdf").string());
  { std::ofstream(dossier / "Liste.pdf") << "ancien"; }
  fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec);
  const bool ecrit = rapport->Executer();
  fs::permissions(dossier, fs::perms::owner_all);
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  EXPECT_FALSE(ecrit);
  std::ifstream f(dossier / "Liste.pdf");
  std::string contenu;
  f >> contenu;
  EXPECT_EQ(contenu, "ancien");
}

TEST_F(CiblePDF, FolderAndNameOfTheChoice) {
  // A blank folder proposes the default one, created, and removed again when cancelled.
  std::string d, nom = "Élève 3/A:B";
  Choisir(std::nullopt);
  EXPECT_FALSE(cible->ChoisirFichier(d, nom, true));
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].Dossier, parametres.Dossier + "/");
  EXPECT_EQ(demandes[0].Nom, "Eleve 3AB");
  EXPECT_TRUE(d.empty());
  EXPECT_FALSE(fs::exists(parametres.Dossier));
  // Kept when the file goes into it; the name loses its extension.
  Choisir(parametres.Dossier + "/Emplois.pdf");
  d.clear(), nom = "Emplois";
  EXPECT_TRUE(cible->ChoisirFichier(d, nom, true));
  EXPECT_EQ(d, parametres.Dossier);
  EXPECT_EQ(nom, parametres.Dossier + "/Emplois");
  EXPECT_TRUE(fs::is_directory(parametres.Dossier));
  // A created folder holding a file is never removed.
  fs::remove_all(parametres.Dossier);
  cible->Dialogue = [&](const TDemandeFichierPDF&) {
    std::ofstream(parametres.Dossier + "/garde.txt") << "x";
    return std::optional<std::string>((dossier / "ailleurs.pdf").string());
  };
  d.clear();
  EXPECT_TRUE(cible->ChoisirFichier(d, nom, true));
  EXPECT_TRUE(fs::exists(parametres.Dossier + "/garde.txt"));
}

TEST_F(CiblePDF, ScreenPagesAt96DpiWithoutPrinterExchangedInLandscape) {
  TCibleRapportEcran ecran(rapport.get(), TPeripheriqueEcranImp{});
  ecran.Construire();
  auto& rendu = static_cast<TOptionsCibleImage&>(*ecran.Options).RenduImage;
  // A custom size as it is, in either orientation.
  EXPECT_EQ(ecran.GetZoneImprimable(), (TTailleImp{1024, 768}));
  rapport->Options().Orientation = 1;
  EXPECT_EQ(ecran.GetZoneImprimable(), (TTailleImp{1024, 768}));
  // A4 in screen pixels at 96 dpi, exchanged in landscape.
  rendu.Format = 1;
  EXPECT_EQ(ecran.GetZoneImprimable(), (TTailleImp{1123, 794}));
  rapport->Options().Orientation = 0;
  EXPECT_EQ(ecran.GetZoneImprimable(), (TTailleImp{794, 1123}));
  EXPECT_FALSE(ecran.Executer());
  // With a printer, at its resolution.
  TCibleRapportEcran imprimante(rapport.get(), TPeripheriqueEcranImp{true, 300, 300});
  imprimante.Construire();
  EXPECT_EQ(imprimante.GetZoneImprimable(), (TTailleImp{3200, 2400}));
}

}  // namespace
