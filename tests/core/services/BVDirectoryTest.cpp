/*
 * Runs the path, file and folder helpers against real files in a temporary folder, with
 * std::filesystem and the C library as the independent witness of what happened. The base fixture
 * makes and removes that folder; the deletion fixture adds a second one beside it, which links
 * point to and which must survive. Folder deletion and clearing answer nullptr on success or an
 * error object whose exact message is compared. The last test needs a user who is held by file
 * permissions, so under root it moves its work into a child process.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/objects/BVPath.h"
#include "core/services/BVDirectory.h"
#include "core/services/RamasseMiettes.h"
#include "core/services/Resultat.h"
#include "platform/Flux.h"

using namespace brevanor;
namespace fs = std::filesystem;

namespace {

// A folder of the test's own, removed afterwards.
class Fichiers : public ::testing::Test {
 protected:
  // The process id and the test name keep runs in parallel processes apart. A folder left by an
  // earlier run with the same id is removed first, so each test starts empty.
  Fichiers() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier = (fs::path(::testing::TempDir()) / ("brevanor-" + std::to_string(::getpid()) + "-" + test->name())).string();
    fs::remove_all(dossier);
    fs::create_directories(dossier);
  }
  ~Fichiers() override {
    // The error_code form is used because an exception leaving a destructor would end the program.
    std::error_code ec;
    fs::remove_all(dossier, ec);
  }
  std::string Chemin(const std::string& nom) const { return dossier + "/" + nom; }
  // The parent folder must exist, since the stream creates only the file. The temporary stream is
  // closed at the end of the statement, so the content can be read back by the next call.
  void Ecrire(const std::string& nom, const std::string& contenu) const {
    std::ofstream(Chemin(nom), std::ios::binary) << contenu;
  }
  // A missing file reads as empty text, so absence has to be checked with fs::exists.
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

// The paths need not exist. A relative path starts from the current folder, and ".." steps beyond
// the root stay at the root, as the third one does in "/a/b/../../..".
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

// Names starting with a dot count, while subfolders and what they hold do not. The list is sorted
// before comparing because a folder gives its entries in no set order. A missing folder gives an
// empty list instead of an exception.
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
  // std::tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024.
  midi.tm_year = 124;
  midi.tm_mon = 2;
  midi.tm_mday = 15;
  midi.tm_hour = 12;
  // A negative value lets mktime work out whether summer time applies on that date.
  midi.tm_isdst = -1;
  const std::time_t t = std::mktime(&midi);
  // The file clock may have another epoch than the system clock, so the time is converted before
  // it is set.
  const auto quand = fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(t));
  fs::last_write_time(Chemin("f.txt"), quand);
  // Noon is the half day in 45366.5. The tolerance of 1e-6 day is a little under a tenth of a
  // second.
  EXPECT_NEAR(TFile::GetDate(Chemin("f.txt")), 45366.5, 1e-6);
  EXPECT_EQ(TFile::GetDate(Chemin("absent")), 0.0);
  EXPECT_EQ(TFile::GetDate(dossier), 0.0);
}

// Unlike GetDate, which answers 0.0 for a missing file or a folder, GetSize raises for both.
TEST_F(Fichiers, GetSizeRaisesWhenTheFileCannotBeOpened) {
  Ecrire("f.txt", "cinq.");
  EXPECT_EQ(TFile::GetSize(Chemin("f.txt")), 5);
  EXPECT_THROW(TFile::GetSize(Chemin("absent")), platform::EErreurOuvertureFichier);
  EXPECT_THROW(TFile::GetSize(dossier), platform::EErreurOuvertureFichier);
}

// Only the bare name is completed: "sous/a.txt" is relative too, but it holds a separator and
// comes back unchanged.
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

  // Even with overwriting allowed, a missing source must not leave an empty target behind.
  EXPECT_FALSE(CopierFichier(Chemin("absent"), Chemin("autre"), true));
  EXPECT_FALSE(fs::exists(Chemin("autre")));
}

// --- Folder deletion ---

namespace {

// A folder of the test's own and, beside it, an outside folder that links point to.
class Suppression : public Fichiers {
 protected:
  Suppression() {
    fs::remove_all(dehors);
    fs::create_directories(dehors + "/sous");
    std::ofstream(dehors + "/garde.txt") << "garde";
    std::ofstream(dehors + "/sous/aussi.txt") << "aussi";
  }
  // The tests do not free the error objects they receive. The collector runs here, once the test
  // body has finished reading them.
  ~Suppression() override {
    std::error_code ec;
    fs::remove_all(dehors, ec);
    TSingletonRamasseMiettes::ClasseStatique().Executer();
  }
  void DehorsIntact() const {
    EXPECT_TRUE(fs::exists(dehors + "/garde.txt"));
    EXPECT_TRUE(fs::exists(dehors + "/sous/aussi.txt"));
  }
  // The path is quoted as the caller wrote it, trailing "/" or "/." included, and the system's
  // text for the code must match, so a different errno fails the comparison.
  static std::string MessageDossier(const std::string& d, int code) {
    return "Impossible de supprimer le dossier \"" + d + "\" : " + std::strerror(code) + ".";
  }
  // Initialised after the base constructor has set dossier and before this class's constructor
  // body uses it. Being a sibling of dossier and not inside it, it needs its own removal.
  std::string dehors = dossier + "-dehors";
};

}  // namespace

TEST_F(Suppression, RecursiveDeletionRemovesLinksNotTheirTargets) {
  fs::create_directories(Chemin("a/b/c"));
  Ecrire("a/un.txt", "1");
  Ecrire("a/b/.cache", "2");
  Ecrire("a/b/c/trois.txt", "3");
  fs::create_directory_symlink(dehors, Chemin("a/lien-dossier"));
  fs::create_directory_symlink(dehors, Chemin("a/b/c/lien-dossier"));
  fs::create_symlink(dehors + "/garde.txt", Chemin("a/b/lien-fichier"));
  // This link points to nothing, so a check that follows links would take it for absent and leave
  // it in the way of removing the folder.
  fs::create_symlink(Chemin("absent"), Chemin("a/lien-casse"));
  EXPECT_EQ(TDirectory::Delete(Chemin("a"), true), nullptr);
  // symlink_status does not follow links, so a leftover link would be noticed even if its target
  // were gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Chemin("a"))));
  DehorsIntact();

  // Clearing keeps the folder itself.
  fs::create_directories(Chemin("v/w"));
  Ecrire("v/w/x.txt", "x");
  fs::create_directory_symlink(dehors, Chemin("v/lien"));
  EXPECT_EQ(TDirectory::Clear(Chemin("v") + "/"), nullptr);
  EXPECT_TRUE(fs::is_empty(Chemin("v")));
  EXPECT_EQ(TDirectory::Clear(Chemin("v")), nullptr);  // an empty folder
  EXPECT_EQ(TDirectory::Clear(Chemin("absent")), nullptr);
  DehorsIntact();
}

TEST_F(Suppression, AFolderNamedThroughALinkIsTheLinkAlone) {
  fs::create_directory_symlink(dehors, Chemin("lien"));
  // Clearing through the link is refused; deleting it removes the link only.
  TErreur* e = TDirectory::Clear(Chemin("lien"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), MessageDossier(Chemin("lien"), ENOTDIR));
  // A trailing "/" or "/." normally makes the system follow the link to its target. The refusal
  // must hold for these spellings too, or the outside folder would be emptied.
  for (const std::string& nom : {Chemin("lien/"), Chemin("lien/.")}) {
    e = TDirectory::Clear(nom);
    ASSERT_NE(e, nullptr) << nom;
    EXPECT_EQ(e->Message(), MessageDossier(nom, ENOTDIR));
  }
  EXPECT_EQ(TDirectory::Delete(Chemin("lien/"), true), nullptr);
  EXPECT_FALSE(fs::exists(fs::symlink_status(Chemin("lien"))));
  fs::create_directory_symlink(dehors, Chemin("lien2"));
  EXPECT_EQ(TDirectory::Delete(Chemin("lien2"), false), nullptr);
  EXPECT_FALSE(fs::exists(fs::symlink_status(Chemin("lien2"))));
  DehorsIntact();
}

TEST_F(Suppression, AnEmptyPathAndTheRootAreRefused) {
  struct Cas {
    std::string dossier;
    int code;
  };
  // The last path climbs to the root through more ".." than the test folder has levels, so
  // comparing the text with "/" is not enough to recognise it. These calls name the real root: the
  // refusal has to come before anything is deleted.
  for (const Cas& c : {Cas{"", EINVAL}, Cas{"/", EPERM}, Cas{"//", EPERM},
                       Cas{dossier + "/../../../../../../../..", EPERM}}) {
    for (bool recursif : {false, true}) {
      TErreur* e = TDirectory::Delete(c.dossier, recursif);
      ASSERT_NE(e, nullptr) << c.dossier;
      EXPECT_EQ(e->Message(), MessageDossier(c.dossier, c.code));
    }
    TErreur* e = TDirectory::Clear(c.dossier);
    ASSERT_NE(e, nullptr) << c.dossier;
    EXPECT_EQ(e->Message(), MessageDossier(c.dossier, c.code));
  }
}

TEST_F(Suppression, FailuresOfTheFolderItself) {
  fs::create_directory(Chemin("plein"));
  Ecrire("plein/f.txt", "x");
  TErreur* e = TDirectory::Delete(Chemin("plein"), false);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), MessageDossier(Chemin("plein"), ENOTEMPTY));
  EXPECT_TRUE(fs::exists(Chemin("plein/f.txt")));
  // Deleting a missing folder is an error, whereas clearing one succeeds.
  e = TDirectory::Delete(Chemin("absent"), true);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), MessageDossier(Chemin("absent"), ENOENT));
  EXPECT_EQ(TDirectory::Delete(Chemin("plein"), true), nullptr);
}

// A file that cannot be deleted: its error comes first, with the errors of the folders
// that could not be removed under it. The scenario runs as an ordinary user (a child
// process when the tests run as root, since root may delete anything).
TEST_F(Suppression, AFileThatCannotBeDeletedComesFirstWithTheFolderErrorsUnderIt) {
  fs::create_directories(Chemin("arbre/verrou"));
  Ecrire("arbre/verrou/f.txt", "x");
  const std::string arbre = Chemin("arbre");
  // Answers 0 or a sum of bits, one for each failed check, because a child process can hand back
  // only its exit status. A wrong main message together with a vanished file gives 2 + 32 = 34.
  // The early return for a wrong count keeps Resultat(0) and Resultat(1) from being read when they
  // may not exist.
  const auto scenario = [&]() -> int {
    int echecs = 0;
    TErreur* e = TDirectory::Delete(arbre, true);
    if (e == nullptr) return 1;
    const std::string attendu =
        "Impossible de supprimer le fichier \"" + arbre + "/verrou/f.txt\" (ATTR=81A4) : " + std::strerror(EACCES) + ".";
    if (e->Message() != attendu) echecs |= 2;
    if (e->NombreResultats() != 2) return echecs | 4;
    // Folders are removed from the inside out, so the inner one fails first, and its parent then
    // fails because it still holds it.
    if (e->Resultat(0)->Message() != MessageDossier(arbre + "/verrou", ENOTEMPTY)) echecs |= 8;
    if (e->Resultat(1)->Message() != MessageDossier(arbre, ENOTEMPTY)) echecs |= 16;
    if (!fs::exists(arbre + "/verrou/f.txt")) echecs |= 32;
    return echecs;
  };
  // Octal 0644 is hexadecimal 1A4, the end of the expected ATTR=81A4, so the mode is set here
  // whatever the umask gave.
  fs::permissions(Chemin("arbre/verrou/f.txt"), fs::perms(0644));
  if (::geteuid() != 0) {
    // Deleting a file takes write permission on its folder, not on the file. The permission is
    // given back afterwards so that the fixture can remove the tree.
    fs::permissions(Chemin("arbre/verrou"), fs::perms(0555));
    EXPECT_EQ(scenario(), 0);
    fs::permissions(Chemin("arbre/verrou"), fs::perms(0755));
    return;
  }
  constexpr uid_t personne = 65534;
  // The child must own the tree, so that the locked folder is its only obstacle. The iterator does
  // not yield dossier itself, hence the separate chown after it.
  for (const auto& p : fs::recursive_directory_iterator(dossier)) ASSERT_EQ(::lchown(p.path().c_str(), personne, personne), 0);
  ASSERT_EQ(::chown(dossier.c_str(), personne, personne), 0);
  fs::permissions(Chemin("arbre/verrou"), fs::perms(0555));
  const pid_t fils = ::fork();
  ASSERT_GE(fils, 0);
  if (fils == 0) {
    // The group goes first, since after setuid the process may no longer change it. Status 100
    // cannot be mistaken for a scenario result, whose bits add up to 58 at most. _exit skips the
    // destructors and exit handlers, which belong to the parent.
    if (::setgid(personne) != 0 || ::setuid(personne) != 0) ::_exit(100);
    ::_exit(scenario());
  }
  int statut = 0;
  ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  fs::permissions(Chemin("arbre/verrou"), fs::perms(0755));
}
