#pragma once
// The absences' menu slot in the program: the replacement status command opens the replacement
// status dialog over the selected teachers; the deletion of the selected teachers' absences
// runs on the main base over its teacher display of the absences; the study-hall command stays
// the one the slot held.
#include <memory>

#include "app/application/menus/CommandesMenus.h"

namespace brevanor {

class TCommandesStatutRemplacant : public ICommandesAbsences {
 public:
  TCommandesStatutRemplacant(TApplicationClientServeur& application, std::unique_ptr<ICommandesAbsences> precedentes)
      : Application(application), Precedentes(std::move(precedentes)) {}
  bool ModifierStatutRemplacant(const TCommandeMenu& c) override;
  // Not available without a main base.
  bool SupprimerAbsencesProfesseurs(const TCommandeMenu& c) override;
  bool MinimiserPermanences(const TCommandeMenu& c) override {
    return Precedentes ? Precedentes->MinimiserPermanences(c) : NonDisponible(c);
  }

 private:
  TApplicationClientServeur& Application;
  std::unique_ptr<ICommandesAbsences> Precedentes;
};

// The installer of the menus' slots (the absences' slot wrapped).
void InstallerCommandesStatutRemplacant(TApplicationClientServeur& application, TCommandesMenus& commandes);

}  // namespace brevanor
