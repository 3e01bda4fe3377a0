/*
 * Converts text between UTF-8, UTF-16, UTF-32 and 8-bit code pages, putting a replacement
 * character where something cannot be converted. UTF-8 is read through LireUtf8 and written
 * through EcrireUtf8, so ill-formed input is treated alike by the functions that decode it. The
 * two code-page functions first resolve the alias numbers, then branch: UTF-8, Windows-1252 and
 * US-ASCII are handled here, the last two by tables built on first use, and other pages are
 * streamed through iconv. They answer nullopt when the page has no iconv name or iconv will not
 * open it.
 */
#include "platform/Texte.h"

#include <iconv.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace platform {
namespace {

// Decodes one UTF-8 sequence at s[i]; answers the code point and moves i past it. The
// decoding is strict (ICU's): an overlong form, a surrogate, a value above U+10FFFF, a
// stray or missing continuation byte gives U+FFFD for its longest ill-formed part.
char32_t LireUtf8(std::string_view s, std::size_t& i) {
  // The caller must ensure i < s.size(). At least one byte is consumed per call, which is what
  // lets the callers' loops end.
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  // ICU counts in 32 bits: decode within a window that starts at i.
  const std::string_view fenetre = s.substr(i, 4);
  // Four bytes hold the longest UTF-8 sequence. Near the end of the text the window is shorter,
  // and U8_NEXT then reports a truncated sequence instead of reading past it.
  const auto* octets = reinterpret_cast<const std::uint8_t*>(fenetre.data());
  std::int32_t j = 0;
  UChar32 cp = 0;
  U8_NEXT(octets, j, static_cast<std::int32_t>(fenetre.size()), cp);
  i += static_cast<std::size_t>(j);
  // U8_NEXT gives a negative value for ill-formed input, with j already past the bad part. The
  // bytes E2 82 41 give one U+FFFD for the first two, then "A" on the next call.
  return cp < 0 ? 0xFFFD : static_cast<char32_t>(cp);
}

// Appends one code point in one to four bytes: the lead byte holds the top bits, each following
// byte six more. U+00E9 takes the second branch: 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
void EcrireUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) cp = 0xFFFD;  // no UTF-8 form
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
    // Naming the byte order keeps iconv from writing a byte order mark, so an assigned byte yields
    // exactly the four bytes of one code point.
    iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: WINDOWS-1252 indisponible");
    for (int b = 0; b < 256; ++b) {
      char in = static_cast<char>(b);
      char32_t outc = 0;
      char* pin = &in;
      auto* pout = reinterpret_cast<char*>(&outc);
      std::size_t nin = 1, nout = sizeof outc;
      // Puts the descriptor back in its initial state, so that a byte that failed cannot affect
      // the next one.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &pin, &nin, &pout, &nout) == static_cast<std::size_t>(-1) || nout != 0) outc = static_cast<char32_t>(b);
      versUnicode[b] = outc;
    }
    iconv_close(cd);
  }
  // The reverse direction is a linear search of the upper 128 entries: U+20AC is found at 0x80.
  // U+FFFD is not in the table, so ill-formed UTF-8 ends up as '?' too.
  char EnAnsi(char32_t cp) const {
    if (cp < 0x80) return static_cast<char>(cp);
    for (int b = 0x80; b < 256; ++b)
      if (versUnicode[b] == cp) return static_cast<char>(b);
    return '?';
  }
};

// The local static is built once even when several threads call together. If the constructor
// throws, the next call tries again.
const TableAnsi& Table() {
  static const TableAnsi table;
  return table;
}

}  // namespace

// ASCII bytes are copied without decoding. A decoded sequence of one to four bytes yields one
// byte, so the reserved size is enough.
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
  // char may be signed: without the cast, bytes from 0x80 up would give a negative index.
  for (char ch : ansi) EcrireUtf8(out, t.versUnicode[static_cast<unsigned char>(ch)]);
  return out;
}

std::u16string VersUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = LireUtf8(utf8, i);
    if (cp >= 0x10000) {
      // Splits the 20 bits left after the subtraction into two halves. U+1F600 becomes 0xF600,
      // whose high part 0x3D gives D83D and low part 0x200 gives DE00.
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
    // The bound is tested before the next unit is read, so a high surrogate at the very end falls
    // to the branch below.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      // A lone surrogate uses up one unit, so the unit after it is still read on its own.
      cp = 0xFFFD;
    }
    EcrireUtf8(out, cp);
  }
  return out;
}

// An ill-formed part counts as one character, the same measure PremiersCaracteres uses to cut.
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
  // The cut falls between sequences, and the bytes are copied as they are, ill-formed ones
  // included. An n beyond the length gives the whole text.
  return std::string(utf8.substr(0, i));
}

namespace {

// The iconv name of a Windows code page; empty when none is installed here.
std::string NomIconv(std::int32_t page) {
  if ((page >= 1250 && page <= 1258) || page == 37 || page == 437 || page == 500 || page == 737 || page == 775 ||
      page == 850 || page == 852 || page == 855 || page == 857 || page == 858 || (page >= 860 && page <= 866) ||
      page == 869 || page == 870 || page == 874 || page == 875 || page == 932 || page == 936 || page == 949 ||
      page == 950 || page == 1026 || page == 1047 || (page >= 1140 && page <= 1149) || page == 1361 || page == 10007) {
    char t[16];
    // Three digits at least: page 37 becomes "CP037", page 1250 "CP1250".
    std::snprintf(t, sizeof t, "CP%03d", static_cast<int>(page));
    return t;
  }
  if (page >= 28591 && page <= 28599) return "ISO-8859-" + std::to_string(page - 28590);
  switch (page) {
    case 10000: return "MACINTOSH";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 28603: return "ISO-8859-13";
    case 28605: return "ISO-8859-15";
    case 50220: return "ISO-2022-JP";
    case 51932: return "EUC-JP";
    case 51936: return "EUC-CN";
    case 51949: return "EUC-KR";
    case 54936: return "GB18030";
    case 65000: return "UTF-7";
    default: return {};
  }
}

// With the byte order named, iconv writes no byte order mark and its output can be copied straight
// into char16_t units.
const char* Utf16Natif() { return std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE"; }

struct FermerIconv {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using TIconv = std::unique_ptr<void, FermerIconv>;

TIconv OuvrirIconv(const char* vers, const std::string& depuis) {
  iconv_t cd = iconv_open(vers, depuis.c_str());
  // iconv_open reports failure as -1, not null. Turning it into null here keeps iconv_close from
  // being called on it.
  if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return TIconv(cd);
}

// Runs iconv over the whole input; on a sequence it cannot convert, writes the
// replacement and skips `saut(position)` bytes.
template <class Saut>
std::string Iconv(void* cd, std::string_view entree, std::string_view remplacement, Saut saut) {
  // The replacement goes out as raw bytes, so the caller must give it in the target encoding.
  // `saut` must answer at least 1, or an unconvertible sequence would be met again without end.
  std::string sortie;
  char tampon[1024];
  auto* in = const_cast<char*>(entree.data());
  std::size_t resteIn = entree.size();
  auto vider = [&](char* fin) { sortie.append(tampon, static_cast<std::size_t>(fin - tampon)); };
  while (resteIn > 0) {
    char* out = tampon;
    std::size_t resteOut = sizeof tampon;
    // iconv moves `in` and `resteIn` past what it consumed, so the next round resumes there with
    // an empty buffer.
    const std::size_t r = iconv(static_cast<iconv_t>(cd), &in, &resteIn, &out, &resteOut);
    vider(out);
    if (r != static_cast<std::size_t>(-1)) continue;
    // The buffer was merely full. It has been emptied above, and nothing is skipped.
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL (an incomplete sequence at the end).
    sortie.append(remplacement);
    // Bounded by what remains, since resteIn is unsigned and would wrap round.
    const std::size_t n = std::min(resteIn, saut(in, resteIn));
    in += n;
    resteIn -= n;
    iconv(static_cast<iconv_t>(cd), nullptr, nullptr, nullptr, nullptr);
  }
  // Encodings with shift states, such as ISO-2022-JP, may need closing bytes to return to their
  // initial state.
  char* out = tampon;
  std::size_t resteOut = sizeof tampon;
  iconv(static_cast<iconv_t>(cd), nullptr, nullptr, &out, &resteOut);  // final shift sequence
  vider(out);
  return sortie;
}

std::u16string OctetsVersU16(const std::string& octets) {
  std::u16string r(octets.size() / 2, u'\0');
  // memcpy is used because the string's bytes need not be aligned for char16_t. An odd last byte
  // is dropped by the division above.
  for (std::size_t i = 0; i < r.size(); ++i) {
    char16_t u;
    std::memcpy(&u, octets.data() + 2 * i, 2);
    r[i] = u;
  }
  return r;
}

std::int32_t PageReelle(std::int32_t page) {
  switch (page) {
    case 0:
    case 3: return 1252;
    case 1: return 850;
    case 2: return 10000;
    default: return page;
  }
}

// One byte per UTF-16 unit, so no index can be out of range. The order of filling matters: '?'
// everywhere, then ASCII, then what NFKD yields, and last the hand-made list, which wins.
struct TableUsAscii {
  std::array<char, 65536> octets;
  TableUsAscii() {
    octets.fill('?');
    for (int u = 0; u < 128; ++u) octets[static_cast<std::size_t>(u)] = static_cast<char>(u);
    UErrorCode err = U_ZERO_ERROR;
    const UNormalizer2* nfkd = unorm2_getNFKDInstance(&err);
    if (U_SUCCESS(err)) {
      for (int u = 128; u < 65536; ++u) {
        if (u >= 0xD800 && u < 0xE000) continue;
        const UChar c = static_cast<UChar>(u);
        UChar d[32];
        UErrorCode e = U_ZERO_ERROR;
        const int32_t n = unorm2_normalize(nfkd, &c, 1, d, 32, &e);
        // The decomposition must start with an ASCII character. U+00E9 gives "e" and U+0301 and
        // maps to 'e'; the ligature U+FB01 gives "fi", whose "i" is no mark, and stays '?'.
        if (U_FAILURE(e) || n < 1 || n > 32 || d[0] >= 128) continue;
        bool marques = true;  // the rest must be combining marks only
        for (int32_t k = 1; k < n && marques; ++k) marques = u_getCombiningClass(d[k]) != 0 || u_charType(d[k]) == U_NON_SPACING_MARK;
        if (marques) octets[static_cast<std::size_t>(u)] = static_cast<char>(d[0]);
      }
    }
    // Letters without a decomposition and common signs that have a plain look-alike.
    static constexpr std::pair<char16_t, char> sosies[] = {
        {0x00AB, '<'}, {0x00BB, '>'}, {0x00AD, '-'}, {0x00B7, '.'}, {0x00C6, 'A'}, {0x00E6, 'a'},
        {0x00D0, 'D'}, {0x00D8, 'O'}, {0x00F8, 'o'}, {0x0110, 'D'}, {0x0111, 'd'}, {0x0141, 'L'},
        {0x0142, 'l'}, {0x0152, 'O'}, {0x0153, 'o'}, {0x2010, '-'}, {0x2011, '-'}, {0x2012, '-'},
        {0x2013, '-'}, {0x2014, '-'}, {0x2018, '\''}, {0x2019, '\''}, {0x201A, ','}, {0x201C, '"'},
        {0x201D, '"'}, {0x201E, '"'}, {0x2032, '\''}, {0x2033, '"'}, {0x2039, '<'}, {0x203A, '>'}};
    for (const auto& [u, c] : sosies) octets[u] = c;
  }
};

}  // namespace

std::string MajusculeInitiale(std::string_view utf8) {
  if (utf8.empty()) return {};
  std::size_t i = 0;
  const char32_t c = LireUtf8(utf8, i);
  std::string r;
  // u_toupper maps one character to one, so a sharp s stays as it is instead of becoming "SS". The
  // remaining bytes are copied without decoding.
  EcrireUtf8(r, static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))));
  r.append(utf8.substr(i));
  return r;
}

std::u32string VersUtf32(std::string_view utf8) {
  std::u32string r;
  for (std::size_t i = 0; i < utf8.size();) r += LireUtf8(utf8, i);
  return r;
}

std::string DepuisUtf32(std::u32string_view texte) {
  std::string r;
  for (const char32_t c : texte) EcrireUtf8(r, c);
  return r;
}

std::u32string Majuscules(std::u32string_view texte) {
  std::u32string r(texte);
  for (char32_t& c : r) c = static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
  return r;
}

std::u32string Minuscules(std::u32string_view texte) {
  std::u32string r(texte);
  for (char32_t& c : r) c = static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
  return r;
}

char OctetUsAscii(char16_t unite) {
  static const TableUsAscii table;  // built on first use
  return table.octets[unite];
}

std::optional<std::u16string> PageDeCodeVersUtf16(std::string_view octets, std::int32_t pageDeCode) {
  const std::int32_t page = PageReelle(pageDeCode);
  if (page == 65001) return VersUtf16(octets);
  // The table, unlike the iconv path below, keeps unassigned bytes: 0x81 becomes U+0081, not
  // U+FFFD.
  if (page == 1252) return VersUtf16(DepuisAnsi(octets));
  if (page == 20127) {
    std::u16string r;
    for (char c : octets) r += static_cast<unsigned char>(c) < 128 ? static_cast<char16_t>(c) : u'?';
    return r;
  }
  const std::string nom = NomIconv(page);
  if (nom.empty()) return std::nullopt;
  TIconv cd = OuvrirIconv(Utf16Natif(), nom);
  if (!cd) return std::nullopt;
  const char16_t fffd = 0xFFFD;
  // Skipping a single byte lets the second byte of a bad double-byte sequence be tried again as
  // the start of another.
  const std::string r = Iconv(cd.get(), octets, std::string_view(reinterpret_cast<const char*>(&fffd), 2),
                              [](const char*, std::size_t) -> std::size_t { return 1; });
  return OctetsVersU16(r);
}

std::optional<std::string> Utf16VersPageDeCode(std::u16string_view texte, std::int32_t pageDeCode) {
  const std::int32_t page = PageReelle(pageDeCode);
  if (page == 65001) return DepuisUtf16(texte);
  if (page == 1252) return VersAnsi(DepuisUtf16(texte));
  if (page == 20127) {
    std::string r;
    // Works by code unit, so a surrogate pair gives two '?', where the other branches give one for
    // the whole character.
    for (char16_t u : texte) r += OctetUsAscii(u);
    return r;
  }
  const std::string nom = NomIconv(page);
  if (nom.empty()) return std::nullopt;
  TIconv cd = OuvrirIconv(nom.c_str(), Utf16Natif());
  if (!cd) return std::nullopt;
  // A character that cannot be written is skipped whole (both halves of a surrogate pair).
  return Iconv(cd.get(), std::string_view(reinterpret_cast<const char*>(texte.data()), texte.size() * 2), "?",
               [](const char* p, std::size_t reste) -> std::size_t {
                 char16_t u;
                 std::memcpy(&u, p, 2);
                 return u >= 0xD800 && u < 0xDC00 && reste >= 4 ? 4 : 2;
               });
}

}  // namespace platform
