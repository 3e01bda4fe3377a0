#pragma once
// The occupancy map of the typed arrays: a growable row of bits kept in 32-bit words.
// Bit n is bit (n mod 32) of word (n div 32), bit 0 being the least significant.
#include <cstdint>
#include <vector>

#include "core/objects/Classe.h"

namespace brevanor {

class TArrayOfBit : public TObject {
  BV_CLASSE(TArrayOfBit)

 public:
  explicit TArrayOfBit(std::int32_t taille = 0) { SetTaille(taille); }
  ~TArrayOfBit() override { SetTaille(0); }

  std::int32_t Taille() const { return FTaille; }
  std::int32_t NombreMots() const { return FNombreMots; }
  // The word count follows the size; added words are clear; when the size shrinks, the
  // bits from the new size up to the end of the last kept word are cleared.
  void SetTaille(std::int32_t n);

  bool Bit(std::int32_t n) const { return (FMots[Mot(n)] >> (n & 31) & 1u) != 0; }
  void Positionner(std::int32_t n) { FMots[Mot(n)] |= 1u << (n & 31); }
  void Effacer(std::int32_t n) { FMots[Mot(n)] &= ~(1u << (n & 31)); }

  // Lowest clear bit; Taille when every bit is set.
  std::int32_t PremierBitNul() const;
  // Highest set bit; -1 when none.
  std::int32_t DernierBitUn() const;
  // The n-th set bit counting from 1; -1 when n < 1; Taille when there are fewer.
  std::int32_t PositionBitUn(std::int32_t n) const;
  // The n-th clear bit strictly after p and below Taille; -1 when n < 1, when p + 1 is
  // outside the map or when there are fewer such bits.
  std::int32_t BitNulSuivant(std::int32_t n, std::int32_t p) const;
  void ToutEffacer();
  // Drops bit p: the bits above move down by one; the highest bit of the last word clears.
  void DecalerVersBas(std::int32_t p);
  // The bits from p up move up by one; the highest bit of the last word is lost; bit p clears.
  void DecalerVersHaut(std::int32_t p);
  // Set bits from debut to fin inclusive; MinBorne for debut means 0, for fin Taille - 1.
  std::int32_t CompterBitsUn(std::int32_t debut = MinBorne, std::int32_t fin = MinBorne) const;

  static constexpr std::int32_t MinBorne = INT32_MIN;

 private:
  static std::size_t Mot(std::int32_t n) { return static_cast<std::size_t>(n >> 5); }

  std::vector<std::uint32_t> FMots;
  std::int32_t FTaille = 0;
  std::int32_t FNombreMots = 0;
};

}  // namespace brevanor
