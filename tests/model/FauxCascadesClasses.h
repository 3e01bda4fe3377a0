#pragma once
// The steps of the class orders on kinds not built yet, for a test base: the records of each
// step set by the test, every step run recorded ("step class mode records"), a refusal
// scripted by step (its code under module 13, the class as element), GEP divisions and the
// levels by name given by the test.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/courses/ClassesOrdres.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/ResultatParCode.h"

namespace brevanor::test {

class TFaussesCascadesClasses : public ICascadesClasses {
 public:
  std::map<std::string, std::vector<std::uint32_t>, std::less<>> Listes;  // by step
  std::map<std::string, std::uint32_t, std::less<>> Refus;                // by step: the code
  std::map<std::uint32_t, TDivisionGEPClasse> Divisions;
  std::map<std::string, std::uint32_t, std::less<>> Niveaux;  // by name
  bool Lier = true;
  std::vector<std::string> Appels;

  std::vector<std::uint32_t> Liste(std::string_view etape, std::uint32_t) override {
    const auto it = Listes.find(etape);
    return it != Listes.end() ? it->second : std::vector<std::uint32_t>{};
  }
  TResultat* Executer(std::string_view etape, std::uint32_t classe, const std::vector<std::uint32_t>& elements,
                      std::uint8_t mode) override {
    std::string appel = std::string(etape) + " " + std::to_string(classe) + " " + std::to_string(mode);
    for (std::uint32_t e : elements) appel += " " + std::to_string(e);
    Appels.push_back(appel);
    const auto it = Refus.find(etape);
    return it != Refus.end() ? Creer<TResultatParCode>(ModuleClasse, it->second, classe) : nullptr;
  }
  bool LireDivisionGEP(std::uint32_t division, TDivisionGEPClasse& lue) override {
    const auto it = Divisions.find(division);
    if (it == Divisions.end()) return false;
    lue = it->second;
    return true;
  }
  std::uint32_t NiveauSelonNom(std::string_view nom) override {
    const auto it = Niveaux.find(nom);
    return it != Niveaux.end() ? it->second : 0;
  }
  bool LierPartieTransformee() override { return Lier; }
  // The steps run, by their first word.
  std::vector<std::string> Etapes() const {
    std::vector<std::string> etapes;
    for (const std::string& a : Appels) etapes.push_back(a.substr(0, a.find(' ')));
    return etapes;
  }
};

}  // namespace brevanor::test
