#pragma once
// The partition deletion command of the class-parts window: it refuses with an explanation
// while the current partition is referenced, otherwise asks for confirmation and runs the
// deletion order. The partition services are an interface installed for a base number in
// the application context; the refusal is a composed enumeration text of its reasons; the
// messages go through the data layers' message hook.
#include <cstdint>
#include <string>

namespace brevanor {

class TContexteApplication;
class TNetBase;

// The reference kinds of a partition: 0 (never reported) to 3, by class parts.
inline constexpr std::uint8_t ReferencePartitionParPartiesDeClasse = 3;

// What the partition kind gives the command.
struct IPartitionsSuppression {
  virtual ~IPartitionsSuppression() = default;
  // The reference kinds found for the current partition among those asked (bit K: kind K).
  virtual std::uint8_t ChercherReferencesPartition(std::uint8_t genres) = 0;
  // The current partition's name: option 0 bare, 1 "<class> name".
  virtual std::string NomPartitionCourante(std::int32_t option) = 0;
  // The partition selected in the base's settings.
  virtual std::uint32_t PartitionCourante() = 0;
  // Runs the deletion order on the partition in the mode; whether it succeeded.
  virtual bool ExecuterSuppressionPartition(std::uint32_t partition, std::uint8_t mode) = 0;
};

// What one base offers; not owned.
struct TServicesSuppressionPartition {
  IPartitionsSuppression* Partitions = nullptr;
};
TServicesSuppressionPartition& ServicesSuppressionPartition(TContexteApplication& contexte, std::int32_t numeroBase);
// The partition table of the base as the command's service, unless a caller installed one: the
// current partition is the table's current record (the one the class-parts window stands on).
void InstallerSuppressionPartitionBase(TNetBase* base);

// The reason line of a reference kind: the class-part line for kind 3, empty for the others.
std::string RaisonRefusPartition(std::uint8_t genre);
// Deletes the current partition of the base (after the user's Yes); true only when the
// deletion order succeeded. A refusal is explained and answers false; so does a missing
// service.
bool SupprimerPartition(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
