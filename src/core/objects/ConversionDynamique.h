#pragma once
// A dynamic cast remembered by kind of object, for the casts made at every order or read.
// What a dynamic cast answers for an object depends only on the object's virtual table
// pointer: that pointer tells the complete type, the place of the part pointed to within it,
// and, while a constructor or destructor runs, the stage reached. So the offset from the
// object to the answer, or the absence of an answer, is worked out once by a real dynamic cast
// for each virtual table met and taken again afterwards. Each thread keeps its own small
// table for each pair of types. A virtual table's place is spread over the table's sets by a
// multiplicative hash (virtual tables lie close together, at distances that the low bits of
// their addresses repeat), and each set keeps the two kinds met last, so that two kinds met by
// turns in one set are both kept; a kind found in neither is simply worked out again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace brevanor {

namespace conversion_dynamique {
struct TEntree {
  const void* TableVirtuelle = nullptr;
  std::ptrdiff_t Decalage = 0;
  bool Trouvee = false;
};
// Sets of two entries, the one met last first.
inline constexpr std::size_t NombreEnsembles = 64;
inline constexpr int BitsEnsembles = 6;
static_assert(std::size_t{1} << BitsEnsembles == NombreEnsembles);
inline std::size_t Ensemble(const void* table) {
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(table) * UINT64_C(0x9E3779B97F4A7C15)) >>
                                  (64 - BitsEnsembles));
}
}  // namespace conversion_dynamique

// dynamic_cast<Vers*>(objet), the same answer, nil for a nil object.
template <class Vers, class De>
Vers* ConversionDynamique(De* objet) {
  static_assert(std::is_polymorphic_v<De> && std::is_class_v<Vers>);
  if (objet == nullptr) return nullptr;
  // A polymorphic part begins with its virtual table pointer.
  const void* table = nullptr;
  std::memcpy(&table, static_cast<const void*>(objet), sizeof table);
  thread_local conversion_dynamique::TEntree entrees[conversion_dynamique::NombreEnsembles][2];
  conversion_dynamique::TEntree* ensemble = entrees[conversion_dynamique::Ensemble(table)];
  using TOctet = std::conditional_t<std::is_const_v<De>, const char, char>;
  auto* depart = reinterpret_cast<TOctet*>(objet);
  if (ensemble[0].TableVirtuelle != table) {
    if (ensemble[1].TableVirtuelle == table) {
      std::swap(ensemble[0], ensemble[1]);
      const conversion_dynamique::TEntree& e = ensemble[0];
      return e.Trouvee ? reinterpret_cast<Vers*>(depart + e.Decalage) : nullptr;
    }
    Vers* vers = dynamic_cast<Vers*>(objet);
    ensemble[1] = ensemble[0];
    ensemble[0].TableVirtuelle = table;
    ensemble[0].Trouvee = vers != nullptr;
    ensemble[0].Decalage = vers != nullptr ? reinterpret_cast<TOctet*>(vers) - depart : 0;
    return vers;
  }
  const conversion_dynamique::TEntree& e = ensemble[0];
  return e.Trouvee ? reinterpret_cast<Vers*>(depart + e.Decalage) : nullptr;
}

}  // namespace brevanor
