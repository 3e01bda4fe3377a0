#pragma once
// Association from short texts (at most 255 characters are kept) to 32-bit cardinals.
#include "containers/TemplateAssociation.h"

namespace brevanor {

// Compiled once, in Associations.cpp.
extern template class TTemplateAssociation<TTraitsAssociation<TCleChaineCourte, TValeurCardinal>>;

class TAssociationStringCardinal
    : public TTemplateAssociation<TTraitsAssociation<TCleChaineCourte, TValeurCardinal>> {
  BV_CLASSE(TAssociationStringCardinal)

 public:
  explicit TAssociationStringCardinal(std::uint32_t valeurNulle = 0, bool avecIndexValeurs = false)
      : TTemplateAssociation(valeurNulle, true, false, avecIndexValeurs) {}
};

}  // namespace brevanor
