#pragma once
// Shared by the tests of the list print dialogs: a school built by the product's orders in a
// folder of its own, the list-module context with its translated catalogue, and the program's
// printing side installed with a PDF printer stand-in at 300 dpi, the PDF file dialog
// answering one file and the preview answered by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "print/outputs/FicheApercu.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/ServicesImpression.h"
#include "ui/kit/Commun.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/LibellesColonnes.h"

namespace brevanor::essai {

// The captions and availability pass of the catalogue over the school's base.
class TServicesLibellesDialogues : public IServicesColonnes {
 public:
  TServicesLibellesDialogues(TNetBase* base, std::uint8_t genre) : Base(base), Genre(genre) {}
  TReglagesColonnes Reglages() override { return ReglagesColonnesDeBase(Base, false); }
  void ActualiserListeCourante() override {}
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  void ActualiserAffichageCourant() override {}
  void AssertionDeveloppeur(std::string_view) override {}
  TNetBase* Base;
  std::uint8_t Genre;
};

class EssaiDialoguesListes : public KitTest {
 protected:
  // The school's size and the display genre of the captions' pass.
  void Preparer(const std::string& nom, const TDescriptionEcole& ecole, std::uint8_t genre) {
    KitTest::SetUp();
    Dossier = std::filesystem::temp_directory_path() / (nom + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(Dossier);
    std::filesystem::create_directories(Dossier);
    Base = OuvrirBaseProduitEssai(Application, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(Base, ecole, Ecole)) << Ecole.Erreur;
    DemarrerContexteListes(Listes);
    TServicesLibellesDialogues libelles(Base, genre);
    TraduireColonnes(Listes.Catalogue, libelles);
    Imprimante.FichierPdf = (Dossier / "imprimante.pdf").string();  // the printer stand-in
    InstallerFabriqueImpressionListes(FabriqueImpressionListesZOK(EnvironnementImpression()));
  }
  // What the dialogs print with: the test's context and printer, the PDF file dialog answering
  // Fichier, the preview answered by Apercu.
  TEnvironnementImpressionListes EnvironnementImpression() {
    TEnvironnementImpressionListes e;
    e.Contexte = &Impression;
    e.Imprimante = &Imprimante;
    e.TextesEnTete = [] { return TTextesEnTeteRapport{"Collège Jean Moulin", "ecole.ZOK"}; };
    e.PreparerServices = [this](TServicesRapportListeZOK& s) {
      s.Peripherique = TPeripheriqueEcranImp{true, 300, 300};
      s.DialoguePDF = [this](const TDemandeFichierPDF& d) -> std::optional<std::string> {
        Demandes.push_back(d);
        return Fichier.string();
      };
      s.MontrerApercu = [this](TFicheApercuImp& f) { return Apercu ? Apercu(f) : mrCancel; };
    };
    return e;
  }
  // The PDF files written under the test's folder (the printer stand-in's left out), sorted.
  std::vector<std::filesystem::path> FichiersPDF() const {
    std::vector<std::filesystem::path> r;
    for (const auto& f : std::filesystem::recursive_directory_iterator(Dossier))
      if (f.path().extension() == ".pdf" && f.path().filename() != "imprimante.pdf") r.push_back(f.path());
    std::sort(r.begin(), r.end());
    return r;
  }
  void TearDown() override {
    InstallerFabriqueImpressionListes(nullptr);
    DetruireCatalogueColonnes(Listes.Catalogue);
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
    KitTest::TearDown();
  }

  std::filesystem::path Dossier, Fichier;
  TContexteApplication Application{&CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  TEcoleConstruite Ecole;
  TContexteListes Listes;
  TServicesColonnesImprimeesListes Colonnes{Listes};
  TContexteImpression Impression;
  TZoKPrinter Imprimante{TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                                            .ParDefaut = [] { return std::string("Essai"); },
                                            .Resolution = [](const std::string&) { return 300; }}};
  std::vector<TDemandeFichierPDF> Demandes;
  std::function<int(TFicheApercuImp&)> Apercu;
};

}  // namespace brevanor::essai
