#include "platform/Casse.h"

#include <unicode/uchar.h>

#include "platform/Texte.h"

namespace platform {

std::uint8_t MajusculeAnsi(std::uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 0x20);
  // à..þ except ÷ fold onto À..Þ.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<std::uint8_t>(c - 0x20);
  switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
  }
}

std::string MajusculesAnsi(std::string_view utf8) {
  std::u32string texte = VersUtf32(utf8);
  for (char32_t& c : texte) {
    const auto haut = static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
    if (haut == c) continue;
    const std::string forme = DepuisUtf32(std::u32string(1, haut));
    // Held in the code page when it comes back the same from it.
    if (DepuisAnsi(VersAnsi(forme)) == forme) c = haut;
  }
  return DepuisUtf32(texte);
}

std::string PremierCaractereMajuscule(std::string_view utf8) {
  std::size_t n = utf8.empty() ? 0 : 1;
  while (n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) ++n;
  return MajusculesAnsi(utf8.substr(0, n));
}

}  // namespace platform
