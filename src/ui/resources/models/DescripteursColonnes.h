#pragma once
// The columns of a resource list, as constant descriptors: how a column gives its text, its
// number and its emptiness for one resource. The text, the sort value and the emptiness are
// derived from them once, for every kind.
#include <cstdint>
#include <span>
#include <string>

namespace brevanor {

class TNetBase;

struct TDescripteurColonneListe {
  std::string (*Texte)(TNetBase* base, std::uint32_t ressource) = nullptr;
  std::int32_t (*Nombre)(TNetBase* base, std::uint32_t ressource) = nullptr;
  bool (*EstVide)(TNetBase* base, std::uint32_t ressource) = nullptr;
};

// The column's text, else the decimal text of its number, else empty.
std::string TexteColonneListe(const TDescripteurColonneListe& colonne, TNetBase* base, std::uint32_t ressource);
// With a number: the number, or 2147483647 (after every value) when it is 0 and the column
// either cannot tell emptiness or says the resource has no value; else with an emptiness test:
// 1 when empty, 0 otherwise; else with a text: 1 when it is empty, 0 otherwise; else 0.
std::int32_t ValeurTriColonneListe(const TDescripteurColonneListe& colonne, TNetBase* base, std::uint32_t ressource);
// The emptiness test; else a number of 0; else an empty text; else false.
bool ColonneListeVide(const TDescripteurColonneListe& colonne, TNetBase* base, std::uint32_t ressource);

// The descriptor of a column number in a kind's table; nil when out of the table.
inline const TDescripteurColonneListe* DescripteurColonne(std::span<const TDescripteurColonneListe> table,
                                                         std::uint8_t colonne) {
  return colonne < table.size() ? &table[colonne] : nullptr;
}

}  // namespace brevanor
