#pragma once
// What the council calculation and the council solver ask of the engine and of the window
// that runs them: the interruption, the progress of the calculation, the follow-up of the
// solver and the resolution levels. The levels are the engine's own (TNiveauxConseilsMoteur);
// the council calculation window gives the others.
#include <cstdint>

namespace brevanor {

// A window that may ask to stop.
class IInterruptibleConseils {
 public:
  virtual ~IInterruptibleConseils() = default;
  virtual bool Interrompu() = 0;
};

// The follow-up of the solver (the solver window in its council mode).
class ISuiviConseils {
 public:
  virtual ~ISuiviConseils() = default;
  virtual bool EstInterrompu() = 0;
  // A pass starts (its number, 0).
  virtual void DebutPasse(std::uint32_t passe, std::uint32_t zero) = 0;
  // The failures when the window opened, the failures now, the failures at the start of the
  // pass, the councils tried in the pass, the final failures.
  virtual void Comptes(std::int32_t ouverture, std::int32_t maintenant, std::int32_t debutPasse,
                       std::int32_t essayes, std::int32_t definitifs) = 0;
  virtual void ConseilPlace() = 0;
  // The window's interruption, when it offers one.
  virtual IInterruptibleConseils* Interruptible() { return nullptr; }
};

// The progress of a council calculation (the council calculation window).
class IAvancementConseils {
 public:
  virtual ~IAvancementConseils() = default;
  virtual bool EstInterrompu() = 0;
  virtual void SignalerPhase(std::uint32_t phase, bool actif) = 0;
  virtual void SignalerAvancement() = 0;
  // What the same window also offers (nothing by default).
  virtual ISuiviConseils* Suivi() { return nullptr; }
  virtual IInterruptibleConseils* Interruptible() { return nullptr; }
};

// The resolution strategies and their levels, and the failures the solver window counted.
class INiveauxResolutionConseils {
 public:
  virtual ~INiveauxResolutionConseils() = default;
  // Makes the strategy current; with the flag a level above 0 is lowered by 1.
  virtual void SelectionnerStrategie(std::uint32_t strategie, bool unEnDessous) = 0;
  virtual std::uint32_t Niveau() = 0;
  virtual void NiveauSuivant() = 0;
  virtual void TerminerStrategie() = 0;
  virtual std::int32_t NombreEchecs() = 0;
  virtual void DefinirNombreEchecs(std::int32_t nombre) = 0;
};

// The strategies of the council solver: 11 without the calculation's option 8, 12 with it.
inline constexpr std::uint32_t StrategieSolveurConseils = 11;
inline constexpr std::uint32_t StrategieCalculConseils = 12;

}  // namespace brevanor
