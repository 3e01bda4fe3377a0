#pragma once
// A constraint source for tests over a real base: each teacher or class given a record has its
// own values; every other resource reads as having no limit. A class part reads its class when
// the test says which it is (ClasseDePartie), else no class.
#include <cstdint>
#include <functional>
#include <map>

#include "engine/constraints/ParametresContraintes.h"

namespace brevanor::essai {

class TContraintesEnseignantsEssai : public ISourceContraintes {
 public:
  // The values of a teacher, made with no limit at its first use.
  TypeParametresContraintesRessource& Enseignant(std::uint32_t numero) {
    const auto [it, nouveau] = Enseignants.try_emplace(numero);
    if (nouveau) SansLimite(it->second);
    return it->second;
  }

  TypeParametresContraintesRessource& Classe(std::uint32_t numero) {
    const auto [it, nouveau] = Classes.try_emplace(numero);
    if (nouveau) SansLimite(it->second);
    return it->second;
  }
  std::function<std::uint32_t(std::uint32_t)> ClasseDePartie;

  std::uint32_t NumeroCourant(std::uint8_t) override { return 0; }
  bool Lire(std::uint8_t genre, std::uint32_t numero, TypeParametresContraintesRessource& valeurs,
            std::uint32_t& classe) override {
    const std::map<std::uint32_t, TypeParametresContraintesRessource>* propres =
        genre == GenreContrainteEnseignant ? &Enseignants : genre == GenreContrainteClasse ? &Classes : nullptr;
    const auto it = propres != nullptr ? propres->find(numero) : Enseignants.end();
    if (propres != nullptr && it != propres->end())
      valeurs = it->second;
    else
      SansLimite(valeurs);
    classe = genre == GenreContraintePartie && ClasseDePartie ? ClasseDePartie(numero) : 0;
    return true;
  }
  void PourChaque(std::uint8_t, const std::function<void(std::uint32_t)>&) override {}
  void PourChaqueContrainteMatiere(const std::function<void(const TContrainteMatiereClasseLue&)>&) override {}
  std::uint32_t EnseignantVide() override { return 0; }
  std::uint32_t EnseignantNonDesigne() override { return 0; }
  std::uint32_t ClasseVide() override { return 0; }
  std::uint32_t MatiereVide() override { return 0; }
  bool DJTPourClasse() override { return true; }
  void LimitesPoids(std::int32_t& matin, std::int32_t& jour, std::int32_t& apresMidi) override {
    matin = jour = apresMidi = 0;
  }

 private:
  static void SansLimite(TypeParametresContraintesRessource& valeurs) {
    valeurs = {};
    valeurs.MaxMatinsTravailles = valeurs.MaxApresMidisTravailles = SansMaxDemiJournees;
  }
  std::map<std::uint32_t, TypeParametresContraintesRessource> Enseignants, Classes;
};

}  // namespace brevanor::essai
