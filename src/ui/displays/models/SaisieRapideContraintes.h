#pragma once
// The quick entry of class constraints, without a widget: the dialog that assigns a kind of
// subject constraint (0 to 3) to every pair or to the selected ones, or removes it, and the
// maximum-hours choice (kinds 4 and 5) with its "selected constraints / all constraints"
// frame. Both are made for one question and forgotten after it.
#include <array>
#include <cstdint>
#include <string>

namespace brevanor {

// The title of the quick-entry dialog: for kinds 0 to 2 the incompatibilities' text and " : ",
// then the kind's own text.
std::string TitreSaisieRapideContrainteClasse(std::uint8_t genre);

// The four radio buttons: RB1 assign to all, RB2 assign to the selection, RB3 remove from all,
// RB4 remove from the selection (one group).
struct TSaisieRapideContrainteClasse {
  std::uint8_t Genre = 0;
  bool SelectionDisponible = false;
  bool Affecter = true;
  bool Selection = false;
  std::array<bool, 4> Coches{};
  std::array<bool, 4> Actifs{true, true, true, true};

  // The dialog shown: RB2 and RB4 only with a selection; the button of (assign, selection
  // available) checked.
  void Montrer();
  // A radio button (0 to 4 for RB1 to RB4) clicked: it alone checked, unless disabled; the
  // choices read back from the buttons.
  void Cliquer(int bouton);
};

// The maximum-hours choice: its title, the texts of the frame's radio buttons (the texts
// option: bit 1 the common selection's, bit 2 the class constraints', both applied in that
// order; none: empty, the design captions stay), which is checked and which enabled, and the
// range offered (1 to a day's steps less one, 0 for the none entry).
struct TChoixMaximumHoraire {
  std::string Titre;
  std::string TexteSelection, TexteTout;
  bool SelectionCochee = false, SelectionActive = false;
  int Premier = 1, Dernier = 0;
};
inline constexpr std::uint8_t TextesSelectionCommune = 1;
inline constexpr std::uint8_t TextesContraintesClasse = 2;
TChoixMaximumHoraire PreparerChoixMaximumHoraire(std::uint8_t optionTextes, std::uint8_t genre, bool selection,
                                                 int pasParJour);
// The title alone: "FicAffContrainteClasseMaximumHoraire", then " : " and the half-day's or the
// day's text for kinds 4 and 5.
std::string TitreMaximumHoraire(std::uint8_t genre);

}  // namespace brevanor
