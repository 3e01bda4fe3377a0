#pragma once
// DEP statistics of the tests: each month's figures are given, the others are zero.
#include <map>
#include <utility>

#include "print/daily/StatistiquesDEPImp.h"

namespace brevanor::test {

class TFauxCalculDEP : public ICalculMoisDEP {
 public:
  TValeursMoisDEP CalculerMois(std::int32_t annee, std::int32_t mois) const override {
    const auto it = ParMois.find({annee, mois});
    return it == ParMois.end() ? TValeursMoisDEP{} : it->second;
  }
  std::map<std::pair<std::int32_t, std::int32_t>, TValeursMoisDEP> ParMois;
};

}  // namespace brevanor::test
