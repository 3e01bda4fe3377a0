#pragma once
// What a window with weeks of its own gives the displays after a recomputation of the periods,
// without and with the weeks derived again: its weeks in the displayed set and in the calendars'
// sets, with the period that was current.
#include <gtest/gtest.h>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/timetable/relations/DomaineAffiche.h"

namespace brevanor::test {

inline void VerifierSemainesReimposees(TContexteApplication& contexte, const TypeDomaineHebdomadaire& attendues) {
  TDomaineAffiche& d = DomaineAffiche(contexte, 0);
  const std::uint32_t periode = d.PeriodeCourante;
  for (const bool rederiver : {false, true}) {
    SCOPED_TRACE(rederiver);
    d.Domaine = TypeDomaineHebdomadaire::Intervalle(10, 20);
    d.ParCalendrier.fill(d.Domaine);
    ActualiserApresChangementPeriodes(contexte, 0, rederiver);
    EXPECT_EQ(d.Domaine, attendues);
    EXPECT_EQ(d.ParCalendrier[0], attendues);
    EXPECT_EQ(d.PeriodeCourante, periode);
  }
}

}  // namespace brevanor::test
