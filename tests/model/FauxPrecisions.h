#pragma once
// An in-memory stand-in of what the reference data and settings of a base give the
// precisions of complex courses: subjects (code, label), alternation names, rooms' sites,
// the settings of generated parts, course labels and the class-part generation (counted).
#include <map>
#include <string>
#include <utility>

#include "model/timetable/precisions/ServicesPrecisions.h"

namespace brevanor::test {

class TFaussesReferencesPrecisions : public IReferencesPrecisions {
 public:
  std::map<std::uint32_t, std::pair<std::string, std::string>> Matieres;  // code, label
  std::map<std::uint32_t, std::string> Alternances;
  std::map<std::uint32_t, std::uint32_t> SitesDesSalles;
  std::map<std::uint32_t, std::string> LibellesCours;
  TReglagesPartiesGenerees Reglages;
  bool Specifiques = false;
  int Generations = 0;

  bool LireMatiere(std::uint32_t matiere, std::string& code, std::string& libelle) override {
    const auto it = Matieres.find(matiere);
    if (it == Matieres.end()) return false;
    code = it->second.first;
    libelle = it->second.second;
    return true;
  }
  std::string NomAlternance(std::uint32_t alternance) override {
    const auto it = Alternances.find(alternance);
    return it != Alternances.end() ? it->second : std::string{};
  }
  std::uint32_t SiteDeSalle(std::uint32_t salle) override {
    const auto it = SitesDesSalles.find(salle);
    return it != SitesDesSalles.end() ? it->second : 0;
  }
  TReglagesPartiesGenerees ReglagesParties() override { return Reglages; }
  bool SitesSpecifiques() override { return Specifiques; }
  std::string LibelleDuCours(std::uint32_t cours, const TypeDomaineHebdomadaire&) override {
    return LibellesCours[cours];
  }
  void GenererPartiesDeClasses(TPrecisionsCoursComplexe&) override { ++Generations; }
};

}  // namespace brevanor::test
