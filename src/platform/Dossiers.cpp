/*
 * Finds the program's folders from the system and the environment, and replaces files by way of a
 * temporary one. RemplacerFichier fills and flushes the temporary file through FichierTemporaire,
 * then renames it over the destination. If the rename fails because the folders are on different
 * file systems, it repeats the work beside the destination.
 */
#include "platform/Dossiers.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Writes everything, then flushes to disk.
bool EcrireTout(int fd, std::string_view contenu) {
  while (!contenu.empty()) {
    // write may take part of the content, so the view is advanced by what was accepted; an
    // interrupted call is simply repeated.
    const ssize_t n = ::write(fd, contenu.data(), contenu.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contenu.remove_prefix(static_cast<std::size_t>(n));
  }
  return ::fsync(fd) == 0;
}

mode_t ModeDe(const std::string& destination) {
  struct stat s {};
  return ::stat(destination.c_str(), &s) == 0 ? (s.st_mode & 07777) : 0644;
}

// A new temporary file in the folder holding the content; its path, empty on failure.
std::string FichierTemporaire(const std::string& dossier, std::string_view contenu, mode_t mode) {
  std::string modele = (fs::path(dossier) / ".brevanor-XXXXXX").string();
  // mkstemp overwrites the X's in place, so it needs a writable, null-terminated buffer.
  std::vector<char> nom(modele.begin(), modele.end());
  nom.push_back('\0');
  const int fd = ::mkstemp(nom.data());
  if (fd < 0) return {};
  // mkstemp creates the file readable by its owner alone; the wanted mode is set explicitly, which
  // the umask does not alter.
  const bool ok = ::fchmod(fd, mode) == 0 && EcrireTout(fd, contenu);
  const bool ferme = ::close(fd) == 0;
  if (!ok || !ferme) {
    ::unlink(nom.data());
    return {};
  }
  return std::string(nom.data());
}

}  // namespace

std::string RepertoireExecutable() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return {};
  std::string r = exe.parent_path().string();
  // An executable directly in the root already gives "/", which must not be doubled.
  if (r.empty() || r.back() != '/') r += '/';
  return r;
}

std::string RepertoireDonneesUtilisateur() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is ignored and the home folder is used.
  if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "brevanor").string();
  std::string maison;
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    maison = home;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    maison = pw->pw_dir;
  }
  if (maison.empty()) return {};
  return (fs::path(maison) / ".local" / "share" / "brevanor").string();
}

bool RemplacerFichier(const std::string& destination, std::string_view contenu, const std::string& dossierTemporaire) {
  if (destination.empty() || dossierTemporaire.empty()) return false;
  std::error_code ec;
  fs::create_directories(dossierTemporaire, ec);
  if (ec) return false;
  const mode_t mode = ModeDe(destination);
  std::string temporaire = FichierTemporaire(dossierTemporaire, contenu, mode);
  if (temporaire.empty()) return false;
  if (::rename(temporaire.c_str(), destination.c_str()) == 0) return true;
  // errno is read before unlink, which may overwrite it.
  const bool autreSysteme = errno == EXDEV;
  ::unlink(temporaire.c_str());
  if (!autreSysteme) return false;
  // A rename cannot cross file systems: the same again from beside the destination.
  const fs::path dossier = fs::path(destination).parent_path();
  temporaire = FichierTemporaire(dossier.empty() ? std::string(".") : dossier.string(), contenu, mode);
  if (temporaire.empty()) return false;
  if (::rename(temporaire.c_str(), destination.c_str()) == 0) return true;
  ::unlink(temporaire.c_str());
  return false;
}

}  // namespace platform
