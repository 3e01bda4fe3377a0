#include "core/objects/BitSet.h"

#include "core/objects/EnsembleBits.h"

#include <bit>
#include <stdexcept>

namespace brevanor {

BV_DEFINIR_CLASSE(TMethodesBitSet, TClasseNonInstanciable)

namespace {

void VerifierMots(std::size_t taille, std::size_t mots) {
  if (taille < mots) throw std::out_of_range("TMethodesBitSet : tableau de bits trop court");
}

}  // namespace

void TMethodesBitSet::Vider(std::span<std::uint32_t> bits, std::uint32_t n) {
  const std::size_t mots = NombreMots(n);
  VerifierMots(bits.size(), mots);
  for (std::size_t k = 0; k < mots; ++k) bits[k] = 0;
}

void TMethodesBitSet::Inclure(std::span<std::uint32_t> bits, std::uint16_t b) {
  VerifierMots(bits.size(), b / 32u + 1u);
  bits[b / 32u] |= 1u << (b % 32u);
}

void TMethodesBitSet::Exclure(std::span<std::uint32_t> bits, std::uint16_t b) {
  VerifierMots(bits.size(), b / 32u + 1u);
  bits[b / 32u] &= ~(1u << (b % 32u));
}

bool TMethodesBitSet::Contient(std::span<const std::uint32_t> bits, std::uint16_t b) {
  VerifierMots(bits.size(), b / 32u + 1u);
  return (bits[b / 32u] & (1u << (b % 32u))) != 0;
}

void TMethodesBitSet::Union(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
                            std::span<std::uint32_t> c, std::uint32_t n) {
  const std::size_t mots = NombreMots(n);
  VerifierMots(a.size(), mots);
  VerifierMots(b.size(), mots);
  VerifierMots(c.size(), mots);
  for (std::size_t k = 0; k < mots; ++k) c[k] = a[k] | b[k];
}

std::uint32_t TMethodesBitSet::Compter(std::span<const std::uint32_t> bits, std::uint32_t n) {
  const std::size_t mots = NombreMots(n);
  VerifierMots(bits.size(), mots);
  std::uint32_t total = 0;
  for (std::size_t k = 0; k < mots; ++k) total += static_cast<std::uint32_t>(std::popcount(bits[k]));
  return total;
}

std::string TMethodesBitSet::EnTexte(BitSet s) { return TEnsembleBits<32>::DepuisEntier(s.Mot).EnTexte(); }

}  // namespace brevanor
