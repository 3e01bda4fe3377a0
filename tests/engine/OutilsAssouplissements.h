#pragma once
// The softenings of the engine's tests: a hand-built school with its rule data (OutilsRegles.h),
// its subject-resource softening relations held in a set, and the standard softening set over
// them.
#include <memory>
#include <set>
#include <tuple>

#include "engine/OutilsRegles.h"
#include "engine/constraints/softenings/Assouplissements.h"

namespace brevanor::essai {

class TRelationsAssouplissementEssai : public IRelationsAssouplissement {
 public:
  bool ExisteRelationAssouplissement(std::uint8_t diagnostic, std::uint8_t genre, std::uint32_t ressource,
                                     std::uint32_t matiere) override {
    return Relations.contains({diagnostic, genre, ressource, matiere});
  }
  std::set<std::tuple<std::uint8_t, std::uint8_t, std::uint32_t, std::uint32_t>> Relations;
};

struct TEcoleAssouplie {
  TEcole Ecole;
  TReglesEcole Regles{Ecole};
  TParametresGrilleMoteur Parametres = ParametresRegles();
  TRelationsAssouplissementEssai Relations;
  std::unique_ptr<TJeuDAssouplissements> Jeu;

  TEcoleAssouplie() { Jeu = TJeuDAssouplissements::CreerStandard(Source()); }
  TSourceAssouplissements Source() { return {&Ecole, &Parametres, &Regles, &Regles, &Relations}; }
  // The softening of the standard set at that rank (1 to 11).
  TAssouplissement& No(std::size_t rang) { return *Jeu->AssouplissementNo(rang - 1); }
  TypeParametresContraintesRessource& Reglages(std::uint8_t genre, std::uint32_t numero) {
    auto [it, nouveau] = Regles.Parametres.try_emplace({genre, numero});
    if (nouveau) it->second.MaxMatinsTravailles = it->second.MaxApresMidisTravailles = SansMaxDemiJournees;
    return it->second;
  }
};

inline TypeIdentiteViolation IdentiteEssai(std::uint8_t genre, std::uint32_t ressource, std::uint8_t diagnostic,
                                           std::uint8_t plage = PlageJournee, std::uint32_t contrainte = 0) {
  TypeIdentiteViolation i;
  i.Genre = genre;
  i.Ressource = ressource;
  i.DernierJour = 4;
  i.GenrePlage = plage;
  i.Diagnostic = diagnostic;
  i.ContrainteMatiere = contrainte;
  return i;
}

// A tally of days of three counters (morning, midday, afternoon) or of two (start, end bands).
inline TypeCumulSemaine CumulJours(std::initializer_list<std::initializer_list<int>> jours, std::size_t parJour = 3) {
  TypeCumulSemaine c{};
  std::size_t j = 0;
  for (const auto& jour : jours) {
    std::size_t k = 0;
    for (int v : jour) c[j * parJour + k++] = static_cast<std::int8_t>(v);
    ++j;
  }
  return c;
}

}  // namespace brevanor::essai
