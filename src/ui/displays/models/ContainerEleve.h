#pragma once
// What a window that hosts the students display answers to it: that it shows a group, the
// group shown, and the component (class or class part) chosen in it. The groups windows
// implement both interfaces; the students display asks for the extension when it needs the
// chosen component (a student of that component is bold, additions go to it).
#include <cstdint>

#include "core/objects/Classe.h"

namespace brevanor {

struct IAffichageContainerEleve : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{EC180333-C895-40F9-92CE-B23BA707F921}");
  // 1: the container shows a group.
  virtual std::int32_t GenreContainer() = 0;
  // The group shown (0: none).
  virtual std::uint32_t GroupeCourant() = 0;
  // The chosen component: genre 2 class or 3 class part (2 when none is chosen), number (0: none).
  virtual std::uint8_t GenreComposante() = 0;
  virtual std::uint32_t NumeroComposante() = 0;

 protected:
  ~IAffichageContainerEleve() = default;
};

// The extension: the same answers, asked under its own identifier.
struct IAffichageContainerEleveComposante : IAffichageContainerEleve {
  static constexpr TGUID IID = TGUID::Depuis("{10512CB8-8F61-488B-9D70-C64C0E019A3F}");

 protected:
  ~IAffichageContainerEleveComposante() = default;
};

}  // namespace brevanor
