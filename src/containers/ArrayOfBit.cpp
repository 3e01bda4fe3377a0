/*
 * Keeps a row of bits in 32-bit words and searches, shifts and counts it a word at a time. The
 * methods share the words, the size and the word count, and SetTaille alone changes the last two.
 * They rely on one invariant: in the last word, the bits at or beyond the size are clear.
 * SetTaille and DecalerVersHaut mask that word to keep it.
 */
#include "containers/ArrayOfBit.h"

#include <algorithm>
#include <bit>

namespace brevanor {

BV_DEFINIR_CLASSE(TArrayOfBit, TObject)

namespace {
constexpr std::uint32_t Plein = 0xFFFFFFFFu;
// The bits below b (b from 0 to 32).
constexpr std::uint32_t Masque(std::int32_t b) { return b >= 32 ? Plein : (1u << b) - 1u; }
}  // namespace

void TArrayOfBit::SetTaille(std::int32_t n) {
  if (n < 0) n = 0;
  // Rounded up to whole words, so 33 bits take 2; the sum is made in 64 bits because n + 31 can
  // overflow 32.
  const std::int32_t mots = static_cast<std::int32_t>((static_cast<std::int64_t>(n) + 31) / 32);
  FMots.resize(static_cast<std::size_t>(mots), 0u);
  // Without this, bits cut off by a shrink would come back set when the size grows again. From 40
  // to 35, word 1 keeps bits 0 to 2.
  if (n < FTaille && (n & 31) != 0) FMots[Mot(n)] &= Masque(n & 31);
  FTaille = n;
  FNombreMots = mots;
}

std::int32_t TArrayOfBit::PremierBitNul() const {
  for (std::int32_t k = 0; k < FNombreMots; ++k) {
    const std::uint32_t m = FMots[static_cast<std::size_t>(k)];
    if (m == Plein) continue;
    return std::min(k * 32 + std::countr_one(m), FTaille);
  }
  return FTaille;
}

std::int32_t TArrayOfBit::DernierBitUn() const {
  for (std::int32_t k = FNombreMots - 1; k >= 0; --k) {
    const std::uint32_t m = FMots[static_cast<std::size_t>(k)];
    if (m == 0) continue;
    return k * 32 + 31 - std::countl_zero(m);
  }
  return -1;
}

std::int32_t TArrayOfBit::PositionBitUn(std::int32_t n) const {
  if (n < 1) return -1;
  std::int32_t reste = n;
  for (std::int32_t k = 0; k < FNombreMots; ++k) {
    std::uint32_t m = FMots[static_cast<std::size_t>(k)];
    if (m == 0) continue;
    if (m == Plein && reste > 32) {
      reste -= 32;
      continue;
    }
    const std::int32_t nb = std::popcount(m);
    if (reste > nb) {
      reste -= nb;
      continue;
    }
    // The reste-th set bit of this word.
    for (std::int32_t i = 1; i < reste; ++i) m &= m - 1;
    // The passes above removed the lower set bits: for 0b10110 and reste 2, one pass leaves
    // 0b10100, so bit 2.
    return k * 32 + std::countr_zero(m);
  }
  return FTaille;
}

std::int32_t TArrayOfBit::BitNulSuivant(std::int32_t n, std::int32_t p) const {
  if (n < 1) return -1;
  const std::int64_t depart = static_cast<std::int64_t>(p) + 1;
  if (depart < 0 || depart >= FTaille) return -1;
  std::int32_t reste = n;
  for (std::int32_t k = static_cast<std::int32_t>(depart >> 5); k < FNombreMots; ++k) {
    std::uint32_t nuls = ~FMots[static_cast<std::size_t>(k)];
    if (k == (depart >> 5)) nuls &= ~Masque(static_cast<std::int32_t>(depart & 31));
    // The inversion made the unused bits past the size look free. For size 40, the mask keeps bits
    // 0 to 7 of word 1.
    if (k == FNombreMots - 1) nuls &= Masque(FTaille - k * 32);
    if (nuls == 0) continue;
    const std::int32_t nb = std::popcount(nuls);
    if (reste > nb) {
      reste -= nb;
      continue;
    }
    for (std::int32_t i = 1; i < reste; ++i) nuls &= nuls - 1;
    return k * 32 + std::countr_zero(nuls);
  }
  return -1;
}

void TArrayOfBit::ToutEffacer() { std::fill(FMots.begin(), FMots.end(), 0u); }

void TArrayOfBit::DecalerVersBas(std::int32_t p) {
  if (p < 0 || p >= FTaille) return;
  const std::int32_t k = p >> 5;
  const std::int32_t b = p & 31;
  // Upwards, so that each word takes bit 0 of the next before that one is shifted.
  for (std::int32_t i = k; i < FNombreMots; ++i) {
    const std::uint32_t m = FMots[static_cast<std::size_t>(i)];
    const std::uint32_t suivant = i + 1 < FNombreMots ? FMots[static_cast<std::size_t>(i + 1)] : 0u;
    std::uint32_t r = (m >> 1) | (suivant << 31);
    if (i == k) r = (m & Masque(b)) | (r & ~Masque(b));
    FMots[static_cast<std::size_t>(i)] = r;
  }
}

void TArrayOfBit::DecalerVersHaut(std::int32_t p) {
  if (p < 0 || p >= FTaille) return;
  const std::int32_t k = p >> 5;
  const std::int32_t b = p & 31;
  // Downwards, so that the word below still has its old bit 31 when it is carried in.
  for (std::int32_t i = FNombreMots - 1; i >= k; --i) {
    const std::uint32_t m = FMots[static_cast<std::size_t>(i)];
    if (i > k) {
      FMots[static_cast<std::size_t>(i)] = (m << 1) | (FMots[static_cast<std::size_t>(i - 1)] >> 31);
    } else {
      FMots[static_cast<std::size_t>(i)] = (m & Masque(b)) | ((m & ~Masque(b)) << 1);
    }
  }
  // No bit may stand at or beyond the size.
  if ((FTaille & 31) != 0) FMots[static_cast<std::size_t>(FNombreMots - 1)] &= Masque(FTaille & 31);
}

std::int32_t TArrayOfBit::CompterBitsUn(std::int32_t debut, std::int32_t fin) const {
  if (FNombreMots == 0) return 0;
  if (debut == MinBorne) debut = 0;
  if (fin == MinBorne) fin = FTaille - 1;
  debut = std::max(debut, 0);
  fin = std::min(fin, FTaille - 1);
  if (debut > fin) return 0;
  std::int32_t total = 0;
  for (std::int32_t k = debut >> 5; k <= fin >> 5; ++k) {
    std::uint32_t m = FMots[static_cast<std::size_t>(k)];
    if (m == 0) continue;
    if (k == debut >> 5) m &= ~Masque(debut & 31);
    // fin is inclusive, hence the + 1; when it falls on bit 31, Masque gets 32 and keeps the whole
    // word.
    if (k == fin >> 5) m &= Masque((fin & 31) + 1);
    total += std::popcount(m);
  }
  return total;
}

}  // namespace brevanor
