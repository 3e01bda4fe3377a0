// The translation list of a language module, read into a new translation table.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Fuzz.h"
#include "kernel/Traduction.h"
#include "platform/ModulesDeDonnees.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  // Kept from one input to the next, while the table filled below is new each time.
  static brevanor::TPossede<brevanor::TDictionnaire> dictionnaire = brevanor::CreerPossede<brevanor::TDictionnaire>();
  // The process id keeps fuzzers running side by side from overwriting each other's file.
  static const std::string fichier =
      (std::filesystem::temp_directory_path() / ("brevanor-fuzz-chaines-" + std::to_string(::getpid()))).string();
  {
    // The inner block closes the stream, so the bytes are written out before the module is loaded.
    std::ofstream out(fichier, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  }
  const platform::THandleModule module = platform::ChargerModuleDeDonnees(fichier);
  // Whatever the bytes, even none, the load must give a handle.
  if (module == 0) std::abort();
  {
    // Declared before the table, so the lock is released only after the table is destroyed.
    const brevanor::TVerrouDictionnaire verrou;
    auto table = brevanor::CreerPossede<brevanor::TTableTraductions>();
    try {
      dictionnaire->LireListe(table.get(), module);
    } catch (const platform::EConvertError&) {  // an entity the list cannot decode
    }
  }
  platform::LibererModuleDeDonnees(module);
  std::remove(fichier.c_str());
  fuzz::Ramasser();
  return 0;
}
