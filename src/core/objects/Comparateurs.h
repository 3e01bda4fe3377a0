#pragma once
// Typed three-way comparisons for sorts on several keys. Each writes -1 when A sorts before B,
// 0 when they are equal and 1 when A sorts after B, and answers true exactly when the result is
// not 0, so keys chain with a logical or from the most significant to the least:
//
//   int r = 0;
//   (void)(ComparerChaines(a.Classe, b.Classe, r) || ComparerChaines(a.Partie, b.Partie, r));
//
// A key in descending order passes B before A.
//
// The durations compare within their tolerance, which is no strict weak order (three values a
// tolerance apart can be equal pairwise and yet differ end to end): a sort on durations sorts
// on CleTriDuree and keeps ComparerDurees for chaining equal-or-not tests.
#include <cstdint>
#include <string_view>

#include "core/objects/Duree.h"

namespace brevanor {

// Unsigned bytes, 32-bit unsigned and signed integers, by value.
bool ComparerOctets(std::uint8_t a, std::uint8_t b, int& resultat);
bool ComparerCardinaux(std::uint32_t a, std::uint32_t b, int& resultat);
bool ComparerEntiers(std::int32_t a, std::int32_t b, int& resultat);
// Texts by the byte order of their characters, case counting, no locale; a text that begins
// another sorts first.
bool ComparerChaines(std::string_view a, std::string_view b, int& resultat);
// Reals by value, equal only when exactly equal.
bool ComparerReels(double a, double b, int& resultat);
// Stored durations: equal within the durations' tolerance, else by value.
bool ComparerDurees(const TypeDureeStockee& a, const TypeDureeStockee& b, int& resultat);

// A total order's key for sorting durations: the duration rounded to the second.
std::int64_t CleTriDuree(const TypeDureeStockee& duree);

}  // namespace brevanor
