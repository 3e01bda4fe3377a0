#pragma once
// What the grid print frames read of the school and ask of the application: the names of the
// worked days, the times of the places, the sequence names and the number of sites of a base,
// and the school parameters window opened on the printed hours.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;

class ISourceCadresGrille {
 public:
  virtual ~ISourceCadresGrille() = default;
  // The full names of the worked weekdays, in the school week's order.
  virtual std::vector<std::string> JoursOuvres() = 0;
  // Their short names, in the same order.
  virtual std::vector<std::string> JoursOuvresCourts() = 0;
  // The start (fin false) or end time of a place of the day, "hh:nn".
  virtual std::string HeurePlace(bool fin, std::uint32_t place) = 0;
  virtual std::string LibelleSequence(std::uint32_t sequence) = 0;
  virtual std::uint32_t NombreSites() = 0;
};

// Over an open base (none: no day, no time, one site).
class TSourceCadresGrilleBase : public ISourceCadresGrille {
 public:
  explicit TSourceCadresGrilleBase(TNetBase* base) : base_(base) {}
  std::vector<std::string> JoursOuvres() override;
  std::vector<std::string> JoursOuvresCourts() override;
  std::string HeurePlace(bool fin, std::uint32_t place) override;
  std::string LibelleSequence(std::uint32_t sequence) override;
  std::uint32_t NombreSites() override;

 private:
  TNetBase* base_;  // not owned
};

// The application's side of the frames: the school parameters window opened modally on a
// group's page, and the view the hours page opens on (true: the hours printed on the
// timetables, false: those shown on screen), kept for the whole program.
class IApplicationCadresGrille {
 public:
  virtual ~IApplicationCadresGrille() = default;
  virtual void ModifierParametre(const std::string& groupe, const std::string& onglet) = 0;
  virtual bool VueHorairesImprimes() const = 0;
  virtual void SetVueHorairesImprimes(bool v) = 0;
};

// Opens the school hours ("ETAB", "HORAIRES") on their printed view; the view the page had is
// put back afterwards, also when the window raised.
void ModifierHorairesImprimes(IApplicationCadresGrille& application);

// A frame's run form for the time of a run: Appliquer(true) at its making, Appliquer(false) at
// its end whatever ended the run (success, refusal, exception).
template <class TCadre, void (TCadre::*Appliquer)(bool)>
class TPorteeRunGrille {
 public:
  explicit TPorteeRunGrille(TCadre& cadre) : cadre_(cadre) { (cadre_.*Appliquer)(true); }
  ~TPorteeRunGrille() { (cadre_.*Appliquer)(false); }
  TPorteeRunGrille(const TPorteeRunGrille&) = delete;
  TPorteeRunGrille& operator=(const TPorteeRunGrille&) = delete;

 private:
  TCadre& cadre_;
};

}  // namespace brevanor
