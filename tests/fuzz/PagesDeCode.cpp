// Code-page conversions of outside bytes, both ways, through every code page the system
// names, and UTF-8 texts of any bytes.
#include <cstdlib>
#include <cstring>

#include "Fuzz.h"
#include "platform/Texte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const fuzz::TEntree e(donnees, taille);
  const std::int32_t pages[] = {0, 1, 2, 3, 1252, 850, 10000, 65001, 20127, 932, 1251, 936, 949, 950, 1250, 28591};
  const std::int32_t page = pages[e.Choix % std::size(pages)];
  if (const auto u = platform::PageDeCodeVersUtf16(e.Reste, page)) platform::Utf16VersPageDeCode(*u, page);
  const std::u16string u16 = platform::VersUtf16(e.Reste);
  const std::string utf8 = platform::DepuisUtf16(u16);
  // What decoding answers is well-formed: it decodes to itself.
  if (platform::VersUtf16(utf8) != u16) std::abort();
  if (platform::DepuisUtf32(platform::VersUtf32(utf8)) != utf8) std::abort();
  platform::DepuisAnsi(platform::VersAnsi(e.Reste));
  platform::PremiersCaracteres(e.Reste, e.Choix);
  platform::MajusculeInitiale(e.Reste);
  std::u16string brut(e.Reste.size() / 2, u'\0');
  if (!brut.empty()) std::memcpy(brut.data(), e.Reste.data(), brut.size() * 2);
  platform::Utf16VersPageDeCode(brut, page);
  return 0;
}
