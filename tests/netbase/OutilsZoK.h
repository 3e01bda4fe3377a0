#pragma once
// The main product base (number 0) over a file of the test's folder, with one product table.
#include <cstdint>
#include <string>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/OutilsBase.h"

namespace brevanor::test {

class TNetQoZoKEssai : public TNetQoZoK {
  BV_CLASSE(TNetQoZoKEssai)

 public:
  TNetQoZoKEssai() = default;
  TNetQoZoKEssai(TNetBase* base, std::string extension, std::string nom);

  // Adds a record (its ident given by the table); its number.
  std::uint32_t Ajouter(std::uint32_t valeur);
  // Changes the value of the record of that ident.
  void Changer(std::uint32_t ident, std::uint32_t valeur);
  // The value of the record of that ident; -1 when none.
  std::int64_t Valeur(std::uint32_t ident);
  std::vector<std::uint32_t> ToutesLesIdents();
};

// Times the text stands in the file's bytes.
std::size_t Occurrences(const std::string& chemin, const std::string& texte);

class BaseZoKEssai : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string Chemin() const { return (reglages.Dossier() / "zok.ZOK").string(); }
  // The base freed and opened again from its file (journal replayed).
  void Rouvrir();
  // Records changes through to the file's journal.
  void EcritureImmediate();

  TReglagesTemporaires reglages;
  TContexteApplication contexte;
  TNetBaseZoK* base = nullptr;
  TNetQoZoKEssai* table = nullptr;
};

}  // namespace brevanor::test
