#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/objects/ConversionDynamique.h"
#include "core/objects/ObjetInterfacable.h"

using namespace brevanor;

namespace {

struct IConversion : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6A1C0E52-3B7D-4F19-9E2A-8D4C5B6F7A01}");
  virtual int Valeur() = 0;
};

struct TVu {
  IInterface* Dynamique = nullptr;
  IInterface* Memorisee = nullptr;
};
std::vector<TVu> vusEnDestruction;

// The interface base is virtual: it lies at another offset in each complete type.
class TPremier : public TObjetInterfacable {
  BV_CLASSE(TPremier)

 public:
  ~TPremier() override {
    // The object is a TPremier again here, whatever it was made as.
    TObject* o = this;
    vusEnDestruction.push_back({dynamic_cast<IInterface*>(o), ConversionDynamique<IInterface>(o)});
  }
  int Donnee = 1;
};

class TSecond : public TPremier, public IConversion {
  BV_CLASSE(TSecond)

 public:
  int Valeur() override { return 7; }
  char Remplissage[40] = {};
};

class TSimple : public TObject {
  BV_CLASSE(TSimple)
};

BV_DEFINIR_CLASSE(TPremier, TObjetInterfacable)
BV_DEFINIR_CLASSE(TSecond, TPremier, IConversion)
BV_DEFINIR_CLASSE(TSimple, TObject)

// Every kind in turn, several times, so that each answer is taken from the memory too: the
// same answers as the dynamic cast, up, across and down, found or not.
TEST(ConversionDynamique, DonneLaMemeReponseQueLaConversionPourChaqueGenreDObjet) {
  auto* premier = Creer<TPremier>();
  auto* second = Creer<TSecond>();
  auto* simple = Creer<TSimple>();
  const std::vector<TObject*> objets{premier, second, simple, second, premier, simple};
  for (int tour = 0; tour < 3; ++tour) {
    for (TObject* o : objets) {
      EXPECT_EQ(ConversionDynamique<IInterface>(o), dynamic_cast<IInterface*>(o));
      EXPECT_EQ(ConversionDynamique<IConversion>(o), dynamic_cast<IConversion*>(o));
      EXPECT_EQ(ConversionDynamique<TSecond>(o), dynamic_cast<TSecond*>(o));
      EXPECT_EQ(ConversionDynamique<TObjetInterfacable>(ConversionDynamique<IInterface>(o)),
                dynamic_cast<TObjetInterfacable*>(dynamic_cast<IInterface*>(o)));
    }
  }
  EXPECT_EQ(ConversionDynamique<IConversion>(static_cast<TObject*>(second))->Valeur(), 7);
  EXPECT_EQ(ConversionDynamique<IInterface>(static_cast<TObject*>(simple)), nullptr);
  EXPECT_EQ(ConversionDynamique<TSecond>(static_cast<TObject*>(premier)), nullptr);
  EXPECT_EQ(ConversionDynamique<IInterface>(static_cast<TObject*>(nullptr)), nullptr);
  const TObject* constant = second;
  EXPECT_EQ(ConversionDynamique<const TSecond>(constant), second);
  premier->Free();
  second->Free();
  simple->Free();
}

// While a destructor runs the object is of the class being destroyed: the interface base of
// a TSecond seen from TPremier's destructor is where a TSecond puts it, not where a TPremier
// made as such has it; both answers are remembered apart.
TEST(ConversionDynamique, SuitLObjetPendantSaDestruction) {
  vusEnDestruction.clear();
  for (int tour = 0; tour < 2; ++tour) {
    Creer<TSecond>()->Free();
    Creer<TPremier>()->Free();
  }
  ASSERT_EQ(vusEnDestruction.size(), 4u);
  for (const TVu& vu : vusEnDestruction) {
    EXPECT_NE(vu.Dynamique, nullptr);
    EXPECT_EQ(vu.Memorisee, vu.Dynamique);
  }
}

// Many kinds, far more than the remembered answers can hold at once, each a part seen from
// a virtual base and from a mixin: kinds met by turns in one set, kinds put out of it and met
// again, answers found and not found, and, while each object is built and destroyed, the kind
// of the stage reached.
struct TRacine {
  virtual ~TRacine() = default;
};
struct TMelange {
  virtual ~TMelange() = default;
};
struct IMarque {
  virtual ~IMarque() = default;
  virtual int Numero() const = 0;
};

struct TVuEnConstruction {
  const void* Dynamique = nullptr;
  const void* Memorisee = nullptr;
};
std::vector<TVuEnConstruction> vusEnConstruction;

// The stage that builds and destroys the mixin part: the object is of this class then.
struct TEtage : virtual TRacine, TMelange {
  TEtage() { Noter(); }
  ~TEtage() override { Noter(); }
  void Noter() {
    TMelange* m = this;
    vusEnConstruction.push_back({dynamic_cast<TRacine*>(m), ConversionDynamique<TRacine>(m)});
    vusEnConstruction.push_back({dynamic_cast<IMarque*>(m), ConversionDynamique<IMarque>(m)});
  }
};

template <int N>
struct TGenre : TEtage, IMarque {
  int Numero() const override { return N; }
  char Remplissage[8 + N % 5 * 8] = {};
};
template <int N>
  requires(N % 3 == 0)
struct TGenre<N> : TEtage {
  char Remplissage[8 + N % 5 * 8] = {};
};

template <int... N>
std::vector<std::unique_ptr<TRacine>> ObjetsDeGenres(std::integer_sequence<int, N...>) {
  std::vector<std::unique_ptr<TRacine>> objets;
  (objets.push_back(std::make_unique<TGenre<N>>()), ...);
  return objets;
}

TEST(ConversionDynamique, GardeLesReponsesExactesQuandLesGenresSeDisputentLaMemoire) {
  vusEnConstruction.clear();
  std::vector<std::unique_ptr<TRacine>> objets = ObjetsDeGenres(std::make_integer_sequence<int, 300>{});
  // In order, backwards, by pairs met by turns, by strides: every way a set is shared.
  std::vector<TRacine*> suite;
  for (auto& o : objets) suite.push_back(o.get());
  for (std::size_t i = objets.size(); i-- > 0;) suite.push_back(objets[i].get());
  for (std::size_t i = 0; i + 1 < objets.size(); i += 2)
    for (int tour = 0; tour < 3; ++tour) {
      suite.push_back(objets[i].get());
      suite.push_back(objets[i + 1].get());
    }
  for (std::size_t pas : {7u, 64u, 129u})
    for (std::size_t i = 0; i < objets.size() * 2; ++i) suite.push_back(objets[i * pas % objets.size()].get());
  int trouvees = 0;
  for (TRacine* o : suite) {
    IMarque* marque = dynamic_cast<IMarque*>(o);
    ASSERT_EQ(ConversionDynamique<IMarque>(o), marque);
    TMelange* melange = dynamic_cast<TMelange*>(o);
    ASSERT_EQ(ConversionDynamique<TMelange>(o), melange);
    ASSERT_EQ(ConversionDynamique<TRacine>(melange), o);
    ASSERT_EQ(ConversionDynamique<IMarque>(melange), marque);
    if (marque != nullptr) {
      ++trouvees;
      ASSERT_EQ(ConversionDynamique<TMelange>(marque), melange);
      ASSERT_EQ(ConversionDynamique<IMarque>(melange)->Numero(), marque->Numero());
    }
  }
  EXPECT_GT(trouvees, 0);
  EXPECT_LT(trouvees, static_cast<int>(suite.size()));
  // Built again and destroyed: each stage seen from the mixin answers as the cast does.
  objets.clear();
  objets = ObjetsDeGenres(std::make_integer_sequence<int, 300>{});
  objets.clear();
  ASSERT_EQ(vusEnConstruction.size(), 300u * 2 * 2 * 2);
  for (const TVuEnConstruction& vu : vusEnConstruction) EXPECT_EQ(vu.Memorisee, vu.Dynamique);
}

}  // namespace

