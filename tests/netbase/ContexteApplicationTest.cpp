// The extensions a context keeps by key: every lookup gives what the last definition of its
// key put in that context (nil for a key never defined or defined nil), through additions,
// replacements, removals, many close keys, the nil key and two contexts side by side. A
// layer's states by base give each base its own state, the same one until it is taken out.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "netbase/ContexteApplication.h"

namespace brevanor::test {
namespace {

struct TExtensionMarquee : TContexteApplication::IExtension {
  explicit TExtensionMarquee(int m) : Marque(m) {}
  int Marque;
};

// Keys as the layers make them: adjacent bytes of one object, and a few others.
const char clesVoisines[48] = {};
const char cleSeule = 0;

// -1: the nil key, 48: the lone key, otherwise the adjacent key of that number.
const void* CleDe(int i) { return i < 0 ? nullptr : i == 48 ? static_cast<const void*>(&cleSeule) : &clesVoisines[i]; }

// Each context with what a plain search would find in it.
struct TDeuxContextes {
  TContexteApplication Contextes[2];
  std::map<const void*, const TContexteApplication::IExtension*> Attendu[2];
  int Marques = 0;

  // Defines the key in context n: a new extension, or nil when `vide`.
  void Definir(int n, const void* cle, bool vide) {
    std::unique_ptr<TContexteApplication::IExtension> e;
    if (!vide) e = std::make_unique<TExtensionMarquee>(++Marques);
    Attendu[n][cle] = e.get();
    Contextes[n].DefinirExtension(cle, std::move(e));
  }
  void Verifier(const char* etape) const {
    for (int n = 0; n < 2; ++n)
      for (int i = -1; i <= 48; ++i) {
        const auto it = Attendu[n].find(CleDe(i));
        const TContexteApplication::IExtension* attendue = it != Attendu[n].end() ? it->second : nullptr;
        ASSERT_EQ(Contextes[n].Extension(CleDe(i)), attendue) << etape << ", context " << n << ", key " << i;
      }
  }
};

struct TEtape {
  int Contexte;
  int Cle;  // as CleDe
  bool Vide;
};

TEST(ContexteApplicationExtensions, EveryLookupGivesTheLastDefinitionOfItsKeyInItsContext) {
  struct TCas {
    const char* Nom;
    std::vector<TEtape> Etapes;
  };
  std::vector<TEtape> croissance;  // past 8, 16 and 32 keys: the slots made again
  for (int i = 0; i < 40; ++i) croissance.push_back({0, i, false});
  for (int i = 0; i < 40; i += 3) croissance.push_back({0, i, i % 2 == 0});
  const std::vector<TCas> cas = {
      {"one added, replaced, removed, added again", {{0, 5, false}, {0, 5, false}, {0, 5, true}, {0, 5, false}}},
      {"the same key in two contexts", {{0, 7, false}, {1, 7, false}, {1, 7, true}, {0, 7, false}}},
      {"removed before any addition", {{1, 3, true}, {1, 4, false}, {1, 3, false}}},
      {"the nil key beside the others", {{0, -1, false}, {0, 0, false}, {0, -1, true}, {0, 48, false}, {0, -1, false}}},
      {"adjacent keys replaced in turn", {{0, 0, false}, {0, 1, false}, {0, 2, false}, {0, 1, false}, {0, 0, true}, {0, 2, false}}},
      {"many keys, some replaced or removed", croissance},
  };
  for (const TCas& c : cas) {
    TDeuxContextes d;
    d.Verifier(c.Nom);
    for (const TEtape& e : c.Etapes) {
      d.Definir(e.Contexte, CleDe(e.Cle), e.Vide);
      d.Verifier(c.Nom);
    }
  }

  // A long walk over both contexts, from a fixed seed.
  TDeuxContextes d;
  std::mt19937 alea(80);
  for (int pas = 0; pas < 600; ++pas) {
    const int n = static_cast<int>(alea() % 2);
    const int cle = static_cast<int>(alea() % 50) - 1;
    d.Definir(n, CleDe(cle), alea() % 4 == 0);
    d.Verifier("the walk");
  }
}

// The extension a definition replaces is freed when the lookup already gives the new one, and
// may read and define others of its context then.
struct TExtensionQuiRelit : TContexteApplication::IExtension {
  TContexteApplication* Contexte = nullptr;
  const void* Cle = nullptr;
  TContexteApplication::IExtension** Vue = nullptr;
  ~TExtensionQuiRelit() override {
    *Vue = Contexte->Extension(Cle);
    Contexte->DefinirExtension(&cleSeule, std::make_unique<TExtensionMarquee>(99));
  }
};

TEST(ContexteApplicationExtensions, AReplacedExtensionFreedSeesItsReplacementAndMayDefineOthers) {
  TContexteApplication contexte;
  for (int i = 0; i < 7; ++i) contexte.DefinirExtension(&clesVoisines[i], std::make_unique<TExtensionMarquee>(i));
  TContexteApplication::IExtension* vue = nullptr;
  auto ancienne = std::make_unique<TExtensionQuiRelit>();
  ancienne->Contexte = &contexte;
  ancienne->Cle = &clesVoisines[7];
  ancienne->Vue = &vue;
  contexte.DefinirExtension(&clesVoisines[7], std::move(ancienne));
  auto nouvelle = std::make_unique<TExtensionMarquee>(8);
  TContexteApplication::IExtension* attendue = nouvelle.get();
  // The ninth key (added by the freed one) makes the slots again.
  contexte.DefinirExtension(&clesVoisines[7], std::move(nouvelle));
  EXPECT_EQ(vue, attendue);
  EXPECT_EQ(contexte.Extension(&clesVoisines[7]), attendue);
  auto* seule = dynamic_cast<TExtensionMarquee*>(contexte.Extension(&cleSeule));
  ASSERT_NE(seule, nullptr);
  EXPECT_EQ(seule->Marque, 99);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(static_cast<TExtensionMarquee*>(contexte.Extension(&clesVoisines[i]))->Marque, i);
}

// A layer's state for a base, marked at its first use with the number of the states made.
struct TEtatMarque {
  int Marque = 0;
};
using TEtatsMarques = TEtatsParBase<TEtatMarque>;

// Each step on one of two layers' stores of one context: 0 Obtenir, 1 Trouver, 2 Retirer.
struct TPasEtat {
  int Cle;  // 0 or 1: the layer
  int Action;
  std::int32_t Base;
};

TEST(ContexteApplicationExtensions, EachBaseOfALayerKeepsItsOwnStateUntilItIsTakenOut) {
  const void* cles[2] = {&clesVoisines[10], &clesVoisines[11]};
  struct TCas {
    const char* Nom;
    std::vector<TPasEtat> Pas;
  };
  std::vector<TPasEtat> marche;  // a long walk from a fixed seed
  std::mt19937 alea(217);
  for (int i = 0; i < 400; ++i)
    marche.push_back({static_cast<int>(alea() % 2), static_cast<int>(alea() % 5) % 3,
                      static_cast<std::int32_t>(alea() % 4) - 1});
  const std::vector<TCas> cas = {
      {"two bases asked in turn", {{0, 0, 1}, {0, 0, 2}, {0, 0, 1}, {0, 1, 2}, {0, 1, 1}, {0, 0, 2}}},
      {"the base asked last taken out, then asked again",
       {{0, 0, 1}, {0, 2, 1}, {0, 1, 1}, {0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 0, 1}}},
      {"another base taken out than the one asked last", {{0, 0, 1}, {0, 0, 2}, {0, 2, 1}, {0, 0, 2}, {0, 1, 1}, {0, 0, 1}}},
      {"a base never asked, taken out and looked up", {{0, 1, 3}, {0, 2, 3}, {0, 0, 0}, {0, 1, 3}, {0, 1, 0}}},
      {"two layers, the same bases", {{0, 0, 1}, {1, 0, 1}, {1, 2, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}, {0, 0, 1}}},
      {"the walk", marche},
  };
  for (const TCas& c : cas) {
    TContexteApplication contexte;
    // What each layer holds: the state's mark and address by base.
    std::map<std::int32_t, std::pair<int, const TEtatMarque*>> attendu[2];
    int marques = 0;
    for (std::size_t i = 0; i < c.Pas.size(); ++i) {
      const TPasEtat& p = c.Pas[i];
      std::map<std::int32_t, std::pair<int, const TEtatMarque*>>& a = attendu[p.Cle];
      const auto it = a.find(p.Base);
      if (p.Action == 0) {
        TEtatMarque& e = TEtatsMarques::Obtenir(contexte, cles[p.Cle], p.Base);
        if (it == a.end()) {
          ASSERT_EQ(e.Marque, 0) << c.Nom << ", step " << i << ": a new state";
          e.Marque = ++marques;
          a[p.Base] = {e.Marque, &e};
        } else {
          ASSERT_EQ(&e, it->second.second) << c.Nom << ", step " << i;
          ASSERT_EQ(e.Marque, it->second.first) << c.Nom << ", step " << i;
        }
      } else if (p.Action == 1) {
        const TEtatMarque* e = TEtatsMarques::Trouver(contexte, cles[p.Cle], p.Base);
        ASSERT_EQ(e, it == a.end() ? nullptr : it->second.second) << c.Nom << ", step " << i;
        if (e != nullptr) {
          ASSERT_EQ(e->Marque, it->second.first) << c.Nom << ", step " << i;
        }
      } else {
        TEtatsMarques::Retirer(contexte, cles[p.Cle], p.Base);
        if (it != a.end()) a.erase(it);
      }
      // Every state of both layers is the map's own element.
      for (int k = 0; k < 2; ++k) {
        TEtatsMarques* etats = TEtatsMarques::De(contexte, cles[k], false);
        if (etats == nullptr) {
          ASSERT_TRUE(attendu[k].empty()) << c.Nom << ", step " << i;
          continue;
        }
        ASSERT_EQ(etats->Etats().size(), attendu[k].size()) << c.Nom << ", step " << i;
        for (const auto& [base, e] : attendu[k]) {
          const auto trouve = etats->Etats().find(base);
          ASSERT_TRUE(trouve != etats->Etats().end() && &trouve->second == e.second) << c.Nom << ", step " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace brevanor::test
