#pragma once
// The steps of the teacher deletion on kinds not built yet, for a test base: the records of
// each step set by the test, every step run recorded ("step teacher mode records"), a refusal
// scripted by step (its code under module 73, the teacher as element).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/courses/Professeurs.h"
#include "model/courses/ProfesseursCascades.h"
#include "model/orders/ResultatParCode.h"

namespace brevanor::test {

class TFaussesCascadesProfesseurs : public ICascadesProfesseurs {
 public:
  std::map<std::string, std::vector<std::uint32_t>, std::less<>> Listes;  // by step
  std::map<std::string, std::uint32_t, std::less<>> Refus;                // by step: the code
  std::vector<std::string> Appels;

  std::vector<std::uint32_t> Liste(std::string_view etape, std::uint32_t) override {
    const auto it = Listes.find(etape);
    return it != Listes.end() ? it->second : std::vector<std::uint32_t>{};
  }
  TResultat* Executer(std::string_view etape, std::uint32_t professeur, const std::vector<std::uint32_t>& elements,
                      std::uint8_t mode) override {
    std::string appel = std::string(etape) + " " + std::to_string(professeur) + " " + std::to_string(mode);
    for (std::uint32_t e : elements) appel += " " + std::to_string(e);
    Appels.push_back(appel);
    const auto it = Refus.find(etape);
    return it != Refus.end() ? Creer<TResultatParCode>(ModuleProfesseur, it->second, professeur) : nullptr;
  }
  // A step with its value: recorded as "step teacher mode =value records".
  TResultat* ExecuterAvecValeur(std::string_view etape, std::uint32_t professeur,
                                const std::vector<std::uint32_t>& elements, std::uint32_t valeur,
                                std::uint8_t mode) override {
    std::string appel = std::string(etape) + " " + std::to_string(professeur) + " " + std::to_string(mode) + " =" +
                        std::to_string(valeur);
    for (std::uint32_t e : elements) appel += " " + std::to_string(e);
    Appels.push_back(appel);
    const auto it = Refus.find(etape);
    return it != Refus.end() ? Creer<TResultatParCode>(ModuleProfesseur, it->second, professeur) : nullptr;
  }
  // The steps run, by their first word.
  std::vector<std::string> Etapes() const {
    std::vector<std::string> etapes;
    for (const std::string& a : Appels) etapes.push_back(a.substr(0, a.find(' ')));
    return etapes;
  }
};

}  // namespace brevanor::test
