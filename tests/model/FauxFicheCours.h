#pragma once
// A stand-in of the course sheet: every call written down in order ("+cours", "S", "D",
// "G genre").
#include <cstdint>
#include <string>
#include <vector>

#include "model/timetable/ServicesFicheCours.h"

namespace brevanor::test {

class TFausseFicheCours : public IServicesFicheCours {
 public:
  std::vector<std::string> Appels;
  void AjouterCoursFicheCours(std::uint32_t cours) override { Appels.push_back("+" + std::to_string(cours)); }
  void ActualiserSyntheseFicheCours() override { Appels.push_back("S"); }
  void SupprimerLignesEnDouble() override { Appels.push_back("D"); }
  void RegrouperLignesRessources(std::uint8_t genre) override { Appels.push_back("G" + std::to_string(genre)); }
};

}  // namespace brevanor::test
