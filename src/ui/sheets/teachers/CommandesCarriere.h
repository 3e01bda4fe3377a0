#pragma once
// The main menu's career commands over the teachers selected in the current list display: the
// value changed by the command's mode (1 grade, 2 grade date, 3 echelon, 4 echelon date, 5
// modality of assignment, 6 date of assignment, 7 modality of service, 8 date of inspection, 9
// function, 10 nature of support, 11 support), the logins by mode and the random passwords,
// each run by its selection-wide edit with the refresh flag 1.
#include <functional>

#include "app/application/menus/CommandesMenus.h"
#include "ui/sheets/teachers/models/EditionsCarriere.h"

namespace brevanor {

class TCommandesCarriere : public ICommandesFormesListes {
 public:
  // The edits' running context of the current list display of teachers; nil: none shown (the
  // commands then do nothing).
  explicit TCommandesCarriere(std::function<TContexteEditionsCarriere*()> contexte) : Contexte(std::move(contexte)) {}

  bool ModifierDonneesVSProfesseurs(const TCommandeMenu& c) override;
  bool AffecterIdentifiantsProfesseurs(const TCommandeMenu& c) override;
  bool AffecterMotsDePasseAleatoires(const TCommandeMenu& c) override;

 private:
  std::function<TContexteEditionsCarriere*()> Contexte;
};

}  // namespace brevanor
