#pragma once
// An in-memory stand-in of the kinds that point to disciplines: records of each group by
// number with the discipline they name, the groups whose repointing is refused, and the calls.
#include <map>
#include <set>
#include <vector>

#include "model/orders/ResultatParCode.h"
#include "model/reference/ServicesDisciplines.h"

namespace brevanor::test {

class TFauxRattachementsDisciplines : public IRattachementsDisciplines {
 public:
  using R = RattachementDiscipline;
  std::map<R, std::map<std::uint32_t, std::uint32_t>> Enregistrements;  // group -> number -> discipline
  std::set<R> Refuses;
  struct TAppel {
    R Groupe;
    std::vector<std::uint32_t> Numeros;
    std::uint32_t Discipline;
    std::uint8_t Mode;
  };
  std::vector<TAppel> Appels;

  std::vector<std::uint32_t> Rattaches(R groupe, std::uint32_t discipline) override {
    std::vector<std::uint32_t> liste;
    for (const auto& [n, d] : Enregistrements[groupe])
      if (d == discipline) liste.push_back(n);
    return liste;
  }
  // A refused group answers (48, 4, its first record); otherwise the records change unless
  // checking only.
  TResultat* Rattacher(R groupe, const std::vector<std::uint32_t>& numeros, std::uint32_t discipline,
                       std::uint8_t mode) override {
    Appels.push_back({groupe, numeros, discipline, mode});
    if (Refuses.count(groupe) != 0) return Creer<TResultatParCode>(48, 4, numeros.front());
    if (mode != 1)
      for (std::uint32_t n : numeros) Enregistrements[groupe][n] = discipline;
    return nullptr;
  }
};

}  // namespace brevanor::test
