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

// A title cell of the list's title rows, spanning columns Premiere to Derniere (shown ones)
// and rows LigneDebut to LigneFin: its key and, on a second line, Cle2 (none when empty);
// Niveau the wish level whose colour it takes (-1 none). No key: not a title (the quick-entry
// row under a level column).
struct TTitreSouhaits {
  const char* Cle = nullptr;
  const char* Cle2 = nullptr;
  std::string_view Premiere, Derniere;
  int LigneDebut = 0, LigneFin = 0;
  std::int32_t Niveau = -1;
};
// The title over a column at a title row: row 0 the group headers (the other side's name and
// wish under one header, the three wanted levels under one), row 1 the level titles, "Nom"
// and "Des." down to the last title row, the other columns over every title row; the
// "no meeting" title on two lines over rows 0 and 1. `derniere` is the last title row (2 with
// the quick-entry row, 1 without).
TTitreSouhaits TitreSouhaits(const TDispositionSouhaitsRencontre& d, std::string_view colonne, int ligne, int derniere);

// The quick entry of a level (0 to 3). Without selected meetings one question is asked and, on
// Yes, every listed meeting takes the level by one order; with a selection the scope is given
// (1 every listed meeting, 2 the selected ones, 0 none) and the meetings of that scope take it
// by one order. One transaction: a refusal changes nothing and is shown. True when done.
bool SaisieRapideSouhaits(TEditionRencontres& edition, IServicesRencontres& services,
                          const TDispositionSouhaitsRencontre& d, std::uint8_t niveau,
                          const std::vector<std::uint32_t>& listees, const std::vector<std::uint32_t>& selectionnees,
                          std::uint8_t portee);

}  // namespace brevanor
