#pragma once
// What the manual placement tools (the courses-not-placed window, the place-and-arrange
// dialog) answer the engine that runs for them on the user-interface thread: whether to stop,
// and the progress of the automatic placement or of the search level after level. Every call
// of the engine first lets the pending events through (through the context's data hook, the
// kit's while a tool's window shows), so that a stop button pressed between two steps is
// seen at the next; the calls a tool does not follow do nothing. A tool says which of the
// interfaces it answers in its own class declaration.
#include <cstdint>
#include <string>

#include "core/objects/ObjetInterfacable.h"
#include "engine/search/InterfacesCalcul.h"

namespace brevanor {

class TContexteApplication;

class TProgressionOutilPlacement : public TObjetInterfacable,
                                   public IProgressionPlacement,
                                   public ISuiviCalculPlacement,
                                   public IProgressionOptimiseur {
  BV_CLASSE(TProgressionOutilPlacement)

 public:
  explicit TProgressionOutilPlacement(TContexteApplication& contexte) : Contexte(contexte) {}

  // The user asked to stop the run (cleared at each start).
  bool ArretDemande = false;

  bool EstInterrompu() override;
  // The automatic placement's passes and counts.
  void SignalerTentative(std::uint32_t numero, std::uint32_t maximum) override;
  void SignalerCompteurs(std::uint32_t echecsPrecedents, std::uint32_t echecs, std::uint32_t echecsSansRaison,
                         std::uint32_t essayes, std::uint32_t echecsAvecRaison) override;
  void SignalerCoursTraite() override;
  // Its follow-up.
  void MontrerCoursPlace(std::uint32_t cours, std::int32_t valeur) override;
  void ChangerPhase(std::uint8_t phase, bool active) override;
  void ActualiserAvancement() override;
  void AfficherReste(std::uint32_t nombre) override;
  // The gauge of either run.
  void AvancerJauge(std::int32_t pas) override;
  // The search level after level.
  void AfficherEtape(const std::string& texte) override;
  void PositionnerJauge(std::int32_t valeur) override;
  void FixerMinimumJauge(std::int32_t valeur) override;
  void FixerMaximumJauge(std::int32_t valeur) override;
  void SignalerAmelioration() override;

 protected:
  // What a tool shows of each call, after the pending events went through.
  virtual void SuivreAvancement() {}
  virtual void SuivreEtape(const std::string& texte) { (void)texte; }
  virtual void SuivreJauge(std::int32_t valeur, bool relatif) {
    (void)valeur;
    (void)relatif;
  }
  virtual void SuivreBornesJauge(std::int32_t minimum, std::int32_t maximum) {
    (void)minimum;
    (void)maximum;
  }
  virtual void SuivreSolution() {}
  void LaisserPasserEvenements();

  TContexteApplication& Contexte;
  // The gauge's bounds as the engine last set them.
  std::int32_t MinimumJaugeMoteur = 0, MaximumJaugeMoteur = 100;
};

}  // namespace brevanor
