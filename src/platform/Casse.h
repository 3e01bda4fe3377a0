#pragma once
// Upper-casing of Windows-1252 bytes.
#include <cstdint>

namespace platform {

// The upper-case form of one Windows-1252 character (other bytes unchanged).
std::uint8_t MajusculeAnsi(std::uint8_t c);

}  // namespace platform
