#pragma once
// A list of record numbers held on the stack while it is short, on the heap beyond: the copies
// and sets of courses an order or a facade step makes each time it runs take no heap block in
// the usual case.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace brevanor {

template <std::size_t N = 16>
class TListeNumerosCourte {
 public:
  TListeNumerosCourte() = default;
  explicit TListeNumerosCourte(std::span<const std::uint32_t> numeros) {
    for (std::uint32_t n : numeros) Ajouter(n);
  }
  TListeNumerosCourte(const TListeNumerosCourte&) = delete;
  TListeNumerosCourte& operator=(const TListeNumerosCourte&) = delete;

  void Ajouter(std::uint32_t numero) {
    if (Longs.empty() && Nombre < Courts.size()) {
      Courts[Nombre++] = numero;
      return;
    }
    if (Longs.empty()) Longs.assign(Courts.begin(), Courts.begin() + static_cast<std::ptrdiff_t>(Nombre));
    Longs.push_back(numero);
  }
  std::span<std::uint32_t> Liste() {
    return Longs.empty() ? std::span<std::uint32_t>(Courts.data(), Nombre) : std::span<std::uint32_t>(Longs);
  }
  std::span<const std::uint32_t> Liste() const {
    return Longs.empty() ? std::span<const std::uint32_t>(Courts.data(), Nombre)
                         : std::span<const std::uint32_t>(Longs);
  }
  // In rising order, each number once.
  void TrierSansDoublons() {
    const std::span<std::uint32_t> l = Liste();
    std::sort(l.begin(), l.end());
    const auto fin = std::unique(l.begin(), l.end());
    const auto garde = static_cast<std::size_t>(fin - l.begin());
    if (Longs.empty())
      Nombre = garde;
    else
      Longs.resize(garde);
  }

 private:
  std::array<std::uint32_t, N> Courts{};
  std::size_t Nombre = 0;
  std::vector<std::uint32_t> Longs;
};

}  // namespace brevanor
