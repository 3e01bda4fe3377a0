/*
 * Exercises the object model: reference counting, controllers, interface lookup by GUID,
 * comparison, class metadata, finalisers and the module trace hook. Small classes declared here
 * record what happens to them, and the tests compare those records with the expected lifetime. The
 * destruction counter, the finaliser log and the trace messages outlive a single test, so a test
 * that reads one resets it first. An object whose counting is off must be freed by its owner,
 * while a counted one goes with its last reference.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/objects/Comparaison.h"

using namespace brevanor;

namespace {

// The virtual base lets an object carry several interfaces and still have a single IInterface
// part, so converting it to IInterface stays unambiguous.
struct ITest : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{11111111-2222-3333-4444-555555555555}");
  virtual int Valeur() = 0;
};

// Raised by the destructor of TObjetTest, hence for its descendants too. A plain
// TObjetInterfacable leaves it alone.
int detruits = 0;

class TObjetTest : public TObjetInterfacable, public ITest {
  BV_CLASSE(TObjetTest)

 public:
  // The defaults give an object with no controller and no counting, which its creator must free.
  explicit TObjetTest(IInterface* controleur = nullptr, bool comptage = false, bool refDansConstructeur = false)
      : TObjetInterfacable(controleur, comptage) {
    if (refDansConstructeur) {
      // A reference taken and released during construction must not destroy the object.
      TRef<ITest> r = Supports<ITest>(this);
    }
  }
  ~TObjetTest() override { ++detruits; }
  int Valeur() override { return 42; }
};

class TComparableTest : public TCustomComparable {
  BV_CLASSE(TComparableTest)

 public:
  explicit TComparableTest(int v = 0) : v(v) {}
  std::int32_t ComparerA(TObject* autre, std::intptr_t) override {
    // The cast is unchecked, so the other object must be a TComparableTest as well.
    const int w = static_cast<TComparableTest*>(autre)->v;
    return v < w ? -1 : (v > w ? 1 : 0);
  }
  int v;
};

// An interfaced object whose own QueryInterface answers another object's ITest: the interface
// of an interfaced object is the one its class declares, found without a query.
class TObjetDetourneTest : public TObjetTest {
  BV_CLASSE(TObjetDetourneTest)

 public:
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override {
    return Autre != nullptr ? Autre->QueryInterface(iid, obj) : TObjetTest::QueryInterface(iid, obj);
  }
  // Borrowed, never freed here. While it is null, queries take the inherited path.
  TObjetTest* Autre = nullptr;
};

// An object of ours that is not an interfaced object but answers ITest through its own
// QueryInterface, counting the references taken.
class TEtrangerTest : public TObject, public ITest {
  BV_CLASSE(TEtrangerTest)

 public:
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override {
    // Failed queries count too, so the total shows how often the object was asked at all.
    ++Requetes;
    if (!(iid == ITest::IID) && !(iid == IInterface::IID)) {
      *obj = nullptr;
      return E_NOINTERFACE;
    }
    *obj = static_cast<ITest*>(this);
    // A successful query hands out a reference that the caller must give back.
    _AddRef();
    return S_OK;
  }
  std::int32_t _AddRef() override { return ++References; }
  // Reaching zero destroys nothing: the owning pointer alone ends the object's life, and a test
  // can read the count afterwards.
  std::int32_t _Release() override { return --References; }
  int Valeur() override { return 7; }
  int Requetes = 0;
  std::int32_t References = 0;
};

// An object of ours that offers no interface at all.
class TSimpleTest : public TObject {
  BV_CLASSE(TSimpleTest)
};

// The interfaces listed after the parent class are those a lookup by GUID finds on the class.
// TObjetDetourneTest lists none and inherits ITest from its parent.
BV_DEFINIR_CLASSE(TObjetTest, TObjetInterfacable, ITest)
BV_DEFINIR_CLASSE(TComparableTest, TCustomComparable)
BV_DEFINIR_CLASSE(TObjetDetourneTest, TObjetTest)
BV_DEFINIR_CLASSE(TEtrangerTest, TObject, ITest)
BV_DEFINIR_CLASSE(TSimpleTest, TObject)

}  // namespace

TEST(ObjetInterfacable, ReleaseThroughNoObjectAnswersMinusOne) {
  IInterface* rien = nullptr;
  EXPECT_EQ(RelacherInterface(rien), -1);
  // A counted reference never calls through nil: releasing an empty one does nothing.
  TRef<IInterface> r(rien);
  r.Reinitialiser();
  EXPECT_FALSE(r);
  // Through an object: its new count.
  auto* o = Creer<TObjetTest>();
  // Taken by hand so that the release below brings the count from 1 to 0. Counting is off, so the
  // object survives and still needs Free.
  o->_AddRef();
  EXPECT_EQ(RelacherInterface(o->Comme<ITest>()), 0);
  o->Free();
}

TEST(ObjetInterfacable, UncountedObjectSurvivesItsLastReference) {
  detruits = 0;
  auto* o = Creer<TObjetTest>();
  EXPECT_EQ(o->GetCompteurReferences(), 0);
  {
    TRef<ITest> r = Supports<ITest>(o);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Valeur(), 42);
    EXPECT_EQ(o->GetCompteurReferences(), 1);
  }
  EXPECT_EQ(detruits, 0);
  EXPECT_EQ(o->GetCompteurReferences(), 0);
  // Past this call o dangles, and only the counter may be read.
  o->ActiverComptageReferences();  // nothing references it: destroyed at once
  EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, ActivatingCountingWhileReferencedKeepsTheObject) {
  detruits = 0;
  auto* o = Creer<TObjetTest>();
  TRef<ITest> r = Supports<ITest>(o);
  // With one reference held, the call merely switches the mode; the release that follows is then
  // the last one and destroys the object, so no Free is needed.
  o->ActiverComptageReferences();
  EXPECT_EQ(detruits, 0);
  r.Reinitialiser();
  EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, ReferencesInsideTheConstructorDoNotDestroy) {
  detruits = 0;
  // Counting is on and the constructor takes a reference and drops it. That brings the count back
  // to 0 before the object is complete, which must not be treated as the end of its life.
  auto* o = Creer<TObjetTest>(nullptr, true, true);
  EXPECT_EQ(detruits, 0);
  EXPECT_EQ(o->GetCompteurReferences(), 0);
  // Once construction is over the ordinary rule applies: this first outside reference destroys the
  // object when it is released.
  TRef<ITest> r = Supports<ITest>(o);
  r.Reinitialiser();
  EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, ControlledObjectAnswersWithItsController) {
  detruits = 0;
  auto* controleur = Creer<TObjetTest>();
  // The child has counting off and forwards to the ITest of its controller.
  auto* enfant = Creer<TObjetInterfacable>(static_cast<ITest*>(controleur), false);
  {
    TRef<ITest> r = Supports<ITest>(enfant);  // the child has no ITest of its own
    ASSERT_TRUE(r);
    EXPECT_EQ(r.Get(), static_cast<ITest*>(controleur));
    EXPECT_EQ(controleur->GetCompteurReferences(), 1);
    // The count returned is the controller's: r already holds 1, so this call gives 2 and the
    // release goes back to 1.
    EXPECT_EQ(enfant->_AddRef(), 2);  // forwarded
    EXPECT_EQ(enfant->_Release(), 1);
  }
  EXPECT_EQ(controleur->GetCompteurReferences(), 0);
  enfant->Free();
  controleur->Free();
  // Only the controller is a TObjetTest, so freeing both objects raises the counter once.
  EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, UnknownInterfaceGivesNoInterface) {
  TPossede<TObjetInterfacable> o = CreerPossede<TObjetInterfacable>();
  // Starts as a non-null value, so that finding nullptr afterwards proves the failed query cleared
  // it.
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(o->QueryInterface(ITest::IID, &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(o->QueryInterface(IInterface::IID, &p), S_OK);
  // Gives back the reference taken by the successful query, before the owning pointer frees the
  // object.
  o->_Release();
}

// The interface of an object of each kind, the kinds met by turns (in order, backwards, each
// one twice in a row): an interfaced object answers what its class declares (or its
// controller), without a query nor a reference left; another object of ours answers through
// its query, its references given back; an object with no interface and nil answer nil.
TEST(ObjetInterfacable, InterfaceOfObjectsOfSeveralKindsMetByTurns) {
  TPossede<TObjetTest> propre = CreerPossede<TObjetTest>();
  TPossede<TObjetTest> autre = CreerPossede<TObjetTest>();
  TPossede<TObjetDetourneTest> detourne = CreerPossede<TObjetDetourneTest>();
  // A query on detourne would now answer with the ITest of autre, so a lookup that went through
  // QueryInterface would show up as the wrong pointer.
  detourne->Autre = autre.get();
  TPossede<TObjetInterfacable> sans = CreerPossede<TObjetInterfacable>();
  // Has no ITest of its own, so the expected answer is the one of propre, its controller.
  TPossede<TObjetInterfacable> controle =
      CreerPossede<TObjetInterfacable>(static_cast<ITest*>(propre.get()), false);
  TPossede<TComparableTest> comparable = CreerPossede<TComparableTest>(3);
  TPossede<TEtrangerTest> etranger = CreerPossede<TEtrangerTest>();
  TPossede<TSimpleTest> simple = CreerPossede<TSimpleTest>();
  // A list is an interfaced object too: with a controller it answers that controller's ITest, and
  // without one, as in listeSeule, nothing.
  TPossede<TListeObjetsInterfacable> liste =
      CreerPossede<TListeObjetsInterfacable>(false, static_cast<ITest*>(autre.get()));
  TPossede<TListeObjetsInterfacable> listeSeule = CreerPossede<TListeObjetsInterfacable>();
  struct TCas {
    TObject* Objet;
    ITest* Attendu;
  };
  const std::vector<TCas> cas = {
      {propre.get(), static_cast<ITest*>(propre.get())},
      {detourne.get(), static_cast<ITest*>(detourne.get())},
      {sans.get(), nullptr},
      {controle.get(), static_cast<ITest*>(propre.get())},
      {comparable.get(), nullptr},
      {etranger.get(), static_cast<ITest*>(etranger.get())},
      {simple.get(), nullptr},
      {liste.get(), static_cast<ITest*>(autre.get())},
      {listeSeule.get(), nullptr},
      {nullptr, nullptr},
  };
  // Ten cases give 10 indices forwards, 10 backwards and 20 in pairs, so 40 lookups per round and
  // 120 in all. A result remembered from the previous object's class would surface when the kind
  // changes, or when it repeats.
  std::vector<std::size_t> ordre;
  for (std::size_t i = 0; i < cas.size(); ++i) ordre.push_back(i);
  for (std::size_t i = cas.size(); i-- > 0;) ordre.push_back(i);
  for (std::size_t i = 0; i < cas.size(); ++i) ordre.insert(ordre.end(), {i, i});
  int requetesAttendues = 0;
  // The controlled objects may hold references of their own, so the counts are compared with this
  // starting point rather than with zero.
  const std::int32_t comptePropre = propre->GetCompteurReferences();
  const std::int32_t compteAutre = autre->GetCompteurReferences();
  for (int tour = 0; tour < 3; ++tour)
    for (std::size_t i : ordre) {
      SCOPED_TRACE(testing::Message() << "tour " << tour << ", cas " << i);
      EXPECT_EQ(InterfaceDe<ITest>(cas[i].Objet), cas[i].Attendu);
      // The foreign object must be asked exactly once per lookup. Any query made for another case,
      // or a repeated one, breaks the equality on the next line.
      if (cas[i].Objet == etranger.get()) ++requetesAttendues;
      EXPECT_EQ(etranger->Requetes, requetesAttendues);
      // The reference its query handed out has already been given back: the pointer returned by
      // InterfaceDe is not counted.
      EXPECT_EQ(etranger->References, 0);
      EXPECT_EQ(propre->GetCompteurReferences(), comptePropre);
      EXPECT_EQ(autre->GetCompteurReferences(), compteAutre);
    }
}

TEST(ObjetInterfacable, DestructionMarksTheObject) {
  auto* o = Creer<TObjetInterfacable>(nullptr, true);
  // Counting was on from construction, so finding it off shows that this step clears it.
  // References dropped from then on can no longer destroy the object a second time.
  o->AvantDestruction();
  EXPECT_TRUE(o->GetEnDestruction());
  EXPECT_FALSE(o->GetAvecComptage());
  delete o;
}

TEST(Comparaison, ComparerUsesIComparableOnlyWhenBothOfferIt) {
  TPossede<TComparableTest> a = CreerPossede<TComparableTest>(1), b = CreerPossede<TComparableTest>(2);
  EXPECT_EQ(TCustomComparable::Comparer(a.get(), b.get(), 0), -1);
  EXPECT_EQ(TCustomComparable::Comparer(b.get(), a.get(), 0), 1);
  TPossede<TObjetInterfacable> c = CreerPossede<TObjetInterfacable>();
  // The fallback order uses the low 32 bits of the address, read as a signed integer. The cast to
  // TObject comes first because another base of the same object may sit at a different address.
  const auto ia = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(static_cast<TObject*>(a.get())));
  const auto ic = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(static_cast<TObject*>(c.get())));
  EXPECT_EQ(TCustomComparable::Comparer(a.get(), c.get(), 0), ia < ic ? -1 : 1);
  EXPECT_EQ(TCustomComparable::Comparer(c.get(), c.get(), 0), 0);
}

TEST(Classe, MetaclassKnowsNameParentAndInterfaces) {
  EXPECT_EQ(TObjetTest::ClasseStatique().Nom(), "TObjetTest");
  EXPECT_EQ(TObjetTest::ClasseStatique().Parent(), &TObjetInterfacable::ClasseStatique());
  // Inheritance is followed through the whole chain of parents, and only upwards: the next line
  // asks the reverse and gets false.
  EXPECT_TRUE(TObjetTest::ClasseStatique().HeriteDe(TObject::ClasseStatique()));
  EXPECT_FALSE(TObjetInterfacable::ClasseStatique().HeriteDe(TObjetTest::ClasseStatique()));
  TPossede<TObjetTest> o = CreerPossede<TObjetTest>();
  EXPECT_EQ(o->NomClasse(), "TObjetTest");
  EXPECT_EQ(TGUID::Depuis("{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}").EnTexte(), "{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}");
}

namespace {
struct IProche : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
};
// Differs from the GUID of IProche in its last byte alone, FA instead of F9, so a comparison that
// stops early would confuse the two.
struct IVoisin : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FA}");
};
struct ILointain : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F0E1D2C3-B4A5-9687-7869-5A4B3C2D1E0F}");
};

// IVoisin is listed before IProche, so a lookup that confused the two would meet the wrong one
// first.
class TPorteurTest : public TObjetInterfacable, public IVoisin, public IProche {
  BV_CLASSE(TPorteurTest)
};
class TDescendantTest : public TPorteurTest, public ILointain {
  BV_CLASSE(TDescendantTest)
};
BV_DEFINIR_CLASSE(TPorteurTest, TObjetInterfacable, IVoisin, IProche)
BV_DEFINIR_CLASSE(TDescendantTest, TPorteurTest, ILointain)
}  // namespace

// An interface is found by the whole value of its GUID, on the class or an ancestor, from a
// copy as well as from the declared GUID; a GUID that differs from a declared one in any single
// field or byte finds nothing, also when the rest of it is a neighbour's.
TEST(Classe, InterfaceFoundByTheWholeValueOfItsGuid) {
  TPossede<TDescendantTest> o = CreerPossede<TDescendantTest>();
  const TClasse& classe = o->Classe();
  // The copy has another address than the declared constant, so the lookup cannot succeed by
  // comparing addresses.
  const TGUID copie = IProche::IID;
  // The answer must point to the IProche part of the object, which is not the address of the
  // object's other interface parts.
  EXPECT_EQ(classe.TrouverInterface(o.get(), copie), static_cast<IProche*>(o.get()));
  EXPECT_EQ(classe.TrouverInterface(o.get(), IVoisin::IID), static_cast<IVoisin*>(o.get()));
  EXPECT_EQ(classe.TrouverInterface(o.get(), ILointain::IID), static_cast<ILointain*>(o.get()));
  // The class that is asked decides, not the object passed: o does implement ILointain, but
  // TPorteurTest does not declare it.
  EXPECT_EQ(TPorteurTest::ClasseStatique().TrouverInterface(o.get(), ILointain::IID), nullptr);
  EXPECT_EQ(classe.TrouverInterface(o.get(), IInterface::IID), static_cast<IInterface*>(o.get()));
  // Each function flips bits in a single field or byte. The last one turns F9 into FA, since F9
  // xor 03 is FA.
  const std::vector<void (*)(TGUID&)> ecarts = {
      [](TGUID& g) { g.D1 ^= 0x80000000u; }, [](TGUID& g) { g.D1 ^= 1u; },
      [](TGUID& g) { g.D2 ^= 0x100u; },      [](TGUID& g) { g.D3 ^= 1u; },
      [](TGUID& g) { g.D4[0] ^= 1u; },       [](TGUID& g) { g.D4[1] ^= 0x80u; },
      [](TGUID& g) { g.D4[2] ^= 1u; },       [](TGUID& g) { g.D4[3] ^= 1u; },
      [](TGUID& g) { g.D4[4] ^= 1u; },       [](TGUID& g) { g.D4[5] ^= 1u; },
      [](TGUID& g) { g.D4[6] ^= 0x40u; },    [](TGUID& g) { g.D4[7] ^= 0x03u; },
  };
  for (std::size_t k = 0; k < ecarts.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "ecart " << k);
    // Starts from a fresh copy each time, so the changes never add up.
    TGUID g = IProche::IID;
    ecarts[k](g);
    // The last change turns IProche's last byte into IVoisin's.
    if (k + 1 == ecarts.size())
      EXPECT_EQ(classe.TrouverInterface(o.get(), g), static_cast<IVoisin*>(o.get()));
    else
      EXPECT_EQ(classe.TrouverInterface(o.get(), g), nullptr);
  }
}

namespace {
std::vector<std::string> finalises;

// Its finaliser is only declared here and defined below TFinB, whose class it needs to name.
class TFinA : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TFinA)

 public:
  static void Finaliser();
};
class TFinB : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TFinB)

 public:
  static void Finaliser() { finalises.push_back("B"); }
};
void TFinA::Finaliser() {
  finalises.push_back("A");
  TClasseFinalisable::Enregistrer(TFinB::ClasseStatique());  // registered by a finaliser
}
BV_DEFINIR_CLASSE_META(TFinA, TClasseFinalisable, TFinA::TMeta)
BV_DEFINIR_CLASSE_META(TFinB, TClasseFinalisable, TFinB::TMeta)
}  // namespace

TEST(ClasseFinalisable, RegisteredOnceAndLateRegistrationsFinalised) {
  // Finalising the classes ends the library's class-level data: done in a child process.
  auto round = [] {
        finalises.clear();
        TClasseFinalisable::Enregistrer(TFinA::ClasseStatique());
        // The second registration must add nothing, otherwise A would appear twice in the log.
        TClasseFinalisable::Enregistrer(TFinA::ClasseStatique());
        // Runs A, which registers B while the finalisers are being run; B must still be reached by
        // this same call.
        TClasseFinalisable::FinaliserClasses();
        const bool ok = finalises == std::vector<std::string>{"A", "B"} &&
                        !TClasseFinalisable::EstEnregistree(TFinA::ClasseStatique());
        // Leaves at once, without running static destructors on class data that has just been
        // finalised. The exit code carries the verdict to the parent process.
        std::_Exit(ok ? 0 : 1);
  };
  EXPECT_EXIT(round(), ::testing::ExitedWithCode(0), "");
}

TEST(TracerModule, AnnouncesModulesThroughTheHook) {
  // Static, so that the hook below can reach it without capturing anything; a repeated run of the
  // test therefore has to clear it.
  static std::vector<std::string> messages;
  messages.clear();
  FixerCrochetTracerModule([](const std::string& m) { messages.push_back(m); });
  TracerModule("Initialisation du module Test.");
  // Removes the hook, so the next message is dropped and the log keeps a single entry.
  FixerCrochetTracerModule(nullptr);
  TracerModule("ignored");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Initialisation du module Test.");
}

namespace {
class TAvecProprietes : public TObjetInterfacable {
  BV_CLASSE(TAvecProprietes)
};
class TDeriveeProprietes : public TAvecProprietes {
  BV_CLASSE(TDeriveeProprietes)
};
constexpr TProprieteDeclaree proprietesBase[] = {
    {"Libelle", "String", tkLString, nullptr, true, 0},
    {"Effectif", "Cardinal", tkInteger, nullptr, true, 1},
};
// A property of class type gives the function that returns its class; the entries of simple types
// above leave it null.
constexpr TProprieteDeclaree proprietesDerivee[] = {
    {"Objet", "TObjetInterfacable", tkClass, &TObjetInterfacable::ClasseStatique, false, 2},
};
// Attaches each table to its own class only. The inherited properties are joined when the list is
// asked for, as the test below checks.
BV_DEFINIR_CLASSE_COMPLETE(TAvecProprietes, TObjetInterfacable, ::brevanor::TClasse, proprietesBase)
BV_DEFINIR_CLASSE_COMPLETE(TDeriveeProprietes, TAvecProprietes, ::brevanor::TClasse, proprietesDerivee)
}  // namespace

TEST(Classe, PublishedPropertiesBaseClassFirst) {
  // The two properties of the parent come first, then the one of the class itself, while
  // ProprietesDeclarees answers only that last one.
  const auto p = TDeriveeProprietes::ClasseStatique().ProprietesPubliees();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_STREQ(p[0]->nom, "Libelle");
  EXPECT_STREQ(p[1]->nom, "Effectif");
  EXPECT_STREQ(p[2]->nom, "Objet");
  EXPECT_EQ(&p[2]->classe(), &TObjetInterfacable::ClasseStatique());
  EXPECT_EQ(TDeriveeProprietes::ClasseStatique().ProprietesDeclarees().size(), 1u);
}
