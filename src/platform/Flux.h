#pragma once
// Seekable byte streams: the stand-in for the platform's streams (memory, file).
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// The platform's stream error: one class serves short reads and short writes.
class EErreurFlux : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The platform's file-open error.
class EErreurOuvertureFichier : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TOrigine { Debut, Courant, Fin };

class TFlux {
 public:
  virtual ~TFlux() = default;
  // Reads up to count bytes; answers how many came.
  virtual std::int64_t Lire(void* tampon, std::int64_t count) = 0;
  // Writes count bytes; answers how many were written.
  virtual std::int64_t Ecrire(const void* tampon, std::int64_t count) = 0;
  // Moves the position; answers the new position.
  virtual std::int64_t Deplacer(std::int64_t decalage, TOrigine origine) = 0;
  virtual std::int64_t Taille() = 0;
  virtual void FixerTaille(std::int64_t taille) = 0;

  std::int64_t Position() { return Deplacer(0, TOrigine::Courant); }
  void FixerPosition(std::int64_t p) { Deplacer(p, TOrigine::Debut); }
  // Copies count bytes from source at its position (count 0: the whole source from
  // its start); answers the number of bytes copied.
  std::int64_t CopierDepuis(TFlux& source, std::int64_t count);
};

class TFluxMemoire : public TFlux {
 public:
  TFluxMemoire() = default;
  explicit TFluxMemoire(std::vector<std::uint8_t> octets) : octets_(std::move(octets)) {}
  std::int64_t Lire(void* tampon, std::int64_t count) override;
  std::int64_t Ecrire(const void* tampon, std::int64_t count) override;
  std::int64_t Deplacer(std::int64_t decalage, TOrigine origine) override;
  std::int64_t Taille() override { return static_cast<std::int64_t>(octets_.size()); }
  void FixerTaille(std::int64_t taille) override;
  const std::vector<std::uint8_t>& Octets() const { return octets_; }

 private:
  std::vector<std::uint8_t> octets_;
  std::int64_t position_ = 0;
};

// File opening modes, 16-bit as the platform gives them: an access mode in the low
// bits, a sharing mode above; fmCreate creates (or empties) the file.
namespace ModeFichier {
constexpr std::uint16_t Lecture = 0x0000;
constexpr std::uint16_t Ecriture = 0x0001;
constexpr std::uint16_t LectureEcriture = 0x0002;
constexpr std::uint16_t PartageExclusif = 0x0010;
constexpr std::uint16_t PartageRefusEcriture = 0x0020;
constexpr std::uint16_t PartageRefusLecture = 0x0030;
constexpr std::uint16_t PartageLibre = 0x0040;
constexpr std::uint16_t Creation = 0xFF00;
}  // namespace ModeFichier

// A stream over an open file descriptor, which it closes; reads and writes go on through
// interrupted calls until the count or the end.
class TFluxDescripteur : public TFlux {
 public:
  ~TFluxDescripteur() override;
  TFluxDescripteur(const TFluxDescripteur&) = delete;
  TFluxDescripteur& operator=(const TFluxDescripteur&) = delete;
  std::int64_t Lire(void* tampon, std::int64_t count) override;
  std::int64_t Ecrire(const void* tampon, std::int64_t count) override;
  std::int64_t Deplacer(std::int64_t decalage, TOrigine origine) override;
  std::int64_t Taille() override;
  void FixerTaille(std::int64_t taille) override;

 protected:
  TFluxDescripteur() = default;
  int fd_ = -1;
};

class TFluxFichier : public TFluxDescripteur {
 public:
  // Raises EErreurOuvertureFichier when the file cannot be opened or created.
  TFluxFichier(const std::string& nom, std::uint16_t mode);
};

bool FichierExiste(const std::string& nom);

}  // namespace platform
