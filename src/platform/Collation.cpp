/*
 * Compares strings for sorting, by French collation through ICU or by raw bytes, and reduces each
 * result to -1, 0 or 1. The two locale comparisons differ in collator strength, and each holds its
 * own per-thread collator, opened at the first call and closed when the thread ends. Both fall
 * back to byte order when the collator is missing or a comparison reports an error. The ASCII
 * comparison uses neither ICU nor the locale.
 */
#include "platform/Collation.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <cstring>
#include <memory>

namespace platform {
namespace {

struct FermerCollateur {
  void operator()(UCollator* c) const { ucol_close(c); }
};

// One collator per thread: ICU collators are cheap to use but not to share for writing.
UCollator* Collateur() {
  thread_local std::unique_ptr<UCollator, FermerCollateur> collateur = [] {
    UErrorCode err = U_ZERO_ERROR;
    UCollator* c = ucol_open("fr_FR", &err);
    // A failed open stays null for the thread's whole life, so ICU is not asked again.
    if (U_FAILURE(err)) return std::unique_ptr<UCollator, FermerCollateur>();
    ucol_setStrength(c, UCOL_SECONDARY);  // case ignored, accents kept
    return std::unique_ptr<UCollator, FermerCollateur>(c);
  }();
  return collateur.get();
}

}  // namespace

int ComparerOctets(std::string_view a, std::string_view b) {
  // Bytes count as unsigned, so "é" (first byte 0xC3) sorts after "z".
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int ComparerTexteLocale(std::string_view a, std::string_view b) {
  UCollator* c = Collateur();
  if (c != nullptr) {
    UErrorCode err = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(c, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                static_cast<int32_t>(b.size()), &err);
    if (U_SUCCESS(err)) return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
  }
  return ComparerOctets(a, b);
}

int ComparerNomsAscii(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    // Folding goes to upper case, which places "_" (0x5F) after the letters: "ab" sorts before
    // "a_".
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return x < y ? -1 : 1;
  }
  // With an equal common part the shorter name comes first: "Nom" before "nom2".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int ComparerTexteLocaleCasse(std::string_view a, std::string_view b) {
  // Case and accents kept; one collator per thread, as above.
  thread_local std::unique_ptr<UCollator, FermerCollateur> collateur = [] {
    UErrorCode err = U_ZERO_ERROR;
    UCollator* c = ucol_open("fr_FR", &err);
    if (U_FAILURE(err)) return std::unique_ptr<UCollator, FermerCollateur>();
    ucol_setStrength(c, UCOL_TERTIARY);
    return std::unique_ptr<UCollator, FermerCollateur>(c);
  }();
  if (collateur != nullptr) {
    UErrorCode err = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(collateur.get(), a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                static_cast<int32_t>(b.size()), &err);
    if (U_SUCCESS(err)) return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
  }
  return ComparerOctets(a, b);
}

}  // namespace platform
