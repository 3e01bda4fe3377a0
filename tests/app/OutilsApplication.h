#pragma once
// What the tests of the application object share: a framework without windows that records
// what the application asks of it, an application of the client-server chain with the
// platform's answers in the test's hands, and a folder of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "common/DossierEssai.h"

namespace brevanor::test {

// Records, in one journal, what the application asks of its framework.
class TCadreEnregistreur : public TCadreSansFenetre {
 public:
  explicit TCadreEnregistreur(std::vector<std::string>& journal) : Journal(journal) {}
  void Initialiser() override { Journal.push_back("cadre.initialiser"); }
  void Liberer() override { Journal.push_back("cadre.liberer"); }
  void MontrerFichePrincipale() override { Journal.push_back("cadre.montrer"); }
  void DefinirGestionnaireInactivite(std::function<void()> gestionnaire) override {
    Journal.push_back(gestionnaire ? "cadre.accrocher" : "cadre.decrocher");
    TCadreSansFenetre::DefinirGestionnaireInactivite(std::move(gestionnaire));
  }
  void SignalerException(std::exception_ptr exception) override {
    try {
      std::rethrow_exception(exception);
    } catch (const std::exception& e) {
      Journal.push_back(std::string("cadre.exception ") + e.what());
    }
  }
  std::vector<std::string>& Journal;
};

// The client-server chain with a user data folder, a command line and a service name of the
// test's; its notices go to the journal.
class TApplicationEssai : public TApplicationClientServeur {
 public:
  TApplicationEssai(std::string dossierDonnees, std::vector<std::string> arguments = {}, std::string nomService = {})
      : DossierDonnees(std::move(dossierDonnees)), Arguments(std::move(arguments)), NomService(std::move(nomService)) {}
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
  void AfficherInformation(const std::string& titre, const std::string& texte) override {
    Notices.push_back("information " + titre + " : " + texte);
  }
  void AfficherErreur(const std::string& titre, const std::string& texte) override {
    Notices.push_back("erreur " + titre + " : " + texte);
  }
  std::vector<std::string> Notices;

 protected:
  void ConfigurerServiceNT() override { ServiceNT().SetNomService(NomService); }
  std::vector<std::string> ArgumentsProgramme() const override { return Arguments; }
  std::string DossierDonneesPlateforme() const override { return DossierDonnees; }

 private:
  std::string DossierDonnees;
  std::vector<std::string> Arguments;
  std::string NomService;
};

}  // namespace brevanor::test
