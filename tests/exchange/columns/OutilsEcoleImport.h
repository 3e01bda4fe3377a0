#pragma once
// The school the column import tests run on: a product base file in a folder of the test,
// built through the product's orders, the messages shown to the user kept, and the saved
// bytes of the base read back to show that a preview wrote nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "exchange/EssaisEchange.h"
#include "exchange/columns/CiblesImportBase.h"
#include "exchange/columns/SourcesTexte.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "platform/Texte.h"

namespace brevanor::essai {

// The columns named after the fields they feed (dotted paths for the fields of sets).
inline std::unique_ptr<TCorrespondanceImport> CorrespondanceDesColonnes(const TImportationEnColonnes& import,
                                                                        const std::vector<std::string>& colonnes) {
  auto c = std::make_unique<TCorrespondanceImport>();
  for (const auto& colonne : colonnes) {
    TChampImportExport* champ = import.ChampParNom(colonne);
    EXPECT_NE(champ, nullptr) << colonne;
    c->Associer(colonne, champ);
  }
  return c;
}

// A run over the text (";" between cells) in one transaction of the base; the lines refused.
inline std::vector<std::string> ImporterEnTransaction(TCiblesImportBase& cibles, TImportationEnColonnes& import,
                                                      const std::vector<std::string>& colonnes, std::string_view texte) {
  auto correspondance = CorrespondanceDesColonnes(import, colonnes);
  auto flux = FluxDe(platform::VersAnsi(texte));
  TSourceImportTxt source(&flux, ';', 0);
  source.Colonnes = colonnes;
  std::vector<std::string> refus;
  EXPECT_TRUE(cibles.ExecuterEnTransaction([&] {
    try {
      (void)import.Importer(source, *correspondance);
    } catch (const ERapportErreurImportExport& e) {
      refus = e.Lignes;
    }
  }));
  return refus;
}

// A preview over the text (";" between cells): the lines and the index of each column.
struct TApercuEssai {
  std::vector<TImportSimulation::TInfosVisualisationLigne> Lignes;
  std::map<std::string, int> IndicesColonnes;
};
inline TApercuEssai SimulerTexte(TImportationEnColonnes& import, const std::vector<std::string>& colonnes,
                                 std::string_view texte) {
  auto correspondance = CorrespondanceDesColonnes(import, colonnes);
  TImportSimulation simulation(&import, correspondance.get());
  auto flux = FluxDe(platform::VersAnsi(texte));
  TSourceImportTxt source(&flux, ';', 0);
  source.Colonnes = colonnes;
  (void)simulation.Simuler(source);
  return {simulation.Lignes, simulation.IndicesColonnes};
}

class TEcoleImportEssai : public ::testing::Test {
 protected:
  // The folder's prefix and the school's size.
  TEcoleImportEssai(std::string prefixe, TDescriptionEcole description)
      : prefixe_(std::move(prefixe)), description_(description) {}

  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              (prefixe_ + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, description_, ecole)) << ecole.Erreur;
    RetenirMessages(contexte, &Messages);
  }
  void TearDown() override {
    RetenirMessages(contexte, nullptr);
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  // The base saved, and the bytes of its file.
  std::string Enregistree() { return OctetsEnregistres(base, Dossier / "ecole.ZOK"); }

  TContexteApplication contexte{&CreerBaseProduitEssai};
  std::filesystem::path Dossier;
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  std::vector<std::string> Messages;

 private:
  std::string prefixe_;
  TDescriptionEcole description_;
};

}  // namespace brevanor::essai
