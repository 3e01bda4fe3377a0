/*
 * Implements byte streams over a memory buffer and over a file descriptor, with a copy between any
 * two streams. CopierDepuis works through the virtual Lire and Ecrire, so it needs no knowledge of
 * either kind. Reads and writes report trouble by a count smaller than asked, whereas opening a
 * file and resizing a descriptor raise exceptions.
 */
#include "platform/Flux.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

std::int64_t TFlux::CopierDepuis(TFlux& source, std::int64_t count) {
  // Zero means the whole source, so the source is rewound; any other count starts from its current
  // position.
  if (count == 0) {
    source.FixerPosition(0);
    count = source.Taille();
  }
  std::vector<std::uint8_t> tampon(static_cast<std::size_t>(std::min<std::int64_t>(count, 65536)));
  std::int64_t total = 0;
  while (total < count) {
    const std::int64_t n = std::min<std::int64_t>(count - total, static_cast<std::int64_t>(tampon.size()));
    const std::int64_t lu = source.Lire(tampon.data(), n);
    if (lu <= 0) break;
    const std::int64_t ecrit = Ecrire(tampon.data(), lu);
    total += ecrit;
    // A short write ends the copy. The source has then advanced past bytes that were not written,
    // and the total tells how many were.
    if (ecrit < lu) break;
  }
  return total;
}

std::int64_t TFluxMemoire::Lire(void* tampon, std::int64_t count) {
  if (count <= 0 || position_ >= Taille()) return 0;
  const std::int64_t n = std::min(count, Taille() - position_);
  std::memcpy(tampon, octets_.data() + position_, static_cast<std::size_t>(n));
  position_ += n;
  return n;
}

std::int64_t TFluxMemoire::Ecrire(const void* tampon, std::int64_t count) {
  if (count <= 0) return 0;
  const std::int64_t fin = position_ + count;
  // The position may lie past the end, and resize fills the gap with zeros: with 4 bytes and
  // position 10, writing 2 gives 12 bytes, of which 4 to 9 are zero.
  if (fin > Taille()) octets_.resize(static_cast<std::size_t>(fin));
  std::memcpy(octets_.data() + position_, tampon, static_cast<std::size_t>(count));
  position_ = fin;
  return count;
}

std::int64_t TFluxMemoire::Deplacer(std::int64_t decalage, TOrigine origine) {
  std::int64_t p = decalage;
  if (origine == TOrigine::Courant) p += position_;
  if (origine == TOrigine::Fin) p += Taille();
  // A move before the start stops at 0, but a move past the end is kept; Lire then answers 0.
  position_ = std::max<std::int64_t>(0, p);
  return position_;
}

void TFluxMemoire::FixerTaille(std::int64_t taille) {
  octets_.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, taille)));
  position_ = std::min(position_, Taille());
}

TFluxFichier::TFluxFichier(const std::string& nom, std::uint16_t mode) {
  int flags = O_CLOEXEC;
  // The high byte alone marks creation, so sharing bits in the low byte do not prevent the match.
  if (mode == ModeFichier::Creation || (mode & 0xFF00) == ModeFichier::Creation) {
    flags |= O_RDWR | O_CREAT | O_TRUNC;
  } else {
    // The low two bits select the access and the sharing bits have no effect here: 0x0012 opens
    // for reading and writing.
    switch (mode & 0x3) {
      case ModeFichier::Ecriture: flags |= O_WRONLY; break;
      case ModeFichier::LectureEcriture: flags |= O_RDWR; break;
      default: flags |= O_RDONLY; break;
    }
  }
  fd_ = ::open(nom.c_str(), flags, 0644);
  if (fd_ < 0) {
    throw EErreurOuvertureFichier("Impossible d'ouvrir le fichier \"" + nom + "\" : " + std::strerror(errno));
  }
}

TFluxDescripteur::~TFluxDescripteur() {
  // fd_ stays -1 when an opening failed, and there is then nothing to close.
  if (fd_ >= 0) ::close(fd_);
}

std::int64_t TFluxDescripteur::Lire(void* tampon, std::int64_t count) {
  std::int64_t total = 0;
  auto* p = static_cast<char*>(tampon);
  while (total < count) {
    const ssize_t n = ::read(fd_, p + total, static_cast<std::size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    // The end of the file and a read error both stop the loop, so a short count does not tell them
    // apart.
    if (n <= 0) break;
    total += n;
  }
  return total;
}

std::int64_t TFluxDescripteur::Ecrire(const void* tampon, std::int64_t count) {
  std::int64_t total = 0;
  const auto* p = static_cast<const char*>(tampon);
  while (total < count) {
    const ssize_t n = ::write(fd_, p + total, static_cast<std::size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

std::int64_t TFluxDescripteur::Deplacer(std::int64_t decalage, TOrigine origine) {
  const int whence = origine == TOrigine::Debut ? SEEK_SET : (origine == TOrigine::Courant ? SEEK_CUR : SEEK_END);
  const off_t r = ::lseek(fd_, static_cast<off_t>(decalage), whence);
  return r < 0 ? -1 : static_cast<std::int64_t>(r);
}

std::int64_t TFluxDescripteur::Taille() {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return 0;
  return static_cast<std::int64_t>(st.st_size);
}

void TFluxDescripteur::FixerTaille(std::int64_t taille) {
  if (::ftruncate(fd_, static_cast<off_t>(taille)) != 0) throw EErreurFlux("Erreur d'écriture dans le flux");
  // ftruncate leaves the offset where it was; without this, a write after shrinking would leave a
  // gap of zeros.
  if (Position() > taille) FixerPosition(taille);
}

bool FichierExiste(const std::string& nom) {
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file counts, while a folder does not.
  return ::stat(nom.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
