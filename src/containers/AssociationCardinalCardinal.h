#pragma once
// Associations from 32-bit cardinals to 32-bit cardinals, one value or several per key.
#include "containers/TemplateAssociation.h"

namespace brevanor {

using TTraitsCardinalCardinal = TTraitsAssociation<TCleCardinal, TValeurCardinal>;

// Compiled once, in Associations.cpp.
extern template class TTemplateAssociation<TTraitsCardinalCardinal>;

class TAssociationCardinalCardinal : public TTemplateAssociation<TTraitsCardinalCardinal> {
  BV_CLASSE(TAssociationCardinalCardinal)

 public:
  explicit TAssociationCardinalCardinal(std::uint32_t valeurNulle = 0, bool avecIndexValeurs = false)
      : TTemplateAssociation(valeurNulle, true, false, avecIndexValeurs) {}
};

class TMultiAssociationCardinalCardinal : public TTemplateAssociation<TTraitsCardinalCardinal> {
  BV_CLASSE(TMultiAssociationCardinalCardinal)

 public:
  explicit TMultiAssociationCardinalCardinal(std::uint32_t valeurNulle = 0, bool avecIndexValeurs = false)
      : TTemplateAssociation(valeurNulle, false, false, avecIndexValeurs) {}
};

}  // namespace brevanor
