#include "containers/WinInterfacesTraitement.h"

#include "containers/Liste.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TListeObjetTriable, TListeObjetsInterfacable)

void TListeObjetTriable::Trier(std::uint8_t option, std::int32_t critere) {
  if (Objets.size() <= 1) return;
  detail::TriRapide(Objets.data(), 0, static_cast<std::int32_t>(Objets.size()) - 1,
                    [&](TObject* a, TObject* b) { return Comparer(a, b, option, critere); });
}

}  // namespace brevanor
