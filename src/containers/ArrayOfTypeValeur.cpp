#include "containers/ArrayOfTypeValeur.h"

#include "core/BitSet.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TFixedArrayOfTypeValeur, TFixedArrayOf<TMethodesTypeValeur>)

std::string TMethodesTypeValeur::Tracer(TypeValeur e, bool, TCustomTraceur* traceur) {
  if (traceur == nullptr) traceur = TraceurParDefaut();
  const auto bits = static_cast<std::uint32_t>(e);
  const auto bas = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits & 0xFFFFu));
  const auto haut = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits >> 16));
  std::string r = traceur->Ecrire("Val = " + std::to_string(e));
  r += traceur->Ecrire(", Ens = " + TMethodesBitSet::EnTexte(BitSet{bits}));
  r += traceur->Ecrire(", Mots = (" + std::to_string(bas) + ", " + std::to_string(haut) + ")");
  return r;
}

void InitialiserArrayOfTypeValeur() { EnregistrerClasse(TFixedArrayOfTypeValeur::ClasseStatique()); }

}  // namespace brevanor
