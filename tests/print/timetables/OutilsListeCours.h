#pragma once
// Shared by the tests of the course lists: a list report's window services that open nothing,
// and teacher names given by the test.
#include <functional>
#include <map>
#include <string>

#include "print/framework/RapportListe.h"

namespace brevanor::essai {

class TServicesListeSansFenetre : public IServicesRapportListe {
 public:
  TPossede<TCibleRapport> CreerCibleImprimante(TRapport&) override { return {}; }
  TPossede<TCibleRapport> CreerCiblePDF(TRapport&) override { return {}; }
  IProgressionImpression* OuvrirPatience(const std::string&, std::uint32_t) override { return nullptr; }
  void FermerPatience() override {}
  bool Apercu(TRapport&, std::uint8_t, const std::function<bool()>&) override { return false; }
};

// The teachers' names of the map; every other name empty.
class TNomsProfesseursEssai : public INomsRessourcesImp {
 public:
  std::map<std::uint32_t, std::string> Professeurs;
  std::string NomProfesseur(std::uint32_t n) override { return Professeurs.count(n) ? Professeurs.at(n) : ""; }
  std::string NomGroupe(std::uint32_t) override { return {}; }
  std::string NomClasse(std::uint32_t) override { return {}; }
  std::string NomPartie(std::uint32_t) override { return {}; }
  std::string NomPrenomEleve(std::uint32_t) override { return {}; }
  std::string DateNaissanceEleve(std::uint32_t) override { return {}; }
  std::string NomResponsable(std::uint32_t) override { return {}; }
  std::string PrenomsResponsable(std::uint32_t) override { return {}; }
};

}  // namespace brevanor::essai
