// The stored mail settings: the values of the user's settings store, the password only from an
// owner-only file of the same folder (a file others may read is refused), the delay bounded;
// settings that cannot be used are never tried.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "admin/bases/ReglagesCourrier.h"
#include "platform/Reglages.h"

namespace brevanor {
namespace {

// Points XDG_CONFIG_HOME at a temporary folder named after the process, so the settings store and
// the password file are both read under Dossier/brevanor and the settings of the user running the
// tests stay untouched.
class ReglagesCourrierEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) / ("brevanor-courrier-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dossier / "brevanor");
    // Kept as an optional so that TearDown can tell a variable that was unset, which it unsets
    // again, from one set to an empty text.
    if (const char* ancien = std::getenv("XDG_CONFIG_HOME")) Ancien = ancien;
    ::setenv("XDG_CONFIG_HOME", Dossier.c_str(), 1);
  }
  void TearDown() override {
    if (Ancien)
      ::setenv("XDG_CONFIG_HOME", Ancien->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    // The overload taking an error code does not throw, so a folder that cannot be removed does
    // not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  void Ecrire(const char* nom, const std::string& valeur) {
    ASSERT_TRUE(platform::TReglages::Ecrire(platform::TRuche::Utilisateur, CleParametresSmtp, nom, valeur));
  }
  void MotDePasse(const std::string& texte, mode_t mode) {
    const std::filesystem::path f = Dossier / "brevanor" / FichierMotDePasseSmtp;
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // mode changes. The chmod is explicit because the umask decides a new file's mode and
    // rewriting a file keeps its old one.
    std::ofstream(f, std::ios::trunc) << texte;
    ASSERT_EQ(::chmod(f.c_str(), mode), 0);
  }
  std::filesystem::path Dossier;
  std::optional<std::string> Ancien;
};

TEST_F(ReglagesCourrierEssai, ThePasswordComesOnlyFromAnOwnerOnlyFile) {
  Ecrire("Serveur", "smtps://mail.example.org:465");
  Ecrire("Expediteur", "ecole@example.org");
  Ecrire("Utilisateur", "ecole");
  Ecrire("Delai", "5000");
  Ecrire("MotDePasse", "jamais-lu");
  TParametresSmtp p = LireParametresSmtp();
  EXPECT_EQ(p.Serveur, "smtps://mail.example.org:465");
  EXPECT_EQ(p.Expediteur, "ecole@example.org");
  EXPECT_EQ(p.Utilisateur, "ecole");
  EXPECT_EQ(p.DelaiSecondes, 60) << "a delay out of bounds keeps the default";
  EXPECT_TRUE(p.MotDePasse.empty()) << "no password file, and never the store's value";
  // The line end is not part of the password: "s3cret\n" is read as "s3cret".
  MotDePasse("s3cret\n", 0600);
  EXPECT_EQ(LireParametresSmtp().MotDePasse, "s3cret");
  // Same text as before, so only the mode can explain the refusal.
  MotDePasse("s3cret\n", 0644);
  EXPECT_TRUE(LireParametresSmtp().MotDePasse.empty()) << "readable by others: refused";
}

TEST_F(ReglagesCourrierEssai, SettingsThatCannotBeUsedAreNeverTried) {
  TServicesCourrier services;
  int essais = 0;
  TParametresSmtp p;
  // Captures p by reference: each change to p below is what the next test of the settings reads.
  services.LireParametres = [&] { return p; };
  services.TesterConnexion = [&](const TParametresSmtp&) { return ++essais, std::string("refus"); };
  // No server, another scheme, no host, a user inside the address; the sender is valid, so the
  // server alone stops each one.
  for (const char* serveur : {"", "ftp://mail.example.org", "smtp://", "smtps://user@mail.example.org"}) {
    p.Serveur = serveur;
    p.Expediteur = "ecole@example.org";
    EXPECT_EQ(TesterParametresCourrier(services), std::nullopt) << serveur;
  }
  p.Serveur = "smtp://mail.example.org:587";
  p.Expediteur = "sans-arobase";
  EXPECT_EQ(TesterParametresCourrier(services), std::nullopt);
  EXPECT_EQ(essais, 0);
  p.Expediteur = "ecole@example.org";
  EXPECT_EQ(TesterParametresCourrier(services), std::string("refus"));
  EXPECT_EQ(essais, 1);
}

}  // namespace
}  // namespace brevanor
