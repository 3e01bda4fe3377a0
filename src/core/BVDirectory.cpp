#include "core/BVDirectory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/BVPath.h"
#include "platform/Flux.h"
#include "platform/Horloge.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TDirectory, TClasseNonInstanciable)
BV_DEFINIR_CLASSE(TFile, TClasseNonInstanciable)

namespace fs = std::filesystem;

namespace {

// Closes a descriptor on every path out.
class TDescripteur {
 public:
  explicit TDescripteur(int fd) : fd_(fd) {}
  ~TDescripteur() {
    if (fd_ >= 0) ::close(fd_);
  }
  TDescripteur(const TDescripteur&) = delete;
  TDescripteur& operator=(const TDescripteur&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

// ---------------------------------------------------------------------------
// TDirectory

bool TDirectory::Exists(std::string_view dossier) {
  if (dossier.empty()) return false;
  std::error_code ec;
  return fs::is_directory(fs::path(dossier), ec);
}

bool TDirectory::ForceCreate(std::string_view dossier) {
  if (dossier.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(dossier), ec);
  return Exists(dossier);
}

std::vector<std::string> TDirectory::GetFiles(std::string_view dossier) {
  std::vector<std::string> noms;
  if (dossier.empty()) return noms;
  std::error_code ec;
  fs::directory_iterator it(fs::path(dossier), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code ecType;
    if (!it->is_directory(ecType)) noms.push_back(it->path().filename().string());
  }
  return noms;
}

std::int32_t TDirectory::FileCount(std::string_view dossier) { return static_cast<std::int32_t>(GetFiles(dossier).size()); }

// ---------------------------------------------------------------------------
// TFile

bool TFile::Exists(std::string_view nom) {
  if (nom.empty()) return false;
  std::error_code ec;
  const fs::file_status s = fs::status(fs::path(nom), ec);
  return !ec && fs::exists(s) && !fs::is_directory(s);
}

bool TFile::Delete(std::string_view nom) {
  if (nom.empty()) return false;
  return ::unlink(std::string(nom).c_str()) == 0;
}

double TFile::GetDate(std::string_view nom) {
  if (!Exists(nom)) return 0;
  const TDescripteur fd(::open(std::string(nom).c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return 0;
  struct stat s {};
  if (::fstat(fd.Get(), &s) != 0 || S_ISDIR(s.st_mode)) return 0;
  return platform::DateHeureDepuisUnix(s.st_mtim.tv_sec, s.st_mtim.tv_nsec);
}

std::int64_t TFile::GetSize(std::string_view nom) {
  const std::string n(nom);
  const TDescripteur fd(::open(n.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat s {};
  if (fd.Get() < 0 || ::fstat(fd.Get(), &s) != 0) {
    throw platform::EErreurOuvertureFichier("Impossible d'ouvrir le fichier \"" + n + "\" : " + std::strerror(errno));
  }
  // A folder is no file to open, as on the platform the system was made for.
  if (S_ISDIR(s.st_mode)) {
    throw platform::EErreurOuvertureFichier("Impossible d'ouvrir le fichier \"" + n + "\" : " + std::strerror(EISDIR));
  }
  return static_cast<std::int64_t>(s.st_size);
}

std::string TFile::FullName(std::string_view nom) {
  if (nom.find(TPath::Separator) != std::string_view::npos) return std::string(nom);
  std::error_code ec;
  const fs::path courant = fs::current_path(ec);
  if (ec) return std::string(nom);
  return TPath::Combine(courant.string(), nom);
}

// ---------------------------------------------------------------------------

bool CopierFichier(std::string_view source, std::string_view destination, bool ecraser) {
  if (source.empty() || destination.empty()) return false;
  std::error_code ec;
  const bool copie = fs::copy_file(fs::path(source), fs::path(destination),
                                   ecraser ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
  return copie && !ec;
}

}  // namespace brevanor
