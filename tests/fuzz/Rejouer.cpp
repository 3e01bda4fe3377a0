// Replays the fuzz targets over files, without the fuzzing engine. The first argument names
// the target; every file of the folders (and every file) given after it is one input, and
// there must be at least one. Used by the test build, where the corpus and the reproducers
// of each target run under the sanitizers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define BV_CIBLE_FUZZ(nom) extern "C" int FuzzCible_##nom(const std::uint8_t* donnees, std::size_t taille);
#include "CiblesFuzz.inc"
#undef BV_CIBLE_FUZZ

namespace {

using FonctionCible = int (*)(const std::uint8_t*, std::size_t);

struct TCibleFuzz {
  const char* Nom;
  FonctionCible Fonction;
};

const TCibleFuzz ciblesFuzz[] = {
#define BV_CIBLE_FUZZ(nom) {#nom, FuzzCible_##nom},
#include "CiblesFuzz.inc"
#undef BV_CIBLE_FUZZ
};

}  // namespace

int main(int argc, char** argv) {
  const TCibleFuzz* cible = nullptr;
  if (argc > 1)
    for (const auto& c : ciblesFuzz)
      if (std::strcmp(c.Nom, argv[1]) == 0) cible = &c;
  if (cible == nullptr) {
    std::fprintf(stderr, "usage: %s CIBLE DOSSIER|FICHIER...\ncibles :", argv[0]);
    for (const auto& c : ciblesFuzz) std::fprintf(stderr, " %s", c.Nom);
    std::fprintf(stderr, "\n");
    return 2;
  }
  std::vector<std::filesystem::path> fichiers;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path chemin(argv[i]);
    if (std::filesystem::is_directory(chemin)) {
      for (const auto& e : std::filesystem::directory_iterator(chemin))
        if (e.is_regular_file()) fichiers.push_back(e.path());
    } else if (std::filesystem::is_regular_file(chemin)) {
      fichiers.push_back(chemin);
    }  // a folder not made yet (no reproducer so far) holds no input
  }
  std::sort(fichiers.begin(), fichiers.end());
  for (const auto& f : fichiers) {
    std::ifstream in(f, std::ios::binary);
    const std::vector<char> octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s (%zu octets)\n", f.string().c_str(), octets.size());
    cible->Fonction(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
  }
  std::fprintf(stderr, "%zu entrées rejouées\n", fichiers.size());
  return fichiers.empty() ? 1 : 0;
}
