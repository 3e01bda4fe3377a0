#pragma once
// The wishes display's rules: the teacher layout (teachers' tab: every wish column is the
// teacher's wish) or the family layout (students' and guardians' tabs: the family's wish), the
// columns each layout shows for the people selected, the long or short titles of the wish
// levels, and the quick entry of a level on the listed or the selected meetings, each entry
// one transaction.
#include <cstdint>
#include <string_view>
#include <vector>

namespace brevanor {

class TEditionRencontres;
struct IServicesRencontres;

struct TDispositionSouhaitsRencontre {
  bool Professeur = false;            // the teacher layout
  bool PlusieursPersonnes = false;    // several students or guardians selected
  bool ColonneEleve = false;          // the student column shows
  bool PlusieursProfesseurs = false;  // several teachers selected
};
// The layout of the display genre (2 teachers, 4 students, 17 guardians) with that many people
// selected.
TDispositionSouhaitsRencontre DispositionSouhaitsRencontre(std::uint8_t genre, std::size_t selectionnes);
// The columns shown, in their order.
std::vector<std::string_view> ColonnesSouhaitsRencontre(const TDispositionSouhaitsRencontre& d);
// The title key of a wish level's column (0 to 3): the short form with several teachers in the
// teacher layout, or several students or guardians in the family layout.
const char* CleTitreNiveauSouhait(std::uint8_t niveau, const TDispositionSouhaitsRencontre& d);

// The quick entry of a level (0 to 3). Without selected meetings one question is asked and, on
// Yes, every listed meeting takes the level by one order; with a selection the scope is given
// (1 every listed meeting, 2 the selected ones, 0 none) and the meetings of that scope take it
// by one order. One transaction: a refusal changes nothing and is shown. True when done.
bool SaisieRapideSouhaits(TEditionRencontres& edition, IServicesRencontres& services,
                          const TDispositionSouhaitsRencontre& d, std::uint8_t niveau,
                          const std::vector<std::uint32_t>& listees, const std::vector<std::uint32_t>& selectionnees,
                          std::uint8_t portee);

}  // namespace brevanor
