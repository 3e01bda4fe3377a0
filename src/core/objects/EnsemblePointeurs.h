#pragma once
// A set of addresses, each with a count of how many times it was added, kept in one table of
// slots (linear probing, deletion by moving the following slots back): constant time on
// average, and no allocation but when the table grows (it never shrinks).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace brevanor {

class TCompteurPointeurs {
 public:
  void Ajouter(const void* p);
  // One count less; false when the address is not there.
  bool Retirer(const void* p);
  std::uint32_t Compte(const void* p) const;
  bool Contient(const void* p) const { return Compte(p) != 0; }
  // The distinct addresses held.
  std::size_t Nombre() const { return Distincts; }
  // Empties the set, keeping its room.
  void Vider();

 private:
  struct TSlot {
    const void* Adresse = nullptr;
    std::uint32_t Compte = 0;
  };
  std::size_t Depart(const void* p) const;
  std::size_t Trouver(const void* p) const;  // the slot of p, or Slots.size()
  void Agrandir();

  std::vector<TSlot> Slots;  // a power of two in size; an empty slot has a count of 0
  std::size_t Distincts = 0;
  unsigned Decalage = 64;    // 64 - log2 of the size
};

}  // namespace brevanor
