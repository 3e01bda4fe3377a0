#pragma once
// The class kind's services of a test base: the values it reads of kinds not built yet (the
// main establishment, teachers' abbreviations, the grid's times) set by the test.
#include <cstdint>
#include <map>
#include <string>

#include "model/courses/Classes.h"
#include "model/orders/ResultatParCode.h"

namespace brevanor::test {

class TFauxServicesClasses : public IServicesClasses {
 public:
  std::uint32_t Etablissement = 0, HeuresParDefaut = 0, ProfVide = 0;
  std::map<std::uint32_t, std::string> Heures, Abreviations, Etablissements;  // by step, teacher, establishment

  std::uint32_t EtablissementPrincipal() override { return Etablissement; }
  std::uint32_t HeuresEcourteesParDefaut() override { return HeuresParDefaut; }
  std::uint32_t ProfesseurVide() override { return ProfVide; }
  std::string TexteHeurePlace(std::uint32_t, std::uint32_t pas) override { return Lu(Heures, pas); }
  std::string AbreviationProfesseur(std::uint32_t professeur) override { return Lu(Abreviations, professeur); }
  std::string NomEtablissement(std::uint32_t etablissement) override { return Lu(Etablissements, etablissement); }

 private:
  static std::string Lu(const std::map<std::uint32_t, std::string>& textes, std::uint32_t cle) {
    const auto it = textes.find(cle);
    return it != textes.end() ? it->second : std::string();
  }
};

}  // namespace brevanor::test
