/*
 * Defines the cardinal arrays, registers them together with TArrayOfNumero, and copies such an
 * array into a vector.
 */
#include "containers/ArrayOfCardinal.h"

namespace brevanor {

BV_DEFINIR_TABLEAUX(Cardinal, TMethodesCardinal)
BV_DEFINIR_CLASSE(TArrayOfNumero, TArrayOfCardinal)

void VersTableauDynamique(const TCustomArrayOf<TMethodesCardinal>& tableau, std::vector<std::uint32_t>& resultat) {
  const std::int32_t n = tableau.NombreElements();
  // Earlier content does not survive: the vector is cut or grown to n and each entry overwritten;
  // an empty array empties it.
  resultat.resize(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) resultat[static_cast<std::size_t>(i)] = tableau.ElementDeRang(i);
}

void InitialiserArrayOfCardinal() {
  EnregistrerClasse(TArrayOfCardinal::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfCardinal::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfCardinal::ClasseStatique());
  EnregistrerClasse(TArrayOfNumero::ClasseStatique());
}

}  // namespace brevanor
