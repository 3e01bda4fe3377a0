#include "platform/Texte.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>

namespace platform {
namespace {

// Decodes one UTF-8 sequence at s[i]; answers the code point (U+FFFD for an
// invalid sequence) and moves i past it.
char32_t LireUtf8(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  int n = 0;
  char32_t cp = 0;
  if (c < 0x80) { ++i; return c; }
  if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
  else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
  else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
  else { ++i; return 0xFFFD; }
  if (i + n >= s.size()) { i = s.size(); return 0xFFFD; }
  for (int k = 1; k <= n; ++k) {
    const auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) { i += k; return 0xFFFD; }
    cp = (cp << 6) | (d & 0x3F);
  }
  i += n + 1;
  return cp;
}

void EcrireUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The upper half of Windows-1252, built once from iconv; the bytes iconv does
// not assign keep their own value as code point.
struct TableAnsi {
  char32_t versUnicode[256];
  TableAnsi() {
    iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: WINDOWS-1252 indisponible");
    for (int b = 0; b < 256; ++b) {
      char in = static_cast<char>(b);
      char32_t outc = 0;
      char* pin = &in;
      auto* pout = reinterpret_cast<char*>(&outc);
      std::size_t nin = 1, nout = sizeof outc;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &pin, &nin, &pout, &nout) == static_cast<std::size_t>(-1) || nout != 0) outc = static_cast<char32_t>(b);
      versUnicode[b] = outc;
    }
    iconv_close(cd);
  }
  char EnAnsi(char32_t cp) const {
    if (cp < 0x80) return static_cast<char>(cp);
    for (int b = 0x80; b < 256; ++b)
      if (versUnicode[b] == cp) return static_cast<char>(b);
    return '?';
  }
};

const TableAnsi& Table() {
  static const TableAnsi table;
  return table;
}

}  // namespace

std::string VersAnsi(std::string_view utf8) {
  const TableAnsi& t = Table();
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) { out += static_cast<char>(c); ++i; continue; }
    out += t.EnAnsi(LireUtf8(utf8, i));
  }
  return out;
}

std::string DepuisAnsi(std::string_view ansi) {
  const TableAnsi& t = Table();
  std::string out;
  out.reserve(ansi.size());
  for (char ch : ansi) EcrireUtf8(out, t.versUnicode[static_cast<unsigned char>(ch)]);
  return out;
}

std::u16string VersUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = LireUtf8(utf8, i);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string DepuisUtf16(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD;
    }
    EcrireUtf8(out, cp);
  }
  return out;
}

std::size_t NombreCaracteres(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    LireUtf8(utf8, i);
    ++n;
  }
  return n;
}

std::string PremiersCaracteres(std::string_view utf8, std::size_t n) {
  std::size_t i = 0;
  while (n > 0 && i < utf8.size()) {
    LireUtf8(utf8, i);
    --n;
  }
  return std::string(utf8.substr(0, i));
}

}  // namespace platform
