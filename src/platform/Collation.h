#pragma once
// Locale-aware text comparison: the user's locale (French by default), case ignored,
// accents significant. Never fails: when the collator cannot compare, byte order decides.
#include <string_view>

namespace platform {

// -1, 0 or 1.
int ComparerTexteLocale(std::string_view a, std::string_view b);
// The same comparison with case counting: -1, 0 or 1.
int ComparerTexteLocaleCasse(std::string_view a, std::string_view b);
// Byte order with ASCII letters folded (names of classes, columns, type words): -1, 0 or 1.
int ComparerNomsAscii(std::string_view a, std::string_view b);
// Plain byte order: -1, 0 or 1.
int ComparerOctets(std::string_view a, std::string_view b);

}  // namespace platform
