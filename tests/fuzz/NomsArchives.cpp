// What the automatic tasks read from outside: the names of the files of an archive folder
// and the kernel's mount table. An archive name that analyses is built again from its base
// and its date; no input breaks either reading.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Fuzz.h"
#include "app/application/TachesAutomatiques.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  const fuzz::TEntree e(donnees, taille);
  if ((e.Choix & 1) != 0) {
    (void)PeripheriqueDuChemin(e.Reste, "/media/cle usb/bases");
    return 0;
  }
  const std::string nom(e.Reste);
  std::string base;
  double date = 0;
  if (!TArchivageBase::AnalyserNomArchive(nom, base, date)) return 0;
  std::string refait;
  if (!TArchivageBase::NomArchive(base + ".ZOK", date, refait)) std::abort();
  const std::string fichier = std::filesystem::path(nom).filename().string();
  if (refait.size() != fichier.size() || refait.compare(0, refait.size() - 5, fichier, 0, fichier.size() - 5) != 0)
    std::abort();
  return 0;
}
