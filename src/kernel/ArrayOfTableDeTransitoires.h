#pragma once
// Arrays of (article class, table of working copies) pairs: the registry of the tables of
// working copies, one per class.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "core/objects/Parametre.h"

namespace brevanor {

class TTableDeTransitoires;

struct TypeClasseEtTableDeTransitoires {
  const TClasse* Classe = nullptr;
  TTableDeTransitoires* Table = nullptr;
};

class TArrayOfTableDeTransitoires;

// Pairs compare by class: equal for the same class, otherwise by name (ASCII letters
// folded), two different classes never being equal. A copy keeps the destination's
// content.
struct TMethodesTableDeTransitoires : TMethodesDonnees<TypeClasseEtTableDeTransitoires, TArrayOfTableDeTransitoires> {
  static constexpr bool AvecCreerTableau = false;
  // (the class TArticle, nil)
  static TypeClasseEtTableDeTransitoires Vide();
  static void Copier(const TypeClasseEtTableDeTransitoires&, TypeClasseEtTableDeTransitoires&) {}
  static void Copier(const TypeClasseEtTableDeTransitoires&, TypeClasseEtTableDeTransitoires&, TCustomParametre*) {}
  static std::int8_t Comparer(const TypeClasseEtTableDeTransitoires& a, const TypeClasseEtTableDeTransitoires& b,
                              std::int32_t, TObject*);
  static void Ecrire(const TypeClasseEtTableDeTransitoires&, IFormatter*, const TClasseFormatSerialisationMeta*) {}
  static TypeClasseEtTableDeTransitoires Lire(IFormatter*, const TClasseFormatSerialisationMeta*) { return {}; }
  static std::string Tracer(const TypeClasseEtTableDeTransitoires&, bool, TCustomTraceur*) { return {}; }
};

BV_DECLARER_TABLEAU(TableDeTransitoires, TMethodesTableDeTransitoires)

}  // namespace brevanor
