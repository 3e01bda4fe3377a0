#pragma once
// The one small set template: the members 0 to N-1 held as bits, member k being bit k mod 8
// of byte k div 8 (so the bytes are also the little-endian form of a word of flags). Week
// sets, sets of 256 time steps, 32-bit sets and the option sets of services are all this
// template, and all write themselves in the one text form of sets, EnPlages.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace brevanor {

// The members (increasing) as runs between brackets, separated by ",": a run of two or
// more consecutive members is written first..last, each member named by nommer:
// the members 1, 2, 3 and 7 give "[1..3,7]".
template <class Nommer>
std::string EnPlages(std::span<const std::int32_t> membres, Nommer&& nommer) {
  std::string r = "[";
  const std::size_t n = membres.size();
  for (std::size_t i = 0; i < n;) {
    std::size_t fin = i;
    while (fin + 1 < n && static_cast<std::int64_t>(membres[fin + 1]) == static_cast<std::int64_t>(membres[fin]) + 1)
      ++fin;
    if (i > 0) r += ",";
    r += nommer(membres[i]);
    if (fin > i) r += ".." + nommer(membres[fin]);
    i = fin + 1;
  }
  return r + "]";
}

inline std::string EnPlages(std::span<const std::int32_t> membres) {
  return EnPlages(membres, [](std::int32_t v) { return std::to_string(v); });
}

// D names the type the operators answer (the set itself when void), so that a named set
// deriving from the template keeps its own type through them.
template <std::size_t N, class D = void>
struct TEnsembleBits {
  using TEnsemble = std::conditional_t<std::is_void_v<D>, TEnsembleBits, D>;
  static constexpr std::int32_t NombreBits = static_cast<std::int32_t>(N);
  std::array<std::uint8_t, (N + 7) / 8> Octets{};

  // A number outside 0..N-1 is never held; including or excluding one changes nothing.
  constexpr bool Contient(std::int32_t k) const {
    return k >= 0 && k < NombreBits && (Octets[static_cast<std::size_t>(k / 8)] >> (k % 8) & 1) != 0;
  }
  constexpr void Inclure(std::int32_t k) {
    if (k >= 0 && k < NombreBits) Octets[static_cast<std::size_t>(k / 8)] |= static_cast<std::uint8_t>(1u << (k % 8));
  }
  constexpr void Exclure(std::int32_t k) {
    if (k >= 0 && k < NombreBits)
      Octets[static_cast<std::size_t>(k / 8)] &= static_cast<std::uint8_t>(~(1u << (k % 8)));
  }
  constexpr bool EstVide() const {
    for (std::uint8_t o : Octets)
      if (o != 0) return false;
    return true;
  }
  // The set bits of every byte (bits past N included when a byte holds them).
  constexpr std::int32_t Compter() const {
    std::int32_t n = 0;
    for (std::uint8_t o : Octets) n += std::popcount(o);
    return n;
  }
  constexpr std::uint8_t& operator[](std::size_t i) { return Octets[i]; }
  constexpr const std::uint8_t& operator[](std::size_t i) const { return Octets[i]; }
  constexpr void fill(std::uint8_t o) { Octets.fill(o); }
  static constexpr std::size_t size() { return (N + 7) / 8; }

  // The members from premier to dernier (empty when premier > dernier).
  static constexpr TEnsemble Intervalle(std::int32_t premier, std::int32_t dernier) {
    TEnsemble e{};
    for (std::int32_t k = premier; k <= dernier; ++k) e.Inclure(k);
    return e;
  }
  // The set whose bits are those of a word (bit k of the word is member k).
  static constexpr TEnsemble DepuisEntier(std::uint64_t mot) {
    TEnsemble e{};
    for (std::size_t i = 0; i < e.Octets.size() && i < 8; ++i) e.Octets[i] = static_cast<std::uint8_t>(mot >> (8 * i));
    return e;
  }
  constexpr std::uint64_t VersEntier() const {
    std::uint64_t mot = 0;
    for (std::size_t i = 0; i < Octets.size() && i < 8; ++i) mot |= std::uint64_t{Octets[i]} << (8 * i);
    return mot;
  }
  // The members from premier to dernier, in increasing order.
  std::vector<std::int32_t> Membres(std::int32_t premier = 0, std::int32_t dernier = NombreBits - 1) const {
    std::vector<std::int32_t> m;
    for (std::int32_t k = premier < 0 ? 0 : premier; k <= dernier && k < NombreBits; ++k)
      if (Contient(k)) m.push_back(k);
    return m;
  }
  // The text form of sets over the members from premier to dernier.
  template <class Nommer>
  std::string EnTexteNomme(Nommer&& nommer, std::int32_t premier = 0, std::int32_t dernier = NombreBits - 1) const {
    return EnPlages(Membres(premier, dernier), nommer);
  }
  std::string EnTexte(std::int32_t premier = 0, std::int32_t dernier = NombreBits - 1) const {
    return EnPlages(Membres(premier, dernier));
  }

  friend constexpr bool operator==(const TEnsembleBits&, const TEnsembleBits&) = default;
  // Union, intersection and difference.
  friend constexpr TEnsemble operator|(TEnsemble a, const TEnsemble& b) {
    for (std::size_t i = 0; i < a.Octets.size(); ++i) a.Octets[i] |= b.Octets[i];
    return a;
  }
  friend constexpr TEnsemble operator&(TEnsemble a, const TEnsemble& b) {
    for (std::size_t i = 0; i < a.Octets.size(); ++i) a.Octets[i] &= b.Octets[i];
    return a;
  }
  friend constexpr TEnsemble operator-(TEnsemble a, const TEnsemble& b) {
    for (std::size_t i = 0; i < a.Octets.size(); ++i) a.Octets[i] &= static_cast<std::uint8_t>(~b.Octets[i]);
    return a;
  }
};

// Option sets held as a word of flags (bit N for option N), written through the template.
template <class TMot, class TOption>
constexpr TMot EnsembleDrapeaux(std::initializer_list<TOption> options) {
  TMot r = 0;
  for (TOption o : options) r = static_cast<TMot>(r | (TMot{1} << static_cast<unsigned>(o)));
  return r;
}

// The options premier..dernier present in a word of flags, in the text form of sets.
template <class Nommer>
std::string DrapeauxEnTexte(std::uint64_t drapeaux, std::int32_t premier, std::int32_t dernier, Nommer&& nommer) {
  return TEnsembleBits<64>::DepuisEntier(drapeaux).EnTexteNomme(nommer, premier, dernier);
}

}  // namespace brevanor
