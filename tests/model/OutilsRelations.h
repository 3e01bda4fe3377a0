#pragma once
// A product base with courses and resources of every genre for the course-resource
// relations: the resources' simultaneous counts and relatives, the engine's list of courses
// to refresh and the set of resources to refresh, as fakes installed for the base.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/OutilsCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"

namespace brevanor::test {

class TFaussesRessourcesRelations : public IRessourcesRelations {
 public:
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> Simultanes;  // 1 when absent
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<std::pair<std::uint8_t, std::uint32_t>>> Liees;
  std::uint32_t NombreSimultane(std::uint8_t genre, std::uint32_t ressource) override {
    const auto it = Simultanes.find({genre, ressource});
    return it != Simultanes.end() ? it->second : 1;
  }
  bool ParcourirRessourcesLiees(std::uint8_t genre, std::uint32_t ressource, const TOptionsRessourcesLiees&,
                                const std::function<bool(std::uint8_t, std::uint32_t)>& visite) override {
    if (visite(genre, ressource)) return true;
    for (const auto& [g, n] : Liees[{genre, ressource}])
      if (visite(g, n)) return true;
    return false;
  }
};

class TFaussesListesRelations : public IListeCoursAActualiser, public IRessourcesARafraichir {
 public:
  std::set<std::uint32_t> Cours;
  std::set<std::pair<std::uint8_t, std::uint32_t>> Ressources;
  void AjouterCours(std::uint32_t cours) override { Cours.insert(cours); }
  void AjouterRessource(std::uint8_t genre, std::uint32_t ressource) override { Ressources.insert({genre, ressource}); }
  void Vider() {
    Cours.clear();
    Ressources.clear();
  }
};

// "PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE": a number each.
extern const TGenreTable GenresRessourcesEssai[NombreGenresRessources];

class BaseRelationsEssai : public BaseCoursEssai {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::uint32_t AjouterRessource(std::uint8_t genre) { return AjouterNombre(GenresRessourcesEssai[genre], 1); }
  // A relation of the default record with those values, created straight in the table.
  std::uint32_t AjouterRelation(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                const TypeDomaineHebdomadaire& semaines = TypeDomaineHebdomadaire::AnneeEntiere(),
                                const std::string& nomGroupe = {});
  TypeRelationCoursRessource Relation(std::uint32_t numero) const;
  // A class part of the class, created straight in the table.
  std::uint32_t AjouterPartieDeClasse(std::uint32_t classe);
  static TypeDomaineHebdomadaire Semaines(std::int32_t premiere, std::int32_t derniere) {
    return TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
  }

  TFaussesRessourcesRelations ressources;
  TFaussesListesRelations listes;
};

}  // namespace brevanor::test
