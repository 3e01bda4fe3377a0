#pragma once
// The week-by-week timetable in tests: a listener that writes down what it hears, and a base
// with courses and relations whose week-by-week object has in-memory grid parameters,
// absences, cancellations (rolled back with the base's transactions), a scripted collision
// analyser and substitution courses.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/EmploiDuTempsParSemaine.h"
#include "model/OutilsRelations.h"

namespace brevanor::test {

class TAbonneEssaiParSemaine : public IAbonneEmploiDuTempsParSemaine {
 public:
  std::vector<std::string> Entendus;
  bool Lever = false;  // raises after writing down
  std::int32_t References = 0;
  std::int32_t QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  std::int32_t _AddRef() override { return ++References; }
  std::int32_t _Release() override { return --References; }
  void SubstitutModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& s) override {
    Noter("S" + std::to_string(cours) + s.EnTexte());
  }
  void CoursNormalModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& s) override {
    Noter("N" + std::to_string(cours) + s.EnTexte());
  }
  void CoursRemplace(std::uint32_t ancien, std::uint32_t nouveau) override {
    Noter("R" + std::to_string(ancien) + ">" + std::to_string(nouveau));
  }
  void ToutActualiser() override { Noter("T"); }

 private:
  void Noter(std::string s) {
    Entendus.push_back(std::move(s));
    if (Lever) throw std::runtime_error("abonné");
  }
};

}  // namespace brevanor::test
