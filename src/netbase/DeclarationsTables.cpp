/*
 * Keeps the table declarations in one ordered list where a name appears only once; both adding
 * methods check this through ParNom before they insert.
 */
#include "netbase/DeclarationsTables.h"

#include <algorithm>

namespace brevanor {

bool TRegistreGenresTables::Ajouter(TDeclarationGenreTable declaration) {
  if (declaration.Nom.empty() || declaration.Fabrique == nullptr || ParNom(declaration.Nom) != nullptr) return false;
  Liste.push_back(std::move(declaration));
  return true;
}

bool TRegistreGenresTables::AjouterAvant(TDeclarationGenreTable declaration, const std::string& suivant) {
  if (declaration.Nom.empty() || declaration.Fabrique == nullptr || ParNom(declaration.Nom) != nullptr) return false;
  // An unknown name gives end(), and inserting there appends.
  const auto it = std::find_if(Liste.begin(), Liste.end(), [&](const TDeclarationGenreTable& d) { return d.Nom == suivant; });
  Liste.insert(it, std::move(declaration));
  return true;
}

void TRegistreGenresTables::Ordonner(const std::vector<std::size_t>& positions) {
  std::vector<TDeclarationGenreTable> ordre;
  ordre.reserve(positions.size());
  // Declarations are moved out, so a repeated position would give an emptied entry and an omitted
  // one would lose its declaration; a position past the end raises.
  for (std::size_t p : positions) ordre.push_back(std::move(Liste.at(p)));
  Liste = std::move(ordre);
}

// The pointer refers into the vector, so adding, reordering or emptying can invalidate it.
const TDeclarationGenreTable* TRegistreGenresTables::ParNom(const std::string& nom) const {
  const auto it = std::find_if(Liste.begin(), Liste.end(), [&](const TDeclarationGenreTable& d) { return d.Nom == nom; });
  return it != Liste.end() ? &*it : nullptr;
}

TRegistreGenresTables& RegistreGenresTables() {
  // Filled at module start, like the class registry, and the same for every context.
  static TRegistreGenresTables registre;
  return registre;
}

}  // namespace brevanor
