#pragma once
// The displayed weeks of a base: the week set the user works on (a period or the whole
// year) and the current period, the weeks each calendar shows, each course's DansDomaine
// flag, and the refresh of the displays after a change of the weeks or of the periods.
// Held in the base's context; what the calendars and the displays give comes from the
// base's services (ServicesRemplacement).
#include <array>
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;

struct TDomaineAffiche {
  TypeDomaineHebdomadaire Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
  std::uint32_t PeriodeCourante = 1;
  // Index 0 for resources without a calendar, 1 and 2 for the calendars of those ranks.
  std::array<TypeDomaineHebdomadaire, 3> ParCalendrier{TypeDomaineHebdomadaire::AnneeEntiere(),
                                                       TypeDomaineHebdomadaire::AnneeEntiere(),
                                                       TypeDomaineHebdomadaire::AnneeEntiere()};
  // The closed weeks of the calendars of ranks 1 and 2; at 0 their union.
  std::array<TypeDomaineHebdomadaire, 3> Cloturees{};
};

// A window that imposes its own weeks on the displays: once the displays' weeks have been
// recomputed from the periods, each open one of the base is asked to impose its weeks again,
// with the period that was current before.
class IFicheSemainesPropres {
 public:
  virtual ~IFicheSemainesPropres() = default;
  virtual void ReimposerSemaines(std::uint32_t periode) = 0;
};
// Such a window of a base registers when made and withdraws when destroyed.
void InscrireFicheSemainesPropres(TContexteApplication& contexte, std::int32_t numeroBase, IFicheSemainesPropres* fiche);
void RetirerFicheSemainesPropres(TContexteApplication& contexte, std::int32_t numeroBase, IFicheSemainesPropres* fiche);
std::vector<IFicheSemainesPropres*> FichesSemainesPropres(TContexteApplication& contexte, std::int32_t numeroBase);
// The registration of a window while it imposes its weeks (from its entry to its exit), withdrawn
// at the latest when the window ends; registered again elsewhere, it leaves the first base.
class TInscriptionSemainesPropres {
 public:
  explicit TInscriptionSemainesPropres(IFicheSemainesPropres& fiche) : Fiche(fiche) {}
  TInscriptionSemainesPropres(const TInscriptionSemainesPropres&) = delete;
  TInscriptionSemainesPropres& operator=(const TInscriptionSemainesPropres&) = delete;
  ~TInscriptionSemainesPropres() { Retirer(); }
  void Inscrire(TContexteApplication& contexte, std::int32_t numeroBase);
  void Retirer();

 private:
  IFicheSemainesPropres& Fiche;
  TContexteApplication* Contexte = nullptr;
  std::int32_t NumeroBase = 0;
};

// The displayed weeks of a base number (made at first use: weeks 1 to 52, period 1).
TDomaineAffiche& DomaineAffiche(TContexteApplication& contexte, std::int32_t numeroBase);

// Weeks 1 to 52, period 1, the three per-calendar sets 1 to 52, the closed weeks recomputed.
void ReinitialiserDomaineAffiche(TContexteApplication& contexte, std::int32_t numeroBase);
// Rebuilds the per-calendar sets from the displayed weeks and the closed weeks.
void CalculerDomainesDesCalendriers(TContexteApplication& contexte, std::int32_t numeroBase);
// The open weeks of the active period for a calendar rank (0 for resources without a
// calendar), as CalculerDomainesDesCalendriers leaves them: the weeks of the displayed weeks
// within the calendar's periods that are not closed for it; at 0 the displayed weeks less the
// weeks closed in every calendar. A rank above 2 takes the set of rank 0.
TypeDomaineHebdomadaire SemainesOuvertesPeriodeActive(TContexteApplication& contexte, std::int32_t numeroBase,
                                                      std::int32_t rang);
// DansDomaine of every normal teaching course (of one), for the current period or the one
// given; a child course is judged through its father.
void RecalculerDansDomaineDesCours(TContexteApplication& contexte, std::int32_t numeroBase);
void RecalculerDansDomaineDesCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t periode);
void RecalculerDansDomaineDuCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours);
void RecalculerDansDomaineDuCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                  std::uint32_t periode);
// The displayed weeks of the resource's calendar (set 0 when it has none).
TypeDomaineHebdomadaire DomaineAfficheDeRessource(TContexteApplication& contexte, std::int32_t numeroBase,
                                                  std::uint8_t genre, std::uint32_t ressource);
// The displays and the open course sheet refreshed for a new current period: the resources to
// refresh noted, the durations computed again, every display (the lists too unless the current
// display shows courses), the current one again when asked, the course sheet.
void ActualiserApresChangementPeriode(TContexteApplication& contexte, std::int32_t numeroBase);
// After the displayed weeks changed: the closed weeks, the per-calendar sets, the courses'
// flags, then the displays refreshed under the waiting window.
void ActualiserApresChangementDomaine(TContexteApplication& contexte, std::int32_t numeroBase);
// After the school year's periods or calendars changed; with rederiver the displayed weeks
// follow the current period (the whole year when it is gone) and the displays are refreshed.
void ActualiserApresChangementPeriodes(TContexteApplication& contexte, std::int32_t numeroBase, bool rederiver);

}  // namespace brevanor
