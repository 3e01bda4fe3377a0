#pragma once
// Fixed arrays of week values: one signed 32-bit value per week of the school year.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "core/Mathematique.h"

namespace brevanor {

// A week value: a number (2147483647 and -2147483647 standing for plus and minus
// infinity), a set of 32 members or a pair of 16-bit words, as the placement code reads it.
using TypeValeur = std::int32_t;

class TFixedArrayOfTypeValeur;

struct TMethodesTypeValeur : TMethodesDonnees<TypeValeur, TFixedArrayOfTypeValeur> {
  static constexpr bool AvecCreerTableau = false;
  static std::int8_t Comparer(TypeValeur a, TypeValeur b, std::int32_t, TObject*) { return a < b ? -1 : (a > b ? 1 : 0); }
  static void Ecrire(TypeValeur e, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireEntier(e); }
  static TypeValeur Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) { return detail::LireEntierEntier(f); }
  // Three lines: "Val = n", ", Ens = [..]" (the value as a set of 32 members) and
  // ", Mots = (low, high)" (its two 16-bit words, signed).
  static std::string Tracer(TypeValeur e, bool, TCustomTraceur* traceur);
};

class TFixedArrayOfTypeValeur : public TFixedArrayOf<TMethodesTypeValeur> {
  BV_CLASSE(TFixedArrayOfTypeValeur)

 public:
  using TFixedArrayOf::TFixedArrayOf;
};

// Registers the module's array classes by name.
void InitialiserArrayOfTypeValeur();

}  // namespace brevanor
