#pragma once
// Association from texts to objects.
#include "containers/TemplateAssociation.h"

namespace brevanor {

// Compiled once, in Associations.cpp.
extern template class TTemplateAssociation<TTraitsAssociation<TCleChaine, TValeurObjetLibere>>;

class TAssociationStringObject : public TTemplateAssociation<TTraitsAssociation<TCleChaine, TValeurObjetLibere>> {
  BV_CLASSE(TAssociationStringObject)

 public:
  explicit TAssociationStringObject(bool libererValeurs = false, bool avecIndexValeurs = false)
      : TTemplateAssociation(nullptr, true, libererValeurs, avecIndexValeurs) {}
};

}  // namespace brevanor
