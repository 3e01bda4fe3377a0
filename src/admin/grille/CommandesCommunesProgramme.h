#pragma once
// The common commands of the File menu in the running program: the new school year after an
// old base was opened, and the new empty base, routed to their routines (admin/bases/
// CommandesMenus.h, through ServicesCommandesMenusProgramme.h) over the application object's
// current base and login. The module that
// installs them also makes the new school year's window the school-year page's dialog.
#include <memory>
#include <span>

#include "app/application/menus/CommandesCommunes.h"

namespace brevanor {

class TApplicationClientServeur;
struct TModule;

// The routines of the new school year after an old base was opened, and of the new empty
// base, over the application object (its current base, its login, the program's windows).
[[nodiscard]] bool NouvelleAnneeScolaireProgramme(TApplicationClientServeur& application);
[[nodiscard]] bool NouvelleBaseVideProgramme(TApplicationClientServeur& application);

// The application's common commands slot: the new school year and the new empty base through
// their routines; every other command is the one installed before (kept and given back).
class TCommandesCommunesProgramme : public ICommandesCommunes {
 public:
  TCommandesCommunesProgramme(TApplicationClientServeur& application, std::unique_ptr<ICommandesCommunes> installe);
  ~TCommandesCommunesProgramme() override;
  TCommandesCommunesProgramme(const TCommandesCommunesProgramme&) = delete;
  TCommandesCommunesProgramme& operator=(const TCommandesCommunesProgramme&) = delete;
  bool NouvelleAnneeScolaire(const TCommandeMenu& c) override;
  bool CreerBaseVide(const TCommandeMenu& c) override;
  bool RecupererArchive(const TCommandeMenu& c) override { return Installe->RecupererArchive(c); }
  bool ArchiverBase(const TCommandeMenu& c) override { return Installe->ArchiverBase(c); }
  bool RechercherBase(const TCommandeMenu& c) override { return Installe->RechercherBase(c); }
  bool ConvertirBase(const TCommandeMenu& c) override { return Installe->ConvertirBase(c); }
  bool FusionnerBase(const TCommandeMenu& c) override { return Installe->FusionnerBase(c); }
  bool ChangerMotDePasse(const TCommandeMenu& c) override { return Installe->ChangerMotDePasse(c); }
  bool ModifierIdentifiant(const TCommandeMenu& c) override { return Installe->ModifierIdentifiant(c); }
  bool AdministrerUtilisateurs(const TCommandeMenu& c) override { return Installe->AdministrerUtilisateurs(c); }
  // The slot installed before, taken back when the module stops.
  std::unique_ptr<ICommandesCommunes> Installe;

 private:
  TApplicationClientServeur& Application;
};

// Installs the slot on that application object (its former one kept inside), and takes it out
// with the school-year page's dialog.
void InstallerCommandesCommunesProgramme(TApplicationClientServeur& application);
void RetirerCommandesCommunesProgramme(TApplicationClientServeur& application);

// The module: while it runs, every application object made (and the running one) has the
// slot, taken out of each one still living when it stops, and the school-year page's change-of-year dialog is the new school year's window.
std::span<const TModule> ModulesCommandesCommunesUI();

}  // namespace brevanor
