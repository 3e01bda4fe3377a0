// The import of a file exported to STS: the engine's operation 10 from the STS side, its
// answer given back, the engine freed whatever happens.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/models/ImportExportSTS.h"

using namespace brevanor;

namespace {

// The engine as the test sets it: its calls noted, its answer or exception chosen, its
// freeing counted.
struct TJournalImportExport {
  std::vector<std::pair<std::int32_t, std::int32_t>> Appels;
  int Creations = 0, Liberations = 0;
  bool Reponse = true, Lever = false;
};

class TImportExportEssai : public TImportExport {
 public:
  explicit TImportExportEssai(TJournalImportExport& j) : J(j) { ++J.Creations; }
  ~TImportExportEssai() override { ++J.Liberations; }
  bool Executer(std::int32_t source, std::int32_t operation) override {
    J.Appels.emplace_back(source, operation);
    if (J.Lever) throw std::runtime_error("fichier refusé");
    return J.Reponse;
  }
  TJournalImportExport& J;
};

TCreationImportExport importExportCreation(TJournalImportExport& j) {
  return [&j] { return std::make_unique<TImportExportEssai>(j); };
}

}  // namespace

TEST(ImportExportSTS, AnswersTheOperationOfTheSTSSideAndFreesTheEngine) {
  for (const bool reponse : {true, false}) {
    TJournalImportExport j;
    j.Reponse = reponse;
    EXPECT_EQ(ImporterFichierExportSTS(importExportCreation(j)), reponse);
    EXPECT_EQ(j.Appels, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 10}}));
    EXPECT_EQ(j.Creations, 1);
    EXPECT_EQ(j.Liberations, 1);
  }
}

TEST(ImportExportSTS, AnExceptionOfTheEnginePassesAndTheEngineIsFreed) {
  TJournalImportExport j;
  j.Lever = true;
  EXPECT_THROW((void)ImporterFichierExportSTS(importExportCreation(j)), std::runtime_error);
  EXPECT_EQ(j.Appels.size(), 1u);
  EXPECT_EQ(j.Liberations, 1);
}

TEST(ImportExportSTS, NoEngineMadeRunsNothing) {
  EXPECT_FALSE(ImporterFichierExportSTS([] { return std::unique_ptr<TImportExport>(); }));
}
