#pragma once
// A dynamic cast remembered by kind of object, for the casts made at every order or read.
// What a dynamic cast answers for an object depends only on the object's virtual table
// pointer: that pointer tells the complete type, the place of the part pointed to within it,
// and, while a constructor or destructor runs, the stage reached. So the offset from the
// object to the answer, or the absence of an answer, is worked out once by a real dynamic cast
// for each virtual table met and taken again afterwards. Each thread keeps its own small
// table for each pair of types (a slot taken by another kind is simply worked out again).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace brevanor {

namespace conversion_dynamique {
struct TEntree {
  const void* TableVirtuelle = nullptr;
  std::ptrdiff_t Decalage = 0;
  bool Trouvee = false;
};
inline constexpr std::size_t NombreEntrees = 64;
}  // namespace conversion_dynamique

// dynamic_cast<Vers*>(objet), the same answer, nil for a nil object.
template <class Vers, class De>
Vers* ConversionDynamique(De* objet) {
  static_assert(std::is_polymorphic_v<De> && std::is_class_v<Vers>);
  if (objet == nullptr) return nullptr;
  // A polymorphic part begins with its virtual table pointer.
  const void* table = nullptr;
  std::memcpy(&table, static_cast<const void*>(objet), sizeof table);
  thread_local conversion_dynamique::TEntree entrees[conversion_dynamique::NombreEntrees];
  conversion_dynamique::TEntree& e =
      entrees[(reinterpret_cast<std::uintptr_t>(table) >> 4) % conversion_dynamique::NombreEntrees];
  using TOctet = std::conditional_t<std::is_const_v<De>, const char, char>;
  auto* depart = reinterpret_cast<TOctet*>(objet);
  if (e.TableVirtuelle != table) {
    Vers* vers = dynamic_cast<Vers*>(objet);
    e.TableVirtuelle = table;
    e.Trouvee = vers != nullptr;
    e.Decalage = vers != nullptr ? reinterpret_cast<TOctet*>(vers) - depart : 0;
    return vers;
  }
  return e.Trouvee ? reinterpret_cast<Vers*>(depart + e.Decalage) : nullptr;
}

}  // namespace brevanor
