/*
 * Converts between element indexes and slots through an occupancy map, and sizes storage in whole
 * pages. Without holes the two numbers coincide; otherwise set bits are counted. Nothing is stored
 * here, so the caller's map, count and capacity must agree.
 */
#include "containers/ArrayEmplacements.h"

#include <algorithm>

#include "containers/ArrayOfBit.h"

namespace brevanor::detail {

std::int32_t CapaciteEnPages(std::int32_t n, std::int32_t parPage) {
  const std::int64_t p = parPage;
  // In 64 bits: n = 10 with 4 per page gives (2 + 1) * 4 = 12.
  return static_cast<std::int32_t>((n / p + (n % p > 0 ? 1 : 0)) * p);
}

std::int32_t NombrePagesPour(std::int32_t n, std::int32_t parPage) {
  return n / parPage + (n % parPage > 0 ? 1 : 0);
}

bool EmplacementLibreCarte(const TArrayOfBit* carte, std::int32_t capacite, std::int32_t s) {
  if (carte == nullptr || s < 0 || s >= capacite) return true;
  return !carte->Bit(s);
}

std::int32_t PremierEmplacementLibreCarte(const TArrayOfBit* carte, std::int32_t nombre) {
  return carte != nullptr ? carte->PremierBitNul() : nombre;
}

std::int32_t EmplacementLibreSuivantCarte(const TArrayOfBit* carte, std::int32_t capacite, std::int32_t s) {
  const std::int32_t r = carte != nullptr ? carte->BitNulSuivant(1, s) : -1;
  return r < 0 ? capacite : r;
}

bool CarteCompacte(const TArrayOfBit* carte, std::int32_t nombre) {
  // The count is tested first because an empty block may have no map. Three elements ending at
  // slot 2 leave no hole.
  return nombre > 0 && carte->DernierBitUn() == nombre - 1;
}

std::int32_t EmplacementDeRang(const TArrayOfBit* carte, std::int32_t nombre, std::int32_t capacite, std::int32_t i) {
  if (nombre == 0 || i < 0) return -1;
  if (i >= nombre) return capacite;
  if (CarteCompacte(carte, nombre)) return i;
  // With slots 0, 2 and 3 occupied, index 1 asks for the second set bit: slot 2.
  return carte->PositionBitUn(i + 1);
}

std::int32_t RangDEmplacement(const TArrayOfBit* carte, std::int32_t nombre, std::int32_t s) {
  if (carte == nullptr || s < 0) return -1;
  if (CarteCompacte(carte, nombre)) return std::min(s, nombre - 1);
  return carte->CompterBitsUn(0, s) - 1;
}

}  // namespace brevanor::detail
