#include <gtest/gtest.h>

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

}  // namespace
