#pragma once
// Path helpers (class operations only).
#include <string>
#include <string_view>

#include "core/objects/Comparaison.h"

namespace brevanor {

class TPath : public TClasseNonInstanciable {
  BV_CLASSE(TPath)

 public:
  // The platform's path separator.
  static constexpr char Separator = '/';

  // The folder and the name with one separator between them; the name alone when the folder
  // is empty. A relative folder gives a relative path.
  static std::string Combine(std::string_view dossier, std::string_view nom);
  // The absolute form of the path, "." and ".." resolved (relative paths are taken from the
  // current folder).
  static std::string Normalize(std::string_view chemin);
  // A file or a folder of that name exists.
  static bool Exists(std::string_view chemin);
  // The text with the environment variables it names between "%" signs replaced by their
  // values; a name that is no variable is left as written.
  static std::string ExpandVariables(std::string_view texte);
};

}  // namespace brevanor
