#pragma once
// Text forms at the byte borders. In memory every text is UTF-8; the system's
// 8-bit code page is Windows-1252 and UTF-16 texts are std::u16string.
#include <cstddef>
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

}  // namespace platform
