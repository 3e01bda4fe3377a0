// Arrays of texts, dates, durations, week sets and week values.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "OutilsTableaux.h"
#include "containers/ArrayOfDomaine.h"
#include "containers/ArraysValeurs.h"
#include "containers/ArrayOfTypeValeur.h"
#include "platform/Texte.h"

using namespace brevanor;
using tests::Semaines;
using tests::Formatters;
using tests::Traceur;
using tests::FormatterSur;
using tests::Hex;
using tests::Octets;

namespace {


// A distinct element for each number.
template <class E>
E Element(std::int32_t n) {
  if constexpr (std::is_same_v<E, std::string>) {
    return "Salle é" + std::to_string(n);
  } else if constexpr (std::is_same_v<E, std::u16string>) {
    return u"Ω€" + platform::VersUtf16(std::to_string(n));
  } else if constexpr (std::is_same_v<E, TypeDureeStockee>) {
    return {n / 96.0, nullptr};
  } else if constexpr (std::is_same_v<E, TypeDomaineHebdomadaire>) {
    // Week 0 and a week near the top of the range are held beside n, so n = 3 gives {0, 3, 52}.
    // Since n and 55 - n build the same set, elements stay distinct for n from 0 to 27.
    return Semaines({0, n, 55 - n});
  } else if constexpr (std::is_same_v<E, double>) {
    return 45000.0 + n / 7.0;
  } else {
    // The integers come out negative, so the sign has to survive too: n = 3 gives -3000009. The
    // product fits 32 bits up to n = 2147.
    return -n * 1000003;
  }
}

// An element as text, exactly.
std::string TexteElement(const std::string& e) { return e; }
std::string TexteElement(const std::u16string& e) { return platform::DepuisUtf16(e); }
std::string TexteElement(double e) { return std::to_string(e); }
std::string TexteElement(const TypeDureeStockee& e) { return std::to_string(e.Valeur) + (e.Reference ? " R" : ""); }
std::string TexteElement(const TypeDomaineHebdomadaire& e) { return std::to_string(TMethodesDomaine::VersInt64(e)); }
std::string TexteElement(std::int32_t e) { return std::to_string(e); }

// The slots up to the last element, "." for a free slot.
template <class A>
std::string Contenu(const A& a) {
  std::string r;
  // Free slots are listed in place, trailing ones included: a and c in slots 0 and 2 of an array
  // created for 4 read "a | . | c | .". Two arrays therefore match when their elements also sit in
  // the same slots.
  for (std::int32_t s = 0; s < a.NombreTotalElements(); ++s) {
    if (!r.empty()) r += " | ";
    r += a.EmplacementLibre(s) ? std::string(".") : TexteElement(a.GetElement(s));
  }
  return r;
}



// Reads the bytes as the element form of week sets; the error message, or "aucune".
std::string ErreurLectureDomaine(const std::string& hex) {
  auto f = FormatterSur<TBinaryFormatter>(Hex(hex));
  try {
    TMethodesDomaineHebdomadaire::Lire(f.get(), nullptr);
  } catch (const platform::EErreurFlux& e) {
    return e.what();
  }
  return "aucune";
}

}  // namespace

// Every class of these instances is found by its name and comes back through both
// formatters as the same class with the same slots and options.
template <class A>
class ArrayValeursRoundTrip : public ::testing::Test {};

using ClassesValeurs =
    ::testing::Types<TArrayOfString, TPagedArrayOfString, TFixedArrayOfString, TArrayOfWideString,
                     TPagedArrayOfWideString, TFixedArrayOfWideString, TArrayOfTDateTime, TPagedArrayOfTDateTime,
                     TFixedArrayOfTDateTime, TArrayOfDuree, TPagedArrayOfDuree, TFixedArrayOfDuree, TArrayOfDomaine,
                     TPagedArrayOfTypeDomaine, TFixedArrayOfTypeDomaine, TFixedArrayOfTypeValeur>;
TYPED_TEST_SUITE(ArrayValeursRoundTrip, ClassesValeurs);

TYPED_TEST(ArrayValeursRoundTrip, ThroughTheClassNameRegistry) {
  using A = TypeParam;
  using E = typename A::E;
  TPossede<A> a;
  // A fixed array gets its whole size of 6 at once, enough for slot 5 below. The others start with
  // 4, so the same slot makes them grow, and they also carry a comparison criterion that must come
  // back.
  if constexpr (std::is_base_of_v<TFixedArrayOf<typename A::TMethodes>, A>) {
    a.reset(Creer<A>(6, false, false));
  } else {
    a.reset(Creer<A>(4, true, false));
    a->SetCritereComparaison(3);
  }
  for (std::int32_t s : {0, 2, 5}) a->SetElement(Element<E>(s + 1), s);
  a->LibererEmplacement(2);
  ASSERT_EQ(TGestionnaireNomsDeClasse::Trouver(a->NomClasse()), &a->Classe());
  for (auto& f : Formatters()) {
    f->EcrireObjet(a.get());
    f->SetPosition(0);
    TPossede<TObject> objet(f->LireObjet());
    EXPECT_EQ(f->GetPosition(), f->GetTaille());
    auto* lu = dynamic_cast<A*>(objet.get());
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(Contenu(*lu), Contenu(*a));
    EXPECT_EQ(lu->GetElementsParPage(), a->GetElementsParPage());
    EXPECT_EQ(lu->GetDynamique(), a->GetDynamique());
    EXPECT_EQ(lu->GetCritereComparaison(), a->GetCritereComparaison());
  }
}

TEST(StringArrays, CaseIgnoredAccentsKept) {
  auto a = CreerPossede<TArrayOfString>(4, false, false);
  // Both options are set while the array is empty, so each text is checked and placed as it
  // arrives. The first spelling stays: "Élève" keeps out "élève". An accent does make a different
  // text, which sorts after its plain form and before "f".
  a->SetAvecDoublons(false);
  a->SetToujoursTrie(true);
  for (const char* t : {"f", "Élève", "élève", "eleve", "E", "e"}) a->Ajouter(t);
  ASSERT_EQ(a->NombreElements(), 4);  // "élève" and "e" were duplicates
  EXPECT_EQ(a->ElementDeRang(0), "E");
  EXPECT_EQ(a->ElementDeRang(1), "eleve");
  EXPECT_EQ(a->ElementDeRang(2), "Élève");
  EXPECT_EQ(a->ElementDeRang(3), "f");
  std::int32_t p = -1;
  EXPECT_TRUE(a->Rechercher("ÉLÈVE", p, -1));
  EXPECT_EQ(p, 2);

  auto w = CreerPossede<TArrayOfWideString>(4, false, false);
  w->SetAvecDoublons(false);
  w->Ajouter(u"Salle");
  EXPECT_EQ(w->Ajouter(u"SALLE"), -1);
  EXPECT_EQ(w->ComparerElement(u"Sallé", 0, true), 1);
}

TEST(StringArrays, IteratorAndNewArrays) {
  auto a = CreerPossede<TArrayOfString>(4, false, false);
  a->Ajouter("x");
  // A new iterator stands before the first element: Courant gives an empty text until Suivant has
  // returned true.
  TPossede<TArrayIteratorOfString> it(a->CreerIterateur());
  EXPECT_EQ(it->Courant(), "");
  ASSERT_TRUE(it->Suivant());
  EXPECT_EQ(it->Courant(), "x");
  EXPECT_FALSE(it->Suivant());
  struct Cas {
    TCustomArray* tableau;
    const TClasse* classe;
  };
  for (const Cas& c : {Cas{TArrayOfString::CreerTableau(4, true, false, false), &TArrayOfString::ClasseStatique()},
                       Cas{TArrayOfWideString::CreerTableau(4, true, false, false), &TArrayOfWideString::ClasseStatique()},
                       Cas{TArrayOfTDateTime::CreerTableau(4, true, false, false), &TArrayOfTDateTime::ClasseStatique()},
                       Cas{TArrayOfDuree::CreerTableau(4, true, false, false), &TArrayOfDuree::ClasseStatique()}}) {
    EXPECT_EQ(&c.tableau->Classe(), c.classe);
    c.tableau->Free();
  }
}

TEST(StringArrays, TextsTravelIn8BitsAndWideTextsWhole) {
  auto a = CreerPossede<TArrayOfString>(1, false, false);
  a->Ajouter("Salle é Ω");
  auto w = CreerPossede<TArrayOfWideString>(1, false, false);
  w->Ajouter(u"Ω");
  auto f = CreerPossede<TBinaryFormatter>();
  a->Ecrire(f.get(), nullptr);
  w->Ecrire(f.get(), nullptr);
  // The text starts at 20 + 4 + 1 + 4 = 29 and takes 4 + 9 = 13 bytes, hence the end at 42. Its
  // length is counted after conversion to one byte per character: é becomes E9, and Ω, which has
  // no such byte, becomes 3F, a question mark.
  const auto octets = Octets(*f);
  // 20 header bytes, the count, one occupancy byte, the slot, then the text's length and bytes.
  EXPECT_EQ(std::vector<std::uint8_t>(octets.begin() + 29, octets.begin() + 42), Hex("09000000 53616C6C6520E9203F"));
  f->SetPosition(0);
  // Reads follow the order of the writes, as both arrays share one stream. The wide text comes out
  // right when the first reader stops exactly where the second array begins.
  auto lu = CreerPossede<TArrayOfString>();
  lu->Lire(f.get(), nullptr);
  auto wlu = CreerPossede<TArrayOfWideString>();
  wlu->Lire(f.get(), nullptr);
  EXPECT_EQ(lu->GetElement(0), "Salle é ?");
  EXPECT_EQ(wlu->GetElement(0), u"Ω");
}

TEST(DateArrays, ComparedExactlyAndTracedAsDateAndTime) {
  auto a = CreerPossede<TArrayOfTDateTime>(4, false, false);
  a->SetAvecDoublons(false);
  // The whole part counts days and the fraction is the time of day, so .5 is noon. Half a
  // millisecond is about 5.8e-9 day, far above the spacing of doubles near 45000 (about 7e-12), so
  // the sum below is a different number.
  const double midi = 45000.5;
  EXPECT_EQ(a->Ajouter(midi), 0);
  EXPECT_EQ(a->Ajouter(midi + 0.5 / 86400000.0), 1);  // half a millisecond later: another element
  EXPECT_EQ(a->Ajouter(midi), -1);
  a->SetElement(45000.0, 1);
  auto t = Traceur();
  EXPECT_EQ(a->TracerElements(false, t.get()),
            "TDateTime\r\n  Valeur = 15/03/2023 12:00:00\r\n"
            "TDateTime\r\n  Valeur = 15/03/2023\r\n");
}

TEST(DureeArrays, EqualWithinTheToleranceAndReadBackWithoutReference) {
  auto a = CreerPossede<TArrayOfDuree>(4, false, false);
  a->SetAvecDoublons(false);
  // The tolerance lies between the two offsets tried here: 1e-13 day more is taken for the same
  // duration and refused, 1e-9 more is a new element.
  EXPECT_EQ(a->Ajouter({1.0, nullptr}), 0);
  EXPECT_EQ(a->Ajouter({1.0 + 1e-13, nullptr}), -1);
  EXPECT_EQ(a->Ajouter({1.0 + 1e-9, nullptr}), 1);

  // The count reflects just the slots, since the temporary TRef objects are gone once their
  // statement ends. The object outlives a count of 0, as it is still read after the last slot lets
  // go, so it is freed by hand after the block.
  auto* o = Creer<TObjetInterfacable>();
  {
    auto d = CreerPossede<TArrayOfDuree>(4, false, false);
    d->SetElement({0.25, TRef<IInterface>(o)}, 0);
    d->SetElement({0.25, TRef<IInterface>(o)}, 1);
    EXPECT_EQ(o->GetCompteurReferences(), 2);
    d->LibererEmplacement(1);
    EXPECT_EQ(o->GetCompteurReferences(), 1);  // a freed slot lets its reference go
    auto f = CreerPossede<TBinaryFormatter>();
    d->Ecrire(f.get(), nullptr);
    f->SetPosition(0);
    auto lu = CreerPossede<TArrayOfDuree>();
    lu->Lire(f.get(), nullptr);
    EXPECT_EQ(TexteElement(lu->GetElement(0)), "0.250000");
    d->SetElement({0.5, nullptr}, 0);
    EXPECT_EQ(o->GetCompteurReferences(), 0);  // so does an overwritten one
  }
  o->Free();

  auto t = Traceur();
  EXPECT_EQ(a->TracerElements(false, t.get()).substr(0, 44), "TypeDureeStockee\r\n  Valeur = 1 soit 1 jour\r\n");
  EXPECT_EQ(TMethodesDuree::EnTexte({1.5, nullptr}), "1.5 soit 1 jour 12 heures");
}

TEST(DomaineArrays, OrderOfWeekSets) {
  struct Cas {
    TypeDomaineHebdomadaire a, b;
    std::int8_t attendu;
  };
  // These results fit one rule: the highest week found in just one of the sets decides, and its
  // holder comes first. So {3} precedes {1, 2}, and {1, 2} precedes {2} because of week 1. Weeks
  // 53 and 54 don't count, while week 0 does, so the empty set comes after {0}.
  for (const Cas& c : {Cas{Semaines({3}), Semaines({1, 2}), -1}, Cas{Semaines({1, 2}), Semaines({2}), -1},
                       Cas{Semaines({2}), Semaines({1, 2}), 1}, Cas{Semaines({0, 53}), Semaines({0, 54}), 0},
                       Cas{Semaines({}), Semaines({0}), 1}})
    EXPECT_EQ(TMethodesDomaineHebdomadaire::Comparer(c.a, c.b, 0, nullptr), c.attendu)
        << TMethodesDomaine::EnTexte(c.a, 55) << " " << TMethodesDomaine::EnTexte(c.b, 55);
  auto a = CreerPossede<TArrayOfDomaine>(4, false, false);
  a->SetToujoursTrie(true);
  for (auto d : {Semaines({2}), Semaines({3}), Semaines({1, 2})}) a->Ajouter(d);
  EXPECT_EQ(Contenu(*a), TexteElement(Semaines({3})) + " | " + TexteElement(Semaines({1, 2})) + " | " + TexteElement(Semaines({2})) + " | .");
}

TEST(DomaineArrays, ElementFormCountsAndWeeks) {
  auto f = CreerPossede<TBinaryFormatter>();
  TMethodesDomaineHebdomadaire::Ecrire(Semaines({1, 52}), f.get(), nullptr);
  EXPECT_EQ(Octets(*f), Hex("02000000 01000000 34000000"));
  // An element is a count, then its weeks as 4-byte integers, low byte first. The first one here
  // announces weeks 1 and 60, the second -1, 0 and 55. Numbers out of range are read and dropped,
  // so the second element still starts at the right place.
  auto g = FormatterSur<TBinaryFormatter>(Hex("02000000 01000000 3C000000 03000000 FFFFFFFF 00000000 37000000"));
  EXPECT_EQ(TMethodesDomaineHebdomadaire::Lire(g.get(), nullptr), Semaines({1}));
  EXPECT_EQ(TMethodesDomaineHebdomadaire::Lire(g.get(), nullptr), Semaines({0, 55}));
  EXPECT_EQ(g->GetPosition(), g->GetTaille());
}

// Week 0, which the reader accepts, used to be counted but not written: the reader then
// took the next element's first number as a week and lost step with the stream.
TEST(DomaineArrays, WeekZeroTravelsAndTheStreamKeepsStep) {
  auto f = CreerPossede<TBinaryFormatter>();
  TMethodesDomaineHebdomadaire::Ecrire(Semaines({0, 5}), f.get(), nullptr);
  EXPECT_EQ(Octets(*f), Hex("02000000 00000000 05000000"));

  auto a = CreerPossede<TArrayOfDomaine>(4, false, false);
  a->SetElement(Semaines({0, 5}), 0);
  a->SetElement(Semaines({7}), 1);
  a->SetElement(Semaines({0}), 2);
  for (auto& g : Formatters()) {
    g->EcrireObjet(a.get());
    // The extra integer is a marker after the object: reading 1234 back shows that the array's
    // reader stopped exactly at its own end.
    g->EcrireEntier(1234);
    g->SetPosition(0);
    TPossede<TObject> objet(g->LireObjet());
    auto* lu = dynamic_cast<TArrayOfDomaine*>(objet.get());
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(Contenu(*lu), Contenu(*a));
    std::int32_t suite = 0;
    g->LireEntier(suite);
    EXPECT_EQ(suite, 1234);
  }
}

TEST(DomaineArrays, BadCountsAreReadErrors) {
  struct Cas {
    const char* defaut;
    std::string octets;
  };
  // A set holds the 56 weeks 0 to 55, so a count of 57 (39 in hex) is refused even though 57
  // complete weeks follow; without them the case could fail for lack of bytes instead. A count of
  // 56 still passes, even with week 0 repeated 56 times.
  for (const Cas& c : {Cas{"negative count", "FFFFFFFF"}, Cas{"more weeks than a set holds", "39000000" + std::string(57 * 8, '0')},
                       Cas{"count beyond the stream", "03000000 01000000 02000000"},
                       Cas{"week cut short", "01000000 0100"}, Cas{"count cut short", "0100"}})
    EXPECT_EQ(ErreurLectureDomaine(c.octets), MsgErreurLectureFlux) << c.defaut;
  EXPECT_EQ(ErreurLectureDomaine("38000000" + std::string(56 * 8, '0')), "aucune");
}

TEST(DomaineArrays, CopyRestrictedToTheWeeksOfAParameter) {
  auto a = CreerPossede<TArrayOfDomaine>(4, false, false);
  a->SetElement(Semaines({2, 10, 11, 40}), 0);
  a->SetElement(Semaines({20, 30}), 2);
  auto p = CreerPossede<TParametreEnsemble>();
  // The parameter holds weeks 1 to 10, so {2, 10, 11, 40} is cut to {2, 10} and {20, 30} to
  // nothing. That emptied slot stays occupied, unlike slot 1, which was free in the source and
  // remains so.
  for (std::int32_t s = 1; s <= 10; ++s) Inclure(p->Ensemble, s);
  Inclure(p->Ensemble, 60);  // beyond the weeks: not looked at
  auto copie = CreerPossede<TArrayOfDomaine>(4, false, false);
  copie->Assigner(a.get(), p.get());
  EXPECT_EQ(Contenu(*copie), TexteElement(Semaines({2, 10})) + " | . | " + TexteElement(Semaines({})) + " | .");
  copie->Assigner(a.get(), nullptr);
  EXPECT_EQ(Contenu(*copie), Contenu(*a));

  auto autre = CreerPossede<TParametreInteger>();
  // A parameter of another type is refused with EConversionInvalide by the array, but with
  // std::bad_cast by the parameter's own Assigner below.
  EXPECT_THROW(copie->Assigner(a.get(), autre.get()), platform::EConversionInvalide);

  auto q = CreerPossede<TParametreEnsemble>(std::string("q"));
  q->Assigner(p.get());
  EXPECT_EQ(q->Ensemble, p->Ensemble);
  EXPECT_THROW(q->Assigner(autre.get()), std::bad_cast);
  EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver("TParametreEnsemble"), &TParametreEnsemble::ClasseStatique());
}

TEST(DomaineArrays, TraceIsOneLineOfTheYearsWeeks) {
  auto a = CreerPossede<TArrayOfDomaine>(4, false, false);
  a->Ajouter(Semaines({0, 1, 2, 3, 5, 53}));
  auto t = Traceur();
  EXPECT_EQ(a->TracerElements(false, t.get()), "[1..3,5]\r\n");
}

TEST(TypeValeurArrays, TraceShowsTheThreeReadings) {
  auto t = Traceur();
  // One 32-bit value is shown as a number, as the set of its bits and as two signed 16-bit words,
  // low word first. 65536 is bit 16 alone, so the words are 0 and 1; -1 has all bits set.
  EXPECT_EQ(TMethodesTypeValeur::Tracer(-1, false, t.get()), "Val = -1\r\n, Ens = [0..31]\r\n, Mots = (-1, -1)\r\n");
  EXPECT_EQ(TMethodesTypeValeur::Tracer(65536, false, t.get()), "Val = 65536\r\n, Ens = [16]\r\n, Mots = (0, 1)\r\n");
  // Comparing by 32-bit subtraction would overflow here: -2147483647 - 5 lies below the minimum of
  // -2147483648.
  EXPECT_EQ(TMethodesTypeValeur::Comparer(-2147483647, 5, 0, nullptr), -1);
}

TEST(ValeursArrays, ElementsCutShortAreReadErrors) {
  struct Cas {
    const char* defaut;
    std::string octets;
    void (*lire)(IFormatter*);
  };
  // Two text cases announce more than they hold: 5 bytes with 2 present, and 2 wide characters, or
  // 4 bytes, with 2 present. The others stop inside a fixed-size field. The lambdas capture
  // nothing, which lets them convert to the function pointer in Cas.
  const std::vector<Cas> cas = {
      {"text length cut short", "0500", [](IFormatter* f) { TMethodesString::Lire(f, nullptr); }},
      {"text beyond the stream", "05000000 4142", [](IFormatter* f) { TMethodesString::Lire(f, nullptr); }},
      {"wide text beyond the stream", "02000000 4100", [](IFormatter* f) { TMethodesWideString::Lire(f, nullptr); }},
      {"date cut short", "00000000", [](IFormatter* f) { TMethodesTDateTime::Lire(f, nullptr); }},
      {"duration cut short", "000000", [](IFormatter* f) { TMethodesDuree::Lire(f, nullptr); }},
      {"week value cut short", "0100", [](IFormatter* f) { TMethodesTypeValeur::Lire(f, nullptr); }},
  };
  for (const Cas& c : cas) {
    auto f = FormatterSur<TBinaryFormatter>(Hex(c.octets));
    std::string message = "aucune";
    try {
      c.lire(f.get());
    } catch (const platform::EErreurFlux& e) {
      message = e.what();
    }
    EXPECT_EQ(message, MsgErreurLectureFlux) << c.defaut;
  }
}
