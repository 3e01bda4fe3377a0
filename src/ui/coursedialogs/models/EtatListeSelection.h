#pragma once
// The list selection window's state kept from one use to the next, held by the course
// dialogs' session context: the list mode, the row table, the student lists' and the teacher
// list's states.
#include <cstdint>

#include "ui/coursedialogs/models/ChoixProfesseurService.h"
#include "ui/coursedialogs/models/ListeSelectionFenetre.h"
#include "ui/coursedialogs/models/ListesElevesSelection.h"

namespace brevanor {

class TContexteDialoguesCours;

struct TEtatListeSelection {
  std::uint8_t Mode = ModeListeAutre;
  TTableLignesSelection Lignes;
  TEtatListesEleves Eleves;
  TEtatChoixProfesseur Professeurs;
};

// The context's state (made on first use).
TEtatListeSelection& EtatListeSelection(TContexteDialoguesCours& contexte);

}  // namespace brevanor
