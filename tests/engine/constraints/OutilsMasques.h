// The comparison of two course masks, answer by answer, for the tests of masks kept from one
// construction to the next.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/constraints/MasqueCours.h"

namespace brevanor::essai {

// Every answer of the two masks, week by week and step by step.
inline void MasquesMemesReponses(const TMasqueCours& m, const TMasqueCours& neuf) {
  ASSERT_EQ(m.NombrePas(), neuf.NombrePas());
  EXPECT_EQ(m.EstVide(), neuf.EstVide());
  EXPECT_EQ(m.EstPere(), neuf.EstPere());
  EXPECT_EQ(m.PereToutesSemaines(), neuf.PereToutesSemaines());
  EXPECT_EQ(m.Domaine(), neuf.Domaine());
  for (std::int32_t w = 1; w <= 52; ++w) {
    SCOPED_TRACE(w);
    EXPECT_EQ(m.NombrePasOccupes(w), neuf.NombrePasOccupes(w));
    EXPECT_EQ(m.PremierPas(w), neuf.PremierPas(w));
    EXPECT_EQ(m.DernierPas(w), neuf.DernierPas(w));
    for (std::uint32_t k = 0; k < m.NombrePas(); ++k) {
      EXPECT_EQ(m.CoursDuPas(w, k), neuf.CoursDuPas(w, k)) << k;
      EXPECT_EQ(m.Presence(w, k), neuf.Presence(w, k)) << k;
    }
  }
  for (std::uint32_t k = 0; k < m.NombrePas(); ++k) EXPECT_EQ(m.SemainesDuDecalage(k), neuf.SemainesDuDecalage(k)) << k;
}

}  // namespace brevanor::essai
