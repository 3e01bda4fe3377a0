// The typed arrays of the value types: each instance is compiled once, here, with the
// module initialisation that registers its classes by name.
#include "containers/ArraysValeurs.h"

namespace brevanor {

namespace {
// The classes built on an instance, registered with it.
template <class D>
void EnregistrerDerivesValeurs() {
  if constexpr (std::is_same_v<D, valeurs::Cardinal>) EnregistrerClasse(TArrayOfNumero::ClasseStatique());
}
}  // namespace

#define BV_DEFINIR_TABLEAUX_VALEUR(Nom)                      \
  BV_DEFINIR_TABLEAUX(Nom, TMethodes##Nom)                   \
  void InitialiserArrayOf##Nom() {                           \
    EnregistrerClasse(TArrayOf##Nom::ClasseStatique());      \
    EnregistrerClasse(TPagedArrayOf##Nom::ClasseStatique()); \
    EnregistrerClasse(TFixedArrayOf##Nom::ClasseStatique()); \
    EnregistrerDerivesValeurs<valeurs::Nom>();               \
  }
BV_VALEURS_SIMPLES(BV_DEFINIR_TABLEAUX_VALEUR)
#undef BV_DEFINIR_TABLEAUX_VALEUR

BV_DEFINIR_TABLEAU(IInterface, TMethodesIInterface)
BV_DEFINIR_CLASSE(TArrayOfNumero, TArrayOfCardinal)

void VersTableauDynamique(const TCustomArrayOf<TMethodesCardinal>& tableau, std::vector<std::uint32_t>& resultat) {
  const std::int32_t n = tableau.NombreElements();
  resultat.resize(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) resultat[static_cast<std::size_t>(i)] = tableau.ElementDeRang(i);
}

}  // namespace brevanor
