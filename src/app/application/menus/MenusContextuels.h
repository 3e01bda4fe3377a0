#pragma once
// The right-click menus of the displays offer items of the main menu `MenuCharge` in the
// same state. One constant table says, for each kind of context (0 to 31), which items show,
// in which order, with which short caption and which picture; a display names the kinds that
// apply to it as a 32-bit set. The windows build their catalogue from this table.
#include <cstdint>
#include <span>
#include <vector>

#include "app/application/TablesAffichages.h"

namespace brevanor {

struct TEntreeMenuContextuel {
  std::uint8_t Genre;             // the kind of context, 0 to 31
  const char* Element;            // the item of the main menu
  std::int32_t Ordre;             // the order within its kind
  TTexteAffichage Legende = {};   // the short caption (empty: the item's own)
  const char* ImageDe = nullptr;  // the item whose picture the entry shows (nil: the item's own)
};

// The entries, kind after kind in the order of the registry.
std::span<const TEntreeMenuContextuel> EntreesMenusContextuels();

// The kinds of a set, in increasing order (bit i for kind i).
std::vector<int> GenresMenuContextuel(std::uint32_t genres);

}  // namespace brevanor
