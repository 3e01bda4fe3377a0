/*
 * Prepares the state and texts of two class-constraint dialogs. Montrer comes before Cliquer,
 * because it sets the enabled flags that Cliquer tests; both leave one button checked and
 * Selection matching it. The maximum-hours choice is built in a single call.
 */
#include "ui/displays/models/SaisieRapideContraintes.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"

namespace brevanor {

namespace {

std::string srcTexte(const char* cle) { return TexteTraduit(cle); }

}  // namespace

std::string TitreSaisieRapideContrainteClasse(std::uint8_t genre) {
  std::string titre;
  if (genre <= 2) titre = srcTexte("FicSaisieRapideContrainteClasseIncompatibilites") + " : ";
  return titre + TContrainteMatiereClasse::TexteIncompatibilite(genre);
}

void TSaisieRapideContrainteClasse::Montrer() {
  Actifs = {true, SelectionDisponible, true, SelectionDisponible};
  Coches = {};
  // Affecter survives from the previous showing: when false with a selection available, 2 + 1 = 3
  // is checked.
  Coches[(Affecter ? 0 : 2) + (SelectionDisponible ? 1 : 0)] = true;
  Selection = SelectionDisponible;
}

void TSaisieRapideContrainteClasse::Cliquer(int bouton) {
  // The range test precedes the cast, as a negative index would become huge; a refused click
  // changes nothing.
  if (bouton < 0 || bouton >= 4 || !Actifs[static_cast<std::size_t>(bouton)]) return;
  Coches = {};
  Coches[static_cast<std::size_t>(bouton)] = true;
  Affecter = Coches[0] || Coches[1];
  Selection = Coches[1] || Coches[3];
}

std::string TitreMaximumHoraire(std::uint8_t genre) {
  std::string titre = srcTexte("FicAffContrainteClasseMaximumHoraire");
  if (genre == 4) titre += " : " + srcTexte("FicAffContrainteClasseDemiJ");
  if (genre == 5) titre += " : " + srcTexte("FicAffContrainteClasseJ");
  return titre;
}

TChoixMaximumHoraire PreparerChoixMaximumHoraire(std::uint8_t optionTextes, std::uint8_t genre, bool selection,
                                                 int pasParJour) {
  TChoixMaximumHoraire c;
  c.Titre = TitreMaximumHoraire(genre);
  c.SelectionActive = selection;
  c.SelectionCochee = selection;
  if ((optionTextes & TextesSelectionCommune) != 0) {
    c.TexteSelection = srcTexte("FicSelecRBAffecterSelection");
    c.TexteTout = srcTexte("FicSelecRBAffecterTout");
  }
  // Tested second, so with both bits set (3) these texts replace the common ones.
  if ((optionTextes & TextesContraintesClasse) != 0) {
    c.TexteSelection = srcTexte("FicAffContrainteClasseSelection");
    c.TexteTout = srcTexte("FicAffContrainteClasseTout");
  }
  // 8 steps give 7; 0 or 1 give 0, below Premier, leaving an empty range.
  c.Dernier = std::max(0, pasParJour - 1);
  return c;
}

}  // namespace brevanor
