/*
 * Derives a cell's text, sort value and emptiness from whichever of a descriptor's three routines
 * are present. Each function tries them in its own order of preference, and a descriptor without
 * routines gives empty text, 0 and false.
 */
#include "ui/resources/models/DescripteursColonnes.h"

#include "ui/resources/models/ContenuListe.h"

namespace brevanor {

std::string TexteColonneListe(const TDescripteurColonneListe& colonne, TNetBase* base, std::uint32_t ressource) {
  if (colonne.Texte != nullptr) return colonne.Texte(base, ressource);
  if (colonne.Nombre != nullptr) return std::to_string(colonne.Nombre(base, ressource));
  return {};
}

std::int32_t ValeurTriColonneListe(const TDescripteurColonneListe& colonne, TNetBase* base, std::uint32_t ressource) {
  if (colonne.Nombre != nullptr) {
    const std::int32_t n = colonne.Nombre(base, ressource);
    // A 0 that EstVide declares to be a real value stays 0 and sorts among the numbers.
    if (n == 0 && (colonne.EstVide == nullptr || colonne.EstVide(base, ressource))) return ValeurTriAbsente;
    return n;
  }
  if (colonne.EstVide != nullptr) return colonne.EstVide(base, ressource) ? 1 : 0;
  if (colonne.Texte != nullptr) return colonne.Texte(base, ressource).empty() ? 1 : 0;
  return 0;
}

bool ColonneListeVide(const TDescripteurColonneListe& colonne, TNetBase* base, std::uint32_t ressource) {
  // Asked before the number, so a real 0 can count as filled.
  if (colonne.EstVide != nullptr) return colonne.EstVide(base, ressource);
  if (colonne.Nombre != nullptr) return colonne.Nombre(base, ressource) == 0;
  if (colonne.Texte != nullptr) return colonne.Texte(base, ressource).empty();
  return false;
}

}  // namespace brevanor
