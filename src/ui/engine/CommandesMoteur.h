#pragma once
// The menus' slot of the engine's windows, filled on every application object while the
// engine windows' module runs: the calculation command opens the calculation window over the
// main base, the councils calculation command the councils calculation window (when the
// council sessions' sources are given); the windows still to come keep the slot's defaults
// ("not available").
#include <span>

#include "app/application/menus/CommandesMenus.h"
#include "core/objects/Modules.h"
#include "engine/models/ModeleLegendeDiagnostic.h"

namespace brevanor {

class TBVbsSkinData;

class TCommandesCalculFenetres : public ICommandesCalcul {
 public:
  explicit TCommandesCalculFenetres(TApplicationClientServeur& application) : Application(application) {}
  bool LancerCalcul(const TCommandeMenu& c) override;
  bool LancerCalculConseils(const TCommandeMenu& c) override;
  bool LancerMulticalcul(const TCommandeMenu& c) override;
  bool ChoisirResultatMulticalcul(const TCommandeMenu& c) override;
  bool LancerCalculRencontres(const TCommandeMenu& c) override;
  bool AfficherCoherenceBase(const TCommandeMenu& c) override;
  bool ResoudreEchecs(const TCommandeMenu& c, bool rencontres) override;
  bool Optimiser(const TCommandeMenu& c) override;
  // The room-problem confirmation over the application's skin; the criteria chosen (bit 0 the
  // headcount, bit 1 the number of teachers), remembered for the next time; none when refused.
  std::optional<std::int32_t> DemanderCritereProblemeSalle(const TCommandeMenu& c) override;

 private:
  // The solver of the courses (or of the councils in councils mode), and that of the meetings.
  bool ResoudreEchecsCours(const TCommandeMenu& c);
  bool ResoudreEchecsRencontres(const TCommandeMenu& c);
  // The application's main skin; a window's entry that opened nothing answers "not available".
  TBVbsSkinData* Skin() const;
  bool Ouvert(const TCommandeMenu& c, bool ouvert) { return ouvert || NonDisponible(c); }

  TApplicationClientServeur& Application;
  // The room-problem criteria remembered for the program's run.
  TMemoireProblemeSalle MemoireProblemeSalle;
};

// The installer of the slot (AjouterInstallateurSlotsMenus).
void InstallerCommandesMoteur(TApplicationClientServeur& application, TCommandesMenus& commandes);

// The engine windows' module: it adds the installer when it starts and removes it when it stops.
std::span<const TModule> ModulesMoteurUI();

}  // namespace brevanor
