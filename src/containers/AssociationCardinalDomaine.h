#pragma once
// Association from 32-bit cardinals to week sets, one set per key.
#include "containers/TemplateAssociation.h"
#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

// Week sets in the order of their first week held by one set only: the set that holds it
// sorts first. Sets that differ only outside weeks 1 to 52 are equal.
struct TValeurDomaine {
  using TypeValeur = TypeDomaineHebdomadaire;
  static int CompareValeur(const TypeValeur& a, const TypeValeur& b) {
    for (std::int32_t semaine = 1; semaine <= 52; ++semaine) {
      const bool x = a.Contient(semaine);
      if (x != b.Contient(semaine)) return x ? -1 : 1;
    }
    return 0;
  }
};

// Compiled once, in Associations.cpp.
extern template class TTemplateAssociation<TTraitsAssociation<TCleCardinal, TValeurDomaine>>;

class TAssociationCardinalDomaine
    : public TTemplateAssociation<TTraitsAssociation<TCleCardinal, TValeurDomaine>> {
  BV_CLASSE(TAssociationCardinalDomaine)

 public:
  TAssociationCardinalDomaine() : TTemplateAssociation(TypeDomaineHebdomadaire{}, true, false, false) {}
};

}  // namespace brevanor
