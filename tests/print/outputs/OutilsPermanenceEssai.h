#pragma once
// Shared by the study-hall print tests: a study-hall computation with its one slot at the
// places 4 to 7 of Monday, whatever the week or the regimes asked.
#include <memory>
#include <vector>

#include "print/timetables/OptionsEmploi.h"

namespace brevanor::essai {

class TCalculPermanenceLundi : public ICalculPermanences {
 public:
  void Calculer(const TParametresPermanences&) override {}
  bool Creneau(std::uint32_t place, TCreneauPermanence& c) const override {
    if (place != 4) return false;
    c.Chiffre = 3, c.SecondChiffre = "6e A", c.Longueur = 4;
    return true;
  }
};
class TFabriquePermanenceLundi : public IFabriquePermanences {
 public:
  std::unique_ptr<ICalculPermanences> CreerToutesSemaines() override { return std::make_unique<TCalculPermanenceLundi>(); }
  std::unique_ptr<ICalculPermanences> CreerSemaine(std::int32_t, const std::vector<std::uint32_t>&) override {
    return std::make_unique<TCalculPermanenceLundi>();
  }
};

}  // namespace brevanor::essai
