#pragma once
// The reserve of orders of a context: the room of the orders that ran (their blocks and their
// parameter lists, kept per class) serves the next orders of the same class, so that the
// orders a placement runs millions of times take no heap block once the first ones ran.
// An order taken from it is a new object in every other respect: its constructor, its
// construction step and its after-construction step run as for Creer, and its parameter list
// holds the values of a new list. The reserve is freed with its context; an order still alive
// then is freed as any other.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "netbase/ContexteApplication.h"
#include "netbase/Ordres.h"

namespace brevanor {

class TListeParametresPublies;
class TNetBase;

class TReserveOrdres : public TContexteApplication::IExtension {
 public:
  // The context's reserve, made at the first call.
  static TReserveOrdres& Du(TContexteApplication& contexte);
  TReserveOrdres() = default;
  TReserveOrdres(const TReserveOrdres&) = delete;
  TReserveOrdres& operator=(const TReserveOrdres&) = delete;
  ~TReserveOrdres() override;

  // The memory of every network order: a block with a header before the object. With a
  // reserve, a block kept by it, else a new one; the block of an object that ends goes back to
  // its reserve when it has one that is still alive, else it is freed.
  static void* AllouerBloc(std::size_t taille, TReserveOrdres* reserve);
  static void LibererBloc(void* objet) noexcept;
  // The reserve of the block of an object (nil: none, or gone).
  static TReserveOrdres* ReserveDuBloc(const void* objet) noexcept;
  // The parameter list kept for the class, its values put back to those of a new list; nil
  // when none is kept.
  TListeParametresPublies* ReprendreParametres(const TClasse& classe);
  // Keeps the list of an order of the class that ends; a list that cannot be put back to new
  // values (a parameter other than a plain value) is freed.
  void GarderParametres(const TClasse& classe, TListeParametresPublies* liste);

  // A list of numbers holding those given, in the room of one given back (else a new one),
  // and the room of a list an order ends with, kept for the next.
  std::vector<std::uint32_t> PrendreNumeros(std::span<const std::uint32_t> numeros);
  void RendreNumeros(std::vector<std::uint32_t>&& numeros) noexcept;

  // The blocks in use and kept, the lists kept (what the tests read).
  std::size_t BlocsEnService() const;
  std::size_t BlocsLibres() const;
  std::size_t ListesGardees() const;

 private:
  struct TEntete;
  void* PrendreBloc(std::size_t taille);
  void RendreBloc(TEntete* entete) noexcept;

  mutable std::mutex Verrou;
  TEntete* EnService = nullptr;                          // the blocks of living orders, linked both ways
  std::vector<std::pair<std::size_t, TEntete*>> Libres;  // by size, each a chain of free blocks
  std::vector<std::pair<const TClasse*, TListeParametresPublies*>> Listes;
  std::vector<std::vector<std::uint32_t>> Numeros;
};

// The reserve of the context (nil without one), of the base's context.
TReserveOrdres* ReserveOrdres(TContexteApplication* contexte);
TReserveOrdres* ReserveOrdresDeBase(const TNetBase* base);

// A list of the numbers in the room of the reserve (nil: a new list).
std::vector<std::uint32_t> NumerosOrdre(TReserveOrdres* reserve, std::span<const std::uint32_t> numeros);

// A new order of class T made as Creer makes it, in the room of the reserve (nil: Creer
// itself). Every order created to run at once goes through it.
template <class T, class... A>
T* CreerOrdre(TReserveOrdres* reserve, A&&... args) {
  if (reserve == nullptr) return Creer<T>(std::forward<A>(args)...);
  TPossede<T> o(new (*reserve) T(std::forward<A>(args)...));
  o->AttacherReserve(*reserve);
  o->Construire();
  T* p = o.release();
  p->ApresConstruction();
  return p;
}
template <class T, class... A>
TPossede<T> CreerOrdrePossede(TReserveOrdres* reserve, A&&... args) {
  return TPossede<T>(CreerOrdre<T>(reserve, std::forward<A>(args)...));
}

}  // namespace brevanor
