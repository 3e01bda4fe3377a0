// Fuzz target: outside bytes read as the zip archive of a base: its members listed and their
// names checked, then the base and its companions extracted into a folder. Whatever the bytes,
// nothing is written but the three targets of the chosen base name, and a refused archive
// writes none of them.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "Fuzz.h"
#include "admin/archives/ArchivesZip.h"

namespace {

// The folder of this process's inputs, made once (mode 0700) and removed at the process's end.
struct TDossierLectureArchive {
  TDossierLectureArchive() {
    std::string modele = (std::filesystem::temp_directory_path() / "brevanor-fuzz-archive.XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) std::abort();
    Chemin = modele;
  }
  ~TDossierLectureArchive() {
    std::error_code ec;
    std::filesystem::remove_all(Chemin, ec);
  }
  std::filesystem::path Chemin;
};

const std::filesystem::path& lectureArchiveDossier() {
  static const TDossierLectureArchive dossier;
  return dossier.Chemin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  fuzz::Demarrer();
  const std::filesystem::path& dossier = lectureArchiveDossier();
  const std::filesystem::path archive = dossier / "entree.zip";
  const std::filesystem::path sortie = dossier / "sortie";
  std::filesystem::remove_all(sortie);
  std::filesystem::create_directories(sortie);
  {
    std::ofstream f(archive, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  }
  std::vector<TMembreArchive> membres;
  const bool liste = ListerArchive(archive, membres).Reussi();
  if (liste && membres.size() > MembresArchiveMax) std::abort();
  for (const TMembreArchive& m : membres)
    if (m.NomFichier.find('/') != std::string::npos || m.NomFichier == "..") std::abort();
  const TCiblesArchive cibles = CiblesDeBase(sortie / "base.ZOK");
  const bool lue = LireArchive(archive, cibles).Reussi();
  if (lue && !liste) std::abort();
  const std::set<std::filesystem::path> permises{cibles.Base, cibles.Configuration, cibles.Importation};
  for (const auto& e : std::filesystem::recursive_directory_iterator(dossier)) {
    if (e.path() == archive || e.path() == sortie) continue;
    if (!permises.contains(e.path())) std::abort();  // a file outside the targets
    if (!lue) std::abort();                          // a refused archive wrote a target
  }
  if (lue && !std::filesystem::exists(cibles.Base)) std::abort();
  return 0;
}
