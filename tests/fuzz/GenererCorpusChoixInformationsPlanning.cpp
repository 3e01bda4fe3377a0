// Writes the seeds of the planning display choices' fuzz target with the choices' own writer:
//   fuzz_generer_corpus_choixinformationsplanning tests/fuzz/corpus
// Each seed is a file "choixinformationsplanning/graine-<n>": the defaults followed by a
// changed table, a table of 28 records, a table naming kind 3, and a count beyond the bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Flux.h"
#include "ui/displays/models/ChoixAffichagePlanning.h"

using namespace brevanor;

namespace {

std::filesystem::path choixCorpusDossier;

void Graine(const std::vector<std::uint8_t>& octets) {
  const std::filesystem::path dossier = choixCorpusDossier / "choixinformationsplanning";
  std::filesystem::create_directories(dossier);
  std::size_t n = 0;
  while (std::filesystem::exists(dossier / ("graine-" + std::to_string(n)))) ++n;
  std::ofstream(dossier / ("graine-" + std::to_string(n)), std::ios::binary)
      .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

std::vector<std::uint8_t> Section(const TChoixInformationsPlanning& choix) {
  platform::TFluxMemoire f;
  if (!choix.EcrireChoixInformationsPlanning(&f)) return {};
  return f.Octets();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage : %s <dossier des corpus>\n", argv[0]);
    return 2;
  }
  choixCorpusDossier = argv[1];
  const TChoixInformationsPlanning defauts;
  TChoixInformationsPlanning change;
  change.EchangerOrdres(GenreChoixProfesseurs, 0, 8);
  change.EchangerOrdres(GenreChoixClasses, 3, 5);
  change.BasculerAffichage(GenreChoixSalles, 2);
  // Two sections in a row, as the display preferences hold them.
  std::vector<std::uint8_t> deux = Section(defauts);
  const std::vector<std::uint8_t> second = Section(change);
  deux.insert(deux.end(), second.begin(), second.end());
  Graine(deux);
  // 28 records: the last one left out and the count lowered.
  std::vector<std::uint8_t> court = Section(change);
  court.resize(court.size() - TailleChoixInformation);
  court[0] = 28;
  Graine(court);
  // A record of kind 3.
  std::vector<std::uint8_t> genre = Section(change);
  genre[4] = 3;
  Graine(genre);
  // A count beyond the bytes left.
  std::vector<std::uint8_t> compte = Section(defauts);
  compte[3] = 0x7F;
  Graine(compte);
  return 0;
}
