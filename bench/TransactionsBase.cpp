// Transactions of a product base: 10,000 record changes outside any transaction and in one
// transaction, committed and rolled back, and the opening and ending of one empty transaction without journal (what
// the placement engine does thousands of times per calculation), on a base of ten tables of
// 20,000 records each. The base is not written: the changes stay in memory.
#include <benchmark/benchmark.h>

#include <memory>

#include <cstdint>
#include <cstring>
#include <string>

#include "app/persistence/ModulesDuProgramme.h"
#include "core/services/Qo.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

using namespace brevanor;

namespace {

// Memory form: position, ident, 56 bytes of data; wire form: ident, data.
struct TArticleBanc {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t Donnees[56] = {};
};

TRoutinesNetQo RoutinesBanc() {
  TRoutinesNetQo r;
  r.ConvertionNetQoToQo = [](TNetQo*, const void* reseau, void* memoire, std::int32_t) {
    std::memcpy(static_cast<std::uint8_t*>(memoire) + 4, reseau, 60);
    return true;
  };
  r.ConvertionQoToNetQo = [](TNetQo*, const void* memoire, void* reseau, std::int32_t) {
    std::memcpy(reseau, static_cast<const std::uint8_t*>(memoire) + 4, 60);
    return true;
  };
  r.Declaration = [](TNetQo* t) -> TResultat* {
    void*& q = *t->CelluleCurseur();
    TypeQo::CreerTable(q, 0, sizeof(TArticleBanc), 1);
    auto& a = *static_cast<TArticleBanc*>(q);
    TypeQo::DeclarerIndex(q, 1, 1, 1);
    TypeQo::DeclarerColonneIndex(q, 1, 1, &a.Ident, 4, &ComparerCardinal);
    return nullptr;
  };
  return r;
}

constexpr std::uint32_t ArticlesParTable = 20000;
constexpr std::uint32_t Changements = 10000;

struct TBaseBanc {
  std::unique_ptr<TContexteApplication> Contexte = std::make_unique<TContexteApplication>();
  TPossede<TNetBaseZoK> Base;
  TNetQoZoK* Table = nullptr;  // the first of ten
};

TBaseBanc& BaseBanc() {
  static TBaseBanc b = [] {
    TBaseBanc r;
    r.Base = CreerPossede<TNetBaseZoK>(r.Contexte.get(), 0, "/tmp/brevanor-banc-transactions.ZOK");
    for (int t = 0; t < 10; ++t) {
      auto* table = r.Base->DeclarerTable<TNetQoZoK>("TABLE" + std::to_string(t), 60, RoutinesBanc(), true);
      if (t == 0) r.Table = table;
      for (std::uint32_t i = 0; i < ArticlesParTable; ++i) {
        TArticleBanc a;
        std::uint32_t numero = 0;
        if (TErreur* e = table->Creer(&a, numero)) Liberer(e);
      }
    }
    return r;
  }();
  return b;
}

void Changer(TNetQoZoK* table) {
  TArticleBanc a;
  for (std::uint32_t n = 1; n <= Changements; ++n) {
    TypeQo::LireArticle(table->Curseur(), n, &a);
    ++a.Donnees[0];
    if (TErreur* e = table->Modifier(n, &a)) Liberer(e);
  }
}

void Changements_10000HorsTransaction(benchmark::State& etat) {
  TBaseBanc& b = BaseBanc();
  for (auto _ : etat) Changer(b.Table);
  etat.SetItemsProcessed(etat.iterations() * Changements);
}

// The same changes made on the record table alone, in one of its transaction layers.
void Qo_10000ChangementsEnTransaction(benchmark::State& etat) {
  TBaseBanc& b = BaseBanc();
  void* qo = b.Table->Curseur();
  TArticleBanc a;
  for (auto _ : etat) {
    TTransactionQo t = TypeQo::DebuterTransaction(qo);
    for (std::uint32_t n = 1; n <= Changements; ++n) {
      TypeQo::LireArticle(qo, n, &a);
      ++a.Donnees[0];
      (void)TypeQo::Modifier(qo, n, &a);
    }
    TypeQo::AnnulerTransaction(t);
  }
  etat.SetItemsProcessed(etat.iterations() * Changements);
}

void Transaction_10000ChangementsValides(benchmark::State& etat) {
  TBaseBanc& b = BaseBanc();
  for (auto _ : etat) {
    TNetTransaction* t = b.Base->DebuterTransaction(false);
    Changer(b.Table);
    if (TErreur* e = t->Valider()) Liberer(e);
  }
  etat.SetItemsProcessed(etat.iterations() * Changements);
}

void Transaction_10000ChangementsAnnules(benchmark::State& etat) {
  TBaseBanc& b = BaseBanc();
  for (auto _ : etat) {
    TNetTransaction* t = b.Base->DebuterTransaction(false);
    Changer(b.Table);
    t->Annuler();
  }
  etat.SetItemsProcessed(etat.iterations() * Changements);
}

void Transaction_SansJournalVide(benchmark::State& etat) {
  TBaseBanc& b = BaseBanc();
  for (auto _ : etat) b.Base->DebuterTransactionSansJournal()->Annuler();
}

void Transaction_SansJournalUnChangement(benchmark::State& etat) {
  TBaseBanc& b = BaseBanc();
  TArticleBanc a;
  for (auto _ : etat) {
    TNetTransaction* t = b.Base->DebuterTransactionSansJournal();
    TypeQo::LireArticle(b.Table->Curseur(), 1, &a);
    ++a.Donnees[0];
    if (TErreur* e = b.Table->Modifier(1, &a)) Liberer(e);
    t->Annuler();
  }
}

}  // namespace

BENCHMARK(Changements_10000HorsTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(Qo_10000ChangementsEnTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(Transaction_10000ChangementsValides)->Unit(benchmark::kMillisecond);
BENCHMARK(Transaction_10000ChangementsAnnules)->Unit(benchmark::kMillisecond);
BENCHMARK(Transaction_SansJournalVide)->Unit(benchmark::kMicrosecond);
BENCHMARK(Transaction_SansJournalUnChangement)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  DemarrerModulesDuProgramme();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  BaseBanc().Base.reset();
  ArreterModulesDuProgramme();
  return 0;
}
