#pragma once
// "BaseZoK.ini" of a grade-book export folder: the full name of the base last exported there,
// under [SectionMORVANE] as NomCompletBase, Windows-1252 text with CRLF lines.
#include <string>
#include <string_view>

namespace brevanor {

inline constexpr const char* FichierIniNotes = "BaseZoK.ini";
inline constexpr const char* NomBaseIniInconnu = "NoInfo";
// What is read of the file: at most 64 KiB; a longer line (4 KiB) is not read as a key.
inline constexpr std::size_t TailleMaxIniNotes = 64 * 1024;
inline constexpr std::size_t LongueurMaxLigneIniNotes = 4 * 1024;

// The base's name (UTF-8) in the file's bytes; "NoInfo" when the section or the key is absent.
[[nodiscard]] std::string NomBaseDansIniNotes(std::string_view octets);
// The file's bytes naming the base.
[[nodiscard]] std::string TexteIniNotes(const std::string& nomBase);
// The name read from the folder's file ("NoInfo" when the file cannot be read).
[[nodiscard]] std::string LireIniNotes(const std::string& dossier);
// The file written in the folder crash-safely (the former file whole until the new one takes
// its place); empty on success, else the error's text naming the file.
[[nodiscard]] std::string EcrireIniNotes(const std::string& dossier, const std::string& nomBase);

}  // namespace brevanor
