#pragma once
// The councils of one participant still to place in the current session, and "Tout placer":
// the councils listed are the only ones marked for the councils calculation while it runs.
// Whatever way the run ends (done, stopped, raised), the marks the base had, the automatic
// tasks, the waiting window and the buttons are given back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/constraints/councils/SuiviCalculConseils.h"
#include "meetings/ui/councils/models/PlanningConseils.h"

namespace brevanor {

class TNetBase;

// The councils of the session the participant takes part in whose course is not placed (not
// placed or in failure), in the session's order; none without a session or a participant.
std::vector<std::uint32_t> ConseilsNonPlacesParticipant(TNetBase* base, std::uint32_t session,
                                                        const TFiltreParticipantPlanning& participant);
// The tab's caption for n councils.
std::string TitreConseilsNonPlaces(std::size_t n);

// What "Tout placer" asks of the program.
struct IServicesToutPlacer {
  virtual ~IServicesToutPlacer() = default;
  // The application lets the operation start.
  virtual bool PeutDemarrer() { return true; }
  virtual void SuspendreTachesAutomatiques(bool suspendre) { (void)suspendre; }
  // The waiting window with its text shown, or closed.
  virtual void Attente(bool montree, const std::string& texte) { (void)montree, (void)texte; }
  // The councils calculation over the marked councils of the session, watching the progress
  // for a stop.
  virtual void Calculer(std::uint32_t session, IAvancementConseils& avancement) = 0;
  // After the run: the planning rebuilt and the current list refreshed.
  virtual void Actualiser() {}
  // Pending window messages let through (so that "Arrêter" can be clicked).
  virtual void TraiterMessages() {}
};

// The run of "Tout placer", the window's progress for the calculation.
class TToutPlacerConseils : public IAvancementConseils {
 public:
  // Answers false when the application refused to start (nothing changed).
  bool Executer(TNetBase* base, std::uint32_t session, const std::vector<std::uint32_t>& conseils,
                IServicesToutPlacer& services);
  // "Arrêter": the calculation stops before its next council.
  void Arreter() { Arret = true; }
  bool EnCours() const { return Actif; }
  // The buttons: "Tout placer" with councils to place and no run, "Arrêter" during a run not
  // yet stopped.
  bool PeutCalculer(std::size_t nombre) const { return !Actif && nombre > 0; }
  bool PeutArreter() const { return Actif && !Arret; }

  bool EstInterrompu() override { return Arret; }
  void SignalerPhase(std::uint32_t phase, bool actif) override { (void)phase, (void)actif; }
  void SignalerAvancement() override;

 private:
  bool Arret = false;
  bool Actif = false;
  IServicesToutPlacer* Services = nullptr;
};

}  // namespace brevanor
