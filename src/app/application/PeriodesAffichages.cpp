/*
 * Adapts the current base's calendars and periods to the interface that the display logic reads,
 * then works out from it whether the period bar shows, where it goes, what its chooser lists and
 * which period survives a change of display. The free functions know only the interface; the
 * adapter looks the base up at each call, so it follows a change of base number.
 */
#include "app/application/PeriodesAffichages.h"

#include <utility>

#include "model/courses/Calendriers.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {
namespace {

class TPeriodesAffichagesBase : public IPeriodesAffichages {
 public:
  TPeriodesAffichagesBase(TContexteApplication& contexte, std::function<std::int32_t()> numero)
      : Contexte(contexte), Numero(std::move(numero)) {}
  // Without a base the counts are 0, so the callers' loops and tests need no check of their own.
  std::uint32_t NombreCalendriers() const override { return Base() ? TCalendrier::Nombre(Base()) : 0; }
  std::uint32_t NombrePeriodes() const override { return Base() ? TPeriode::Nombre(Base()) : 0; }
  std::uint32_t PeriodeCourante() const override { return Domaine().PeriodeCourante; }
  bool PeriodeExiste(std::uint32_t periode) const override { return Base() && TPeriode::Existe(Base(), periode); }
  TypeDomaineHebdomadaire DomaineDePeriode(std::uint32_t periode) const override {
    return Base() ? TPeriode::GetDomaine(Base(), periode) : TypeDomaineHebdomadaire{};
  }
  std::uint32_t PeriodeAnneeComplete() const override { return Base() ? TPeriode::NumeroAnneeComplete(Base()) : 0; }
  bool PeriodeCouranteDansCalendrier(std::uint32_t rang) const override {
    TNetBase* base = Base();
    if (!base) return false;
    const std::uint32_t calendrier = rang == 0 ? TCalendrier::NumeroVide() : TCalendrier::NumeroDeRang(base, rang);
    // A rank without a calendar must stop here, or it would be tested with the empty number and
    // answer as rank 0 does.
    if (rang != 0 && calendrier == TCalendrier::NumeroVide()) return false;
    return TPeriode::ExisteRelation(base, PeriodeCourante(), calendrier);
  }
  void DefinirCourant(std::uint32_t periode, const TypeDomaineHebdomadaire& semaines, bool auxiliaires) override {
    TDomaineAffiche& d = Domaine();
    d.PeriodeCourante = periode;
    d.Domaine = semaines;
    if (auxiliaires) d.ParCalendrier.fill(semaines);
  }
  void CalculerDomainesDesCalendriers() override { brevanor::CalculerDomainesDesCalendriers(Contexte, Numero()); }

 private:
  TNetBase* Base() const { return Contexte.BaseExistante(Numero()); }
  TDomaineAffiche& Domaine() const { return DomaineAffiche(Contexte, Numero()); }
  TContexteApplication& Contexte;
  std::function<std::int32_t()> Numero;
};

}  // namespace

// The context is held by reference and must outlive the returned object.
std::unique_ptr<IPeriodesAffichages> PeriodesDeLaBase(TContexteApplication& contexte,
                                                      std::function<std::int32_t()> numeroBase) {
  return std::make_unique<TPeriodesAffichagesBase>(contexte, std::move(numeroBase));
}

bool BarrePeriodesVoulue(const IPeriodesAffichages& periodes, std::uint8_t avecPeriodes, bool fenetreAccepte) {
  const std::uint32_t calendriers = periodes.NombreCalendriers();
  const bool utiles = calendriers > 1 || (calendriers == 1 && periodes.NombrePeriodes() > 1);
  // A value of 2 defers to the window; another non-zero value shows the bar without asking it.
  return utiles && avecPeriodes != 0 && (avecPeriodes != 2 || fenetreAccepte);
}

TPlacementBarrePeriodes PlacerBarrePeriodes(std::uint32_t nombreCalendriers, int largeurHote, int hauteurHote) {
  // For 2 calendars in a host 200 wide and 300 high, the height is 50, the top 247 and the width
  // 194.
  const int hauteur = 25 * static_cast<int>(nombreCalendriers);
  return {3, hauteurHote - hauteur - 3, largeurHote - 6, hauteur};
}

std::vector<TypeDomaineHebdomadaire> EntreesChoixPeriodes(const IPeriodesAffichages& periodes) {
  const TypeDomaineHebdomadaire courant = periodes.DomaineDePeriode(periodes.PeriodeCourante());
  std::vector<TypeDomaineHebdomadaire> entrees;
  // The bound is included because rank 0 stands for no calendar: 2 calendars give 3 entries.
  for (std::uint32_t rang = 0; rang <= periodes.NombreCalendriers(); ++rang)
    entrees.push_back(periodes.PeriodeCouranteDansCalendrier(rang) ? courant : TypeDomaineHebdomadaire{});
  return entrees;
}

void ChangerPeriodeEntreAffichages(IPeriodesAffichages& periodes, bool ancienAvecPeriodes, bool nouveauAvecPeriodes,
                                   bool memeAffichage, std::uint32_t& memorisee) {
  // Moving between two different displays without periods does nothing, so the period kept earlier
  // is not overwritten.
  if (!nouveauAvecPeriodes && (ancienAvecPeriodes || memeAffichage)) {
    // The current period must be read before the next call replaces it with 1.
    memorisee = periodes.PeriodeCourante();
    periodes.DefinirCourant(1, TypeDomaineHebdomadaire::AnneeEntiere(), true);
  } else if (nouveauAvecPeriodes && !ancienAvecPeriodes) {
    // The kept number may name a period that the base no longer has, so it is checked before use.
    if (periodes.PeriodeExiste(memorisee))
      periodes.DefinirCourant(memorisee, periodes.DomaineDePeriode(memorisee), false);
    else
      periodes.DefinirCourant(periodes.PeriodeAnneeComplete(), TypeDomaineHebdomadaire::AnneeEntiere(), false);
    // Both restoring calls leave the calendars' week sets alone, so they are recomputed here from
    // the new current weeks; the other branch fills them directly.
    periodes.CalculerDomainesDesCalendriers();
  }
}

}  // namespace brevanor
