#pragma once
// The span of dates a daily management window works on: the ready-made periods (whole year,
// today, current week, the calendars' periods cut into runs of weeks, the months between the
// bounds), the bounds applied to the chosen dates and the three user changes, each told once
// to the owner.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// One period of a calendar as the chooser reads it: its name and weeks.
struct TPeriodeCalendrierChoix {
  std::string Nom;
  TypeDomaineHebdomadaire Semaines{};
};

// The periods of the base's calendars, by calendar rank and, within one, in the periods
// table's order.
std::vector<TPeriodeCalendrierChoix> PeriodesCalendriersChoixDates(TNetBase* base);

class TChoixDatesModele {
 public:
  struct TPeriode {
    std::string Nom;
    double DateDebut = 0;
    double DateFin = 0;
  };

  // Today (a whole day); the base's clock in the program, fixed in the tests.
  std::function<double()> Aujourdhui;
  // Told after each user change, once, with the dates then chosen.
  std::function<void(double debut, double fin)> SurChangement;

  // Stores the six dates, fills the periods and applies the bounds.
  void Initialiser(double debutAnnee, double finAnnee, double dateMin, double dateMax, double dateDebut,
                   double dateFin, const std::vector<TPeriodeCalendrierChoix>& calendriers);

  // The user changes: a period chosen (-1: nothing), a new start, a new end.
  void ChoisirPeriode(int index);
  void ChangerDebut(double date);
  void ChangerFin(double date);

  const std::vector<TPeriode>& Periodes() const { return ListePeriodes; }
  // The period whose two dates are the chosen ones; -1 when none.
  int PeriodeSelectionnee() const { return Selection; }
  std::string NomPeriodeSelectionnee() const;
  double DateDebut() const { return Debut; }
  double DateFin() const { return Fin; }
  double DateMin() const { return Min; }
  double DateMax() const { return Max; }

 private:
  void RemplirPeriodes(const std::vector<TPeriodeCalendrierChoix>& calendriers);
  void AjouterPeriodeCalendrier(const TPeriodeCalendrierChoix& periode);
  void AjouterMois();
  void AppliquerBornes();
  void Selectionner();
  void Signaler() const;

  double DebutAnnee = 0, FinAnnee = 0, Min = 0, Max = 0, Debut = 0, Fin = 0;
  std::vector<TPeriode> ListePeriodes;
  int Selection = -1;
};

}  // namespace brevanor
