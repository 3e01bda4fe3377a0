#pragma once
// The typed arrays: the slot arithmetic of a block of slots and its occupancy map, the same
// for every element type. A missing map (nil) is a block without storage.
#include <cstdint>

namespace brevanor {

class TArrayOfBit;

namespace detail {
// The capacity n rounded up to a whole number of pages (n >= 0, parPage >= 1).
std::int32_t CapaciteEnPages(std::int32_t n, std::int32_t parPage);
// The number of pages that hold n slots.
std::int32_t NombrePagesPour(std::int32_t n, std::int32_t parPage);
// True for a slot holding no element (also outside the capacity).
bool EmplacementLibreCarte(const TArrayOfBit* carte, std::int32_t capacite, std::int32_t s);
// The first free slot (nombre when there is no map).
std::int32_t PremierEmplacementLibreCarte(const TArrayOfBit* carte, std::int32_t nombre);
// The first free slot after s; the capacity when none.
std::int32_t EmplacementLibreSuivantCarte(const TArrayOfBit* carte, std::int32_t capacite, std::int32_t s);
// Slot of an index: -1 for a negative index or an empty block, the capacity past the last
// element.
std::int32_t EmplacementDeRang(const TArrayOfBit* carte, std::int32_t nombre, std::int32_t capacite, std::int32_t i);
// Index of a slot (for a free slot, the index of the last element before it).
std::int32_t RangDEmplacement(const TArrayOfBit* carte, std::int32_t nombre, std::int32_t s);
// No free slot below the last element (and at least one element).
bool CarteCompacte(const TArrayOfBit* carte, std::int32_t nombre);
}  // namespace detail

}  // namespace brevanor
