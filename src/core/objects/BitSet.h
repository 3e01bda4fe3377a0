#pragma once
// Bit sets: arrays of 32-bit words (bit b lies in word b / 32 at position b % 32), and
// sets of the numbers 0 to 31 held in one word.
#include <cstdint>
#include <span>
#include <string>

#include "core/objects/Comparaison.h"

namespace brevanor {

// A member of a BitSet: 0 to 31.
using TypeBitSetInterval = std::uint8_t;

// A set of the numbers 0 to 31: member k is bit k, bit 0 the least significant.
struct BitSet {
  std::uint32_t Mot = 0;
  friend bool operator==(const BitSet&, const BitSet&) = default;
};

// Operations on bit sets. The bit sets of N bits are given as word arrays; an array that
// is shorter than ceil(N / 32) words, or a bit past the end of the array, raises
// std::out_of_range rather than touching memory that is not the set's.
class TMethodesBitSet : public TClasseNonInstanciable {
  BV_CLASSE(TMethodesBitSet)

 public:
  // Number of words of a bit set of N bits.
  static constexpr std::size_t NombreMots(std::uint32_t n) { return (static_cast<std::size_t>(n) + 31) / 32; }

  static void Vider(std::span<std::uint32_t> bits, std::uint32_t n);
  static void Inclure(std::span<std::uint32_t> bits, std::uint16_t b);
  static void Exclure(std::span<std::uint32_t> bits, std::uint16_t b);
  static bool Contient(std::span<const std::uint32_t> bits, std::uint16_t b);
  // C = A or B over the ceil(N / 32) words.
  static void Union(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
                    std::span<std::uint32_t> c, std::uint32_t n);
  // Set bits of the ceil(N / 32) words, all 32 bits of each word counted.
  static std::uint32_t Compter(std::span<const std::uint32_t> bits, std::uint32_t n);

  // "[1..3,5]": runs of consecutive members as "first..last", single members alone.
  static std::string EnTexte(BitSet s);
  static BitSet DepuisCardinal(std::uint32_t v) { return BitSet{v}; }
  static std::uint32_t EnCardinal(BitSet s) { return s.Mot; }
};

}  // namespace brevanor
