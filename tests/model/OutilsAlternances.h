#pragma once
// The alternation kind's answers as a test gives them: the whole-year period, the alternations
// by key, the weeks of each alternation and those its relations give; each change of an
// alternation's weeks is recorded, written into the weeks when asked, or refused.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/orders/OrdresDB.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/ServicesAlternances.h"

namespace brevanor::test {

class TFaussesAlternances : public IAlternancesPeriodes {
 public:
  std::uint32_t PeriodeAnneeComplete() override { return Annee; }
  std::uint32_t AlternanceDeCle(const char* cle) override {
    const auto i = Codes.find(cle);
    return i != Codes.end() ? i->second : 0;
  }
  TypeDomaineHebdomadaire DomaineAlternance(std::uint32_t a) override { return Domaines[a]; }
  TypeDomaineHebdomadaire DomaineDesRelations(std::uint32_t a) override { return Calcules[a]; }
  void ModifierDomaineAlternance(TOrdreDBReseauModal* ordre, std::uint32_t a,
                                 const TypeDomaineHebdomadaire& d) override {
    if (Refuser) TResultatParCode::LeverSiErreur(Creer<TResultatParCode>(903, 4, a));
    Modifies.emplace_back(a, d, ordre != nullptr ? ordre->GetMode() : std::uint8_t{0});
    if (Appliquer) Domaines[a] = d;
  }

  std::uint32_t Annee = 0;
  std::map<std::string, std::uint32_t> Codes;
  std::map<std::uint32_t, TypeDomaineHebdomadaire> Domaines, Calcules;
  std::vector<std::tuple<std::uint32_t, TypeDomaineHebdomadaire, std::uint8_t>> Modifies;
  bool Refuser = false;
  bool Appliquer = false;  // a change is written into the alternation's weeks
};

}  // namespace brevanor::test
