#pragma once
// The resource displays' share of the list-module context, in a header of its own for the list
// logic that sets it.
#include <cstdint>

namespace brevanor {

// The resource displays' share of the list-module context: owned by the application, one per
// test. Where the user last clicked, the list the user works in and the last resource asked for
// (set by the list selection), and the zoomed window's grid count, which outlives that window.
struct TEtatAffichagesRessources {
  // Set when the user last clicked on the timetable grid or a course card, cleared when a list
  // row is selected.
  std::uint8_t FocusSurGrille = 0;
  // The resource genre (0 teacher, 1 group, 2 class, 3 class part, 4 room) of the list in use.
  std::uint8_t GenreListeCourante = 0;
  std::uint8_t GenreRessourceDemandee = 0;
  std::uint32_t RessourceDemandee = 0;
  // 0 to 3: the zoomed window shows this many grids plus one.
  int IndiceZoomGrilles = 0;
};

}  // namespace brevanor
