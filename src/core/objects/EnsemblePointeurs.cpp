#include "core/objects/EnsemblePointeurs.h"

#include <utility>

namespace brevanor {

std::size_t TCompteurPointeurs::Depart(const void* p) const {
  const auto v = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
  return static_cast<std::size_t>((v * 0x9E3779B97F4A7C15ULL) >> Decalage);
}

std::size_t TCompteurPointeurs::Trouver(const void* p) const {
  if (Distincts == 0) return Slots.size();
  const std::size_t masque = Slots.size() - 1;
  for (std::size_t i = Depart(p);; i = (i + 1) & masque) {
    const TSlot& s = Slots[i];
    if (s.Compte == 0) return Slots.size();
    if (s.Adresse == p) return i;
  }
}

std::uint32_t TCompteurPointeurs::Compte(const void* p) const {
  const std::size_t i = Trouver(p);
  return i == Slots.size() ? 0 : Slots[i].Compte;
}

void TCompteurPointeurs::Ajouter(const void* p) {
  if (const std::size_t i = Trouver(p); i != Slots.size()) {
    ++Slots[i].Compte;
    return;
  }
  if ((Distincts + 1) * 4 > Slots.size() * 3) Agrandir();
  const std::size_t masque = Slots.size() - 1;
  std::size_t i = Depart(p);
  while (Slots[i].Compte != 0) i = (i + 1) & masque;
  Slots[i] = {p, 1};
  ++Distincts;
}

bool TCompteurPointeurs::Retirer(const void* p) {
  std::size_t i = Trouver(p);
  if (i == Slots.size()) return false;
  if (--Slots[i].Compte != 0) return true;
  --Distincts;
  // The slots after the hole move back into it when their home lies at or before it, so
  // that every address stays reachable from its home without an empty slot on the way.
  const std::size_t masque = Slots.size() - 1;
  for (std::size_t j = (i + 1) & masque; Slots[j].Compte != 0; j = (j + 1) & masque) {
    const std::size_t depart = Depart(Slots[j].Adresse);
    const bool horsDuTrou = i <= j ? (i < depart && depart <= j) : (i < depart || depart <= j);
    if (horsDuTrou) continue;
    Slots[i] = Slots[j];
    i = j;
  }
  Slots[i] = {};
  return true;
}

void TCompteurPointeurs::Vider() {
  for (TSlot& s : Slots) s = {};
  Distincts = 0;
}

void TCompteurPointeurs::Agrandir() {
  std::vector<TSlot> avant(Slots.empty() ? 16 : Slots.size() * 2);
  avant.swap(Slots);
  Decalage = 64;
  for (std::size_t n = Slots.size(); n > 1; n >>= 1) --Decalage;
  const std::size_t masque = Slots.size() - 1;
  for (const TSlot& s : avant) {
    if (s.Compte == 0) continue;
    std::size_t i = Depart(s.Adresse);
    while (Slots[i].Compte != 0) i = (i + 1) & masque;
    Slots[i] = s;
  }
}

}  // namespace brevanor
