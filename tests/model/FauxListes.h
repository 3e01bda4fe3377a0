#pragma once
// A stand-in of the list-logic services of a base: every call is recorded ("P place/duree
// kind weeks", "A ...", "C course", "R"); the two collision questions go to the superposition
// fake of the week-by-week layer (TFaussesAbsencesParSemaine::CreerAnalyseur), whose analyser
// reads the course table. Scripted answers (Reponses) take precedence when set.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/OutilsParSemaine.h"
#include "model/courses/Cours.h"
#include "model/timetable/ServicesListes.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesParSemaine.h"

namespace brevanor::test {

class TFauxListes : public IServicesListes {
 public:
  TNetBase* Base = nullptr;                        // for the current course
  TFaussesAbsencesParSemaine* Absences = nullptr;  // the superposition fake (nil: no collision)
  std::optional<bool> ReponsePlacement;            // scripted answer of PlacementSansCollision
  std::optional<bool> ReponseSuperposition;        // scripted answer of AucuneSuperposition
  std::vector<std::string> Appels;
  std::vector<std::uint32_t> CoursControles;  // the current course at each ControlerCoursCourant
  std::uint32_t Rafraichissements = 0;

  bool PlacementSansCollision(std::uint32_t place, std::uint32_t duree, std::uint8_t periode,
                              const TypeDomaineHebdomadaire& semaines) override {
    Appels.push_back("P" + Texte(place, duree, periode, semaines));
    if (ReponsePlacement) return *ReponsePlacement;
    return (Genes(Base != nullptr ? TCours::Courant(Base) : 0, place, duree, periode, semaines) &
            MasqueGenesPlacementSansCollision) == 0;
  }
  bool AucuneSuperposition(std::uint32_t place, std::uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                           std::uint8_t periode) override {
    Appels.push_back("A" + Texte(place, duree, periode, semaines));
    if (ReponseSuperposition) return *ReponseSuperposition;
    return (Genes(0, place, duree, periode, semaines) & GS_Collision) == 0;
  }
  void ControlerCoursCourant() override {
    const std::uint32_t cours = Base != nullptr ? TCours::Courant(Base) : 0;
    Appels.push_back("C" + std::to_string(cours));
    CoursControles.push_back(cours);
  }
  void RafraichirListesCours() override {
    Appels.push_back("R");
    ++Rafraichissements;
  }

 private:
  static std::string Texte(std::uint32_t place, std::uint32_t duree, std::uint8_t periode,
                           const TypeDomaineHebdomadaire& semaines) {
    return std::to_string(place) + "/" + std::to_string(duree) + " " + std::to_string(periode) + " " +
           semaines.EnTexte();
  }
  TypeGenes Genes(std::uint32_t cours, std::uint32_t place, std::uint32_t duree, std::uint8_t periode,
                  const TypeDomaineHebdomadaire& semaines) {
    if (Absences == nullptr || Absences->TousLesCours == nullptr) return 0;
    const auto analyseur = Absences->CreerAnalyseur(MasqueGenesPlacementSansCollision);
    TypeOccupation occupation;
    occupation.Place = place;
    occupation.Duree = duree;
    occupation.Periode = periode;
    occupation.Domaine = semaines;
    return analyseur->Analyser(cours, occupation, MasqueGenesPlacementSansCollision);
  }
};

}  // namespace brevanor::test
