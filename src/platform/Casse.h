#pragma once
// Upper-casing of Windows-1252 text.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The upper-case form of one Windows-1252 character (other bytes unchanged).
std::uint8_t MajusculeAnsi(std::uint8_t c);
// A UTF-8 text that holds 8-bit text, each character put in upper case (the simple case
// mapping, one character for one) when its upper-case form is a Windows-1252 character too,
// else kept: the text keeps its length in characters and in 8-bit bytes.
std::string MajusculesAnsi(std::string_view utf8);
// The first character of a UTF-8 text, whole, in upper case as MajusculesAnsi puts it; empty
// for an empty text.
std::string PremierCaractereMajuscule(std::string_view utf8);

}  // namespace platform
