#pragma once
// What the room-group management display shows and changes for one room group: the reasons
// a room cannot join the group, and the new orders of the group's rooms and priority
// resources when the user moves some of them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brevanor {

// How a selection moves: to a target row (or the end), down past the next unselected row,
// up past the previous one.
enum : std::uint8_t { DGS_VersLaCible = 0, DGS_Descendre = 1, DGS_Monter = 2 };

struct TInfosAffichageSalleGestionGroupe {
  // The translated reasons of the set bits (0 to 9, the bits of the room attachment check), in
  // increasing bit order, joined by "\r\n".
  static std::string TexteIndisponibilite(std::uint16_t raisons);

  // The order after moving the selected elements: to the target (the selection, in its own
  // order, goes before the element at that index; at the end without a target or past the
  // last); down or up, each selected element past the nearest unselected one in that
  // direction, a selection already at that end staying.
  static std::vector<std::uint32_t> OrdreDeplace(const std::vector<std::uint32_t>& ordre,
                                                 const std::vector<std::uint32_t>& selection, std::uint8_t direction,
                                                 std::optional<std::int32_t> cible);
  // The full order with the elements of the new sub-order in the places its elements held,
  // every other element kept in its place.
  static std::vector<std::uint32_t> OrdreComplet(const std::vector<std::uint32_t>& complet,
                                                 const std::vector<std::uint32_t>& sousOrdre);
  // The (element, its 1-based position in the new order) of every element of the rows
  // (element, priority) whose priority differs from its position; the rows of the placeholder
  // element are left out of the order and never get one.
  static std::vector<std::pair<std::uint32_t, std::uint32_t>> PrioritesAChanger(
      const std::vector<std::pair<std::uint32_t, std::uint32_t>>& lignes, const std::vector<std::uint32_t>& nouvelOrdre,
      std::optional<std::uint32_t> elementVide);
};

}  // namespace brevanor
