#pragma once
// A period of a base tied to calendars (made straight in the calendar table).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/GenresEssai.h"
#include "model/OutilsCalendriers.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"

namespace brevanor::test {

// A base with one alternation; periods created by their order and tied to calendars.
class BasePeriodesEssai : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    ASSERT_NE(TablePeriodes(base), nullptr);
    alternance = AjouterNombre(GenreAlternanceEssai, 0);
  }
  std::uint32_t Periode(const std::string& libelle, const TypeDomaineHebdomadaire& semaines,
                        std::uint32_t calendrier = 0) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerPeriode(base, libelle, semaines, &r, 0, &n)) << TexteResultat(r);
    Liberer(r);
    if (calendrier != 0) Relier(n, calendrier);
    return n;
  }
  std::uint32_t Calendrier() { return CalendrierEssai(base, ++calendriers); }
  void Relier(std::uint32_t periode, std::uint32_t calendrier) {
    TypeRelationAlternancePeriodeCalendrier rel;
    rel.NumeroAlternance = alternance;
    rel.NumeroPeriode = periode;
    rel.NumeroCalendrier = calendrier;
    Ajouter(GenreRelationAlternancePeriodeCalendrier, &rel);
  }

  std::uint32_t alternance = 0;
  std::uint32_t calendriers = 0;
};

}  // namespace brevanor::test
