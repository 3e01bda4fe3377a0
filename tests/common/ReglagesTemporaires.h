#pragma once
// Points both hives of the settings store at a folder of the test's own, for the life of
// the object, so that no real settings are read or written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

class TReglagesTemporaires {
 public:
  TReglagesTemporaires() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nom = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : nom)
      if (c == '/') c = '_';
    dossier_ = std::filesystem::path(::testing::TempDir()) / ("brevanor-" + std::to_string(::getpid()) + "-" + nom);
    std::filesystem::remove_all(dossier_);
    std::filesystem::create_directories(dossier_ / "utilisateur");
    std::filesystem::create_directories(dossier_ / "machine");
    Fixer("XDG_CONFIG_HOME", (dossier_ / "utilisateur").string(), xdg_);
    Fixer("BREVANOR_REGLAGES_MACHINE", FichierMachine(), machine_);
  }
  ~TReglagesTemporaires() {
    Restaurer("XDG_CONFIG_HOME", xdg_);
    Restaurer("BREVANOR_REGLAGES_MACHINE", machine_);
    std::error_code ec;
    std::filesystem::remove_all(dossier_, ec);
  }
  TReglagesTemporaires(const TReglagesTemporaires&) = delete;
  TReglagesTemporaires& operator=(const TReglagesTemporaires&) = delete;

  const std::filesystem::path& Dossier() const { return dossier_; }
  std::string FichierMachine() const { return (dossier_ / "machine" / "registre.ini").string(); }
  // The machine hive is read-only to the program: a test writes its file itself.
  void EcrireMachine(const std::string& contenu) const { std::ofstream(FichierMachine(), std::ios::binary) << contenu; }

 private:
  static void Fixer(const char* nom, const std::string& valeur, std::optional<std::string>& ancienne) {
    if (const char* v = std::getenv(nom)) ancienne = v;
    ::setenv(nom, valeur.c_str(), 1);
  }
  static void Restaurer(const char* nom, const std::optional<std::string>& ancienne) {
    if (ancienne) ::setenv(nom, ancienne->c_str(), 1);
    else ::unsetenv(nom);
  }

  std::filesystem::path dossier_;
  std::optional<std::string> xdg_;
  std::optional<std::string> machine_;
};
