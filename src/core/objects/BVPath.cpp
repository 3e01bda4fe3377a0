#include "core/objects/BVPath.h"

#include <cstdlib>
#include <filesystem>

namespace brevanor {

BV_DEFINIR_CLASSE(TPath, TClasseNonInstanciable)

std::string TPath::Combine(std::string_view dossier, std::string_view nom) {
  if (dossier.empty()) return std::string(nom);
  std::string r(dossier);
  if (r.back() != Separator) r += Separator;
  r += nom;
  return r;
}

std::string TPath::Normalize(std::string_view chemin) {
  std::error_code ec;
  const std::filesystem::path absolu = std::filesystem::absolute(std::filesystem::path(chemin), ec);
  if (ec) return {};
  return absolu.lexically_normal().string();
}

bool TPath::Exists(std::string_view chemin) {
  if (chemin.empty()) return false;
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(chemin), ec);
}

std::string TPath::ExpandVariables(std::string_view texte) {
  std::string r;
  std::size_t i = 0;
  while (i < texte.size()) {
    const std::size_t debut = texte.find('%', i);
    if (debut == std::string_view::npos) {
      r.append(texte.substr(i));
      break;
    }
    r.append(texte.substr(i, debut - i));
    const std::size_t fin = texte.find('%', debut + 1);
    if (fin == std::string_view::npos) {
      r.append(texte.substr(debut));
      break;
    }
    const std::string nom(texte.substr(debut + 1, fin - debut - 1));
    const char* valeur = nom.empty() ? nullptr : std::getenv(nom.c_str());
    if (valeur != nullptr) {
      r += valeur;
      i = fin + 1;
    } else {
      // Not a variable: the first "%" stays, and the second may open a name.
      r.append(texte.substr(debut, fin - debut));
      i = fin;
    }
  }
  // The platform's expansion gives a zero-terminated text.
  while (!r.empty() && r.back() == '\0') r.pop_back();
  return r;
}

}  // namespace brevanor
