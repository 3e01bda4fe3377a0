// Articles of the data kernel on a class with a text, a number and a reference column:
// creation of N articles through one working copy, declaration of a unique index on the
// text once the table is full, N searches by key through that index, and the deletion of
// every article by number (each deletion asks the referential for the articles that
// reference it and applies the deletion rules). Sizes 10,000 and 100,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ExecuterBancs.h"
#include "app/persistence/ModulesDuProgramme.h"
#include "core/services/Resultat.h"
#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/Collectables.h"
#include "kernel/Table.h"

using namespace brevanor;

namespace {

class TBenchSite : public TArticle {
  BV_ARTICLE(TBenchSite, TArticle)
};
constexpr TProprieteDeclaree champsSite[] = {champs::String("Nom")};
BV_DEFINIR_ARTICLE(TBenchSite, TArticle, champsSite)

// Nom (text), Valeur (integer), Site (reference to TBenchSite).
class TBenchArticle : public TArticle {
  BV_ARTICLE(TBenchArticle, TArticle)
};
constexpr TProprieteDeclaree champsArticle[] = {champs::String("Nom"), champs::Integer("Valeur"),
                                                BV_CHAMP_REFERENCE("Site", TBenchSite)};
BV_DEFINIR_ARTICLE(TBenchArticle, TArticle, champsArticle)

constexpr std::int32_t NombreSites = 100;

std::string Cle(std::int32_t i) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "Article %07d", i);
  return tampon;
}

// A base with NombreSites sites and a table of articles.
struct TJeu {
  explicit TJeu(std::int32_t n) : Base(CreerPossede<TBase>("Bench")), N(n) {
    Sites = static_cast<TTable*>(Base->TableOuCreer(TBenchSite::ClasseStatique()));
    Articles = static_cast<TTable*>(Base->TableOuCreer(TBenchArticle::ClasseStatique()));
    TArticle* s = TArticle::CreerArticleTransitoire(TBenchSite::ClasseStatique(), nullptr, MaxInt);
    for (std::int32_t i = 0; i < NombreSites; ++i) {
      s->SetString(0, "Site " + std::to_string(i));
      Liberer(s->Creer(Sites));
    }
    s->Liberer();
    std::mt19937 alea(42);
    for (std::int32_t i = 0; i < n; ++i) Ordre.push_back(i);
    std::shuffle(Ordre.begin(), Ordre.end(), alea);
  }

  void Creer() {
    TArticle* c = TArticle::CreerArticleTransitoire(TBenchArticle::ClasseStatique(), nullptr, MaxInt);
    for (std::int32_t i : Ordre) {
      c->SetString(0, Cle(i));
      c->SetInteger(1, i);
      c->SetReference(2, Sites->ArticleDeNumero(1 + i % NombreSites));
      Liberer(c->Creer(Articles));
    }
    c->Liberer();
  }

  std::int32_t Indexer() { return Articles->AjouterIndex("Nom", {{0}}, ruiCleUnique); }

  std::int64_t Rechercher(std::int32_t index) {
    TArticle* c = TArticle::CreerArticleTransitoire(TBenchArticle::ClasseStatique(), nullptr, MaxInt);
    std::int64_t trouves = 0;
    for (std::int32_t i : Ordre) {
      c->SetString(0, Cle(i));
      std::uint8_t etat = 2;
      Articles->Rechercher(c, index, etat);
      trouves += etat == 0;
    }
    c->Liberer();
    return trouves;
  }

  void Supprimer() {
    for (std::int32_t numero = 1; numero <= N; ++numero) (void)Articles->SupprimerNumero(numero);
  }

  TPossede<TBase> Base;
  std::int32_t N;
  TTable* Sites;
  TTable* Articles;
  std::vector<std::int32_t> Ordre;
};

void Creation(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    TJeu jeu(static_cast<std::int32_t>(state.range(0)));
    state.ResumeTiming();
    jeu.Creer();
    state.PauseTiming();
    if (jeu.Articles->GetNombre() != jeu.N) state.SkipWithError("articles manquants");
    jeu.Base.reset();
    TSingletonCollectables::Collecter();
    state.ResumeTiming();
  }
}

void Indexation(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    TJeu jeu(static_cast<std::int32_t>(state.range(0)));
    jeu.Creer();
    state.ResumeTiming();
    const std::int32_t index = jeu.Indexer();
    state.PauseTiming();
    if (index == MaxInt) state.SkipWithError("index refusé");
    jeu.Base.reset();
    TSingletonCollectables::Collecter();
    state.ResumeTiming();
  }
}

void Recherche(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    TJeu jeu(static_cast<std::int32_t>(state.range(0)));
    jeu.Creer();
    const std::int32_t index = jeu.Indexer();
    jeu.Rechercher(index);  // the index sorted in before the measure
    state.ResumeTiming();
    const std::int64_t trouves = jeu.Rechercher(index);
    state.PauseTiming();
    if (trouves != jeu.N) state.SkipWithError("articles introuvables");
    jeu.Base.reset();
    TSingletonCollectables::Collecter();
    state.ResumeTiming();
  }
}

void Suppression(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    TJeu jeu(static_cast<std::int32_t>(state.range(0)));
    jeu.Creer();
    jeu.Indexer();
    state.ResumeTiming();
    jeu.Supprimer();
    state.PauseTiming();
    if (jeu.Articles->GetNombre() != 0) state.SkipWithError("articles restants");
    jeu.Base.reset();
    TSingletonCollectables::Collecter();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(Creation)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Indexation)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Recherche)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Suppression)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return brevanor::banc::ExecuterBancs(argc, argv); }
