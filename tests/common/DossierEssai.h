#pragma once
// A folder of the test's own, named after the process and the test, emptied when it is made
// and removed with the object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace brevanor::test {

class TDossierEssai {
 public:
  TDossierEssai() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Chemin = std::filesystem::path(::testing::TempDir()) /
             ("brevanor-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(Chemin);
    std::filesystem::create_directories(Chemin);
  }
  ~TDossierEssai() {
    std::error_code ec;
    std::filesystem::remove_all(Chemin, ec);
  }
  TDossierEssai(const TDossierEssai&) = delete;
  TDossierEssai& operator=(const TDossierEssai&) = delete;
  std::string Texte() const { return Chemin.string(); }
  std::filesystem::path Chemin;
};

}  // namespace brevanor::test
