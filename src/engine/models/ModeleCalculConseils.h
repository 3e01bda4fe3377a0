#pragma once
// The councils calculation window without its form: the automatic placement of the councils
// of the selected session with its failure treatment (the council calculation), the counts of
// the councils by state, extracted and of the session, the phases and the interruption.
#include <array>
#include <cstdint>
#include <string>

#include "engine/constraints/councils/SuiviCalculConseils.h"
#include "engine/models/OutilsModelesCalcul.h"

namespace brevanor {

class TContexteApplication;
class TCalculConseils;
class ISourceCours;
class ISourceConseils;

class IApplicationCalculConseils : public IApplicationCalcul {
 public:
  // The council card window is hidden; the council planning display, when one is open, is
  // marked for a refresh.
  virtual void MasquerFicheConseil() = 0;
  virtual void RafraichirPlanningConseils() = 0;
};

class TModeleCalculConseils : public IAvancementConseils, public ISuiviConseils, public IInterruptibleConseils {
 public:
  // The calculation works on the session the window shows (made current by the caller).
  TModeleCalculConseils(TContexteApplication& contexte, IApplicationCalculConseils& application,
                        TCalculConseils& calcul, ISourceCours& cours, ISourceConseils& conseils);

  void Creer();
  void Montrer();
  void CliquerLancer();
  void CliquerInterrompre();
  bool PeutFermer() const { return PhaseConseils != 1 && PhaseConseils != 4; }
  void Fermer();

  // What the calculation asks of the window.
  bool EstInterrompu() override { return DemandeInterruption; }
  bool Interrompu() override { return DemandeInterruption; }
  void SignalerPhase(std::uint32_t phase, bool actif) override;
  void SignalerAvancement() override { Actualiser(); }
  ISuiviConseils* Suivi() override { return this; }
  IInterruptibleConseils* Interruptible() override { return this; }
  void DebutPasse(std::uint32_t, std::uint32_t) override {}
  void Comptes(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { Actualiser(); }
  void ConseilPlace() override;

  // Counts the councils of the session and shows the counters.
  void Actualiser();

  // The state the form shows.
  bool DemandeInterruption = false;
  std::uint8_t PhaseConseils = 0;
  // By state: the first five the session's totals, the last five the extracted councils.
  std::array<std::array<std::uint32_t, 5>, 2> CompteursParEtat{};
  std::uint32_t NombreEchecsTraites = 0;
  TLibellesModele Libelles;
  std::string Titre;
  TCompteursModele Compteurs;
  TJaugeModele GaugeCalculateur, GaugeEchecs;
  bool BoutonLancerActif = true, BoutonAnnulerActif = true, BoutonInterrompreActif = false;
  bool LabelPlacementActif = true, LabelEchecsActif = true;
  bool LabelPlacementRouge = false, LabelEchecsRouge = false;

 private:
  void Compter();

  TContexteApplication& Contexte;
  IApplicationCalculConseils& Application;
  TCalculConseils& Calcul;
  ISourceCours& Cours;
  ISourceConseils& Conseils;
};

}  // namespace brevanor
