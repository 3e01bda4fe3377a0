#pragma once
// The handlers of the File menu and of the start menu's same commands, declared by name for
// the main menu form.
#include <string>

#include "app/application/menus/MenusModele.h"

namespace brevanor {

// What a command asks of the main menu form that runs it.
class IHoteCommandes {
 public:
  virtual ~IHoteCommandes() = default;
  // When an in-place entry is open or the selection dialog shows: both are closed, the handler
  // of that name is queued to run once at a later idle pass, and the answer is true (the
  // command stops there); false otherwise.
  virtual bool DifererSiSaisie(const std::string& gestionnaire, const TElementMenu& element) = 0;
  // The kept course list of the course sheet emptied (after a base is opened, created,
  // converted or merged).
  virtual void ViderCoursConserves() = 0;
};

// Declares every handler of the File menu under its name, and those of the start menu's items
// (the form's own `SortieEditionListe` and `Assistance1Click` only when the form has not
// declared them). The commands whose work belongs to a later subsystem call its slot of the
// application (app/application/menus/CommandesCommunes.h).
void DeclarerCommandesFichier(TGestionnairesMenus& gestionnaires, IHoteCommandes& hote);

}  // namespace brevanor
