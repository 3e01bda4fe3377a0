#pragma once
// What the windows of the school parameters and the absence entry windows ask of the absence
// reasons of a base: their statuses per participant genre, colour, label and the genres they
// apply to, the reasons in label order, and the status order. The absences' kind installs it
// for a base number in the application context; with none installed a base has no reason.
#include <cstdint>
#include <string>
#include <vector>

#include "netbase/ContexteApplication.h"

namespace brevanor {

// The statuses of a reason: a teacher's status is 0 to 3, a class's 0 or 4.
enum Type_StatutMotif : std::uint8_t {
  smAucun = 0,
  smAdministratif = 1,
  smPersonnel = 2,
  smAccompagnateur = 3,
  smClasse = 4,
};

// The participant genres of a reason's statuses.
inline constexpr std::uint8_t GenreMotifProfesseur = 0;
inline constexpr std::uint8_t GenreMotifClasse = 2;
// A genre mask: bit (1 << genre).
constexpr std::uint32_t MasqueGenreMotif(std::uint8_t genre) { return 1u << genre; }

class IMotifsAbsence {
 public:
  virtual ~IMotifsAbsence() = default;
  virtual bool Existe(std::uint32_t motif) const = 0;
  // The reason's status for the participant genre (smAucun when missing).
  virtual Type_StatutMotif Statut(std::uint32_t motif, std::uint8_t genre) const = 0;
  virtual std::uint32_t Couleur(std::uint32_t motif) const = 0;  // TColor
  virtual std::string Libelle(std::uint32_t motif) const = 0;
  // The reason applies to the participant genre.
  virtual bool ConcerneGenre(std::uint32_t motif, std::uint8_t genre) const = 0;
  // Every reason, in the order of the reasons' label index.
  virtual std::vector<std::uint32_t> MotifsParLibelle() const = 0;
  // Runs TOrdreModifierStatutMotifDeGenreMotifAbsence (reason, participant genre, status);
  // true on success.
  [[nodiscard]] virtual bool ModifierStatut(std::uint32_t motif, std::uint8_t genre, Type_StatutMotif statut) = 0;
};

namespace motifsabsence {
inline const char cleServices = 0;
using TExtension = TEtatsParBase<IMotifsAbsence*>;  // not owned
}  // namespace motifsabsence

// The reasons of base N of the context; nil when none is installed.
inline IMotifsAbsence* MotifsAbsence(TContexteApplication& contexte, std::int32_t numeroBase) {
  return motifsabsence::TExtension::Installe(contexte, &motifsabsence::cleServices, numeroBase);
}
// Installs them (nil takes them out); not owned.
inline void InstallerMotifsAbsence(TContexteApplication& contexte, std::int32_t numeroBase, IMotifsAbsence* motifs) {
  motifsabsence::TExtension::Installer(contexte, &motifsabsence::cleServices, numeroBase, motifs);
}

}  // namespace brevanor
