// The stream form of the typed arrays, part of every base file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "OutilsTableaux.h"
#include "containers/ArraysValeurs.h"
#include "containers/ArrayOfObject.h"

using namespace brevanor;
using tests::Formatters;
using tests::FormatterSur;
using tests::Hex;
using tests::Octets;
using tests::Slots;

namespace {

// The cardinal array of the reference example: 4 slots a page, not dynamic, not owning,
// 7 in slot 0 and 9 in slot 2.
const std::string exemple =
    "00 04000000 01 00 04000000 00 00000000 FFFFFF7F 02000000 01 00 01 00 00000000 07000000 02000000 09000000";

TPossede<TArrayOfCardinal> Exemple() {
  auto a = CreerPossede<TArrayOfCardinal>(4, false, false);
  a->SetElement(7, 0);
  a->SetElement(9, 2);
  return a;
}


template <class A>
void VerifierMemesOptions(const A& lu, const A& a) {
  EXPECT_EQ(lu.NombreTotalElements(), a.NombreTotalElements());
  EXPECT_EQ(lu.NombreElements(), a.NombreElements());
  EXPECT_EQ(lu.GetElementsParPage(), a.GetElementsParPage());
  EXPECT_EQ(lu.GetDynamique(), a.GetDynamique());
  EXPECT_EQ(lu.GetLibererElements(), a.GetLibererElements());
  EXPECT_EQ(lu.GetAvecDoublons(), a.GetAvecDoublons());
  EXPECT_EQ(lu.GetToujoursTrie(), a.GetToujoursTrie());
  EXPECT_EQ(lu.GetCritereComparaison(), a.GetCritereComparaison());
  EXPECT_EQ(lu.GetNombreMaximumElements(), a.GetNombreMaximumElements());
}

void EcrireHex(TCustomFormatter& f, const std::string& texte) {
  const auto octets = Hex(texte);
  f.EcrireTampon(octets.data(), static_cast<std::int32_t>(octets.size()));
}

// Reads bytes into a blank array of class A; answers the message of the error raised.
template <class A>
std::string ErreurDeLecture(const std::vector<std::uint8_t>& octets) {
  auto f = FormatterSur<TBinaryFormatter>(octets);
  auto a = CreerPossede<A>();
  try {
    a->Lire(f.get(), nullptr);
  } catch (const platform::EErreurFlux& e) {
    return e.what();
  }
  return "aucune";
}

}  // namespace

TEST(ArrayStream, ReferenceExampleByteForByte) {
  for (auto& f : Formatters()) {
    auto a = Exemple();
    a->Ecrire(f.get(), nullptr);
    EXPECT_EQ(Octets(*f), Hex(exemple)) << f->NomClasse();
    f->SetPosition(0);
    auto lu = CreerPossede<TArrayOfCardinal>();
    lu->Lire(f.get(), nullptr);
    EXPECT_EQ(f->GetPosition(), f->GetTaille());
    EXPECT_EQ(Slots(*lu), "7 . 9");
    VerifierMemesOptions(*lu, *a);
    EXPECT_EQ(lu->Comparer(a.get()), 0);
  }
}

TEST(ArrayStream, SortOrderAndComparisonParameterAreNotWritten) {
  auto a = Exemple();
  a->SetTriInverse(true);
  auto f = CreerPossede<TBinaryFormatter>();
  a->Ecrire(f.get(), nullptr);
  EXPECT_EQ(Octets(*f), Hex(exemple));
  f->SetPosition(0);
  auto parametre = CreerPossede<TArrayOfCardinal>(1, false, false);
  auto lu = CreerPossede<TArrayOfCardinal>(32, true, true);
  lu->SetTriInverse(true);
  lu->SetParametreComparaison(parametre.get());
  lu->Lire(f.get(), nullptr);
  EXPECT_TRUE(lu->GetTriInverse());
  EXPECT_EQ(lu->GetParametreComparaison(), parametre.get());
  EXPECT_EQ(lu->GetElementsParPage(), 4);
  EXPECT_FALSE(lu->GetDynamique());
  EXPECT_FALSE(lu->GetLibererElements());
}

// Every array class registered by name comes back as an object of the same class with the
// same slots and options, through both formatters.
template <class A>
class ArrayRoundTrip : public ::testing::Test {};

using ClassesEnregistrees =
    ::testing::Types<TArrayOfBooleen, TPagedArrayOfBooleen, TFixedArrayOfBooleen, TArrayOfCardinal,
                     TPagedArrayOfCardinal, TFixedArrayOfCardinal, TArrayOfNumero, TArrayOfInteger,
                     TPagedArrayOfInteger, TFixedArrayOfInteger, TArrayOfInt64, TPagedArrayOfInt64, TFixedArrayOfInt64,
                     TArrayOfDouble, TPagedArrayOfDouble, TFixedArrayOfDouble, TArrayOfReal, TPagedArrayOfReal,
                     TFixedArrayOfReal, TArrayOfSingle, TPagedArrayOfSingle, TFixedArrayOfSingle>;
TYPED_TEST_SUITE(ArrayRoundTrip, ClassesEnregistrees);

TYPED_TEST(ArrayRoundTrip, ThroughTheClassNameRegistry) {
  using A = TypeParam;
  using E = typename A::E;
  TPossede<A> a;
  if constexpr (std::is_same_v<A, TArrayOfNumero>) {
    a.reset(Creer<A>(false, true));
  } else if constexpr (std::is_base_of_v<TFixedArrayOf<typename A::TMethodes>, A>) {
    a.reset(Creer<A>(6, false, false));
  } else {
    a.reset(Creer<A>(4, true, false));
    a->SetCritereComparaison(2);
    a->SetNombreMaximumElements(50);
  }
  for (std::int32_t s : {0, 2, 5, 9}) a->SetElement(static_cast<E>(s + 1), s);
  if (!a->GetToujoursTrie()) a->LibererEmplacement(2);
  ASSERT_TRUE(TGestionnaireNomsDeClasse::Trouver(a->NomClasse()) != nullptr) << a->NomClasse();
  for (auto& f : Formatters()) {
    f->EcrireObjet(a.get());
    f->SetPosition(0);
    TPossede<TObject> objet(f->LireObjet());
    EXPECT_EQ(f->GetPosition(), f->GetTaille());
    auto* lu = dynamic_cast<A*>(objet.get());
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->NomClasse(), a->NomClasse());
    EXPECT_EQ(Slots(*lu), Slots(*a));
    VerifierMemesOptions(*lu, *a);
  }
}

TEST(ArrayStream, SinglesTravelAsDoubles) {
  auto a = CreerPossede<TArrayOfSingle>(4, false, false);
  a->Ajouter(0.1f);
  a->Ajouter(-3.5e30f);
  auto f = CreerPossede<TBinaryFormatter>();
  a->Ecrire(f.get(), nullptr);
  EXPECT_EQ(Octets(*f).size(), 20u + 4u + 4u + 2u * (4u + 8u));
  f->SetPosition(0);
  auto lu = CreerPossede<TArrayOfSingle>();
  lu->Lire(f.get(), nullptr);
  EXPECT_EQ(lu->GetElement(0), 0.1f);
  EXPECT_EQ(lu->GetElement(1), -3.5e30f);
}

// Counts and slot numbers read from a stream used to be trusted: a bad one allocated
// without bound, read past the storage or left the count and the occupancy apart.
TEST(ArrayStream, BadCountsAndSlotsAreReadErrors) {
  struct Cas {
    const char* defaut;
    std::string octets;
  };
  const std::string entete = "00 04000000 01 00 04000000 00 00000000 FFFFFF7F ";
  const std::vector<Cas> cas = {
      {"no page size", "00 04000000 01 00 00000000 00 00000000 FFFFFF7F 00000000 00 00 00 00"},
      {"negative capacity", "00 FCFFFFFF 01 00 04000000 00 00000000 FFFFFF7F 00000000"},
      {"capacity beyond the stream", "00 00000040 01 00 04000000 00 00000000 FFFFFF7F 00000000"},
      {"capacity not whole pages", "00 03000000 01 00 04000000 00 00000000 FFFFFF7F 00000000 00 00 00"},
      {"negative count", entete + "FFFFFFFF 00 00 00 00"},
      {"count above the capacity", entete + "05000000 01 01 01 01 00000000 07000000"},
      {"count beyond the stream", entete + "03000000 01 01 01 00 00000000 07000000 01000000 07000000"},
      {"count apart from the occupancy", entete + "01000000 01 00 01 00 00000000 07000000"},
      {"slot beyond the capacity", entete + "01000000 01 00 00 00 04000000 07000000"},
      {"slot marked free", entete + "01000000 01 00 00 00 01000000 07000000"},
      {"slot given twice", entete + "02000000 01 00 01 00 00000000 07000000 00000000 09000000"},
      {"slots out of order", entete + "02000000 01 00 01 00 02000000 09000000 00000000 07000000"},
      {"header cut short", "00 04000000 01 00 0400"},
      {"occupancy cut short", entete + "02000000 01 00"},
      {"slot number cut short", entete + "01000000 01 00 00 00 0000"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(ErreurDeLecture<TArrayOfCardinal>(Hex(c.octets)), MsgErreurLectureFlux) << c.defaut;
  // The reference stream itself reads.
  EXPECT_EQ(ErreurDeLecture<TArrayOfCardinal>(Hex(exemple)), "aucune");
  // A fixed array's size need not be whole pages.
  EXPECT_EQ(ErreurDeLecture<TFixedArrayOfCardinal>(Hex("00 03000000 01 00 20000000 00 00000000 03000000 "
                                                       "01000000 00 01 00 01000000 07000000")),
            "aucune");
}

TEST(ArrayStream, ArrayHalfReadIsFreedWithTheObjectsItOwns) {
  // An owning object array: slot 0 holds an array read whole, then slot 5 is out of range.
  // The reader frees the half-read array, which frees what it owns (the sanitizers watch).
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireChaine("TArrayOfTObject");
  f->EcrireChaine("NIL");
  EcrireHex(*f, "01 04000000 01 00 04000000 00 00000000 FFFFFF7F 02000000 01 01 00 00 00000000");
  f->EcrireObjet(Exemple().get());
  EcrireHex(*f, "05000000");
  f->SetPosition(0);
  try {
    f->LireObjet();
    ADD_FAILURE() << "read";
  } catch (const platform::EErreurFlux& e) {
    EXPECT_STREQ(e.what(), MsgErreurLectureFlux);
  }
}

// An object array stream (owning or not): slot 0 holds an array read whole, then the slot
// number given is out of range when bad is set, else slot 1 holds a second array.
std::vector<std::uint8_t> TableauObjetsMiLu(bool proprietaire, bool bad) {
  auto f = CreerPossede<TBinaryFormatter>();
  EcrireHex(*f, std::string(proprietaire ? "01" : "00") +
                    " 04000000 01 00 04000000 00 00000000 FFFFFF7F 02000000 01 01 00 00 00000000");
  f->EcrireObjet(Exemple().get());
  EcrireHex(*f, bad ? "05000000" : "01000000");
  f->EcrireObjet(Exemple().get());
  return Octets(*f);
}

// A read that fails halfway frees every element it made, whether the array owns its
// elements or not, and leaves the array as it was: options, slots and the elements held
// (the sanitizers watch for a leak or a use of a freed element).
TEST(ArrayStream, AFailedReadFreesWhatItReadAndLeavesTheArrayAsItWas) {
  for (bool proprietaire : {false, true}) {
    auto garde = Exemple();
    auto a = CreerPossede<TArrayOfTObject>(8, true, proprietaire);
    a->SetElement(proprietaire ? Exemple().release() : garde.get(), 2);
    TObject* avant = a->GetElement(2);
    const std::int32_t capacite = a->NombreTotalElements();
    auto f = FormatterSur<TBinaryFormatter>(TableauObjetsMiLu(!proprietaire, true));
    EXPECT_THROW(a->Lire(f.get(), nullptr), platform::EErreurFlux) << proprietaire;
    EXPECT_EQ(a->GetLibererElements(), proprietaire);
    EXPECT_EQ(a->GetElementsParPage(), 8);
    EXPECT_TRUE(a->GetDynamique());
    EXPECT_EQ(a->NombreTotalElements(), capacite);
    ASSERT_EQ(a->NombreElements(), 1);
    ASSERT_EQ(a->GetElement(2), avant);
    auto* tenu = dynamic_cast<TArrayOfCardinal*>(a->GetElement(2));
    ASSERT_NE(tenu, nullptr);
    EXPECT_EQ(Slots(*tenu), "7 . 9");
  }
  // Read as a whole object: the half-read array is freed and nothing it read is left.
  for (bool proprietaire : {false, true}) {
    auto f = CreerPossede<TBinaryFormatter>();
    f->EcrireChaine("TArrayOfTObject");
    f->EcrireChaine("NIL");
    const auto octets = TableauObjetsMiLu(proprietaire, true);
    f->EcrireTampon(octets.data(), static_cast<std::int32_t>(octets.size()));
    f->SetPosition(0);
    EXPECT_THROW(TPossede<TObject>(f->LireObjet()), platform::EErreurFlux) << proprietaire;
  }
  // A value array keeps its values and options.
  auto c = Exemple();
  auto g = FormatterSur<TBinaryFormatter>(
      Hex("01 04000000 00 01 04000000 01 00000000 FFFFFF7F 01000000 01 00 00 00 00000000 0700"));
  EXPECT_THROW(c->Lire(g.get(), nullptr), platform::EErreurFlux);
  EXPECT_EQ(Slots(*c), "7 . 9");
  EXPECT_FALSE(c->GetLibererElements());
  EXPECT_FALSE(c->GetToujoursTrie());
  EXPECT_FALSE(c->GetDynamique());
}

// A read that succeeds over an owning array releases the elements the array held.
TEST(ArrayStream, AReadOverAnOwningArrayReleasesItsFormerElements) {
  auto a = CreerPossede<TArrayOfTObject>(4, true, true);
  TObject* ancien = Exemple().release();
  a->SetElement(ancien, 3);
  a->SetElement(ancien, 2);  // held twice, released once
  auto f = FormatterSur<TBinaryFormatter>(TableauObjetsMiLu(true, false));
  a->Lire(f.get(), nullptr);
  ASSERT_EQ(a->NombreElements(), 2);
  EXPECT_NE(a->GetElement(0), ancien);
  EXPECT_TRUE(a->EmplacementLibre(2));
}

TEST(ArrayStream, AFailedReadLeavesAPagedArrayAsItWas) {
  auto a = CreerPossede<TPagedArrayOfCardinal>(4, false, false);
  a->SetElement(7, 1);
  a->SetElement(9, 9);
  auto page = CreerPossede<TArrayOfCardinal>(4, true, false);
  page->SetElement(5, 0);
  auto f = CreerPossede<TBinaryFormatter>();
  EcrireHex(*f, "00 00000000 01 00 04000000 01 00000000 FFFFFF7F 02000000");
  f->EcrireObjet(page.get());
  EcrireHex(*f, "0000");  // the second page is cut short
  f->SetPosition(0);
  EXPECT_THROW(a->Lire(f.get(), nullptr), platform::EErreurFlux);
  EXPECT_EQ(a->NombrePages(), 3);
  EXPECT_EQ(Slots(*a), ". 7 . . . . . . . 9");
  EXPECT_FALSE(a->GetDynamique());

  // Objects in the pages read are freed with them.
  auto o = CreerPossede<TPagedArrayOfTObject>(4, true, false);
  auto element = Exemple();
  auto objets = CreerPossede<TArrayOfTObject>(4, true, false);
  objets->SetElement(element.get(), 0);
  auto g = CreerPossede<TBinaryFormatter>();
  EcrireHex(*g, "00 00000000 01 00 04000000 01 00000000 FFFFFF7F 02000000");
  g->EcrireObjet(objets.get());
  g->SetPosition(0);
  EXPECT_THROW(o->Lire(g.get(), nullptr), platform::EErreurFlux);
  EXPECT_EQ(o->NombrePages(), 0);
}

TEST(ArrayStream, PagedArraysWriteTheirPagesAsObjects) {
  auto a = CreerPossede<TPagedArrayOfCardinal>(4, false, false);
  a->SetElement(7, 1);
  a->SetElement(9, 9);
  auto f = CreerPossede<TBinaryFormatter>();
  a->Ecrire(f.get(), nullptr);
  const auto o = Octets(*f);
  // Header with a plain capacity of 0, three pages, the first "TArrayOfCardinal" "NIL" then
  // a plain array.
  EXPECT_EQ(std::vector<std::uint8_t>(o.begin(), o.begin() + 24),
            Hex("00 00000000 01 00 04000000 00 00000000 FFFFFF7F 03000000"));
  EXPECT_EQ(std::string(o.begin() + 28, o.begin() + 44), "TArrayOfCardinal");
  f->SetPosition(0);
  auto lu = CreerPossede<TPagedArrayOfCardinal>();
  lu->Lire(f.get(), nullptr);
  EXPECT_EQ(lu->NombrePages(), 3);
  EXPECT_EQ(Slots(*lu), ". 7 . . . . . . . 9");
}

TEST(ArrayStream, PagesMustBeShapedAsThePagedArrayMakesThem) {
  auto paged = [](const std::string& entete, TCustomArray* page) {
    auto f = CreerPossede<TBinaryFormatter>();
    EcrireHex(*f, entete);
    if (page != nullptr) f->EcrireObjet(page);
    f->SetPosition(0);
    auto a = CreerPossede<TPagedArrayOfCardinal>();
    a->Lire(f.get(), nullptr);
  };
  const std::string entete = "00 00000000 01 00 04000000 00 00000000 FFFFFF7F 01000000";
  auto entiers = CreerPossede<TArrayOfInteger>(4, true, false);
  EXPECT_THROW(paged(entete, entiers.get()), platform::EConversionInvalide);
  auto autrePas = CreerPossede<TArrayOfCardinal>(8, true, false);
  EXPECT_THROW(paged(entete, autrePas.get()), platform::EErreurFlux);
  auto proprietaire = CreerPossede<TArrayOfCardinal>(4, true, true);
  EXPECT_THROW(paged(entete, proprietaire.get()), platform::EErreurFlux);
  auto page = CreerPossede<TArrayOfCardinal>(4, true, false);
  page->SetElement(1, 0);
  EXPECT_NO_THROW(paged(entete, page.get()));
  EXPECT_THROW(paged("00 00000000 01 00 04000000 00 00000000 FFFFFF7F 00000001", nullptr), platform::EErreurFlux);
  EXPECT_THROW(paged("00 04000000 01 00 04000000 00 00000000 FFFFFF7F 00000000", nullptr), platform::EErreurFlux);
}

// A stream cut anywhere inside an array is the read error: no element is read as zeros,
// whatever its type, read as an object or by the array itself.
TEST(ArrayStream, EveryCutOfAnArrayIsAReadError) {
  auto d = CreerPossede<TArrayOfDouble>(4, false, false);
  d->Ajouter(1.5);
  d->Ajouter(-2.25);
  auto i = CreerPossede<TArrayOfInteger>(4, false, false);
  i->Ajouter(-7);
  auto b = CreerPossede<TArrayOfBooleen>(4, false, false);
  b->Ajouter(true);
  const std::vector<TObject*> tableaux = {d.get(), i.get(), b.get()};
  for (TObject* a : tableaux) {
    auto f = CreerPossede<TBinaryFormatter>();
    f->EcrireObjet(a);
    const std::vector<std::uint8_t> entier = Octets(*f);
    for (std::size_t n = 0; n < entier.size(); ++n) {
      auto g = FormatterSur<TBinaryFormatter>({entier.begin(), entier.begin() + static_cast<std::ptrdiff_t>(n)});
      EXPECT_THROW(TPossede<TObject>(g->LireObjet()), platform::EErreurFlux) << a->NomClasse() << " cut at " << n;
      EXPECT_FALSE(g->Strict);  // the caller's mode comes back
    }
  }
  // Read by the array itself, the last element cut short.
  auto f = CreerPossede<TBinaryFormatter>();
  d->Ecrire(f.get(), nullptr);
  const std::vector<std::uint8_t> entier = Octets(*f);
  auto g = FormatterSur<TBinaryFormatter>({entier.begin(), entier.end() - 1});
  auto lu = CreerPossede<TArrayOfDouble>();
  EXPECT_THROW(lu->Lire(g.get(), nullptr), platform::EErreurFlux);
}
