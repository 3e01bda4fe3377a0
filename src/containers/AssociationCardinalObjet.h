#pragma once
// Associations from 32-bit cardinals to objects, one value or several per key.
#include "containers/TemplateAssociation.h"

namespace brevanor {

using TTraitsCardinalObjet = TTraitsAssociation<TCleCardinal, TValeurObjetLibere>;

// Compiled once, in Associations.cpp.
extern template class TTemplateAssociation<TTraitsCardinalObjet>;

class TAssociationCardinalObjet : public TTemplateAssociation<TTraitsCardinalObjet> {
  BV_CLASSE(TAssociationCardinalObjet)

 public:
  explicit TAssociationCardinalObjet(bool libererValeurs = false, bool avecIndexValeurs = false)
      : TTemplateAssociation(nullptr, true, libererValeurs, avecIndexValeurs) {}
};

class TMultiAssociationCardinalObjet : public TTemplateAssociation<TTraitsCardinalObjet> {
  BV_CLASSE(TMultiAssociationCardinalObjet)

 public:
  explicit TMultiAssociationCardinalObjet(bool libererValeurs = false, bool avecIndexValeurs = false)
      : TTemplateAssociation(nullptr, false, libererValeurs, avecIndexValeurs) {}
};

}  // namespace brevanor
