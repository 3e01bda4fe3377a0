/*
 * Builds a mailto address from an e-mail address: AdresseMessagerie refuses bad input first, then
 * has the rest encoded byte by byte.
 */
#include "ui/kit/models/AdresseMessagerie.h"

namespace brevanor::identite {

namespace {
bool adresseGardee(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '@' || c == '+';
}
}  // namespace

std::string EncoderAdresseMessagerie(std::string_view adresse) {
  static constexpr char chiffres[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(adresse.size());
  for (char ch : adresse) {
    // The sign must go before the shift: a negative char would index outside `chiffres`. "é",
    // bytes C3 A9, gives "%C3%A9".
    const auto c = static_cast<unsigned char>(ch);
    if (adresseGardee(c)) {
      r += ch;
    } else {
      r += '%';
      r += chiffres[c >> 4];
      r += chiffres[c & 0x0F];
    }
  }
  return r;
}

bool ContientCaractereDeControle(std::string_view texte) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const auto c = static_cast<unsigned char>(texte[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
    if (c == 0xC2 && i + 1 < texte.size()) {
      // A C2 that ends the text has no following byte to read.
      const auto s = static_cast<unsigned char>(texte[i + 1]);
      if (s >= 0x80 && s <= 0x9F) return true;
    }
  }
  return false;
}

std::optional<std::string> AdresseMessagerie(std::string_view adresse) {
  // The raw text is tested, because once encoded a line feed would be a harmless-looking "%0A".
  if (adresse.empty() || ContientCaractereDeControle(adresse)) return std::nullopt;
  return "mailto:" + EncoderAdresseMessagerie(adresse) + "?subject= &body=";
}

}  // namespace brevanor::identite
