#pragma once
// The field classes of the value types, generated from their descriptors
// (core/objects/ValeursTypees.h): TChampNom for each plain value type, and TChampInterface.
// A field's type words are its descriptor's Mots; the text of a value is its descriptor's
// Texte (TexteChamp where the descriptor has one).
#include <string>

#include "containers/ArraysValeurs.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

// The traits of the field of a value type: its value arrays' hooks M, the parameter class
// P that exchanges a value, the type words and the text.
template <class D, class M, class P>
struct TTraitsChampDe {
  using TDescripteur = D;
  using TMethodes = M;
  using TParametre = P;
  static constexpr auto Mots = D::Mots;
  static std::string Texte(const typename D::TypeValeur& v) {
    if constexpr (requires { D::TexteChamp(v); }) {
      return D::TexteChamp(v);
    } else {
      return D::Texte(v);
    }
  }
};

#define BV_CHAMP_VALEUR(Nom)                                                                           \
  using TTraitsChamp##Nom = ::brevanor::TTraitsChampDe<valeurs::Nom, TMethodes##Nom, TParametre##Nom>; \
  BV_DECLARER_CHAMP(TChamp##Nom, TTraitsChamp##Nom)
BV_VALEURS_SIMPLES(BV_CHAMP_VALEUR)
#undef BV_CHAMP_VALEUR

// Columns of counted interface references, compared by address; every value reads
// "IInterface" as text.
using TTraitsChampInterface = TTraitsChampDe<valeurs::Interface, TMethodesIInterface, TParametreInterface>;
BV_DECLARER_CHAMP(TChampInterface, TTraitsChampInterface)

}  // namespace brevanor
