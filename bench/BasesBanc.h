#pragma once
// The base files a benchmark makes, removed at its end.
#include <filesystem>
#include <system_error>

namespace brevanor::banc {

// Removes a base file a benchmark made, with the former file and the settings saved beside it
// (both named by the base's name with its extension replaced).
inline void SupprimerBaseBanc(const std::filesystem::path& base) {
  std::error_code ec;
  std::filesystem::remove(base, ec);
  for (const char* extension : {".bak", ".CFG"})
    std::filesystem::remove(std::filesystem::path(base).replace_extension(extension), ec);
}

}  // namespace brevanor::banc
