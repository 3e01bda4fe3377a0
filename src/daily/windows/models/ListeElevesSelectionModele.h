#pragma once
// The student list of daily management without windows: the students of the classes, class
// parts and groups selected in a display (a group by its classes and class parts), each listed
// once for each time it is reached, and the sort flags a change of sort columns gives.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace brevanor {

class TNetBase;

struct TSourceElevesSelection {
  std::function<std::vector<std::uint32_t>(std::uint8_t genre, std::uint32_t ressource)> ElevesDe;
  // The classes then the class parts of a group, as (genre, resource).
  std::function<std::vector<std::pair<std::uint8_t, std::uint32_t>>(std::uint32_t groupe)> ComposantesDe;
};
TSourceElevesSelection SourceElevesDeLaBase(TNetBase* base);

std::vector<std::uint32_t> ElevesDeLaSelection(const TSourceElevesSelection& source,
                                               const std::vector<std::pair<std::uint8_t, std::uint32_t>>& selection);

// The sort flags after the list's sort change (bit 2: the first column changed, bit 4: the
// second): 2, plus 4 when both.
struct TTriElevesSelection {
  int Colonne1 = 0, Colonne2 = 0, Drapeaux = 6;
};
void ChangerTriElevesSelection(TTriElevesSelection& tri, int drapeaux, int colonne1, int colonne2);

// The type-ahead: the first row (from 0) whose student's name starts with the text, letters
// compared without case; -1 when none does (an empty text finds nothing).
int RechercherEleveSelection(const std::vector<std::uint32_t>& lignes, const std::string& texte,
                             const std::function<std::string(std::uint32_t eleve)>& nom);

}  // namespace brevanor
