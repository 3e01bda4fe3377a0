#pragma once
// The main menu's column import commands in the running program: "from a file" and "from the
// clipboard" open the column import dialog over the application object's current base, with
// the import options the slot keeps for the session (its "OPTIONS" and the kinds'
// correspondences). The other column commands stay those installed before.
#include <memory>
#include <span>

#include "app/application/menus/CommandesCommunes.h"
#include "core/objects/ObjetInterfacable.h"

namespace brevanor {

class TApplicationClientServeur;
class TProprietes;
struct TModule;

class TCommandesColonnesProgramme : public ICommandesColonnes {
 public:
  TCommandesColonnesProgramme(TApplicationClientServeur& application, std::unique_ptr<ICommandesColonnes> installe);
  ~TCommandesColonnesProgramme() override;
  TCommandesColonnesProgramme(const TCommandesColonnesProgramme&) = delete;
  TCommandesColonnesProgramme& operator=(const TCommandesColonnesProgramme&) = delete;
  // Mode 1 from a file, 2 from the clipboard; without a base open, not available. A base
  // opened for consultation opens the dialog, whose import is refused.
  bool ImporterEnColonnes(const TCommandeMenu& c) override;
  bool ExporterEnColonnes(const TCommandeMenu& c) override { return Installe->ExporterEnColonnes(c); }
  bool ExporterKLUDA(const TCommandeMenu& c) override { return Installe->ExporterKLUDA(c); }
  // The import options of the session.
  TProprietes* Options() const { return options_.get(); }
  // The slot installed before, taken back when the module stops.
  std::unique_ptr<ICommandesColonnes> Installe;

 private:
  TApplicationClientServeur& Application;
  TPossede<TProprietes> options_;
};

// Installs the slot on that application object (its former one kept inside), once; and takes
// it out.
void InstallerCommandesColonnesProgramme(TApplicationClientServeur& application);
void RetirerCommandesColonnesProgramme(TApplicationClientServeur& application);

// The module: while it runs, every application object made (and the running one) has the slot,
// taken out of each one still living when it stops.
std::span<const TModule> ModulesExchangeUI();

}  // namespace brevanor
