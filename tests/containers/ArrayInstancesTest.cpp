// What each element type fixes: order, stream, trace text, ownership; the iterator, the
// trace of an array and temporary arrays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutilsTableaux.h"
#include "common/RamasseMiettes.h"
#include "containers/ArrayOfObject.h"
#include "containers/ArraysValeurs.h"
#include "platform/Nombres.h"

using namespace brevanor;
using tests::Traceur;
using tests::Elements;
using tests::Slots;

namespace {

// An integer that knows how to compare itself, for the sorted object arrays. The context passed to
// ComparerA is the criterion of the array: 1 reverses the order, and other values leave it
// ascending.
class TValeur : public TCustomComparable {
  BV_CLASSE(TValeur)

 public:
  explicit TValeur(int v = 0) : v(v) {}
  std::int32_t ComparerA(TObject* autre, std::intptr_t contexte) override {
    // The cast is unchecked, so an array that sorts through this method must hold TValeur elements
    // only.
    const int w = static_cast<TValeur*>(autre)->v;
    // Comparing instead of subtracting keeps extreme values from overflowing. For 3 against 1, r
    // is 1, and criterion 1 turns it into -1.
    const int r = v < w ? -1 : (v > w ? 1 : 0);
    return contexte == 1 ? -r : r;  // criterion 1: descending
  }
  int v;
};

// A serialisable, tracable point.
class TPointTest : public TCustomSerializable, public ITracable {
  // Ecrire and Lire must handle the same fields in the same order, since the stream is read back
  // by position. Here that is the single integer x.
  BV_CLASSE(TPointTest)

 public:
  TPointTest() = default;
  explicit TPointTest(int x) : x(x) {}
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta*) override { f->EcrireEntier(x); }
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) override { f->LireEntier(x); }
  bool GetTraceActive() override { return true; }
  void SetTraceActive(bool) override {}
  std::string TracerProprietes(TCustomTraceur* t) override { return t->EcrireValeur("x", std::to_string(x)); }
  std::string TracerContenu(bool, TCustomTraceur*) override { return {}; }
  std::string Tracer(bool detaille, TCustomTraceur* t) override { return TracerBloc(*this, *this, detaille, t); }
  std::string EnTexte() override { return {}; }
  int x = 0;
};

BV_DEFINIR_CLASSE(TValeur, TCustomComparable)
BV_DEFINIR_CLASSE(TPointTest, TCustomSerializable, ITracable)

template <class A, class E>
TPossede<A> TrieAvec(std::initializer_list<E> valeurs) {
  // The arguments are the elements per page, whether the array is dynamic and whether it frees its
  // elements. Sorting is switched on while the array is empty, so the order seen by the tests
  // comes from each Ajouter.
  auto a = CreerPossede<A>(32, false, false);
  a->SetToujoursTrie(true);
  for (E v : valeurs) a->Ajouter(v);
  return a;
}

// Walks by rank, so free slots do not show. Every value is followed by a space, the last one too,
// which is why the expected strings end with one. The elements must all be TValeur.
std::string ElementsTObject(const TArrayOfTObject& a) {
  std::string r;
  for (std::int32_t i = 0; i < a.NombreElements(); ++i)
    r += std::to_string(static_cast<TValeur*>(a.ElementDeRang(i))->v) + " ";
  return r;
}

// A tracer writing to memory, whose lines are collected.

}  // namespace

TEST(NumberArrays, EachTypeHasItsOrder) {
  // Compared as signed 32-bit numbers, 4294967295 would be -1 and come first; its last place shows
  // an unsigned order.
  EXPECT_EQ(Elements(*TrieAvec<TArrayOfCardinal, std::uint32_t>({4294967295u, 1, 7})), "1 7 4294967295");
  EXPECT_EQ(Elements(*TrieAvec<TArrayOfInteger, std::int32_t>({1, -1, 0})), "-1 0 1");
  EXPECT_EQ(Elements(*TrieAvec<TArrayOfInt64, std::int64_t>({5000000000, -5000000000, 0})), "-5000000000 0 5000000000");
  // False sorts before true, and both true values stay, since duplicates are allowed unless
  // switched off.
  EXPECT_EQ(Elements(*TrieAvec<TArrayOfBooleen, bool>({true, false, true})), "0 1 1");
  EXPECT_EQ(Elements(*TrieAvec<TArrayOfDouble, double>({2.5, -1.0, 0.5})), "-1 0.5 2.5");
}

TEST(NumberArrays, RealsCompareWithinTolerances) {
  auto d = CreerPossede<TArrayOfDouble>(32, false, false);
  // In binary the sum is 0.30000000000000004, not exactly 0.3, so the search succeeds only through
  // the tolerance. A gap of 2e-9 is already too wide.
  d->Ajouter(0.1 + 0.2);
  EXPECT_TRUE(d->Contient(0.3));
  EXPECT_FALSE(d->Contient(0.300000002));
  auto sansDoublons = TrieAvec<TArrayOfDouble, double>({1.0});
  sansDoublons->SetAvecDoublons(false);
  // The tolerance also decides what a duplicate is: 1e-10 away from 1.0 counts as the same value,
  // and Ajouter answers -1 for a refused element.
  EXPECT_EQ(sansDoublons->Ajouter(1.0000000001), -1);

  // The tolerance of this type follows the size of the values. A gap of 1e-7 is ignored beside one
  // million but separates 0.000001 from 0.0000011.
  auto r = CreerPossede<TArrayOfReal>(32, false, false);
  r->Ajouter(1000000.0);
  r->Ajouter(0.000001);
  EXPECT_TRUE(r->Contient(1000000.0000001));  // tolerance 1e-6 at this size
  EXPECT_FALSE(r->Contient(1000000.01));
  EXPECT_FALSE(r->Contient(0.0000011));  // tolerance 1e-12 here

  auto s = CreerPossede<TArrayOfSingle>(32, false, false);
  s->Ajouter(0.1f);
  EXPECT_TRUE(s->Contient(0.1f));
  EXPECT_FALSE(s->Contient(0.10001f));
}

TEST(NumberArrays, RecordNumbers) {
  auto a = CreerPossede<TArrayOfNumero>(false, true);
  EXPECT_FALSE(a->GetAvecDoublons());
  EXPECT_TRUE(a->GetToujoursTrie());
  EXPECT_TRUE(a->GetDynamique());
  EXPECT_EQ(a->GetElementsParPage(), 32);
  // Added from 40 down to 1, so that the sort has to move every new number to the front.
  for (std::uint32_t v = 40; v > 0; --v) a->Ajouter(v);
  EXPECT_EQ(a->Ajouter(7), -1);
  EXPECT_EQ(a->ElementDeRang(0), 1u);
  // 40 numbers at 32 per page take two pages, hence 64 slots.
  EXPECT_EQ(a->NombreTotalElements(), 64);
  // Removing 1 to 20 leaves 20 numbers, which fit in one page; the dynamic array gives the other
  // back and falls to 32 slots.
  for (std::uint32_t v = 1; v <= 20; ++v) a->Supprimer(v);
  EXPECT_EQ(a->NombreTotalElements(), 32);
  EXPECT_EQ(a->ElementDeRang(0), 21u);
  std::vector<std::uint32_t> v;
  VersTableauDynamique(*a, v);
  EXPECT_EQ(v.size(), 20u);
  EXPECT_EQ(v.back(), 40u);
}

TEST(NumberArrays, IteratorWalksByIndex) {
  auto vide = CreerPossede<TArrayOfCardinal>(32, false, false);
  TPossede<TArrayIteratorOfCardinal> i(vide->CreerIterateur());
  // Before the first Suivant the iterator stands on no element, and on an empty array Courant then
  // answers 0 instead of failing.
  EXPECT_EQ(i->Courant(), 0u);
  EXPECT_FALSE(i->Suivant());

  auto a = tests::Cardinaux({3, 0, 5});
  // Slot 1 becomes free but the slots after it do not move. The iterator must step over the gap
  // and give 3, then 5.
  a->LibererEmplacement(1);
  TPossede<TArrayIteratorOfCardinal> j(a->CreerIterateur());
  std::vector<std::uint32_t> vus;
  while (j->Suivant()) vus.push_back(j->Courant());
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{3, 5}));
}

TEST(ObjectArrays, SortByTheirOwnComparisonWithTheCriterion) {
  // The last argument makes the array own its elements, so the TValeur objects created below are
  // freed with it.
  auto a = CreerPossede<TArrayOfTObject>(32, false, true);
  a->SetToujoursTrie(true);
  for (int v : {3, 1, 2}) a->Ajouter(Creer<TValeur>(v));
  EXPECT_EQ(ElementsTObject(*a), "1 2 3 ");
  // Changing the criterion of a sorted array sorts it again at once; no other call comes before
  // the check.
  a->SetCritereComparaison(1);
  EXPECT_EQ(ElementsTObject(*a), "3 2 1 ");
  // When only one of the two offers the comparable interface, identities decide.
  auto* simple = Creer<TObjetInterfacable>();
  // The order is now descending, so rank 0 holds the 3.
  TObject* trois = a->ElementDeRang(0);
  // Which of the two comes first is not fixed, so only the properties a sort needs are checked: a
  // nonzero result, the opposite sign when swapped, and zero for an object against itself.
  const std::int8_t c = TMethodesTObject::Comparer(simple, trois, 0, nullptr);
  EXPECT_NE(c, 0);
  EXPECT_EQ(TMethodesTObject::Comparer(trois, simple, 0, nullptr), -c);
  EXPECT_EQ(TMethodesTObject::Comparer(trois, trois, 0, nullptr), 0);
  // This object was compared but not added to the array, so nothing else frees it.
  simple->Free();
}

TEST(ObjectArrays, ReadBackAsNewObjectsOwnedAsTheOptionSays) {
  auto a = CreerPossede<TArrayOfTObject>(4, false, true);
  // Slots 0 and 2 are filled and slot 1 stays free, to show that the gap survives the stream: two
  // elements come back, still at their own slots.
  a->SetElement(Creer<TPointTest>(7), 0);
  a->SetElement(Creer<TPointTest>(9), 2);
  auto f = CreerPossede<TBinaryFormatterWithSize>();
  f->EcrireObjet(a.get());
  // Writing leaves the position after the data; it must return to the start before reading.
  f->SetPosition(0);
  TPossede<TObject> objet(f->LireObjet());
  auto* lu = dynamic_cast<TArrayOfTObject*>(objet.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_TRUE(lu->GetLibererElements());
  ASSERT_EQ(lu->NombreElements(), 2);
  // GetElement takes a slot number, ElementDeRang a rank among the occupied slots. Both arrays own
  // their objects, so sharing one would free it twice.
  EXPECT_NE(lu->GetElement(2), a->GetElement(2));
  EXPECT_EQ(static_cast<TPointTest*>(lu->GetElement(2))->x, 9);
  EXPECT_TRUE(lu->EmplacementLibre(1));
}

TEST(ClassArrays, NamesCompareWithLettersFolded) {
  const TClasse& cardinaux = TArrayOfCardinal::ClasseStatique();
  auto a = CreerPossede<TArrayOfClasses>(32, false, false);
  a->SetToujoursTrie(true);
  a->SetAvecDoublons(false);
  a->Ajouter(&TArrayOfInteger::ClasseStatique());
  a->Ajouter(&cardinaux);
  EXPECT_EQ(a->ElementDeRang(0), &cardinaux);
  // A class whose name differs only in case counts as the same.
  static constinit const TClasse autreCasse{"TARRAYOFCARDINAL", nullptr, nullptr};
  // Without regard to case this is the name of the class already present, so with duplicates off
  // it is refused although it is another TClasse object.
  EXPECT_EQ(a->Ajouter(&autreCasse), -1);
  a->SetToujoursTrie(false);
  a->LibererEmplacement(0);
  // A free slot of a class array reads as the class TObject, not as null.
  EXPECT_EQ(a->GetElement(0), &TObject::ClasseStatique());
}

TEST(ClassArrays, TravelByNameAndUnknownNamesComeBackNil) {
  static constinit const TClasse inconnue{"TClasseJamaisEnregistree", nullptr, nullptr};
  auto a = CreerPossede<TArrayOfClasses>(4, false, false);
  a->SetElement(&TArrayOfCardinal::ClasseStatique(), 0);
  a->SetElement(&inconnue, 1);
  for (auto* f : {static_cast<TBinaryFormatter*>(Creer<TBinaryFormatter>()),
                  static_cast<TBinaryFormatter*>(Creer<TBinaryFormatterWithSize>())}) {
    // Takes ownership at the start of the pass, so the formatter is freed even when an ASSERT
    // leaves the test early.
    TPossede<TBinaryFormatter> possede(f);
    f->EcrireObjet(a.get());
    f->SetPosition(0);
    TPossede<TObject> objet(f->LireObjet());
    auto* lu = dynamic_cast<TArrayOfClasses*>(objet.get());
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->GetElement(0), &TArrayOfCardinal::ClasseStatique());
    // A class that cannot be found by name still occupies its slot: the element is null, but the
    // slot is not free.
    EXPECT_FALSE(lu->EmplacementLibre(1));
    EXPECT_EQ(lu->GetElement(1), nullptr);
  }
}

TEST(InterfaceArrays, EachOccupiedSlotHoldsOneReference) {
  auto* o = Creer<TObjetInterfacable>();
  IInterface* i = o;
  {
    auto a = CreerPossede<TArrayOfIInterface>(4, false, false);
    a->SetElement(i, 0);
    a->SetElement(i, 3);
    EXPECT_EQ(o->GetCompteurReferences(), 2);
    a->LibererEmplacement(0);
    EXPECT_EQ(o->GetCompteurReferences(), 1);
    a->SetElement(nullptr, 3);
    // Overwriting with null released the last reference, yet the object lives on: it is stored
    // again below and freed by hand at the end.
    EXPECT_EQ(o->GetCompteurReferences(), 0);
    a->SetElement(i, 1);
    a->SetElement(i, 2);
    auto copie = CreerPossede<TArrayOfIInterface>(4, false, false);
    copie->Assigner(a.get());
    // Two slots in each array make four references; copying takes its own, and emptying the copy
    // gives back just those two.
    EXPECT_EQ(o->GetCompteurReferences(), 4);
    copie->Vider();
    EXPECT_EQ(o->GetCompteurReferences(), 2);
  }
  EXPECT_EQ(o->GetCompteurReferences(), 0);  // destroying the array gives them back
  o->Free();
}

TEST(InterfaceArrays, ReadBackWithOccupancyAndNilElements) {
  auto* o = Creer<TObjetInterfacable>();
  auto a = CreerPossede<TArrayOfIInterface>(4, true, false);
  a->SetElement(o, 2);
  auto f = CreerPossede<TBinaryFormatter>();
  a->Ecrire(f.get(), nullptr);
  f->SetPosition(0);
  // Ecrire and Lire are called directly, without EcrireObjet, so the reader supplies the array
  // itself. Its options come from the stream, as the dynamic flag shows.
  auto lu = CreerPossede<TArrayOfIInterface>();
  lu->Lire(f.get(), nullptr);
  EXPECT_TRUE(lu->GetDynamique());
  EXPECT_FALSE(lu->EmplacementLibre(2));
  // Interfaces are not rebuilt from the stream: the slot comes back occupied, with a null element.
  EXPECT_FALSE(lu->GetElement(2));
  // The array must drop its reference before the object is freed; otherwise its destructor, which
  // runs later, would release a dead object.
  a->Vider();
  o->Free();
}

TEST(ArrayTrace, NewArrayShowsItsOptions) {
  auto a = CreerPossede<TArrayOfCardinal>(16, true, false);
  auto t = Traceur();
  // The constructor arguments 16, true and false show up as ElementsParPage, Dynamique and
  // LibererElements. With nothing added, the dynamic array has no slot yet.
  EXPECT_EQ(a->Tracer(false, t.get()),
            "TArrayOfCardinal\r\n"
            "  LibererElements = False\r\n"
            "  Dynamique = True\r\n"
            "  AvecDoublons = True\r\n"
            "  ToujoursTrie = False\r\n"
            "  TriInverse = False\r\n"
            "  ElementsParPage = 16\r\n"
            "  NombreTotalElements = 0\r\n"
            "  NombreElements = 0\r\n");
}

TEST(ArrayTrace, ElementsAreBlocksOfTheirType) {
  struct Cas {
    std::string trace;
    std::string attendu;
  };
  auto cardinaux = tests::Cardinaux({7});
  auto booleens = CreerPossede<TArrayOfBooleen>(4, false, false);
  booleens->Ajouter(true);
  auto entiers = CreerPossede<TArrayOfInteger>(4, false, false);
  entiers->Ajouter(-3);
  auto simples = CreerPossede<TArrayOfSingle>(4, false, false);
  // 0.1 has no exact single form; the trace shows the stored value to 15 significant digits, with
  // a decimal comma.
  simples->Ajouter(0.1f);
  auto classes = CreerPossede<TArrayOfClasses>(4, false, false);
  classes->Ajouter(&TArrayOfCardinal::ClasseStatique());
  auto objets = CreerPossede<TArrayOfTObject>(4, false, true);
  objets->Ajouter(Creer<TPointTest>(5));
  // This object adds no trace of its own, so its block is the bare TObject heading, as with the
  // null interface below.
  objets->Ajouter(Creer<TObjetInterfacable>());
  auto interfaces = CreerPossede<TArrayOfIInterface>(4, false, false);
  interfaces->SetElement(nullptr, 0);
  auto t = Traceur();
  const std::vector<Cas> cas = {
      {cardinaux->TracerElements(true, t.get()), "CARDINAL\r\n  Valeur = 7\r\n"},
      {booleens->TracerElements(true, t.get()), "Booleen\r\n  Valeur = True\r\n"},
      {entiers->TracerElements(true, t.get()), "INTEGER\r\n  Valeur = -3\r\n"},
      {simples->TracerElements(true, t.get()), "Single\r\n  Valeur = 0,100000001490116\r\n"},
      {classes->TracerElements(true, t.get()), "TClass\r\n  Classe = TArrayOfCardinal\r\n"},
      {objets->TracerElements(true, t.get()), "TObject\r\n  TPointTest\r\n    x = 5\r\nTObject\r\n"},
      {interfaces->TracerElements(true, t.get()), "IInterface\r\n"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.trace, c.attendu);
}

TEST(ArrayTrace, SwitchAndTextForm) {
  auto a = tests::Cardinaux({7});
  ITracable* tracable = a->Comme<ITracable>();
  ASSERT_NE(tracable, nullptr);
  EXPECT_TRUE(tracable->GetTraceActive());
  EXPECT_EQ(a->EnTexte(false), "");
  EXPECT_EQ(tracable->EnTexte(), "");
  // The static form accepts a null array and answers a fixed word.
  EXPECT_EQ(TArrayOfCardinal::EnTexte(nullptr, true), "NULL");
  EXPECT_NE(a->EnTexte(true).find("Valeur = 7"), std::string::npos);
  tracable->SetTraceActive(false);
  auto t = Traceur();
  EXPECT_EQ(a->Tracer(true, t.get()), "");
  EXPECT_EQ(a->TracerOptions(t.get()), "");
  EXPECT_EQ(a->TracerElements(true, t.get()), "");
  // With tracing switched off, the three calls return empty text and also leave the tracer's
  // counter untouched.
  EXPECT_EQ(t->GetCompteur(), 0);
  EXPECT_EQ(a->Comme<ISerializable>(), static_cast<ISerializable*>(a.get()));
}

TEST(ArrayTrace, GeneralFloatText) {
  struct Cas {
    long double v;
    const char* texte;
  };
  // Up to 15 significant digits are kept. 1e14 still fits in 15 digits and is written in full,
  // while 1e15 would need 16 and takes an exponent; on the small side the change comes between
  // 0.00001 and 0.000001.
  const Cas cas[] = {{0, "0"},
                     {1.5L, "1,5"},
                     {-2, "-2"},
                     {0.00001L, "0,00001"},
                     {0.000001L, "1E-6"},
                     {1e14L, "100000000000000"},
                     {1e15L, "1E15"},
                     {123456.789L, "123456,789"},
                     {1.0L / 3, "0,333333333333333"}};
  for (const Cas& c : cas) EXPECT_EQ(platform::FormaterReelGeneral(c.v), c.texte);
}

TEST(TemporaryArrays, TheCollectorFreesThem) {
  OuvrirRamasseMiettes();
  // The fourth argument makes the array temporary: it enters the collector's list at position 0,
  // while the page below, created with false, is not held.
  auto* a = Creer<TArrayOfCardinal>(32, false, false, true);
  auto* page = Creer<TPagedArrayOfCardinal>(4, false, false, false);
  EXPECT_EQ(PositionDansRamasseMiettes(a), 0);
  EXPECT_EQ(PositionDansRamasseMiettes(page), -1);
  a->Ajouter(5);
  ExecuterPasseDeRepos();  // the idle pass frees the temporary array
  // The array is gone by now, so the pointer serves only as an address to look up and must not be
  // dereferenced.
  EXPECT_EQ(PositionDansRamasseMiettes(a), -1);
  page->Free();
  auto* b = Creer<TFixedArrayOfCardinal>(3, false, true);
  EXPECT_EQ(PositionDansRamasseMiettes(b), 0);
  b->Free();  // freed explicitly: taken back from the collector first
  EXPECT_EQ(PositionDansRamasseMiettes(b), -1);
}
