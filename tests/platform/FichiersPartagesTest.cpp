// Sharing rules of file openings (in this process and another) and the crash-safe
// replacement of a file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "common/ReglagesTemporaires.h"
#include "platform/FichiersPartages.h"

namespace {

using platform::TAccesFichier;
using platform::TFluxFichierPartage;
using platform::TPartageFichier;

// Read in binary and whole; a file that cannot be opened gives an empty text, which differs from
// the contents expected here.
std::string Contenu(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// What an opening does itself, and what it lets the others do while it lasts.
struct Regle {
  TAccesFichier Acces;
  TPartageFichier Partage;
};
constexpr Regle lectureLibre{TAccesFichier::Lecture, TPartageFichier::Libre};
constexpr Regle lectureSeuleAutres{TAccesFichier::Lecture, TPartageFichier::RefusEcriture};
// The usual writer: others may read as long as they do not themselves refuse writers.
constexpr Regle ecritureAutresLisent{TAccesFichier::LectureEcriture, TPartageFichier::RefusEcriture};
constexpr Regle exclusive{TAccesFichier::LectureEcriture, TPartageFichier::Exclusif};

// The last argument lets the opening create the file: the first call works in a new folder, while
// the opening of ".absent" below passes false and throws.
std::unique_ptr<TFluxFichierPartage> Ouvrir(const std::string& nom, Regle r) {
  return std::make_unique<TFluxFichierPartage>(nom, r.Acces, r.Partage, true);
}

}  // namespace

TEST(FichiersPartages, SecondOpeningFollowsTheFirstOnesRule) {
  TReglagesTemporaires dossier;
  const std::string nom = (dossier.Dossier() / "f.ZOK").string();
  struct Cas {
    const char* nom;
    Regle premiere, seconde;
    bool permise;
  };
  // The check goes both ways: the second opening must be allowed by the first, and must also
  // tolerate the first. "Writer, then reader refusing writers" fails for the second reason, since
  // the writer itself admits readers.
  const Cas cas[] = {
      {"shared reader, then writer", lectureLibre, ecritureAutresLisent, true},
      {"reader refusing writers, then writer", lectureSeuleAutres, ecritureAutresLisent, false},
      {"reader refusing writers, then reader", lectureSeuleAutres, lectureLibre, true},
      {"writer, then shared reader", ecritureAutresLisent, lectureLibre, true},
      {"writer, then reader refusing writers", ecritureAutresLisent, lectureSeuleAutres, false},
      {"writer, then writer", ecritureAutresLisent, ecritureAutresLisent, false},
      {"exclusive, then reader", exclusive, lectureLibre, false},
      {"reader, then exclusive", lectureLibre, exclusive, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Held until the end of the loop's turn, so each case starts with the file free.
    auto premiere = Ouvrir(nom, c.premiere);
    if (c.permise) {
      // The returned stream is not kept, so it closes at the end of this statement.
      EXPECT_NO_THROW(Ouvrir(nom, c.seconde));
    } else {
      EXPECT_THROW(Ouvrir(nom, c.seconde), platform::EFichierVerrouille);
      premiere.reset();
      EXPECT_NO_THROW(Ouvrir(nom, c.seconde));  // free again once the first is closed
    }
  }
  // Another process sees the same rule.
  auto tenue = Ouvrir(nom, exclusive);
  // The child opens the file anew while the parent still holds it exclusively. It reports by its
  // exit code: 0 opened, 3 locked, 4 any other error. It leaves by `_exit`, which runs neither the
  // parent's destructors nor the rest of the tests.
  const pid_t enfant = ::fork();
  if (enfant == 0) {
    int code = 0;
    try {
      TFluxFichierPartage f(nom, TAccesFichier::Lecture, TPartageFichier::Libre, false);
    } catch (const platform::EFichierVerrouille&) {
      code = 3;
    } catch (...) {
      code = 4;
    }
    ::_exit(code);
  }
  int etat = 0;
  ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
  EXPECT_EQ(WEXITSTATUS(etat), 3);
  // A missing file raises another exception than a locked one, so callers can tell them apart.
  EXPECT_THROW(TFluxFichierPartage(nom + ".absent", TAccesFichier::Lecture, TPartageFichier::Libre, false),
               platform::EErreurOuvertureFichier);
}

TEST(FichiersPartages, ReplacementKeepsTheFormerFileAsBackup) {
  TReglagesTemporaires dossier;
  const auto nom = dossier.Dossier() / "b.ZOK";
  const auto bak = dossier.Dossier() / "b.bak";
  // There is no former file yet, so no backup may appear.
  ASSERT_TRUE(platform::RemplacerFichierSur(nom.string(), "un", bak.string()).Reussi());
  EXPECT_EQ(Contenu(nom), "un");
  EXPECT_FALSE(std::filesystem::exists(bak));
  ASSERT_TRUE(platform::RemplacerFichierSur(nom.string(), "deux", bak.string()).Reussi());
  ASSERT_TRUE(platform::RemplacerFichierSur(nom.string(), "trois", bak.string()).Reussi());
  EXPECT_EQ(Contenu(nom), "trois");
  // A single generation is kept: the third writing moves "deux" to the backup and "un" is gone.
  EXPECT_EQ(Contenu(bak), "deux");
  std::size_t fichiers = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dossier.Dossier())) ++fichiers;
  EXPECT_EQ(fichiers, 4u);  // the file, its backup and the two hive folders: no temporary left
}

// A folder that is full or that the user cannot write: the file and its backup are unchanged.
TEST(FichiersPartages, FailedReplacementChangesNothing) {
  TReglagesTemporaires dossier;
  const auto nom = dossier.Dossier() / "c.ZOK";
  const auto bak = dossier.Dossier() / "c.bak";
  ASSERT_TRUE(platform::RemplacerFichierSur(nom.string(), "ancien", bak.string()).Reussi());
  ASSERT_TRUE(platform::RemplacerFichierSur(nom.string(), "courant", bak.string()).Reussi());
  // Run after each failed attempt: same two contents and same number of entries, so a temporary
  // file left behind would show as a fifth.
  const auto verifier = [&] {
    EXPECT_EQ(Contenu(nom), "courant");
    EXPECT_EQ(Contenu(bak), "ancien");
    std::size_t fichiers = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dossier.Dossier())) ++fichiers;
    EXPECT_EQ(fichiers, 4u);
  };
  {
    // Full: no more than 4 bytes may be written by this process.
    const auto ancien = std::signal(SIGXFSZ, SIG_IGN);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the replacement can report.
    rlimit avant{};
    ::getrlimit(RLIMIT_FSIZE, &avant);
    rlimit petite = avant;
    // Only the soft limit goes down; the hard one is untouched, so an ordinary process can raise
    // it back.
    petite.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &petite);
    // 100 bytes against a limit of 4: the writing fails partway. The limit is put back before
    // anything else is written, since it holds for every file of the process.
    const auto r = platform::RemplacerFichierSur(nom.string(), std::string(100, 'x'), bak.string());
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, ancien);
    EXPECT_FALSE(r.Reussi());
    verifier();
  }
  {
    // Read-only, tried by an ordinary user.
    ::chmod(dossier.Dossier().c_str(), 0555);
    // Root writes into a read-only folder all the same, so the attempt needs another user. Giving
    // up root with `setuid` cannot be undone, hence a child process.
    const pid_t enfant = ::fork();
    if (enfant == 0) {
      // Code 9 means the change of user failed, so it cannot pass for a refusal, which is code 0;
      // a replacement that succeeded gives 1.
      if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(9);
      ::_exit(platform::RemplacerFichierSur(nom.string(), "nouveau", bak.string()).Reussi() ? 1 : 0);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ::chmod(dossier.Dossier().c_str(), 0755);
    EXPECT_EQ(WEXITSTATUS(etat), 0);
    verifier();
  }
}
