// Shared by the tests of the refusals of starts: place values whose refusal of a start is the
// virtual one, called for every start, and the comparison of what two place values hold.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/constraints/ValeursPlaces.h"

namespace brevanor::essai {

// Place values whose refusal of a start is the virtual one (over weeks or on one week), called
// for every start: the reference of the walks and runs, and the proof that a derived class's
// refusal is still called.
class TValeursPlacesTemoin : public TValeursPlaces {
 public:
  using TValeursPlaces::TValeursPlaces;
  TMotSemaines InterdirePlaceSurSemaines(TMotSemaines semaines, std::uint32_t debut, std::uint32_t cause,
                                         std::uint8_t parRessource, const TypeArgsEtendus* args) override {
    ++Appels;
    return TValeursPlaces::InterdirePlaceSurSemaines(semaines, debut, cause, parRessource, args);
  }
  bool InterdirePlace(std::int32_t semaine, std::uint32_t debut, std::uint32_t cause, std::uint8_t parRessource,
                      const TypeArgsEtendus* args) override {
    ++AppelsSemaine;
    return TValeursPlaces::InterdirePlace(semaine, debut, cause, parRessource, args);
  }
  int Appels = 0;
  int AppelsSemaine = 0;
};

// The same refused and forbidden weeks, steps, causes and courses in the way at every start.
inline void RefusComparer(const TValeursPlaces& a, const TValeursPlaces& b, const std::string& quoi) {
  for (std::uint32_t p = 0; p < a.NombrePlaces(); ++p) {
    ASSERT_EQ(a.SemainesInterdites(p), b.SemainesInterdites(p)) << quoi << " place " << p;
    ASSERT_EQ(a.SemainesRefusees(p), b.SemainesRefusees(p)) << quoi << " place " << p;
    ASSERT_EQ(a.SemainesInterditesEtape(p), b.SemainesInterditesEtape(p)) << quoi << " place " << p;
    ASSERT_EQ(a.SemainesRefuseesEtape(p), b.SemainesRefuseesEtape(p)) << quoi << " place " << p;
    for (std::int32_t w = 1; w <= 52; ++w) ASSERT_EQ(a.Causes(w, p).Bits, b.Causes(w, p).Bits) << quoi << " " << p;
    for (const bool collectifs : {false, true}) {
      const auto ga = (collectifs ? a.GenantsCollectifs() : a.Genants()).DeLaPlace(p);
      const auto gb = (collectifs ? b.GenantsCollectifs() : b.Genants()).DeLaPlace(p);
      ASSERT_EQ(ga.size(), gb.size()) << quoi << " place " << p;
      for (std::size_t i = 0; i < ga.size(); ++i) {
        EXPECT_EQ(ga[i].Cours, gb[i].Cours) << quoi << " place " << p;
        EXPECT_EQ(ga[i].Semaines, gb[i].Semaines) << quoi << " place " << p;
      }
    }
  }
}

}  // namespace brevanor::essai
