/*
 * Compares and prints four-number software versions, and moves the product name between UTF-8 and
 * the record's fixed Windows-1252 field. The comparisons turn their versions into arrays of four
 * numbers, then hand them to one of three helpers that share one rule for N. Nothing is kept
 * outside the record itself, so calls may come in any order.
 */
#include "core/objects/Version.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/Texte.h"

namespace brevanor {
namespace {

using TNombres = std::array<std::uint32_t, 4>;

TNombres NombresDe(const TVersionLogiciel& v) { return {v.Majeure, v.Mineure, v.Release, v.Build}; }

// Strictly older over N numbers: Build only counts when N is 4.
bool Inferieure(const TNombres& a, const TNombres& b, int n) {
  if (n <= 0) return false;
  // An n of 2 gives 2, 4 gives 4 and 7 gives 3, so k stays inside the arrays.
  const int compares = n == 4 ? 4 : std::min(n, 3);
  for (int k = 0; k < compares; ++k) {
    // The first difference decides and later numbers are not looked at: 2.9 against 3.0 answers
    // true on 2 < 3.
    if (a[k] != b[k]) return a[k] < b[k];
  }
  return false;
}

bool InferieureOuEgale(const TNombres& a, const TNombres& b, int n) {
  // Needed here: with n of 0 the loop would compare nothing and fall through to the final true.
  if (n <= 0) return false;
  const int compares = n == 4 ? 4 : std::min(n, 3);
  for (int k = 0; k < compares; ++k) {
    if (a[k] != b[k]) return a[k] < b[k];
  }
  return true;
}

bool Egales(const TNombres& a, const TNombres& b, int n) {
  if (n <= 0) return false;
  const int compares = n == 4 ? 4 : std::min(n, 3);
  for (int k = 0; k < compares; ++k) {
    if (a[k] != b[k]) return false;
  }
  return true;
}

}  // namespace

TVersionLogiciel TVersionLogiciel::Nouvelle(std::string_view produit, std::uint32_t majeure, std::uint32_t mineure,
                                            std::uint32_t release, std::uint32_t build) {
  TVersionLogiciel v;
  v.FixerProduit(produit);
  v.Majeure = majeure;
  v.Mineure = mineure;
  v.Release = release;
  v.Build = build;
  return v;
}

std::string TVersionLogiciel::Produit() const {
  // The length is passed because a name of 255 bytes fills the array and leaves no terminating
  // zero.
  return platform::DepuisAnsi(std::string_view(OctetsProduit, LongueurProduit));
}

void TVersionLogiciel::FixerProduit(std::string_view utf8) {
  const std::string ansi = platform::VersAnsi(utf8);
  // Cut after conversion, so the limit counts Windows-1252 bytes; it also lets the length fit its
  // single byte below.
  const std::size_t n = std::min(ansi.size(), TailleMaxProduit);
  std::memset(OctetsProduit, 0, sizeof OctetsProduit);
  std::memcpy(OctetsProduit, ansi.data(), n);
  LongueurProduit = static_cast<std::uint8_t>(n);
}

bool TVersionLogiciel::Inferieure(const TVersionLogiciel& a, const TVersionLogiciel& b, int n) {
  // The namespace is spelled out because the member of the same name hides the helper inside this
  // class.
  return brevanor::Inferieure(NombresDe(a), NombresDe(b), n);
}

bool TVersionLogiciel::InferieureA(const TVersionLogiciel& v, std::uint32_t majeure, std::uint32_t mineure,
                                   std::uint32_t release, std::uint32_t build, int n) {
  return brevanor::Inferieure(NombresDe(v), {majeure, mineure, release, build}, n);
}

bool TVersionLogiciel::InferieureOuEgale(const TVersionLogiciel& a, const TVersionLogiciel& b, int n) {
  return brevanor::InferieureOuEgale(NombresDe(a), NombresDe(b), n);
}

bool TVersionLogiciel::InferieureOuEgaleA(const TVersionLogiciel& v, std::uint32_t majeure, std::uint32_t mineure,
                                          std::uint32_t release, std::uint32_t build, int n) {
  return brevanor::InferieureOuEgale(NombresDe(v), {majeure, mineure, release, build}, n);
}

bool TVersionLogiciel::InferieureOuEgaleTableau(const TVersionLogiciel& v, std::span<const std::uint32_t> nombres) {
  if (nombres.empty()) return false;
  // Numbers past the fourth are never compared (N above 4 behaves as 3).
  TNombres b{};
  std::copy_n(nombres.begin(), std::min<std::size_t>(nombres.size(), 4), b.begin());
  // The cap is 5, not 4, to keep longer lists distinct: six numbers give n of 5, which compares
  // three, where a cap of 4 would bring Build in.
  const int n = static_cast<int>(std::min<std::size_t>(nombres.size(), 5));
  return brevanor::InferieureOuEgale(NombresDe(v), b, n);
}

bool TVersionLogiciel::Egales(const TVersionLogiciel& a, const TVersionLogiciel& b, int n) {
  return brevanor::Egales(NombresDe(a), NombresDe(b), n);
}

bool TVersionLogiciel::EgaleA(const TVersionLogiciel& v, std::uint32_t majeure, std::uint32_t mineure,
                              std::uint32_t release, std::uint32_t build, int n) {
  return brevanor::Egales(NombresDe(v), {majeure, mineure, release, build}, n);
}

std::string TVersionLogiciel::EnTexte(const TVersionLogiciel& v, bool avecProduit, int n, std::string_view libelle) {
  std::string r;
  if (avecProduit && v.LongueurProduit > 0) {
    r += v.Produit();
    r += ' ';
    r += libelle;
    r += ' ';
  }
  if (n >= 1) r += std::to_string(v.Majeure);
  if (n >= 2) r += "." + std::to_string(v.Mineure);
  if (n >= 3) r += "." + std::to_string(v.Release);
  if (n == 4) r += "." + std::to_string(v.Build);
  return r;
}

}  // namespace brevanor
