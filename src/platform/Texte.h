#pragma once
// Text forms at the byte borders. In memory every text is UTF-8; the system's
// 8-bit code page is Windows-1252 and UTF-16 texts are std::u16string.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 to Windows-1252 bytes; a character the code page cannot hold becomes '?'.
std::string VersAnsi(std::string_view utf8);
// Windows-1252 bytes to UTF-8; the five unassigned bytes map to U+0081.. as the
// platform's conversion does.
std::string DepuisAnsi(std::string_view ansi);

// UTF-8 to UTF-16 and back; an invalid sequence becomes U+FFFD.
std::u16string VersUtf16(std::string_view utf8);
std::string DepuisUtf16(std::u16string_view utf16);

// Number of characters (code points) of a UTF-8 text.
std::size_t NombreCaracteres(std::string_view utf8);
// The first n characters of a UTF-8 text.
std::string PremiersCaracteres(std::string_view utf8, std::size_t n);

// The first character in upper case (the rest unchanged).
std::string MajusculeInitiale(std::string_view utf8);
// UTF-8 to code points and back; an invalid sequence becomes U+FFFD.
std::u32string VersUtf32(std::string_view utf8);
std::string DepuisUtf32(std::u32string_view texte);
// Every character in upper or in lower case (one character for one).
std::u32string Majuscules(std::u32string_view texte);
std::u32string Minuscules(std::u32string_view texte);

// The platform's conversion error.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Code-page conversions in the manner of the platform's multi-byte functions, for a
// code page given by its Windows number (0 and 3: the system's 8-bit code page, 1252;
// 1: the OEM code page, 850; 2: the Macintosh code page, 10000; 65001: UTF-8).
// A byte sequence the code page does not define becomes U+FFFD; a character the code
// page cannot hold becomes "?". Nil when the code page is not installed.
std::optional<std::u16string> PageDeCodeVersUtf16(std::string_view octets, std::int32_t pageDeCode);
std::optional<std::string> Utf16VersPageDeCode(std::u16string_view texte, std::int32_t pageDeCode);
// The best-fit byte of code page 20127 (US-ASCII) for a UTF-16 code unit: the unit itself
// below 128, the plain letter of an accented letter and the ASCII look-alike of a few
// signs (compatibility forms, quotation marks, dashes), "?" for everything else.
char OctetUsAscii(char16_t unite);

}  // namespace platform
