#pragma once
// The period timer of the persistent base: one object that the application keeps, over a
// timer of the window kit (reached through IMinuterie) and a clock that tests replace.
#include <cstdint>
#include <functional>
#include <memory>

namespace brevanor {

// A timer as the window kit gives one: an interval, on and off, and the routine that each
// tick calls, on the thread of the user interface.
class IMinuterie {
 public:
  virtual ~IMinuterie();
  virtual void SetIntervalle(std::uint32_t millisecondes) = 0;
  virtual std::uint32_t GetIntervalle() const = 0;
  virtual void Demarrer() = 0;
  virtual void Arreter() = 0;
  virtual bool EstActive() const = 0;
  virtual void SetSurTop(std::function<void()> surTop) = 0;
};

// A timer whose ticks come only from Top: the one of a program without windows, and of the
// tests.
class TMinuterieManuelle : public IMinuterie {
 public:
  void SetIntervalle(std::uint32_t millisecondes) override { Intervalle = millisecondes; }
  std::uint32_t GetIntervalle() const override { return Intervalle; }
  void Demarrer() override { Active = true; }
  void Arreter() override { Active = false; }
  bool EstActive() const override { return Active; }
  void SetSurTop(std::function<void()> surTop) override { SurTop = std::move(surTop); }
  // One tick: the routine runs when the timer is on.
  void Top();

 private:
  std::function<void()> SurTop;
  std::uint32_t Intervalle = 0;
  bool Active = false;
};

// Now, as a date and time (days since 1899-12-30).
using THorloge = std::function<double()>;

class TPeriodeBasePersistante {
 public:
  // Takes the timer; the clock is the system's when none is given. Each tick calls surTop.
  explicit TPeriodeBasePersistante(std::unique_ptr<IMinuterie> minuterie, THorloge horloge = {},
                                   std::function<void()> surTop = {});
  ~TPeriodeBasePersistante();
  TPeriodeBasePersistante(const TPeriodeBasePersistante&) = delete;
  TPeriodeBasePersistante& operator=(const TPeriodeBasePersistante&) = delete;

  // Keeps the period (a fraction of a day) and sets the timer's interval; 0 stops the timer,
  // any other period restarts a stopped timer.
  void DefinirPeriode(std::uint32_t secondes);
  // Stops and starts the timer; the next due time is now plus the period.
  void Redemarrer();

  double GetPeriode() const { return Periode; }
  double GetEcheance() const { return Echeance; }
  IMinuterie* GetMinuterie() const { return Minuterie.get(); }
  // The clock (the system's when none was given).
  const THorloge& GetHorloge() const { return Horloge; }

 private:
  std::unique_ptr<IMinuterie> Minuterie;
  THorloge Horloge;
  double Periode = 0;
  double Echeance = 0;
};

}  // namespace brevanor
