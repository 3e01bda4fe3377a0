// The probe of a SCONET file over any bytes: it always answers, and what it answers follows
// from the root: a root of none of the seven file kinds gives nothing else, and an address is
// reported only for the guardians file.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Fuzz.h"
#include "TransitFuzz.h"
#include "exchange/sconet/BaseSconet.h"
#include "exchange/sconet/FichiersSconet.h"

namespace {

using namespace brevanor;

const std::vector<std::unique_ptr<TFichierXML>>& FichiersSonde() {
  static const auto fichiers = [] {
    std::vector<std::unique_ptr<TFichierXML>> r;
    for (TClasse::Acces f : FichiersSconet()) {
      std::unique_ptr<TFichierXML> fichier(dynamic_cast<TFichierXML*>(f().CreerVierge()));
      fichier->Construire();
      fichier->ApresConstruction();
      r.push_back(std::move(fichier));
    }
    return r;
  }();
  return fichiers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  fuzz::DemarrerSax();
  static const std::string chemin =
      (std::filesystem::temp_directory_path() / ("brevanor-fuzz-sonde-" + std::to_string(::getpid()) + ".xml")).string();
  std::ofstream(chemin, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  TInfosFichierSconet infos;
  std::string erreur;
  if (!TBaseDbXMLSconet::TrouverInfos(chemin, FichiersSonde(), nullptr, erreur, infos)) __builtin_trap();
  bool connue = false;
  for (const auto& f : FichiersSonde()) connue = connue || f->Racine == infos.Racine;
  if (!connue && (!infos.UAJ.empty() || infos.DateExport != 0 || infos.AvecAdresses)) __builtin_trap();
  if (infos.AvecAdresses && infos.Racine != "BEE_RESPONSABLES") __builtin_trap();
  std::error_code ec;
  std::filesystem::remove(chemin, ec);
  fuzz::Ramasser();
  return 0;
}
