/*
 * Counts how many of the selected teachers have each replacement subject, then lists the counted
 * subjects in index order.
 */
#include "daily/windows/models/ParametresRemplacementModele.h"

#include <map>

#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/reference/Matieres.h"

namespace brevanor {

void TParametresRemplacementModele::Remplir(TNetBase* base, const std::vector<std::uint32_t>& professeurs) {
  Nombre = professeurs.size();
  Liste.clear();
  if (base == nullptr) return;
  // By subject, the teachers that have it.
  std::map<std::uint32_t, std::size_t> compte;
  for (const std::uint32_t p : professeurs) {
    // A skipped teacher still counts in Nombre: with three selected and one skipped, a subject the
    // other two have reaches 2 and is grey.
    if (!TAccesProfesseurs::GetRemplacantPotentiel(base, p)) continue;
    for (const std::uint32_t r : RelationsDuRemplacant(base, p)) {
      TypeRelationRemplacantMatiere a;
      if (LireRelationRemplacantMatiere(base, r, a)) ++compte[a.Matiere];
    }
  }
  // The map is sorted by subject number, so the subject index is walked instead to give the
  // display order.
  for (const std::uint32_t m : NumerosSelonIndex(TMatiere::Table(base), 3))
    if (const auto it = compte.find(m); it != compte.end()) Liste.push_back({m, it->second < Nombre});
}

const char* TParametresRemplacementModele::CleMessage() const {
  return MatieresVisibles() && !PlagesVisibles() ? "FicAffRemplacementMessage1" : "FicAffRemplacementMessage2";
}

}  // namespace brevanor
