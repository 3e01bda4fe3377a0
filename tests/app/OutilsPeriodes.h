#pragma once
// The calendars and periods of a base in the test's hands: each period's weeks and calendar
// ranks, the current period and week set, and the journal of the recomputations.
#include <map>
#include <set>
#include <vector>

#include "app/application/PeriodesAffichages.h"

namespace brevanor::test {

class TPeriodesEssai : public IPeriodesAffichages {
 public:
  struct TPeriodeEssai {
    TypeDomaineHebdomadaire Semaines;
    std::set<std::uint32_t> Rangs;  // 0: linked to no calendar
  };
  std::uint32_t Calendriers = 1;
  std::map<std::uint32_t, TPeriodeEssai> Liste{{1, {TypeDomaineHebdomadaire::AnneeEntiere(), {1}}}};
  std::uint32_t Annee = 1;
  std::uint32_t Courante = 1;
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  bool Auxiliaires = false;
  int Recalculs = 0;

  std::uint32_t NombreCalendriers() const override { return Calendriers; }
  std::uint32_t NombrePeriodes() const override { return static_cast<std::uint32_t>(Liste.size()); }
  std::uint32_t PeriodeCourante() const override { return Courante; }
  bool PeriodeExiste(std::uint32_t p) const override { return Liste.contains(p); }
  TypeDomaineHebdomadaire DomaineDePeriode(std::uint32_t p) const override {
    const auto it = Liste.find(p);
    return it == Liste.end() ? TypeDomaineHebdomadaire{} : it->second.Semaines;
  }
  std::uint32_t PeriodeAnneeComplete() const override { return Annee; }
  bool PeriodeCouranteDansCalendrier(std::uint32_t rang) const override {
    const auto it = Liste.find(Courante);
    return it != Liste.end() && it->second.Rangs.contains(rang);
  }
  void DefinirCourant(std::uint32_t p, const TypeDomaineHebdomadaire& s, bool auxiliaires) override {
    Courante = p;
    Semaines = s;
    Auxiliaires = auxiliaires;
  }
  void CalculerDomainesDesCalendriers() override { ++Recalculs; }

  // Three calendars: the whole year (1, all), a term (2, calendar 1), a half-year (3, calendars 2 and 3).
  static TypeDomaineHebdomadaire Semaines1A12() { return TypeDomaineHebdomadaire::Intervalle(1, 12); }
  void TroisCalendriers() {
    Calendriers = 3;
    Liste = {{1, {TypeDomaineHebdomadaire::AnneeEntiere(), {1, 2, 3}}},
             {2, {Semaines1A12(), {1}}},
             {3, {TypeDomaineHebdomadaire::Intervalle(1, 26), {2, 3}}}};
  }
};

}  // namespace brevanor::test
