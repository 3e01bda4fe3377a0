// The program's main job on a base file: creation, read-only verification, whole save.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "netbase/FichierBase.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetQo.h"

namespace brevanor::test {

namespace {

// Builds the record table that the registry creates through a function pointer. The object is a
// TNetQo, which lets the tests cast the result of TableParNom back to that type.
TCustomNetTable* tacheTable(TNetBase* base, const std::string& nom, const std::string& extension, bool ids) {
  return Creer<TNetQo>(base, extension, nom, 8, RoutinesDeuxNombres(), ids);
}

// Reads the raw bytes of a file. A file that cannot be opened gives an empty vector, not an error,
// so a comparison between two readings means something only once one of them is known to have
// content.
std::vector<std::uint8_t> tacheOctets(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class TachePrincipale : public ::testing::Test {
 protected:
  void SetUp() override {
    // The snapshot has to come before Ajouter, otherwise TearDown would put the test's own kind
    // back with the others.
    declarationsAvant = RegistreGenresTables().Declarations();
    ASSERT_TRUE(RegistreGenresTables().Ajouter({"TACHE", ".ZOK", &tacheTable, true}));
  }
  // The program's kinds stay registered for the tests that follow in the same run.
  void TearDown() override {
    // Emptying the registry is what removes the TACHE kind; the saved declarations then go back in
    // their saved order.
    RegistreGenresTables().Vider();
    for (const TDeclarationGenreTable& d : declarationsAvant) (void)RegistreGenresTables().Ajouter(d);
  }
  // Runs the program's job in this process and returns its exit code. The tests expect 0 for
  // success, 1 for a base refused or found faulty and 2 for a wrong command line. Both streams are
  // emptied first, so a check on their text concerns the latest run only.
  int Lancer(std::vector<std::string> arguments) {
    sortie.str({});
    erreurs.str({});
    return ExecuterTachePrincipale(arguments, sortie, erreurs);
  }
  std::string Chemin() const { return (reglages.Dossier() / "ecole.ZOK").string(); }
  // A new base, then three records written to its journal (the file is not saved again).
  void NouvelleBaseAvecJournal() {
    // A fatal assertion here leaves only this helper, not the test that called it, which is why
    // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(Lancer({"nouvelle", Chemin()}), 0);
    // The context is local, so it is destroyed before the caller reads the file or launches
    // another run on it.
    TContexteApplication contexte(&CreerBaseApplication);
    TNetBase* base = contexte.BaseParNumero(0);
    base->OuvrirBase(Chemin(), {}, nullptr);
    // Set before the first record is created so that it applies to the three of them.
    base->Controle()->SetEcritureImmediate(true);
    // The cast gives null both for a name the base does not know and for a table of another type.
    auto* table = dynamic_cast<TNetQo*>(base->TableParNom("TACHE"));
    ASSERT_NE(table, nullptr);
    for (std::uint32_t v : {10u, 20u, 30u}) {
      TArticleDeuxNombres a;
      a.Valeur = v;
      std::uint32_t numero = 0;
      // A null result means the record was accepted.
      ASSERT_EQ(table->Creer(&a, numero), nullptr);
    }
  }

  // Built before SetUp and destroyed after TearDown, so the temporary folder outlasts both.
  TReglagesTemporaires reglages;
  std::ostringstream sortie, erreurs;
  std::vector<TDeclarationGenreTable> declarationsAvant;
};

}  // namespace

TEST_F(TachePrincipale, NewBaseIsCoherentAndVerifyingLeavesItAsItWas) {
  ASSERT_EQ(Lancer({"nouvelle", Chemin()}), 0) << erreurs.str();
  const auto avant = tacheOctets(Chemin());
  // Without this check, two readings of a missing file would compare equal and the test would
  // prove nothing.
  ASSERT_FALSE(avant.empty());
  EXPECT_EQ(Lancer({"verifier", Chemin()}), 0) << sortie.str() << erreurs.str();
  EXPECT_EQ(tacheOctets(Chemin()), avant);
}

TEST_F(TachePrincipale, BadCommandLinesAndTruncatedFiles) {
  EXPECT_EQ(Lancer({}), 2);
  EXPECT_EQ(Lancer({"effacer", Chemin()}), 2);
  EXPECT_EQ(Lancer({"nouvelle"}), 2);
  // Only the run with the missing path is examined here, since Lancer cleared the text of the two
  // before it.
  EXPECT_NE(erreurs.str().find("Usage"), std::string::npos);
  // The command line is well formed this time, so the absent file gives 1 and not 2.
  EXPECT_EQ(Lancer({"verifier", Chemin()}), 1);
  EXPECT_NE(erreurs.str().find("Le fichier n'existe pas !"), std::string::npos);

  ASSERT_EQ(Lancer({"nouvelle", Chemin()}), 0);
  auto octets = tacheOctets(Chemin());
  // Cuts the end of the file and leaves its header whole, so the fault can only be met further on
  // in the reading.
  octets.resize(octets.size() - 3);
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the next run reads it.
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
  // Searching backwards from position 0 can match only at position 0, so this tests that the
  // message begins with these words.
  EXPECT_EQ(erreurs.str().rfind("Base illisible", 0), 0u) << erreurs.str();
  EXPECT_EQ(tacheOctets(Chemin()), ancienne);
}

TEST_F(TachePrincipale, SavingFoldsTheJournalIn) {
  ASSERT_NO_FATAL_FAILURE(NouvelleBaseAvecJournal());
  const auto journal = tacheOctets(Chemin());
  // The journal holds the command's class name as plain text, which makes it a marker for commands
  // not yet folded in.
  const std::string marque = "TCommandeModificationArticle";
  // Checked before the save, because the marker's absence afterwards is meaningful only if it was
  // there.
  ASSERT_NE(std::string(journal.begin(), journal.end()).find(marque), std::string::npos);

  ASSERT_EQ(Lancer({"enregistrer", Chemin()}), 0) << erreurs.str();
  const auto sauve = tacheOctets(Chemin());
  // The string is built from iterators, so zero bytes in the file do not cut the search short.
  EXPECT_EQ(std::string(sauve.begin(), sauve.end()).find(marque), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(AvecExtension(Chemin(), ".bak")));
  EXPECT_EQ(Lancer({"verifier", Chemin()}), 0) << sortie.str();

  TContexteApplication contexte(&CreerBaseApplication);
  TNetBase* base = contexte.BaseParNumero(0);
  base->OuvrirBase(Chemin(), {GOF_LectureSeule}, nullptr);
  auto* table = dynamic_cast<TNetQo*>(base->TableParNom("TACHE"));
  ASSERT_NE(table, nullptr);
  // The three records must now come from the saved tables, since the file no longer holds commands
  // to replay.
  EXPECT_EQ(table->NombreArticles(), 3u);
  EXPECT_EQ(table->GetIdentMax(), 3u);
}

namespace {

// The names of a folder, sorted.
std::vector<std::string> tacheNoms(const std::filesystem::path& dossier) {
  // Directory iteration has no specified order, so the names are sorted to make two listings
  // comparable.
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

void tacheEcrire(const std::string& chemin, const std::vector<std::uint8_t>& octets) {
  std::ofstream(chemin, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

}  // namespace

// A new base never takes the place of a file, neither the base's nor its backup's.
TEST_F(TachePrincipale, NewBaseOverAnExistingFileIsRefused) {
  ASSERT_EQ(Lancer({"nouvelle", Chemin()}), 0) << erreurs.str();
  const std::string bak = AvecExtension(Chemin(), ".bak");
  // The added text makes the file differ from a newly created base, so a silent replacement would
  // show in the bytes.
  std::ofstream(Chemin(), std::ios::app) << "travail de l'école";
  const auto base = tacheOctets(Chemin());
  const auto sauvegarde = tacheOctets(bak);
  EXPECT_EQ(Lancer({"nouvelle", Chemin()}), 1);
  EXPECT_NE(erreurs.str().find("existe déjà"), std::string::npos) << erreurs.str();
  EXPECT_EQ(tacheOctets(Chemin()), base);
  EXPECT_EQ(tacheOctets(bak), sauvegarde);
  // The name without its extension names the same base.
  EXPECT_EQ(Lancer({"nouvelle", AvecExtension(Chemin(), "")}), 1);
  EXPECT_EQ(tacheOctets(Chemin()), base);
  // Only the backup left: it is kept too.
  std::filesystem::remove(Chemin());
  EXPECT_EQ(Lancer({"nouvelle", Chemin()}), 1);
  // The refusal must come before anything is written: no base may appear beside the backup.
  EXPECT_FALSE(std::filesystem::exists(Chemin()));
  EXPECT_EQ(tacheOctets(bak), sauvegarde);
}

// Every form that opens a base refuses a base that is not there and creates nothing, also
// when the name without extension is a file of its own.
TEST_F(TachePrincipale, OpeningABaseThatIsNotThereCreatesNothing) {
  ASSERT_EQ(Lancer({"nouvelle", Chemin()}), 0) << erreurs.str();
  const std::string sansExtension = AvecExtension(Chemin(), "");
  // Leaves a real base under the name without extension and none under the .ZOK name, so a command
  // that fell back to the bare name would wrongly succeed.
  std::filesystem::rename(Chemin(), sansExtension);
  std::filesystem::remove(AvecExtension(Chemin(), ".bak"));
  const auto avant = tacheNoms(reglages.Dossier());
  const std::string absente = (reglages.Dossier() / "absente.ZOK").string();
  for (const std::vector<std::string>& ligne : std::vector<std::vector<std::string>>{
           {"verifier", sansExtension},
           {"enregistrer", sansExtension},
           {"calculer", sansExtension},
           {"calculer", sansExtension, "--sans-enregistrer"},
           {"verifier", absente},
           {"enregistrer", absente},
           {"calculer", absente}}) {
    SCOPED_TRACE(ligne[0] + " " + ligne[1]);
    EXPECT_EQ(Lancer(ligne), 1) << sortie.str();
    EXPECT_NE(erreurs.str().find("Le fichier n'existe pas"), std::string::npos) << erreurs.str();
    EXPECT_EQ(sortie.str().find("Cours placés"), std::string::npos);
    // Comparing the whole listing catches a stray file under whatever name, not only a new base.
    EXPECT_EQ(tacheNoms(reglages.Dossier()), avant);
  }
}

TEST_F(TachePrincipale, FileOfAnotherProductIsNoBase) {
  ASSERT_EQ(Lancer({"nouvelle", Chemin()}), 0) << erreurs.str();
  auto octets = tacheOctets(Chemin());
  // The header's version record: the product's length, then its name.
  ASSERT_EQ(std::string(octets.begin() + 5, octets.begin() + 8), "ZOK");
  // Turns ZOK into AOK. The length stays the same, so the rest of the header keeps its place and
  // only the name is wrong.
  octets[5] = 'A';
  tacheEcrire(Chemin(), octets);
  for (const char* commande : {"verifier", "enregistrer"}) {
    EXPECT_EQ(Lancer({commande, Chemin()}), 1);
    EXPECT_NE(erreurs.str().find("n'est pas une base"), std::string::npos) << erreurs.str();
    EXPECT_EQ(tacheOctets(Chemin()), octets);
  }
}

// A journal with a record that cannot be read in its middle: the base opens with the records
// before it, says how many were left, and no form changes its file.
TEST_F(TachePrincipale, JournalBrokenInTheMiddleLeavesTheFileAsItWas) {
  ASSERT_NO_FATAL_FAILURE(NouvelleBaseAvecJournal());
  auto octets = tacheOctets(Chemin());
  const std::string texte(octets.begin(), octets.end());
  const std::string marque = "TCommandeModificationArticle";
  // Finds the second command. If the first were missing, npos + 1 would wrap to 0 and the search
  // would still end in npos, which the assertion below catches.
  const std::size_t deuxieme = texte.find(marque, texte.find(marque) + 1);
  ASSERT_NE(deuxieme, std::string::npos);
  // One changed letter makes the class name unknown without moving a byte of what follows.
  octets[deuxieme] = 'X';
  tacheEcrire(Chemin(), octets);
  const auto bak = tacheOctets(AvecExtension(Chemin(), ".bak"));

  EXPECT_EQ(Lancer({"verifier", Chemin()}), 1);
  // Of three commands the first is replayed; the broken second and the intact third behind it make
  // the 2.
  EXPECT_NE(sortie.str().find("2 commande(s) du journal non rejouée(s)"), std::string::npos) << sortie.str();
  EXPECT_EQ(Lancer({"enregistrer", Chemin()}), 1);
  // Saving commands must refuse here: writing the base whole would drop the commands that were not
  // replayed.
  EXPECT_EQ(Lancer({"calculer", Chemin()}), 1);
  EXPECT_EQ(tacheOctets(Chemin()), octets);
  EXPECT_EQ(tacheOctets(AvecExtension(Chemin(), ".bak")), bak);

  TContexteApplication contexte(&CreerBaseApplication);
  TNetBase* base = contexte.BaseParNumero(0);
  base->OuvrirBase(Chemin(), {}, nullptr);
  // No read-only option was passed, so the base itself must have fallen back to this mode because
  // of the broken journal.
  EXPECT_EQ(base->GetModeOuverture(), GOF_LectureSeule);
  auto* table = dynamic_cast<TNetQo*>(base->TableParNom("TACHE"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->NombreArticles(), 1u);
}

}  // namespace brevanor::test
