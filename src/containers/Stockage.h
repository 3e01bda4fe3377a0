#pragma once
// Growable store of pointer-sized values (numbers or object references) given back last in
// first out (a stack) or first in first out (a queue). TPile is the class of the stacks.
#include <cstdint>

#include "core/objects/Classe.h"

namespace brevanor {

class TStockage : public TObject {
  BV_CLASSE(TStockage)

 public:
  using TElement = std::uintptr_t;
  static constexpr std::int32_t ElementsParBloc = 10;

  // A stack.
  TStockage() = default;
  // true: a stack; false: a queue.
  explicit TStockage(bool pile) : Pile(pile) {}
  // Frees the block; the stored values are not released.
  ~TStockage() override;

  void Empiler(TElement element);
  // Stores every element of the other store, in that store's order; nothing when either
  // store is nil.
  void EmpilerStockage(const TStockage* autre);
  bool NonVide() const { return Nombre != 0; }
  // The last element (stack) or the first (queue); 0 when empty.
  TElement Extraire();

  std::int32_t GetNombre() const { return Nombre; }
  std::int32_t GetBlocs() const { return Blocs; }
  bool GetPile() const { return Pile; }
  // Element at a 0-based place in storing order (not checked).
  TElement Element(std::int32_t i) const { return Elements[i]; }

 private:
  void ChangerBlocs(std::int32_t blocs);

  std::int32_t Nombre = 0;
  std::int32_t Blocs = 0;
  TElement* Elements = nullptr;
  bool Pile = true;
};

class TPile : public TStockage {
  BV_CLASSE(TPile)

 public:
  TPile() = default;
};

}  // namespace brevanor
