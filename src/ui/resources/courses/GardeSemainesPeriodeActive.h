#pragma once
// The displayed weeks of a base (the active period, its weeks, the open and closed weeks by
// calendar rank) and the base's closed weeks saved, and put back when the guard goes, however
// the scope is left: the course actions that work on other weeks for a while (the whole year,
// the year less its closed weeks) leave the displays as they found them.
#include <memory>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/timetable/relations/DomaineAffiche.h"

namespace brevanor {

class TNetBase;

class TGardeSemainesPeriodeActive {
 public:
  // With `anneeEntiere` the open weeks of every calendar rank are weeks 1 to 52 meanwhile.
  TGardeSemainesPeriodeActive(TNetBase* base, bool anneeEntiere = false);
  ~TGardeSemainesPeriodeActive();
  TGardeSemainesPeriodeActive(const TGardeSemainesPeriodeActive&) = delete;
  TGardeSemainesPeriodeActive& operator=(const TGardeSemainesPeriodeActive&) = delete;

 private:
  TNetBase* Base;
  std::unique_ptr<TDomaineAffiche> Affiche;  // nil: the base has no context
  std::vector<TypeDomaineHebdomadaire> Cloturees;
};

}  // namespace brevanor
