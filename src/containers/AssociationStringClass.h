#pragma once
// Association from texts to class references.
#include "containers/TemplateAssociation.h"

namespace brevanor {

// Class references in address order.
struct TValeurClasse {
  using TypeValeur = const TClasse*;
  static int CompareValeur(const TClasse* a, const TClasse* b) {
    return detail::Comparer3(reinterpret_cast<std::uintptr_t>(a), reinterpret_cast<std::uintptr_t>(b));
  }
};

// Compiled once, in Associations.cpp.
extern template class TTemplateAssociation<TTraitsAssociation<TCleChaine, TValeurClasse>>;

class TAssociationStringClass : public TTemplateAssociation<TTraitsAssociation<TCleChaine, TValeurClasse>> {
  BV_CLASSE(TAssociationStringClass)

 public:
  explicit TAssociationStringClass(bool libererValeurs = false, bool avecIndexValeurs = false)
      : TTemplateAssociation(nullptr, true, libererValeurs, avecIndexValeurs) {}
};

}  // namespace brevanor
