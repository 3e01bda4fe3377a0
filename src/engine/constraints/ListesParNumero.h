#pragma once
// Lists held at their record number (a resource's, a course's), each marked with the
// generation of the tables it was derived from: emptying is a new generation, and a list of an
// older one is derived again at its next read. A growth of the numbers moves the lists, not
// their elements, so a span handed out stays valid until its own list is derived again after a
// change. A number beyond reach goes to a hashed map, emptied with the generation.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brevanor {

template <typename Element>
class TListesParNumeroDe {
 public:
  static constexpr std::uint32_t Portee = 1u << 22;
  // The number's list, and whether it is to be derived (emptied already).
  std::pair<std::vector<Element>*, bool> Obtenir(std::uint32_t numero) {
    if (numero >= Entrees.size()) return Ajouter(numero);
    TEntree& e = Entrees[numero];
    const bool nouveau = e.Generation != Generation;
    if (nouveau) {
      e.Generation = Generation;
      e.Liste.clear();
    }
    return {&e.Liste, nouveau};
  }
  // The number's list when it is derived in this generation and held at its number; nil
  // otherwise (Obtenir then says what to do).
  const std::vector<Element>* Trouver(std::uint32_t numero) const {
    return numero < Entrees.size() && Entrees[numero].Generation == Generation ? &Entrees[numero].Liste : nullptr;
  }
  void clear() {
    ++Generation;
    Autres.clear();
  }

 private:
  struct TEntree {
    std::uint64_t Generation = 0;
    std::vector<Element> Liste;
  };
  // The lists keep their buffers when the entries move.
  static_assert(std::is_nothrow_move_constructible_v<TEntree>);
  // A number without an entry yet: the entries made to reach it, or beyond reach, the map's.
  [[gnu::noinline]] std::pair<std::vector<Element>*, bool> Ajouter(std::uint32_t numero) {
    if (numero >= Portee) {
      auto [it, nouveau] = Autres.try_emplace(numero);
      return {&it->second, nouveau};
    }
    Entrees.resize(std::size_t{numero} + 1);
    TEntree& e = Entrees[numero];
    e.Generation = Generation;
    return {&e.Liste, true};
  }
  std::vector<TEntree> Entrees;
  std::uint64_t Generation = 1;
  std::unordered_map<std::uint32_t, std::vector<Element>> Autres;
};

}  // namespace brevanor
