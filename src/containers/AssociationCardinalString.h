#pragma once
// Association from 32-bit cardinals to short texts (at most 255 characters are kept).
#include "containers/TemplateAssociation.h"

namespace brevanor {

// Compiled once, in Associations.cpp.
extern template class TTemplateAssociation<TTraitsAssociation<TCleCardinal, TValeurChaineCourte>>;

class TAssociationCardinalString
    : public TTemplateAssociation<TTraitsAssociation<TCleCardinal, TValeurChaineCourte>> {
  BV_CLASSE(TAssociationCardinalString)

 public:
  explicit TAssociationCardinalString(const std::string& valeurNulle = {}, bool avecIndexValeurs = false)
      : TTemplateAssociation(valeurNulle, true, false, avecIndexValeurs) {}
};

}  // namespace brevanor
