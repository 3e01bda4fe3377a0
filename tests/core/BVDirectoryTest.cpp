#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/BVDirectory.h"
#include "core/BVPath.h"
#include "platform/Flux.h"

using namespace brevanor;
namespace fs = std::filesystem;

namespace {

// A folder of the test's own, removed afterwards.
class Fichiers : public ::testing::Test {
 protected:
  Fichiers() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier = (fs::path(::testing::TempDir()) / ("brevanor-" + std::to_string(::getpid()) + "-" + test->name())).string();
    fs::remove_all(dossier);
    fs::create_directories(dossier);
  }
  ~Fichiers() override {
    std::error_code ec;
    fs::remove_all(dossier, ec);
  }
  std::string Chemin(const std::string& nom) const { return dossier + "/" + nom; }
  void Ecrire(const std::string& nom, const std::string& contenu) const {
    std::ofstream(Chemin(nom), std::ios::binary) << contenu;
  }
  std::string Lire(const std::string& nom) const {
    std::ifstream in(Chemin(nom), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string dossier;
};

}  // namespace

TEST(Path, Combine) {
  struct Cas {
    const char* dossier;
    const char* nom;
    const char* attendu;
  };
  for (const Cas& c : {Cas{"", "a.txt", "a.txt"}, Cas{"/x", "a.txt", "/x/a.txt"}, Cas{"/x/", "a.txt", "/x/a.txt"},
                       Cas{"rel", "a.txt", "rel/a.txt"}, Cas{"/x", "", "/x/"}})
    EXPECT_EQ(TPath::Combine(c.dossier, c.nom), c.attendu) << c.dossier << " + " << c.nom;
}

TEST(Path, NormalizeGivesAnAbsolutePathWithoutDots) {
  const std::string courant = fs::current_path().string();
  EXPECT_EQ(TPath::Normalize("/a/./b/../c"), "/a/c");
  EXPECT_EQ(TPath::Normalize("x/../y"), TPath::Combine(courant, "y"));
  EXPECT_EQ(TPath::Normalize("/a/b/../../.."), "/");
}

TEST(Path, ExpandVariables) {
  ::setenv("BV_TEST_EXPANSION", "valeur", 1);
  ::unsetenv("BV_TEST_ABSENTE");
  struct Cas {
    const char* texte;
    const char* attendu;
  };
  for (const Cas& c : {Cas{"", ""}, Cas{"sans variable", "sans variable"}, Cas{"%BV_TEST_EXPANSION%/x", "valeur/x"},
                       Cas{"a%BV_TEST_EXPANSION%b%BV_TEST_EXPANSION%", "avaleurbvaleur"},
                       Cas{"%BV_TEST_ABSENTE%", "%BV_TEST_ABSENTE%"},
                       // The second "%" of an unknown name may open a known one.
                       Cas{"%BV_TEST_ABSENTE%BV_TEST_EXPANSION%", "%BV_TEST_ABSENTEvaleur"}, Cas{"100%", "100%"},
                       Cas{"%%", "%%"}})
    EXPECT_EQ(TPath::ExpandVariables(c.texte), c.attendu) << c.texte;
  ::unsetenv("BV_TEST_EXPANSION");
}

TEST_F(Fichiers, ExistsTellsFilesFromFolders) {
  Ecrire("f.txt", "x");
  fs::create_directory(Chemin("sous"));
  EXPECT_TRUE(TPath::Exists(Chemin("f.txt")));
  EXPECT_TRUE(TPath::Exists(Chemin("sous")));
  EXPECT_FALSE(TPath::Exists(Chemin("absent")));
  EXPECT_TRUE(TFile::Exists(Chemin("f.txt")));
  EXPECT_FALSE(TFile::Exists(Chemin("sous")));
  EXPECT_FALSE(TFile::Exists(Chemin("absent")));
  EXPECT_TRUE(TDirectory::Exists(Chemin("sous")));
  EXPECT_FALSE(TDirectory::Exists(Chemin("f.txt")));
  EXPECT_FALSE(TDirectory::Exists(""));
}

TEST_F(Fichiers, ForceCreateMakesTheMissingParents) {
  EXPECT_FALSE(TDirectory::ForceCreate(""));
  EXPECT_TRUE(TDirectory::ForceCreate(Chemin("a/b/c")));
  EXPECT_TRUE(fs::is_directory(Chemin("a/b/c")));
  EXPECT_TRUE(TDirectory::ForceCreate(Chemin("a/b/c")));  // already there
  Ecrire("fichier", "x");
  EXPECT_FALSE(TDirectory::ForceCreate(Chemin("fichier")));
}

TEST_F(Fichiers, GetFilesListsFilesOnly) {
  Ecrire("un.txt", "1");
  Ecrire(".cache", "2");
  fs::create_directory(Chemin("sous"));
  Ecrire("sous/dedans.txt", "3");
  auto noms = TDirectory::GetFiles(dossier);
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{".cache", "un.txt"}));
  EXPECT_EQ(TDirectory::FileCount(dossier), 2);
  EXPECT_TRUE(TDirectory::GetFiles(Chemin("absent")).empty());
  EXPECT_EQ(TDirectory::FileCount(Chemin("absent")), 0);
}

TEST_F(Fichiers, DeleteRemovesAFileNeverAFolderNorALinkTarget) {
  Ecrire("f.txt", "x");
  fs::create_directory(Chemin("sous"));
  fs::create_symlink(Chemin("f.txt"), Chemin("lien"));
  EXPECT_TRUE(TFile::Delete(Chemin("lien")));
  EXPECT_TRUE(fs::exists(Chemin("f.txt")));
  EXPECT_TRUE(TFile::Delete(Chemin("f.txt")));
  EXPECT_FALSE(fs::exists(Chemin("f.txt")));
  EXPECT_FALSE(TFile::Delete(Chemin("f.txt")));
  EXPECT_FALSE(TFile::Delete(Chemin("sous")));
  EXPECT_TRUE(fs::is_directory(Chemin("sous")));
}

TEST_F(Fichiers, GetDateIsTheLocalLastWriteDate) {
  Ecrire("f.txt", "x");
  // 2024-03-15 12:00:00 local time is day 45366.5 counted from 1899-12-30.
  std::tm midi{};
  midi.tm_year = 124;
  midi.tm_mon = 2;
  midi.tm_mday = 15;
  midi.tm_hour = 12;
  midi.tm_isdst = -1;
  const std::time_t t = std::mktime(&midi);
  const auto quand = fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(t));
  fs::last_write_time(Chemin("f.txt"), quand);
  EXPECT_NEAR(TFile::GetDate(Chemin("f.txt")), 45366.5, 1e-6);
  EXPECT_EQ(TFile::GetDate(Chemin("absent")), 0.0);
  EXPECT_EQ(TFile::GetDate(dossier), 0.0);
}

TEST_F(Fichiers, GetSizeRaisesWhenTheFileCannotBeOpened) {
  Ecrire("f.txt", "cinq.");
  EXPECT_EQ(TFile::GetSize(Chemin("f.txt")), 5);
  EXPECT_THROW(TFile::GetSize(Chemin("absent")), platform::EErreurOuvertureFichier);
  EXPECT_THROW(TFile::GetSize(dossier), platform::EErreurOuvertureFichier);
}

TEST(File, FullNameTakesABareNameInTheCurrentFolder) {
  EXPECT_EQ(TFile::FullName("a.txt"), fs::current_path().string() + "/a.txt");
  EXPECT_EQ(TFile::FullName("/x/a.txt"), "/x/a.txt");
  EXPECT_EQ(TFile::FullName("sous/a.txt"), "sous/a.txt");
}

TEST_F(Fichiers, CopierFichierOverwritesOnlyWhenAsked) {
  Ecrire("source", "nouveau");
  EXPECT_TRUE(CopierFichier(Chemin("source"), Chemin("copie"), false));
  EXPECT_EQ(Lire("copie"), "nouveau");

  Ecrire("existant", "ancien");
  EXPECT_FALSE(CopierFichier(Chemin("source"), Chemin("existant"), false));
  EXPECT_EQ(Lire("existant"), "ancien");
  EXPECT_TRUE(CopierFichier(Chemin("source"), Chemin("existant"), true));
  EXPECT_EQ(Lire("existant"), "nouveau");

  EXPECT_FALSE(CopierFichier(Chemin("absent"), Chemin("autre"), true));
  EXPECT_FALSE(fs::exists(Chemin("autre")));
}
