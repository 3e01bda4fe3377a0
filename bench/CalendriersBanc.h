#pragma once
// The calendars of a benchmark's base without periods: every calendar's periods are the whole
// year.
#include <cstdint>
#include <vector>

#include "model/timetable/ServicesEmploiDuTemps.h"

namespace brevanor::banc {

class TCalendriersBanc : public ICalendriersEmploiDuTemps {
 public:
  std::int32_t GetRang(std::uint32_t) override { return 0; }
  TypeDomaineHebdomadaire DomaineDeRang(std::int32_t) override { return TypeDomaineHebdomadaire::AnneeEntiere(); }
  TypeDomaineHebdomadaire DomaineDansPeriodes(std::uint32_t, const TypeDomaineHebdomadaire& d) override { return d; }
  std::vector<TypeDomaineHebdomadaire> SemainesDesPeriodes(std::uint32_t) override {
    return {TypeDomaineHebdomadaire::AnneeEntiere()};
  }
};

}  // namespace brevanor::banc
