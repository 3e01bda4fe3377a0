#pragma once
// Batches of the room distributor: the relations of one priority resource whose courses follow
// one another on one day, so that they can be given one room together.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TLots {
 public:
  // Key of a relation without a priority resource; key 0 marks a free slot.
  static constexpr std::int64_t CleAucune = -1;

  struct TypeLot {
    std::vector<std::uint32_t> Relations;
    std::int64_t Cle = 0;
    std::int32_t Jour = 0;
    std::int32_t Debut = 0;  // first step of the batch within the day
    std::int32_t Fin = 0;    // the step after its last step
    TypeDomaineHebdomadaire Semaines;
  };

  // Steps per day of the grid, and the morning and afternoon inter-class breaks (the step
  // after which each lies), when the grid has them.
  TLots(std::int32_t pasParJour, std::optional<std::int32_t> pauseMatin, std::optional<std::int32_t> pauseApresMidi);

  // The relation of a course at a place of the week and of a duration in steps, on its weeks
  // (its course's weeks within those distributed): it joins the batch of its key it touches
  // (every batch it touches becoming one), else, when it is to distribute, a batch of its own.
  // A relation without key never joins another; a fixed relation only joins batches.
  void Ajouter(std::uint32_t relation, std::int64_t cle, std::int32_t place, std::int32_t duree,
               const TypeDomaineHebdomadaire& semaines, bool aRepartir);
  // Same key and day, touching or overlapping, and no break between them.
  bool PeuventFusionner(const TypeLot& a, const TypeLot& b) const;
  // Drops the free slots (order kept) and answers the batch indexes sorted by the comparison
  // (negative: the first comes first), by the quicksort of the lists.
  std::vector<std::int32_t> Trier(const std::function<int(const TypeLot&, const TypeLot&)>& comparaison);
  // The relations of the batches of the day whose weeks meet the set, in batch order.
  std::vector<std::uint32_t> RelationsDuJour(std::int32_t jour, const TypeDomaineHebdomadaire& semaines) const;

  std::int32_t Nombre() const { return static_cast<std::int32_t>(Lots.size()); }
  const TypeLot& Lot(std::int32_t index) const { return Lots.at(static_cast<std::size_t>(index)); }

 private:
  bool PauseEntre(const TypeLot& a, const TypeLot& b, std::int32_t pause) const;

  std::int32_t PasParJour;
  std::optional<std::int32_t> PauseMatin;
  std::optional<std::int32_t> PauseApresMidi;
  std::vector<TypeLot> Lots;
};

}  // namespace brevanor
