// The program's main job on a base file: creation, read-only verification, whole save.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/application/BaseApplication.h"
#include "app/application/TachePrincipale.h"
#include "common/ArticleDeuxNombres.h"
#include "common/ReglagesTemporaires.h"
#include "core/services/Qo.h"
#include "netbase/ControleBase.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetQo.h"

namespace brevanor::test {

namespace {

TCustomNetTable* tacheTable(TNetBase* base, const std::string& nom, const std::string& extension, bool ids) {
  return Creer<TNetQo>(base, extension, nom, 8, RoutinesDeuxNombres(), ids);
}

std::vector<std::uint8_t> tacheOctets(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class TachePrincipale : public ::testing::Test {
 protected:
  void SetUp() override {
    declarationsAvant = RegistreGenresTables().Declarations();
    ASSERT_TRUE(RegistreGenresTables().Ajouter({"TACHE", ".ZOK", &tacheTable, true}));
  }
  // The program's kinds stay registered for the tests that follow in the same run.
  void TearDown() override {
    RegistreGenresTables().Vider();
    for (const TDeclarationGenreTable& d : declarationsAvant) (void)RegistreGenresTables().Ajouter(d);
  }
  int Lancer(std::vector<std::string> arguments) {
    sortie.str({});
    erreurs.str({});
    return ExecuterTachePrincipale(arguments, sortie, erreurs);
  }
  std::string Chemin() const { return (reglages.Dossier() / "ecole.ZOK").string(); }

  TReglagesTemporaires reglages;
  std::ostringstream sortie, erreurs;
  std::vector<TDeclarationGenreTable> declarationsAvant;
};

}  // namespace

TEST_F(TachePrincipale, NewBaseIsCoherentAndVerifyingLeavesItAsItWas) {
  ASSERT_EQ(Lancer({"nouvelle", Chemin()}), 0) << erreurs.str();
  const auto avant = tacheOctets(Chemin());
  ASSERT_FALSE(avant.empty());
  EXPECT_EQ(Lancer({"verifier", Chemin()}), 0) << sortie.str() << erreurs.str();
  EXPECT_EQ(tacheOctets(Chemin()), avant);
}

TEST_F(TachePrincipale, BadCommandLinesAndTruncatedFiles) {
  EXPECT_EQ(Lancer({}), 2);
  EXPECT_EQ(Lancer({"effacer", Chemin()}), 2);
  EXPECT_EQ(Lancer({"nouvelle"}), 2);
  EXPECT_NE(erreurs.str().find("Usage"), std::string::npos);
  EXPECT_EQ(Lancer({"verifier", Chemin()}), 1);
  EXPECT_NE(erreurs.str().find("Le fichier n'existe pas !"), std::string::npos);

  ASSERT_EQ(Lancer({"nouvelle", Chemin()}), 0);
  auto octets = tacheOctets(Chemin());
  octets.resize(octets.size() - 3);
  std::ofstream(Chemin(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  EXPECT_NE(Lancer({"verifier", Chemin()}), 0);
  EXPECT_FALSE(erreurs.str().empty());
}

TEST_F(TachePrincipale, BaseOlderThanTenIsUnreadable) {
  // The header of a base written before 10.0: the word -1, then four 16-bit numbers.
  const std::vector<std::uint8_t> ancienne{0xFF, 0xFF, 9, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  std::ofstream(Chemin(), std::ios::binary)
      .write(reinterpret_cast<const char*>(ancienne.data()), static_cast<std::streamsize>(ancienne.size()));
  EXPECT_EQ(Lancer({"verifier", Chemin()}), 1);
  EXPECT_EQ(erreurs.str().rfind("Base illisible", 0), 0u) << erreurs.str();
  EXPECT_EQ(tacheOctets(Chemin()), ancienne);
}

TEST_F(TachePrincipale, SavingFoldsTheJournalIn) {
  ASSERT_EQ(Lancer({"nouvelle", Chemin()}), 0);
  {
    TContexteApplication contexte(&CreerBaseApplication);
    TNetBase* base = contexte.BaseParNumero(0);
    base->OuvrirBase(Chemin(), {}, nullptr);
    base->Controle()->SetEcritureImmediate(true);
    auto* table = dynamic_cast<TNetQo*>(base->TableParNom("TACHE"));
    ASSERT_NE(table, nullptr);
    for (std::uint32_t v : {10u, 20u, 30u}) {
      TArticleDeuxNombres a;
      a.Valeur = v;
      std::uint32_t numero = 0;
      ASSERT_EQ(table->Creer(&a, numero), nullptr);
    }
  }
  const auto journal = tacheOctets(Chemin());
  const std::string marque = "TCommandeModificationArticle";
  ASSERT_NE(std::string(journal.begin(), journal.end()).find(marque), std::string::npos);

  ASSERT_EQ(Lancer({"enregistrer", Chemin()}), 0) << erreurs.str();
  const auto sauve = tacheOctets(Chemin());
  EXPECT_EQ(std::string(sauve.begin(), sauve.end()).find(marque), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(AvecExtension(Chemin(), ".bak")));
  EXPECT_EQ(Lancer({"verifier", Chemin()}), 0) << sortie.str();

  TContexteApplication contexte(&CreerBaseApplication);
  TNetBase* base = contexte.BaseParNumero(0);
  base->OuvrirBase(Chemin(), {GOF_LectureSeule}, nullptr);
  auto* table = dynamic_cast<TNetQo*>(base->TableParNom("TACHE"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->NombreArticles(), 3u);
  EXPECT_EQ(table->GetIdentMax(), 3u);
}

}  // namespace brevanor::test
