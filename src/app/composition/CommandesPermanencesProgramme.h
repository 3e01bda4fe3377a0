#pragma once
// The study-hall commands of the menus in the composed program: the study-hall minimiser window
// over the main base and its active calculation period. The slot's other commands stay those it
// held before.
#include <memory>

#include "app/application/menus/CommandesMenus.h"

namespace brevanor {

class TApplicationClientServeur;

class TCommandesPermanences : public ICommandesAbsences {
 public:
  TCommandesPermanences(TApplicationClientServeur& application, std::unique_ptr<ICommandesAbsences> precedentes)
      : Application(application), Precedentes(std::move(precedentes)) {}
  bool ModifierStatutRemplacant(const TCommandeMenu& c) override { return Precedentes->ModifierStatutRemplacant(c); }
  bool SupprimerAbsencesProfesseurs(const TCommandeMenu& c) override {
    return Precedentes->SupprimerAbsencesProfesseurs(c);
  }
  // Not available without a main base.
  bool MinimiserPermanences(const TCommandeMenu& c) override;

 private:
  TApplicationClientServeur& Application;
  std::unique_ptr<ICommandesAbsences> Precedentes;
};

// The installer of the menus' slots (the absences' slot wrapped).
void InstallerCommandesPermanences(TApplicationClientServeur& application, TCommandesMenus& commandes);

}  // namespace brevanor
