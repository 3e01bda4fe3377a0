/*
 * Answers questions about files and folders, and deletes and copies them. Clear and Delete first
 * normalise the path, refuse the empty path and the root, and settle the case of a symbolic link;
 * then ViderDossier and SupprimerDossier call each other down the tree, working from open folder
 * descriptors while the path text serves the messages. Deletion errors come back as TErreur
 * objects, null meaning success. Most other operations answer false, 0 or an empty list on
 * failure, while GetSize throws.
 */
#include "core/services/BVDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/objects/BVPath.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Resultat.h"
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
  // A negative descriptor from a failed open is accepted and simply not closed, so callers can
  // test Get afterwards.
  explicit TDescripteur(int fd) : fd_(fd) {}
  ~TDescripteur() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same number twice, and by then it might belong to another open file.
  TDescripteur(const TDescripteur&) = delete;
  TDescripteur& operator=(const TDescripteur&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// The file's path is written with the platform's separator.
constexpr TChaineDeRessource RS_SuppressionFichier{
    "BVDirectory_RS_SuppressionFichier", "Impossible de supprimer le fichier \"%0:s/%1:s\" (ATTR=%2:x) : %3:s."};
constexpr TChaineDeRessource RS_SuppressionDossier{"BVDirectory_RS_SuppressionDossier",
                                                   "Impossible de supprimer le dossier \"%s\" : %s."};

TErreur* ErreurDossier(std::string_view dossier, int code) {
  return Creer<TErreur>(Formater(TexteRessource(RS_SuppressionDossier), {dossier, std::strerror(code)}));
}

// What no deletion may touch, seen in the written path: an empty path and the root.
TErreur* Refus(std::string_view dossier, const std::string& normal) {
  if (dossier.empty() || normal.empty()) return ErreurDossier(dossier, EINVAL);
  if (normal == "/") return ErreurDossier(dossier, EPERM);
  return nullptr;
}

// The path leads to the root once its links are resolved.
bool EstRacineResolue(const std::string& normal) {
  std::error_code ec;
  const fs::path resolu = fs::canonical(fs::path(normal), ec);
  // A path that cannot be resolved answers false; the open or removal that follows then reports
  // the real error.
  return !ec && resolu == fs::path("/");
}

// Declared early because it and ViderDossier call each other.
TErreur* SupprimerDossier(int parent, const char* nom, const std::string& chemin, bool recursif);

// Deletes the entries of the folder open as fd (closed here); the messages name the
// folder as chemin. Entries are looked at without following links: a link is a file.
TErreur* ViderDossier(int fd, const std::string& chemin) {
  DIR* liste = ::fdopendir(fd);
  if (liste == nullptr) {
    // On failure the descriptor still belongs to this function and must be closed, and errno is
    // saved first because close can change it. On success the listing owns it, and closedir closes
    // it.
    const int code = errno;
    ::close(fd);
    return ErreurDossier(chemin, code);
  }
  const int d = ::dirfd(liste);
  TErreur* erreur = nullptr;
  // The first failure ends the loop; entries deleted before it stay deleted.
  while (erreur == nullptr) {
    const dirent* entree = ::readdir(liste);
    if (entree == nullptr) break;
    // Copied because the entry's storage can be reused by the next readdir.
    const std::string nom = entree->d_name;
    // Following these would bring the deletion back into this folder or up into its parent.
    if (nom == "." || nom == "..") continue;
    struct stat s {};
    const bool connu = ::fstatat(d, nom.c_str(), &s, AT_SYMLINK_NOFOLLOW) == 0;
    // A link to a folder is not seen as a folder here, so it is unlinked and its target is left
    // alone. When the status cannot be read, the entry is tried as a file and the message shows 0
    // for its attributes; for a regular file with permissions 644 the mode is hexadecimal 81A4.
    if (connu && S_ISDIR(s.st_mode)) {
      erreur = SupprimerDossier(d, nom.c_str(), TPath::Combine(chemin, nom), true);
    } else if (::unlinkat(d, nom.c_str(), 0) != 0) {
      // Saved before building the message, whose calls could change errno.
      const int code = errno;
      erreur = Creer<TErreur>(Formater(TexteRessource(RS_SuppressionFichier),
                                        {chemin, nom, connu ? s.st_mode : 0u, std::strerror(code)}));
    }
  }
  ::closedir(liste);
  return erreur;
}

// Removes the folder named nom in the folder open as parent, cleared first when recursive.
TErreur* SupprimerDossier(int parent, const char* nom, const std::string& chemin, bool recursif) {
  TErreur* garde = nullptr;
  if (recursif) {
    // O_NOFOLLOW makes the open fail if the name has become a link since it was examined, so a
    // link's target is not cleared.
    const int fd = ::openat(parent, nom, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
      garde = ViderDossier(fd, chemin);
    else if (errno != ENOENT)
      garde = ErreurDossier(chemin, errno);
  }
  // Tried even when clearing failed, and a missing folder is reported here. An empty folder that
  // cannot be opened for reading may still be removed, yet the opening error is returned.
  if (::unlinkat(parent, nom, AT_REMOVEDIR) == 0) return garde;
  TErreur* erreur = ErreurDossier(chemin, errno);
  if (garde == nullptr) return erreur;
  // The first cause stays on top. If a/b/f cannot be deleted, the caller gets the error for f,
  // with those for a/b and then a added to it.
  garde->AjouterResultat(erreur);
  return garde;
}

// The absolute form of the written path, "." and ".." taken off as written (never
// through a link) and without a trailing separator (which would make the system resolve a
// final link). Empty for an empty path.
std::string CheminSansLien(std::string_view dossier) {
  if (dossier.empty()) return {};
  std::string normal = TPath::Normalize(dossier);
  while (normal.size() > 1 && normal.back() == TPath::Separator) normal.pop_back();
  // The loop stops at one character, so "/" remains for Refus to recognise, while "/a/b/" becomes
  // "/a/b".
  return normal;
}

bool EstLien(const std::string& chemin) {
  struct stat s {};
  // A path that cannot be examined counts as no link, leaving the next system call to report why.
  return ::lstat(chemin.c_str(), &s) == 0 && S_ISLNK(s.st_mode);
}

}  // namespace

// ---------------------------------------------------------------------------
// TDirectory

bool TDirectory::Exists(std::string_view dossier) {
  if (dossier.empty()) return false;
  std::error_code ec;
  // Links are followed, so a link to a folder counts as a folder.
  return fs::is_directory(fs::path(dossier), ec);
}

bool TDirectory::ForceCreate(std::string_view dossier) {
  if (dossier.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(dossier), ec);
  // create_directories answers false for a folder that was already there, so its result is ignored
  // and the folder's presence decides.
  return Exists(dossier);
}

std::vector<std::string> TDirectory::GetFiles(std::string_view dossier) {
  std::vector<std::string> noms;
  if (dossier.empty()) return noms;
  std::error_code ec;
  fs::directory_iterator it(fs::path(dossier), ec);
  // The error-code form of increment does not throw; a failure midway ends the loop and keeps the
  // names already collected.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code ecType;
    // The test follows links: a link to a folder is left out, while a broken link is kept as a
    // file.
    if (!it->is_directory(ecType)) noms.push_back(it->path().filename().string());
  }
  return noms;
}

std::int32_t TDirectory::FileCount(std::string_view dossier) { return static_cast<std::int32_t>(GetFiles(dossier).size()); }

TErreur* TDirectory::Clear(std::string_view dossier) {
  const std::string normal = CheminSansLien(dossier);
  if (TErreur* e = Refus(dossier, normal)) return e;
  if (EstLien(normal)) return ErreurDossier(dossier, ENOTDIR);
  if (EstRacineResolue(normal)) return ErreurDossier(dossier, EPERM);
  const int fd = ::open(normal.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // Nothing to clear is a success, whereas Delete reports a missing folder as an error.
    if (errno == ENOENT) return nullptr;
    // O_NOFOLLOW can answer ELOOP for a link, which is turned into the same error as the link
    // check above.
    return ErreurDossier(dossier, errno == ELOOP ? ENOTDIR : errno);
  }
  return ViderDossier(fd, std::string(dossier));
}

TErreur* TDirectory::Delete(std::string_view dossier, bool recursif) {
  const std::string normal = CheminSansLien(dossier);
  if (TErreur* e = Refus(dossier, normal)) return e;
  // Tested before the root check, so a link that points to the root can still be removed: only the
  // link goes.
  if (EstLien(normal)) return ::unlink(normal.c_str()) == 0 ? nullptr : ErreurDossier(dossier, errno);
  if (EstRacineResolue(normal)) return ErreurDossier(dossier, EPERM);
  // The path is absolute, so AT_FDCWD has no effect on where it leads.
  return SupprimerDossier(AT_FDCWD, normal.c_str(), std::string(dossier), recursif);
}

// ---------------------------------------------------------------------------
// TFile

bool TFile::Exists(std::string_view nom) {
  if (nom.empty()) return false;
  std::error_code ec;
  // The status is that of a link's target: a broken link, or a link to a folder, answers false.
  const fs::file_status s = fs::status(fs::path(nom), ec);
  return !ec && fs::exists(s) && !fs::is_directory(s);
}

bool TFile::Delete(std::string_view nom) {
  if (nom.empty()) return false;
  // The view may not end with a null character, hence the string. A folder makes unlink fail and
  // answers false.
  return ::unlink(std::string(nom).c_str()) == 0;
}

double TFile::GetDate(std::string_view nom) {
  if (!Exists(nom)) return 0;
  const TDescripteur fd(::open(std::string(nom).c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return 0;
  struct stat s {};
  // Checked again on the open descriptor, because the name may have changed hands since Exists
  // looked at it.
  if (::fstat(fd.Get(), &s) != 0 || S_ISDIR(s.st_mode)) return 0;
  return platform::DateHeureDepuisUnix(s.st_mtim.tv_sec, s.st_mtim.tv_nsec);
}

std::int64_t TFile::GetSize(std::string_view nom) {
  const std::string n(nom);
  const TDescripteur fd(::open(n.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat s {};
  // An empty name is not filtered first; open fails on it and the exception follows.
  if (fd.Get() < 0 || ::fstat(fd.Get(), &s) != 0) {
    throw platform::EErreurOuvertureFichier("Impossible d'ouvrir le fichier \"" + n + "\" : " + std::strerror(errno));
  }
  // A folder is no file to open.
  if (S_ISDIR(s.st_mode)) {
    throw platform::EErreurOuvertureFichier("Impossible d'ouvrir le fichier \"" + n + "\" : " + std::strerror(EISDIR));
  }
  return static_cast<std::int64_t>(s.st_size);
}

std::string TFile::FullName(std::string_view nom) {
  // Any separator is enough, so "./x.txt" comes back unchanged and still relative. With "/home/u"
  // as current folder, "x.txt" gives "/home/u/x.txt".
  if (nom.find(TPath::Separator) != std::string_view::npos) return std::string(nom);
  std::error_code ec;
  const fs::path courant = fs::current_path(ec);
  // Without a readable current folder, the bare name is the answer.
  if (ec) return std::string(nom);
  return TPath::Combine(courant.string(), nom);
}

// ---------------------------------------------------------------------------

bool CopierFichier(std::string_view source, std::string_view destination, bool ecraser) {
  if (source.empty() || destination.empty()) return false;
  std::error_code ec;
  const bool copie = fs::copy_file(fs::path(source), fs::path(destination),
                                   ecraser ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
  // Without overwriting, an existing destination sets the error code, so the answer is false and
  // the destination is untouched.
  return copie && !ec;
}

}  // namespace brevanor
