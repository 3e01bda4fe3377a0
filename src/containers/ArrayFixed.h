#pragma once
// The typed arrays: the fixed variant, exact size and every slot occupied.
#include <algorithm>
#include <cstdint>

#include "containers/ArrayPlain.h"

namespace brevanor {

// The fixed array: a plain array whose size is exact and whose slots are all occupied
// after every change of size.
template <class M>
class TFixedArrayOf : public TPlainArrayOf<M> {
  using Base = TPlainArrayOf<M>;

 public:
  using E = typename M::TElement;
  static const TClasse& ClasseStatique() {
    static constinit const TClasse classe{"_FIXED_ARRAY_CLASS_", detail::AccesParent<Base>(), nullptr};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  TFixedArrayOf() : Base(32, false, false) {}
  // n slots, all occupied by the zero value; NombreMaximumElements n.
  explicit TFixedArrayOf(std::int32_t n, bool libererElements = false, bool temporaire = false)
      : Base(32, false, libererElements, temporaire) {
    TFixedArrayOf::SetNombreTotalElements(n);
    this->FNombreMaximumElements = n;
  }

  // The size becomes n exactly, every slot occupied (a slot freed earlier comes back
  // holding the zero value). Size 0 empties the array.
  void SetNombreTotalElements(std::int32_t n) override {
    if (n < 0) n = 0;
    if (n == this->FNombreTotalElements) return;
    this->Redimensionner(n);
    for (std::int32_t s = 0; s < n; ++s) this->FOccupation->Positionner(s);
    this->FNombreElements = n;
  }

  // An owning array releases every element and its size becomes 0; otherwise every entry
  // becomes the zero value, size and occupancy unchanged.
  void Vider() override {
    if (this->FLibererElements) {
      Base::Vider();
      return;
    }
    std::fill(this->FElements.begin(), this->FElements.end(), E{});
  }

 protected:
  bool CapaciteLisible(std::int32_t) const override { return true; }
};

}  // namespace brevanor
