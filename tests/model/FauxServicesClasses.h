#pragma once
// The class kind's services of a test base: the values it reads of kinds not built yet (the
// main establishment, teachers' abbreviations, the grid's times) set by the test, and the
// cascades of its orders recorded (a refusal scripted by class).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/Classes.h"
#include "model/ResultatParCode.h"

namespace brevanor::test {

class TFauxServicesClasses : public IServicesClasses {
 public:
  std::uint32_t Etablissement = 0, HeuresParDefaut = 0, ProfVide = 0;
  std::map<std::uint32_t, std::string> Heures, Abreviations, Etablissements;  // by step, teacher, establishment
  std::set<std::uint32_t> Refusees;  // classes whose cascade refuses (code 9)
  std::vector<std::string> Appels;

  std::uint32_t EtablissementPrincipal() override { return Etablissement; }
  std::uint32_t HeuresEcourteesParDefaut() override { return HeuresParDefaut; }
  std::uint32_t ProfesseurVide() override { return ProfVide; }
  std::string TexteHeurePlace(std::uint32_t, std::uint32_t pas) override { return Lu(Heures, pas); }
  std::string AbreviationProfesseur(std::uint32_t professeur) override { return Lu(Abreviations, professeur); }
  std::string NomEtablissement(std::uint32_t etablissement) override { return Lu(Etablissements, etablissement); }
  TResultat* SupprimerDependancesClasse(std::uint32_t classe, bool gestionParEleve, std::uint8_t mode) override {
    return Noter("dependances", classe, mode, gestionParEleve ? 1 : 0);
  }
  TResultat* TransformerClasseEnPartie(std::uint32_t classe, std::uint32_t partition, std::uint8_t mode,
                                       std::uint32_t& partie) override {
    partie = 1000 + classe;
    return Noter("partie", classe, mode, partition);
  }
  TResultat* ReinitialiserContraintesClasse(std::uint32_t classe, std::uint8_t mode) override {
    return Noter("contraintes", classe, mode, 0);
  }
  TResultat* SupprimerDisponibilitesClasse(std::uint32_t classe, std::uint32_t calendrier, std::uint8_t mode) override {
    return Noter("disponibilites", classe, mode, calendrier);
  }

 private:
  static std::string Lu(const std::map<std::uint32_t, std::string>& textes, std::uint32_t cle) {
    const auto it = textes.find(cle);
    return it != textes.end() ? it->second : std::string();
  }
  TResultat* Noter(const char* quoi, std::uint32_t classe, std::uint8_t mode, std::uint32_t valeur) {
    Appels.push_back(std::string(quoi) + " " + std::to_string(classe) + " " + std::to_string(mode) + " " +
                     std::to_string(valeur));
    return Refusees.count(classe) != 0 ? Creer<TResultatParCode>(ModuleClasse, 9, classe) : nullptr;
  }
};

}  // namespace brevanor::test
