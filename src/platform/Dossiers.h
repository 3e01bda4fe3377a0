#pragma once
// Where the program's files are: the executable's folder and the user's data folder, and
// the safe replacement of a file.
#include <string>
#include <string_view>

namespace platform {

// The folder of the running executable (from /proc/self/exe), with its trailing "/";
// empty when it cannot be known.
std::string RepertoireExecutable();

// The user's data folder of the program: $XDG_DATA_HOME/brevanor, or
// ~/.local/share/brevanor; no trailing "/". It is not created here.
std::string RepertoireDonneesUtilisateur();

// Writes the content to a temporary file in the temporary folder (created when missing),
// flushes it to disk, then renames it over the destination, so that the destination holds
// either its old content or the whole new one. When the two folders lie on different file
// systems, the temporary file is made beside the destination instead. The destination
// keeps its permissions (a new one gets 0644). False on any failure, with
// the destination untouched and no temporary file left.
[[nodiscard]] bool RemplacerFichier(const std::string& destination, std::string_view contenu, const std::string& dossierTemporaire);

}  // namespace platform
