/*
 * Opens files under sharing rules that cooperating openings respect, and replaces files so that a
 * crash leaves the old or the new content. Each TFluxFichierPartage announces its access and
 * refusals as locks on four marker bytes, then looks for conflicting marks from others. The
 * replacement functions choose names for the temporary files and leave the work to
 * partageRemplacer, which writes, backs up and renames in that order. Failures there travel as
 * errno values, so these are saved before any cleanup call.
 */
#include "platform/FichiersPartages.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

namespace platform {

namespace {

namespace fsPartage = std::filesystem;

// The bytes, far past any content, whose locks announce an opening's rule: it reads, it
// writes, it refuses reading, it refuses writing.
constexpr off_t partageBase = std::numeric_limits<off_t>::max() - 16;
constexpr off_t partageLit = partageBase;
constexpr off_t partageEcrit = partageBase + 1;
constexpr off_t partageRefuseLecture = partageBase + 2;
constexpr off_t partageRefuseEcriture = partageBase + 3;

// Takes a shared lock, so several openings can mark the same byte at once. The lock belongs to the
// open file description, not to the process: two openings in one process see each other's marks,
// and closing the file drops them.
bool partagePoser(int fd, off_t octet) {
  struct flock l {};
  l.l_type = F_RDLCK;
  l.l_whence = SEEK_SET;
  l.l_start = octet;
  l.l_len = 1;
  return ::fcntl(fd, F_OFD_SETLK, &l) == 0;
}

// True when another opening holds a lock on the byte.
bool partageTenuAilleurs(int fd, off_t octet) {
  struct flock l {};
  // A write lock is only asked about, not taken: it would clash with the shared lock of any other
  // opening, while this opening's own locks do not count.
  l.l_type = F_WRLCK;
  l.l_whence = SEEK_SET;
  l.l_start = octet;
  l.l_len = 1;
  // If the question itself fails, the byte is reported as held, so the opening is refused.
  if (::fcntl(fd, F_OFD_GETLK, &l) != 0) return true;
  return l.l_type != F_UNLCK;
}

bool partageEcrireTout(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t k = ::write(fd, p, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) {
      // A write that returns 0 sets no errno, yet the caller reports errno as the cause.
      if (k == 0) errno = ENOSPC;
      return false;
    }
    p += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}

std::string partageDossierDe(const std::string& chemin) {
  const fsPartage::path d = fsPartage::path(chemin).parent_path();
  return d.empty() ? std::string(".") : d.string();
}

// A new empty file named after the model; its path (empty on failure, errno set).
std::string partageNouveauFichier(const std::string& modele, int& fd) {
  std::vector<char> nom(modele.begin(), modele.end());
  const char suffixe[] = ".XXXXXX";
  // sizeof counts the terminating null, which mkostemp needs.
  nom.insert(nom.end(), suffixe, suffixe + sizeof(suffixe));
  fd = ::mkostemp(nom.data(), O_CLOEXEC);
  if (fd < 0) return {};
  return std::string(nom.data());
}

}  // namespace

TFluxFichierPartage::TFluxFichierPartage(const std::string& nom, TAccesFichier acces, TPartageFichier partage,
                                         bool creer) {
  // Close-on-exec also keeps a launched program from inheriting the descriptor and holding the
  // locks after this stream is closed.
  int flags = O_CLOEXEC | (acces == TAccesFichier::LectureEcriture ? O_RDWR : O_RDONLY);
  if (creer) flags |= O_CREAT;
  fd_ = ::open(nom.c_str(), flags, 0644);
  if (fd_ < 0) throw EErreurOuvertureFichier("Impossible d'ouvrir le fichier \"" + nom + "\" : " + std::strerror(errno));
  const bool ecrit = acces == TAccesFichier::LectureEcriture;
  const bool refuseEcriture = partage != TPartageFichier::Libre;
  const bool refuseLecture = partage == TPartageFichier::Exclusif;
  // The rule is announced first, then checked against the others': of two conflicting
  // openings, the later check always sees the earlier announcement.
  bool ok = partagePoser(fd_, partageLit) && (!ecrit || partagePoser(fd_, partageEcrit)) &&
            (!refuseLecture || partagePoser(fd_, partageRefuseLecture)) &&
            (!refuseEcriture || partagePoser(fd_, partageRefuseEcriture));
  // If A reads with RefusEcriture, a later B in LectureEcriture finds A's refusal byte held and
  // fails, while a B that reads with Libre passes. Two conflicting openings made at the same
  // moment may both be refused. A lock that could not be placed also counts as a conflict.
  const bool conflit = !ok || partageTenuAilleurs(fd_, partageRefuseLecture) ||
                       (ecrit && partageTenuAilleurs(fd_, partageRefuseEcriture)) ||
                       (refuseLecture && partageTenuAilleurs(fd_, partageLit)) ||
                       (refuseEcriture && partageTenuAilleurs(fd_, partageEcrit));
  if (conflit) {
    ::close(fd_);
    // The base class destructor still runs when this constructor throws; with -1 it does not close
    // the descriptor a second time.
    fd_ = -1;
    throw EFichierVerrouille("Le fichier \"" + nom + "\" est utilisé par un autre processus");
  }
}

bool TFluxFichierPartage::Synchroniser() { return ::fsync(fd_) == 0; }

bool SynchroniserDossier(const std::string& dossier) {
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // EINVAL is accepted because some file systems do not support fsync on a folder.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

namespace {

// The two models are path prefixes that must lie in the folders of the file and of the backup,
// because the renames cannot cross file systems. The path itself is not touched until the last
// step.
TResultatRemplacement partageRemplacer(const std::string& chemin, std::string_view contenu,
                                       const std::string& sauvegarde, const std::string& modeleNouveau,
                                       const std::string& modeleCopie) {
  struct stat ancien {};
  const bool existe = ::stat(chemin.c_str(), &ancien) == 0;
  // 1. The new content beside the file, whole and on disk.
  int fd = -1;
  const std::string temporaire = partageNouveauFichier(modeleNouveau, fd);
  if (temporaire.empty()) return {errno};
  const bool ecrit = ::fchmod(fd, existe ? (ancien.st_mode & 07777) : 0644) == 0 &&
                     partageEcrireTout(fd, contenu.data(), contenu.size()) && ::fsync(fd) == 0;
  const int erreurEcriture = errno;
  // close runs whether or not the writing succeeded, and its own failure counts too, since a write
  // error may surface only there.
  if (::close(fd) != 0 || !ecrit) {
    const int e = ecrit ? errno : erreurEcriture;
    ::unlink(temporaire.c_str());
    return {e != 0 ? e : EIO};
  }
  // 2. The former file becomes the backup: a second name of it, renamed over the backup.
  if (existe && !sauvegarde.empty()) {
    int fdCopie = -1;
    const std::string copie = partageNouveauFichier(modeleCopie, fdCopie);
    bool ok = !copie.empty();
    int e = errno;
    if (ok) {
      ::close(fdCopie);
      ::unlink(copie.c_str());
      // The reserved name was just removed because link refuses an existing one. Where a hard link
      // is impossible, for example with the backup on another file system, the content is copied.
      if (::link(chemin.c_str(), copie.c_str()) != 0) {
        std::error_code ec;
        ok = fsPartage::copy_file(chemin, copie, fsPartage::copy_options::overwrite_existing, ec);
        e = ec.value();
        if (ok) {
          const int fdc = ::open(copie.c_str(), O_RDONLY | O_CLOEXEC);
          // A copy is new data, so it must reach the disk before it replaces the former backup.
          ok = fdc >= 0 && ::fsync(fdc) == 0;
          e = errno;
          if (fdc >= 0) ::close(fdc);
        }
      }
      if (ok && ::rename(copie.c_str(), sauvegarde.c_str()) != 0) {
        ok = false;
        e = errno;
      }
      if (!ok) ::unlink(copie.c_str());
    }
    // Without the requested backup the replacement is abandoned, and the path keeps its former
    // file.
    if (!ok) {
      ::unlink(temporaire.c_str());
      return {e != 0 ? e : EIO};
    }
  }
  // 3. The new file takes the name in one step; the folder's entries reach the disk.
  if (::rename(temporaire.c_str(), chemin.c_str()) != 0) {
    const int e = errno;
    ::unlink(temporaire.c_str());
    return {e};
  }
  (void)SynchroniserDossier(partageDossierDe(chemin));  // the file is replaced whatever this answers
  return {};
}

}  // namespace

TResultatRemplacement RemplacerFichierSur(const std::string& chemin, std::string_view contenu,
                                          const std::string& sauvegarde) {
  // The paths serve as their own models: "/d/a.txt" is prepared as "/d/a.txt." plus six
  // characters.
  return partageRemplacer(chemin, contenu, sauvegarde, chemin, sauvegarde);
}

TResultatRemplacement RemplacerFichierSur(const std::string& chemin, std::string_view contenu,
                                          const std::string& sauvegarde, const std::string& modeleTemporaire) {
  // Only the model's file name is used. With the model "/t/m", the path "/d/a.txt" and the backup
  // "/s/a.bak", the names start with "/d/m." and "/s/m.".
  const std::string nom = fsPartage::path(modeleTemporaire).filename().string();
  const std::string copie = sauvegarde.empty() ? std::string() : (fsPartage::path(partageDossierDe(sauvegarde)) / nom).string();
  return partageRemplacer(chemin, contenu, sauvegarde, (fsPartage::path(partageDossierDe(chemin)) / nom).string(), copie);
}

int ErreurAcces(const std::string& chemin, bool estDossier) {
  const std::string dossier = estDossier ? chemin : partageDossierDe(chemin);
  DIR* d = ::opendir(dossier.c_str());
  // The folder is tried first, so its error is the one reported when both it and the file are out
  // of reach.
  if (d == nullptr) return errno != 0 ? errno : EIO;
  ::closedir(d);
  if (estDossier) return 0;
  struct stat st {};
  return ::stat(chemin.c_str(), &st) == 0 ? 0 : errno;
}

bool DisquePlein(const std::string& dossier) {
  struct statvfs s {};
  // When the file system cannot be queried the answer is false, not "full".
  return ::statvfs(dossier.c_str(), &s) == 0 && s.f_bavail == 0;
}

std::string TexteErreurSysteme(int erreur) { return std::strerror(erreur); }

}  // namespace platform
