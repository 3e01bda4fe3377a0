/*
 * Holds one week set per index, with operations on one entry or on the whole table, plus stateless
 * helpers that convert kind codes and cut words out of a text. Access to a single entry goes
 * through Case, which checks the index. Operations between two tables stop at the shorter one
 * instead of raising.
 */
#include "containers/TableauDomaine.h"

#include <algorithm>

#include "containers/Liste.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TTableauDomaine, TObject)
BV_DEFINIR_CLASSE(TMethodesChoixFrequencePlace, TClasseNonInstanciable)
BV_DEFINIR_CLASSE(TMethodesDiagnosticsConseil, TClasseNonInstanciable)

TTableauDomaine::TTableauDomaine(std::int32_t nombre) : Domaines(static_cast<std::size_t>(std::max(nombre, 0))) {}

std::size_t TTableauDomaine::Case(std::int32_t index) const {
  // The sign is tested before the cast, since -1 as std::size_t would become a huge index.
  if (index < 0 || index >= Nombre()) throw EErreurEtendue();
  return static_cast<std::size_t>(index);
}

void TTableauDomaine::Vider() { std::fill(Domaines.begin(), Domaines.end(), TypeDomaineHebdomadaire{}); }

void TTableauDomaine::Remplir(const TypeDomaineHebdomadaire& domaine) {
  std::fill(Domaines.begin(), Domaines.end(), domaine);
}

void TTableauDomaine::Copier(const TTableauDomaine& autre) {
  const std::size_t n = std::min(Domaines.size(), autre.Domaines.size());
  std::copy_n(autre.Domaines.begin(), n, Domaines.begin());
}

void TTableauDomaine::Intersecter(const TTableauDomaine& autre) {
  // Entries past the common range keep their weeks: 5 entries here against 3 there leave 3 and 4
  // unchanged.
  const std::size_t n = std::min(Domaines.size(), autre.Domaines.size());
  for (std::size_t i = 0; i < n; ++i) Domaines[i] = Domaines[i] & autre.Domaines[i];
}

void TTableauDomaine::AjouterDomaine(const TypeDomaineHebdomadaire& domaine, std::int32_t index) {
  TypeDomaineHebdomadaire& d = Domaines[Case(index)];
  d = d | domaine;
}

std::uint8_t GenreGrilleVersGenreRessource(std::uint8_t genre) {
  // Kind 1 needs no case of its own, the fallback 0 being its result already: 5 gives 4, 1 and 6
  // give 0.
  return genre >= 2 && genre <= 5 ? static_cast<std::uint8_t>(genre - 1) : 0;
}

std::uint8_t GenreRessourceVersGenreGrille(std::uint8_t genre) {
  return genre <= 4 ? static_cast<std::uint8_t>(genre + 1) : 0;
}

std::uint8_t GenreEtenduVersGenreGrille(std::uint8_t genre) {
  return genre <= 5 ? static_cast<std::uint8_t>(genre + 1) : 0;
}

// On "a;;b" with ';', position 1 gives "a" and moves to 3; the next call skips to 4, gives "b" and
// moves to 6, past the end.
void ExtraireMot(std::string_view texte, char separateur, std::int32_t& position, std::string& mot) {
  const auto longueur = static_cast<std::int64_t>(texte.size());
  std::int64_t p = std::max<std::int64_t>(position, 1);
  while (p <= longueur && texte[static_cast<std::size_t>(p - 1)] == separateur) ++p;
  if (p > longueur) {
    mot.clear();
    position = static_cast<std::int32_t>(std::min<std::int64_t>(p, INT32_MAX));
    return;
  }
  std::int64_t fin = p;
  while (fin <= longueur && texte[static_cast<std::size_t>(fin - 1)] != separateur) ++fin;
  mot.assign(texte.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(fin - p)));
  position = static_cast<std::int32_t>(std::min<std::int64_t>(fin + 1, INT32_MAX));
}

}  // namespace brevanor
