#pragma once
// Version records: a product name and four numbers, stored as a fixed record of 272 bytes
// (the base file's header holds one) and compared over their first N numbers.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace brevanor {

// Byte layout, written and read whole as plain bytes:
//   0    1   length of the product name (0 to 255)
//   1  255   product name, Windows-1252 bytes; bytes past its length are zero when the
//            record was cleared before being filled
// 256    4   Majeure   (unsigned 32-bit, little-endian, as every number below)
// 260    4   Mineure
// 264    4   Release
// 268    4   Build
//
// Comparisons take N, the number of leading numbers compared in the order Majeure,
// Mineure, Release, Build; N of 0 or less compares nothing and answers false; N above 4
// behaves as 3.
struct TVersionLogiciel {
  static constexpr std::size_t Taille = 272;
  static constexpr std::size_t TailleMaxProduit = 255;

  std::uint8_t LongueurProduit = 0;
  char OctetsProduit[TailleMaxProduit] = {};
  std::uint32_t Majeure = 0;
  std::uint32_t Mineure = 0;
  std::uint32_t Release = 0;
  std::uint32_t Build = 0;

  // A cleared record with these values; the product name is cut to 255 bytes.
  static TVersionLogiciel Nouvelle(std::string_view produit, std::uint32_t majeure, std::uint32_t mineure,
                                   std::uint32_t release, std::uint32_t build);

  // The product name in UTF-8.
  std::string Produit() const;
  // Stores the name in Windows-1252 (cut to 255 bytes) and zeroes the bytes past it.
  void FixerProduit(std::string_view utf8);

  // A is older than B.
  static bool Inferieure(const TVersionLogiciel& a, const TVersionLogiciel& b, int n);
  static bool InferieureA(const TVersionLogiciel& v, std::uint32_t majeure, std::uint32_t mineure,
                          std::uint32_t release, std::uint32_t build, int n);
  // A is older than or the same as B.
  static bool InferieureOuEgale(const TVersionLogiciel& a, const TVersionLogiciel& b, int n);
  static bool InferieureOuEgaleA(const TVersionLogiciel& v, std::uint32_t majeure, std::uint32_t mineure,
                                 std::uint32_t release, std::uint32_t build, int n);
  // Older than or the same as the version given by one to four numbers, compared over
  // their count; no number answers false.
  static bool InferieureOuEgaleTableau(const TVersionLogiciel& v, std::span<const std::uint32_t> nombres);
  // The first N numbers are the same.
  static bool Egales(const TVersionLogiciel& a, const TVersionLogiciel& b, int n);
  static bool EgaleA(const TVersionLogiciel& v, std::uint32_t majeure, std::uint32_t mineure,
                     std::uint32_t release, std::uint32_t build, int n);
  // "Produit Libelle 14.0.3.1": the product and the label only when asked and the product
  // is not empty; then the first N numbers joined by ".".
  static std::string EnTexte(const TVersionLogiciel& v, bool avecProduit, int n, std::string_view libelle);
};

static_assert(sizeof(TVersionLogiciel) == TVersionLogiciel::Taille);
static_assert(offsetof(TVersionLogiciel, OctetsProduit) == 1);
static_assert(offsetof(TVersionLogiciel, Majeure) == 256);
static_assert(offsetof(TVersionLogiciel, Mineure) == 260);
static_assert(offsetof(TVersionLogiciel, Release) == 264);
static_assert(offsetof(TVersionLogiciel, Build) == 268);
static_assert(std::is_trivially_copyable_v<TVersionLogiciel> && std::is_standard_layout_v<TVersionLogiciel>);
// The stored numbers are little-endian: the record is copied as it lies in memory.
static_assert(std::endian::native == std::endian::little);

}  // namespace brevanor
