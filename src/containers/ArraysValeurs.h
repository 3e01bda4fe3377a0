#pragma once
// The typed arrays of the value types, generated from their descriptors
// (core/objects/ValeursTypees.h): TArrayOfNom, TPagedArrayOfNom and TFixedArrayOfNom for each
// plain value type, the plain array of interface references, and the arrays of record
// numbers.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "containers/ArrayTemplate.h"
#include "core/objects/ValeursTypees.h"

namespace brevanor {

// Whether the arrays of a value type offer an iterator object.
template <class D>
inline constexpr bool AvecIterateurDe = false;
template <>
inline constexpr bool AvecIterateurDe<valeurs::Cardinal> = true;
template <>
inline constexpr bool AvecIterateurDe<valeurs::String> = true;

// The element hooks of the arrays of one value type, from its descriptor: its order, its
// byte form (an element cut short by the end of the stream is the read error, as the
// array's own structure is) and its trace block (the type word, then "Valeur = text", or
// the descriptor's own lines).
template <class D, class TTableauPublic>
struct TMethodesDe : TMethodesDonnees<typename D::TypeValeur, TTableauPublic> {
  using TDescripteur = D;
  using E = typename D::TypeValeur;
  static constexpr bool AvecIterateur = AvecIterateurDe<D>;

  static std::int8_t Comparer(const E& a, const E& b, std::int32_t critere, TObject* parametre) {
    return D::Comparer(a, b, critere, parametre);
  }
  static void Ecrire(const E& e, IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) {
    D::Ecrire(e, f, serialiseur);
  }
  static E Lire(IFormatter* f, const TClasseFormatSerialisationMeta* serialiseur) {
    E v{};
    if (!D::Lire(v, f, serialiseur)) detail::ErreurLectureTableau();
    return v;
  }
  // The text of an element.
  static std::string EnTexte(const E& e) { return D::Texte(e); }
  static std::string Tracer(const E& e, bool detaille, TCustomTraceur* traceur) {
    return TracerBlocElement(traceur, D::MotTrace, [&](TCustomTraceur* t) {
      if constexpr (requires { D::LignesTrace(e, detaille, t); }) {
        return D::LignesTrace(e, detaille, t);
      } else if constexpr (D::AvecTexte) {
        return t->EcrireValeur("Valeur", D::Texte(e));
      } else {
        return std::string();
      }
    });
  }
};

// The hooks TMethodesNom and the three public classes of each plain value type, with the
// module initialisation InitialiserArrayOfNom that registers them by name.
#define BV_TABLEAUX_VALEUR(Nom)                                    \
  class TArrayOf##Nom;                                             \
  using TMethodes##Nom = TMethodesDe<valeurs::Nom, TArrayOf##Nom>; \
  BV_DECLARER_TABLEAUX(Nom, TMethodes##Nom)                        \
  void InitialiserArrayOf##Nom();
BV_VALEURS_SIMPLES(BV_TABLEAUX_VALEUR)
#undef BV_TABLEAUX_VALEUR

// Counted interface references: each occupied slot holds one reference, given back when the
// slot is overwritten or freed, or the array cleared or destroyed. The plain variant only.
class TArrayOfIInterface;
using TMethodesIInterface = TMethodesDe<valeurs::Interface, TArrayOfIInterface>;
BV_DECLARER_TABLEAU(IInterface, TMethodesIInterface)

using TArrayIteratorOfCardinal = TArrayIteratorOf<TMethodesCardinal>;
using TArrayIteratorOfString = TArrayIteratorOf<TMethodesString>;

// Record numbers: 32 slots a page, dynamic, not owning.
class TArrayOfNumero : public TArrayOfCardinal {
  BV_CLASSE(TArrayOfNumero)

 public:
  explicit TArrayOfNumero(bool avecDoublons = true, bool toujoursTrie = false) : TArrayOfCardinal(32, true, false) {
    FAvecDoublons = avecDoublons;
    FToujoursTrie = toujoursTrie;
  }
};

// The elements in index order into a growable array sized to them.
void VersTableauDynamique(const TCustomArrayOf<TMethodesCardinal>& tableau, std::vector<std::uint32_t>& resultat);

}  // namespace brevanor
