#pragma once
// The period that follows the user across displays, and the period bar of the displays that
// show one: what the display model reads and sets of the current base's calendars and periods
// (one interface, over the base here, faked in tests), the bar's placement, the entries of its
// chooser and the period kept while a display without periods is shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;

class IPeriodesAffichages {
 public:
  virtual ~IPeriodesAffichages() = default;
  virtual std::uint32_t NombreCalendriers() const = 0;
  virtual std::uint32_t NombrePeriodes() const = 0;
  virtual std::uint32_t PeriodeCourante() const = 0;
  virtual bool PeriodeExiste(std::uint32_t periode) const = 0;
  virtual TypeDomaineHebdomadaire DomaineDePeriode(std::uint32_t periode) const = 0;
  // The whole-year period's number (0 when missing).
  virtual std::uint32_t PeriodeAnneeComplete() const = 0;
  // The current period is linked to the calendar of that rank (0: to no calendar).
  virtual bool PeriodeCouranteDansCalendrier(std::uint32_t rang) const = 0;
  // The current period and its week set; with auxiliaires the week sets of the calendars are
  // set to the same weeks.
  virtual void DefinirCourant(std::uint32_t periode, const TypeDomaineHebdomadaire& semaines, bool auxiliaires) = 0;
  // The week sets of the calendars recomputed from the current week set.
  virtual void CalculerDomainesDesCalendriers() = 0;
};

// The current base's periods (the base of that number at each call).
std::unique_ptr<IPeriodesAffichages> PeriodesDeLaBase(TContexteApplication& contexte,
                                                      std::function<std::int32_t()> numeroBase);

// The bar is wanted: periods matter (more than one calendar, or one calendar and more than one
// period), the display asks for it (avecPeriodes not 0) and, for 2, its window agrees.
bool BarrePeriodesVoulue(const IPeriodesAffichages& periodes, std::uint8_t avecPeriodes, bool fenetreAccepte);

// Where the bar goes in a host of that size: 25 pixels a calendar, 3 from the left, right and
// bottom edges.
struct TPlacementBarrePeriodes {
  int Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
  bool operator==(const TPlacementBarrePeriodes&) const = default;
};
TPlacementBarrePeriodes PlacerBarrePeriodes(std::uint32_t nombreCalendriers, int largeurHote, int hauteurHote);

// The chooser's entries 0 to N (N calendars): the current period's weeks where the current
// period is linked to the calendar of that rank, else no week.
std::vector<TypeDomaineHebdomadaire> EntreesChoixPeriodes(const IPeriodesAffichages& periodes);

// Going from a display to another (same: the same display again), given whether each shows
// the period bar: leaving the periods keeps the current one in memorisee and shows the whole
// year as period 1; coming back to them restores the kept period, or the whole-year period
// when it is gone.
void ChangerPeriodeEntreAffichages(IPeriodesAffichages& periodes, bool ancienAvecPeriodes, bool nouveauAvecPeriodes,
                                   bool memeAffichage, std::uint32_t& memorisee);

}  // namespace brevanor
