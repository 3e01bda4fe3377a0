#pragma once
// The search level of each engine strategy: how deep the best-place search may move the
// courses in its way. A level starts at its strategy's base level and only grows inside a
// run; strategies 1, 2, 3 and 14 keep a raised level from one run to the next while less than
// seven days have passed since it was last raised or confirmed. Time comes from an injected
// clock (days since 1899-12-30, as the application's dates).
#include <array>
#include <cstdint>

namespace brevanor {

class TContexteApplication;

struct IHorlogeCalcul {
  virtual ~IHorlogeCalcul() = default;
  virtual double Maintenant() const = 0;
};

// The application context's clock (the system's, or the one a test set there).
class THorlogeContexte : public IHorlogeCalcul {
 public:
  explicit THorlogeContexte(const TContexteApplication& contexte) : Contexte(contexte) {}
  double Maintenant() const override;

 private:
  const TContexteApplication& Contexte;
};

// The strategies: 0 none, 1 and 2 the optimiser for teachers and for classes, 3 the failed
// course solver, 4 and 5 the optimiser for one teacher or one class, 6 place and arrange one
// course, 7 the integrated resolver, 8 and 9 the first and second attempt of the automatic
// placement, 10 a better free place without displacement, 11 and 12 the councils' failure
// resolution without and with option 8, 13 step by step, 14 the study-hall minimiser.
inline constexpr std::size_t NombreStrategies = 15;
inline constexpr std::array<std::uint32_t, NombreStrategies> NiveauxDeBase{0, 2, 2, 2, 2, 2, 2, 3, 3, 2, 0, 3, 4, 1, 1};

class TNiveauDeResolutionOptimisation {
 public:
  // The clock is not owned and must outlive the levels.
  explicit TNiveauDeResolutionOptimisation(const IHorlogeCalcul& horloge) : Horloge(&horloge) {}
  void DefinirHorloge(const IHorlogeCalcul& horloge) { Horloge = &horloge; }

  // Makes the strategy current; a kept level stays (its last use now), any other goes back
  // to the base. Answers the levels above the base at that point; with abaisser, a level
  // above 0 is then lowered by one. A strategy outside 0..14 answers 0 and changes nothing.
  std::uint32_t ChoisirStrategie(std::uint8_t strategie, bool abaisser);
  std::uint32_t NiveauCourant() const { return Niveaux[StrategieCourante]; }
  std::uint32_t NiveauxAuDessusDeBase(std::uint8_t strategie) const;
  void Reinitialiser(std::uint8_t strategie);
  void ReinitialiserTout();
  // Strategies 1, 2, 3 and 14 only: the level is above the base and was last raised or
  // confirmed less than seven days ago (counted in whole seconds).
  bool NiveauConserve(std::uint8_t strategie) const;
  // The current strategy's level plus one, its last use now.
  void MonterNiveau();
  void Terminer() { StrategieCourante = 0; }

  std::uint8_t Strategie() const { return StrategieCourante; }
  std::uint32_t Niveau(std::uint8_t strategie) const { return strategie < NombreStrategies ? Niveaux[strategie] : 0; }
  double DernierUsage(std::uint8_t strategie) const { return strategie < NombreStrategies ? Usages[strategie] : 0; }

 private:
  const IHorlogeCalcul* Horloge;  // not owned
  std::array<std::uint32_t, NombreStrategies> Niveaux{};
  std::array<double, NombreStrategies> Usages{};
  std::uint8_t StrategieCourante = 0;
};

}  // namespace brevanor
