#pragma once
// A resource designated by its kind (8-bit) and its number, with the list and the set of
// such pairs (ordered by kind, then number, both unsigned).
#include <cstdint>
#include <vector>

#include "containers/Ensemble.h"
#include "containers/Liste.h"

namespace brevanor {

struct TGenreRessourceEtNumero {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;

  constexpr TGenreRessourceEtNumero() = default;
  constexpr TGenreRessourceEtNumero(std::uint8_t genre, std::uint32_t numero) : Genre(genre), Numero(numero) {}

  friend constexpr bool operator==(const TGenreRessourceEtNumero& a, const TGenreRessourceEtNumero& b) {
    return a.Genre == b.Genre && a.Numero == b.Numero;
  }
  friend constexpr bool operator<(const TGenreRessourceEtNumero& a, const TGenreRessourceEtNumero& b) {
    return a.Genre < b.Genre || (a.Genre == b.Genre && a.Numero < b.Numero);
  }
};

using TGenreRessourceEtNumeroDynArray = std::vector<TGenreRessourceEtNumero>;
using TListeGenreRessourceEtNumero = TEMPLATE_LISTE<TGenreRessourceEtNumero>;
using TEnsembleGenreRessourceEtNumero = TEMPLATE_ENSEMBLE<TGenreRessourceEtNumero>;

extern template class TEMPLATE_LISTE<TGenreRessourceEtNumero>;
extern template class TEMPLATE_ENSEMBLE<TGenreRessourceEtNumero>;

}  // namespace brevanor
