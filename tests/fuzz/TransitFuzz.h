#pragma once
// Shared by the fuzz targets over the transit bases of the administration imports: the SAX
// module started once, a waiting window that shows nothing, and a transit base whose tables
// its target declares, choosing no file and transferring nothing.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/objects/Modules.h"
#include "exchange/administration/BaseDbXML.h"
#include "exchange/administration/Sax.h"

namespace fuzz {

inline void DemarrerSax() {
  static const bool demarre = [] {
    const std::span<const brevanor::TModule> modules[] = {brevanor::ModulesImportsAdministration()};
    brevanor::TModules::Demarrer(modules);
    return true;
  }();
  (void)demarre;
}

struct TPatienceTransit : brevanor::IFenetrePatienceImport {
  void Afficher() override {}
  void Cacher() override {}
  bool EstAffichee() const override { return false; }
  void FixerTexte(const std::string&) override {}
  void FixerMaximum(std::int32_t) override {}
  void FixerPosition(std::int32_t) override {}
  void FixerPourcentage(std::int32_t) override {}
  void Avancer(std::int32_t) override {}
  void AjouterTrace(const std::string&) override {}
  void AttendreFermeture() override {}
};

class TBaseTransitFuzz : public brevanor::TBaseDbXML {
 public:
  using brevanor::TBaseDbXML::TBaseDbXML;
  void DeclarerFichiers(brevanor::TListeClasses&) override {}
  bool ChoisirFichiers(std::vector<std::unique_ptr<brevanor::TFichierXML>>&, const std::string&) override {
    return false;
  }
  bool TransfertDemande() override { return false; }
  bool PeutDemarrer() override { return true; }
  brevanor::TErreurStatut* TransfererBase() override { return nullptr; }
  void AdapterDefinition(brevanor::TDefinitionTable&) override {}

 protected:
  std::unique_ptr<brevanor::IFenetrePatienceImport> CreerFenetrePatience() override {
    return std::make_unique<TPatienceTransit>();
  }
};

}  // namespace fuzz
