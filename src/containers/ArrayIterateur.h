#pragma once
// The typed arrays: the forward iterator of an instance.
#include <cstdint>

#include "containers/ArrayInterface.h"

namespace brevanor {

// Forward iterator over the elements, by index. It holds a counted reference to the
// array's interface, which does not keep the array alive: the array must outlive it.
template <class M>
class TArrayIteratorOf : public TObject {
 public:
  using E = typename M::TElement;
  static const TClasse& ClasseStatique() {
    static constinit const TClasse classe{"_ARRAY_ITERATOR_", detail::AccesParent<TObject>(), nullptr};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  explicit TArrayIteratorOf(IArrayOf<M>* tableau) : Tableau(tableau) {}

  // Moves to the next element; false past the last one (the count is asked anew each time).
  bool Suivant() { return ++Position < Tableau->NombreElements(); }
  // The current element; the empty value before the first Suivant.
  E Courant() const { return Position <= -1 ? M::Vide() : Tableau->ElementDeRang(Position); }

  std::int32_t Position = -1;
  TRef<IArrayOf<M>> Tableau;
};

}  // namespace brevanor
