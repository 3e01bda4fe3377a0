// Replays a fuzz target over files, without the fuzzing engine: every file of the folders
// (and every file) given on the command line is one input; there must be at least one. Used by the test build, where
// the corpus and the reproducers of each target run under the sanitizers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> fichiers;
  for (int i = 1; i < argc; ++i) {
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
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
  }
  std::fprintf(stderr, "%zu entrées rejouées\n", fichiers.size());
  return fichiers.empty() ? 1 : 0;
}
