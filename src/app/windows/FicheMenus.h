#pragma once
// What the main window asks of the main menu form: its two main menus and the reopen popup,
// the periodic refresh, the commands that the tool buttons run (by handler name), and the
// course and council sheets. The form registers itself while it lives.
#include <string>

class QObject;

namespace brevanor {

class TBVMainMenu;
class TBVPopupMenu;

class IFicheMenus {
 public:
  virtual ~IFicheMenus() = default;
  // `MenuCharge` (with a base), `MenuDebut` (the start menu) and `PopupReouvrir`.
  virtual TBVMainMenu* MenuCharge() const = 0;
  virtual TBVMainMenu* MenuDebut() const = 0;
  virtual TBVPopupMenu* PopupReouvrir() const = 0;
  // The refresh of every item's state (also run at each idle pass).
  virtual void RafraichirMenus() = 0;
  // Runs the handler of that name (the handler of a menu item, such as "CmdChargerBaseClick"),
  // as a click on its item would; false when the form has no handler of that name.
  virtual bool ExecuterGestionnaire(const std::string& gestionnaire, QObject* sender) = 0;
  // The reopen popup refilled with the recent bases.
  virtual void RemplirPopupReouvrir() = 0;
  // Saves the current base (deferred while an in-place entry or the selection dialog is open).
  virtual bool EnregistrerBaseCourante(bool ficheGlobale) = 0;
  virtual void CacherFichesCoursEtConseils() = 0;
  virtual void ConserverFicheCours() = 0;
  virtual void AjusterRaccourciPressePapier() = 0;
  // The form is being destroyed (the main window stops laying itself out).
  virtual bool EnDestruction() const = 0;
};

// The main menu form while it lives; nil otherwise.
IFicheMenus* FicheMenusProgramme();
// Kept by the form at its creation and cleared at its destruction.
void DefinirFicheMenusProgramme(IFicheMenus* fiche);

}  // namespace brevanor
