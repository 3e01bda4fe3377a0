#pragma once
// The fixture of the timetable print dialogs' windows: the school of the grid print frames
// with the screen target (1) and a PDF target (3) writing into a folder of the test, the
// school's teachers for every data choice, the messages shown, and a property set.
#include <filesystem>
#include <optional>
#include <unistd.h>

#include "print/framework/CiblesRapport.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/OutilsCadresEmploi.h"
#include "print/outputs/OutilsPDF.h"
#include "print/timetables/models/SourceCadresGrille.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::essai {

// Every teacher of the school for each data choice.
struct TSourcesTousProfesseurs : ISourcesRessourcesImp {
  std::vector<std::uint32_t> Professeurs;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t) override {
    std::vector<TEntreeRessourceImp> l;
    for (std::uint32_t p : Professeurs) l.push_back({p, GenreImpProfesseur, 0});
    return l;
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

class EcoleFicheEmploi : public EcoleCadresEmploi {
 protected:
  // The PDF files go to the folder under the name given.
  EcoleFicheEmploi(const char* fichier, const char* nomPDF) : EcoleCadresEmploi(fichier), nomPDF_(nomPDF) {}
  void SetUp() override {
    EcoleCadresEmploi::SetUp();
    sources.Professeurs = ecole.Professeurs;
    source = std::make_unique<TSourceCadresGrilleBase>(base);
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    parametres.Dossier = dossier.string();
    auto ecran = CreerPossede<TCibleRapportEcran>(rapport.get(), TPeripheriqueEcranImp{true, 96, 96});
    cibles.SetCible(std::move(ecran), 1);
    auto pdf = CreerPossede<TCibleRapportPDF>(rapport.get(), TPeripheriqueEcranImp{true, 150, 150});
    pdf->Parametres = &parametres;
    pdf->Dialogue = [this](const TDemandeFichierPDF&) { return std::optional<std::string>((dossier / nomPDF_).string()); };
    pdf->OuvrirDossier = [](const std::string&) {};
    cibles.SetCible(std::move(pdf), 3);
    impression.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dossier, ec);
    EcoleCadresEmploi::TearDown();
  }

  TSourcesTousProfesseurs sources;
  std::unique_ptr<TSourceCadresGrilleBase> source;  // on the base the set-up opens
  TListeCibleRapport cibles;
  TParametresCiblesEssai parametres;
  std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("brevanor-fiche-emploi-" + std::to_string(::getpid()));
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  std::vector<std::string> messages;

 private:
  const char* nomPDF_;
};

}  // namespace brevanor::essai
