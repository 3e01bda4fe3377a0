#pragma once
// Shared by the fuzz targets over the SCONET transit base: the input after its first byte
// holds up to seven files parted by a zero byte, read in turn into the base as the file kinds
// that follow the one of the first byte's low three bits (in their reading order), so that the
// later files find by code the records of the earlier ones.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/administration/LecteurDbXML.h"
#include "exchange/sconet/FichiersSconet.h"

namespace fuzz {

// Each file read through a root reader of the base; with garder, the file objects are kept
// there (in their reading order), else dropped after their reading.
inline void LireFichiersSconet(brevanor::TBaseDbXML& base, std::uint8_t choix, std::string_view reste,
                               std::vector<std::unique_ptr<brevanor::TFichierXML>>* garder) {
  using namespace brevanor;
  static const std::string chemin =
      (std::filesystem::temp_directory_path() / ("brevanor-fuzz-sconet-" + std::to_string(::getpid()) + ".xml")).string();
  auto racine = CreerPossede<TDbXMLReader>(&base);
  const std::span<const TClasse::Acces> fichiers = FichiersSconet();
  for (std::size_t k = 0; k < fichiers.size(); ++k) {
    const std::size_t fin = std::min(reste.find('\0'), reste.size());
    std::ofstream(chemin, std::ios::binary | std::ios::trunc).write(reste.data(), static_cast<std::streamsize>(fin));
    TObject* objet = fichiers[((choix & 7u) + k) % fichiers.size()]().CreerVierge();
    std::unique_ptr<TFichierXML> garde(dynamic_cast<TFichierXML*>(objet));
    auto* fichier = dynamic_cast<TFichierXMLSconet*>(garde.get());
    if (fichier == nullptr) break;
    fichier->Construire();
    fichier->ApresConstruction();
    racine->ViderDeclarations();
    fichier->DeclarerNoeuds(*racine);
    Liberer(racine->LireFichier(chemin, fichier->Schema));
    if (garder != nullptr) garder->push_back(std::move(garde));
    if (fin == reste.size()) break;
    reste.remove_prefix(fin + 1);
  }
  std::error_code ec;
  std::filesystem::remove(chemin, ec);
}

}  // namespace fuzz
