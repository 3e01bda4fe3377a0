/*
 * Serves class-subject relations straight from the Poids map of a TReglesEcole, so a change made
 * through the interface is seen at once by whatever reads the same map. Numbers are computed from
 * the pair rather than stored, and both listing methods refill one buffer, so a returned span
 * lasts only until the next listing.
 */
#pragma once
// The class-subject relations of the rules' school (its weights by pair) behind the relation
// table's interface, for the weights logic and the weights display: a relation's number is
// class x 1000 + subject; every deletion noted.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/subjects/PoidsMatieres.h"

namespace brevanor::essai {

class TRelationsPoidsEssai : public IRelationsClasseMatiere {
 public:
  explicit TRelationsPoidsEssai(essai::TReglesEcole& regles) : Regles(regles) {}
  std::span<const TRelationClasseMatiereMoteur> Relations() override {
    Tampon.clear();
    for (const auto& [cle, poids] : Regles.Poids) Tampon.push_back({Numero(cle.first, cle.second), cle.first, cle.second});
    return Tampon;
  }
  std::span<const TRelationClasseMatiereMoteur> RelationsDeClasse(std::uint32_t classe) override {
    Relations();
    std::erase_if(Tampon, [&](const TRelationClasseMatiereMoteur& r) { return r.Classe != classe; });
    return Tampon;
  }
  bool SupprimerRelations(std::span<const std::uint32_t> relations) override {
    for (std::uint32_t n : relations) Regles.Poids.erase(Paire(n));
    Supprimees.insert(Supprimees.end(), relations.begin(), relations.end());
    return true;
  }
  bool ConstruireRelations(std::uint32_t classe, std::span<const std::uint32_t> matieres) override {
    bool cree = false;
    // emplace stands left of the || so that each subject is tried even after one was created; an
    // existing pair keeps its weight and a new one gets 1.
    for (std::uint32_t m : matieres) cree = Regles.Poids.emplace(std::pair(classe, m), 1).second || cree;
    return cree;
  }
  bool CreerRelationsSelonCours() override { return true; }
  bool ModifierPoids(std::uint32_t relation, std::uint32_t poids) override {
    Regles.Poids[Paire(relation)] = poids;
    return true;
  }
  std::uint32_t NumeroRelation(std::uint32_t classe, std::uint32_t matiere) override {
    return Regles.Poids.contains({classe, matiere}) ? Numero(classe, matiere) : 0;
  }
  // Class 3 and subject 12 give 3012, which Paire splits back into 3 and 12; subjects must stay
  // below 1000, or they spill into the class.
  static std::uint32_t Numero(std::uint32_t classe, std::uint32_t matiere) { return classe * 1000 + matiere; }
  static std::pair<std::uint32_t, std::uint32_t> Paire(std::uint32_t n) { return {n / 1000, n % 1000}; }
  essai::TReglesEcole& Regles;
  std::vector<TRelationClasseMatiereMoteur> Tampon;
  std::vector<std::uint32_t> Supprimees;
};

}  // namespace brevanor::essai
