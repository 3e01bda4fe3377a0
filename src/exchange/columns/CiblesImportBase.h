#pragma once
// The targets of the column imports over an open product base: lookups by key in the kinds'
// tables, creations through the kinds' creation orders (never a record written directly),
// the base's grid, the messages through the data layers' dialogues, the run without writing
// of a preview (a transaction without journal, always rolled back) and the run of an import
// in one base transaction (rolled back whole when an exception ends it).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/columns/ImportationEnColonnes.h"

namespace brevanor {

class TNetBase;
class TNetBaseZoK;

class TCiblesImportBase : public ICiblesImport {
 public:
  // The base is not owned; it must stay open while the targets are used.
  explicit TCiblesImportBase(TNetBase* base);

  std::int32_t Chercher(TGenreCibleImport genre, std::uint8_t index, const std::vector<std::string>& cles) override;
  std::int32_t Creer(TGenreCibleImport genre, const std::vector<std::string>& valeurs) override;
  // The code of an article of a labelled list (its GEP code).
  bool DefinirCode(TGenreCibleImport genre, std::int32_t position, const std::string& code) override;
  void AjouterAExtraction(TGenreCibleImport genre, std::int32_t position) override;
  void InitialiserContraintesMatiere(std::int32_t matiere) override;
  // The names the base's settings give the generated partitions.
  std::array<std::string, 3> NomsPartitionsReservees() override;
  std::vector<std::pair<std::string, std::int32_t>> Civilites() override;
  std::int32_t NombreArticles(TGenreCibleImport genre) override;
  bool Existe(TGenreCibleImport genre, std::int32_t position) override;
  const TGrilleImport& Grille() override;
  void AfficherMessage(const std::string& texte) override;
  void ExecuterSansEcriture(const std::function<void()>& travail) override;

  // Runs an import in one base transaction: committed when the work ends, rolled back whole
  // (journal included) when an exception passes, which then goes on. False when the commit
  // failed (the base then stays as a rollback leaves it).
  bool ExecuterEnTransaction(const std::function<void()>& travail);

  // The message of the last refused creation ("" when none was refused).
  const std::string& DernierRefus() const { return dernierRefus_; }

 private:
  TNetBaseZoK* BaseProduit() const;

  TNetBase* base_;
  TGrilleImport grille_;
  bool grilleLue_ = false;
  std::string dernierRefus_;
};

}  // namespace brevanor
