#pragma once
// A stand-in of the course sheet: every call written down in order ("I", "+cours", "S", "D",
// "G genre"), with the weeks of the last course added on weeks.
#include <cstdint>
#include <string>
#include <vector>

#include "model/timetable/ServicesFicheCours.h"

namespace brevanor::test {

class TFausseFicheCours : public IServicesFicheCours {
 public:
  std::vector<std::string> Appels;
  TypeDomaineHebdomadaire Semaines;
  void AjouterCoursFicheCours(std::uint32_t cours) override { Appels.push_back("+" + std::to_string(cours)); }
  void AjouterCoursFicheCoursSurSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override {
    Semaines = semaines;
    AjouterCoursFicheCours(cours);
  }
  void InitialiserFicheCours() override { Appels.push_back("I"); }
  void ActualiserSyntheseFicheCours() override { Appels.push_back("S"); }
  void SupprimerLignesEnDouble() override { Appels.push_back("D"); }
  void RegrouperLignesRessources(std::uint8_t genre) override { Appels.push_back("G" + std::to_string(genre)); }
};

}  // namespace brevanor::test
