/*
 * Keeps a pool of batch slots in which key 0 means free. Adding a relation merges it into the
 * batches it touches or takes a slot, and the day query skips free slots. Sorting compacts the
 * pool first, so the indexes it answers refer to the compacted order.
 */
#include "engine/rooms/Lots.h"

#include <algorithm>
#include <stdexcept>

#include "containers/Liste.h"

namespace brevanor {

TLots::TLots(std::int32_t pasParJour, std::optional<std::int32_t> pauseMatin,
             std::optional<std::int32_t> pauseApresMidi)
    : PasParJour(pasParJour), PauseMatin(pauseMatin), PauseApresMidi(pauseApresMidi) {
  // Ajouter divides places by this value.
  if (PasParJour <= 0) throw std::invalid_argument("TLots: no step in the day");
}

bool TLots::PauseEntre(const TypeLot& a, const TypeLot& b, std::int32_t pause) const {
  // With a break at 4, batches 2-4 and 4-6 are separated, while 3-5 and 5-6 are not, since the
  // first already runs across the break.
  return (b.Debut >= pause && pause >= a.Fin) || (b.Fin <= pause && pause <= a.Debut);
}

bool TLots::PeuventFusionner(const TypeLot& a, const TypeLot& b) const {
  if (a.Cle != b.Cle || a.Jour != b.Jour) return false;
  if (b.Fin < a.Debut || a.Fin < b.Debut) return false;
  if (PauseMatin && PauseEntre(a, b, *PauseMatin)) return false;
  if (PauseApresMidi && PauseEntre(a, b, *PauseApresMidi)) return false;
  return true;
}

void TLots::Ajouter(std::uint32_t relation, std::int64_t cle, std::int32_t place, std::int32_t duree,
                    const TypeDomaineHebdomadaire& semaines, bool aRepartir) {
  TypeLot nouveau;
  nouveau.Relations.push_back(relation);
  nouveau.Cle = cle;
  // With 10 steps a day, place 23 and duration 2 give day 2, steps 3 to 5.
  nouveau.Jour = place / PasParJour;
  nouveau.Debut = place % PasParJour;
  nouveau.Fin = nouveau.Debut + duree;
  nouveau.Semaines = semaines;

  std::int32_t libre = -1;
  std::int32_t courant = -1;  // the batch that holds the new one, once it merged
  for (std::size_t i = 0; i < Lots.size(); ++i) {
    TypeLot& lot = Lots[i];
    if (lot.Cle == 0) {
      libre = static_cast<std::int32_t>(i);
      // A relation without key cannot merge, so the first free slot ends its scan; a keyed one
      // must look at every slot.
      if (cle == CleAucune) break;
      continue;
    }
    if (cle == CleAucune) continue;
    // After the first merge the grown batch is what later slots are tested against. Adding 4-6
    // between 2-4 and 6-8 gives 2-6, then 2-8.
    TypeLot& porteur = courant < 0 ? nouveau : Lots[static_cast<std::size_t>(courant)];
    if (!PeuventFusionner(lot, porteur)) continue;
    lot.Relations.insert(lot.Relations.end(), porteur.Relations.begin(), porteur.Relations.end());
    lot.Semaines = lot.Semaines | porteur.Semaines;
    lot.Debut = std::min(lot.Debut, porteur.Debut);
    lot.Fin = std::max(lot.Fin, porteur.Fin);
    // Its content now lives in lot, so the slot returns to key 0 and can be reused.
    if (courant >= 0) porteur = TypeLot{};
    courant = static_cast<std::int32_t>(i);
  }
  // A fixed relation that touched no batch is dropped here.
  if (courant >= 0 || !aRepartir) return;
  if (libre < 0) {
    libre = static_cast<std::int32_t>(Lots.size());
    Lots.resize(Lots.size() + 10);
  }
  Lots[static_cast<std::size_t>(libre)] = std::move(nouveau);
}

std::vector<std::int32_t> TLots::Trier(const std::function<int(const TypeLot&, const TypeLot&)>& comparaison) {
  // Erasing must come before numbering, or the indexes would point at shifted slots.
  std::erase_if(Lots, [](const TypeLot& l) { return l.Cle == 0; });
  std::vector<std::int32_t> indices(Lots.size());
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::int32_t>(i);
  if (indices.size() > 1)
    detail::TriRapide(indices.data(), 0, static_cast<std::int32_t>(indices.size()) - 1,
                      [&](std::int32_t a, std::int32_t b) {
                        return comparaison(Lots[static_cast<std::size_t>(a)], Lots[static_cast<std::size_t>(b)]);
                      });
  return indices;
}

std::vector<std::uint32_t> TLots::RelationsDuJour(std::int32_t jour, const TypeDomaineHebdomadaire& semaines) const {
  std::vector<std::uint32_t> relations;
  for (const TypeLot& lot : Lots)
    if (lot.Cle != 0 && lot.Jour == jour && !(lot.Semaines & semaines).EstVide())
      relations.insert(relations.end(), lot.Relations.begin(), lot.Relations.end());
  return relations;
}

}  // namespace brevanor
