#pragma once
// The absences' menu slot in the program: the replacement status command opens the replacement
// status dialog over the selected teachers; the slot's other commands stay those it held.
#include <memory>

#include "app/application/menus/CommandesMenus.h"

namespace brevanor {

class TCommandesStatutRemplacant : public ICommandesAbsences {
 public:
  explicit TCommandesStatutRemplacant(std::unique_ptr<ICommandesAbsences> precedentes)
      : Precedentes(std::move(precedentes)) {}
  bool ModifierStatutRemplacant(const TCommandeMenu& c) override;
  bool SupprimerAbsencesProfesseurs(const TCommandeMenu& c) override {
    return Precedentes ? Precedentes->SupprimerAbsencesProfesseurs(c) : NonDisponible(c);
  }
  bool MinimiserPermanences(const TCommandeMenu& c) override {
    return Precedentes ? Precedentes->MinimiserPermanences(c) : NonDisponible(c);
  }

 private:
  std::unique_ptr<ICommandesAbsences> Precedentes;
};

// The installer of the menus' slots (the absences' slot wrapped).
void InstallerCommandesStatutRemplacant(TApplicationClientServeur& application, TCommandesMenus& commandes);

}  // namespace brevanor
