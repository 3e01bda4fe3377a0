// Each value type is declared once, by its descriptor: its parameter, its arrays and its
// field write one byte form for a value, read it back, and show one text.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/objects/Parametre.h"
#include "kernel/Champs.h"
#include "platform/DatesHeures.h"
#include "platform/Flux.h"

using namespace brevanor;

namespace {

using TOctets = std::vector<std::uint8_t>;

TOctets Octets(TCustomFormatter& f) { return static_cast<platform::TFluxMemoire*>(f.GetFlux())->Octets(); }

TPossede<TBinaryFormatter> FormatterSur(const TOctets& octets) {
  return CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(octets), true);
}

TOctets Hex(const std::string& texte) {
  TOctets r;
  std::string chiffres;
  for (char c : texte)
    if (c != ' ') chiffres += c;
  for (std::size_t i = 0; i + 1 < chiffres.size(); i += 2)
    r.push_back(static_cast<std::uint8_t>(std::stoi(chiffres.substr(i, 2), nullptr, 16)));
  return r;
}

// The bytes of a parameter's value: what it writes after its empty name (4 bytes), its
// position (4) and its flag (1).
TOctets OctetsValeur(TCustomParametre* p) {
  auto f = CreerPossede<TBinaryFormatter>();
  p->Ecrire(f.get(), nullptr);
  const TOctets o = Octets(*f);
  return {o.begin() + 9, o.end()};
}

TOctets OctetsTableau(TCustomArray* a) {
  auto f = CreerPossede<TBinaryFormatter>();
  a->Ecrire(f.get(), nullptr);
  return Octets(*f);
}

bool FinitPar(const TOctets& tout, const TOctets& fin) {
  return tout.size() >= fin.size() && std::equal(fin.begin(), fin.end(), tout.end() - static_cast<std::ptrdiff_t>(fin.size()));
}

// The field C holds v at position 0. Its value array (of the public class A) ends with the
// value's bytes, which are the bytes of the parameter P that the field fills (and, when
// given, the expected hex); the array and the parameter read back write the same bytes
// again, and the field shows the expected text. Reference values (objects) are not read
// back through the parameter, which hands what it reads to the collector.
template <class C, class P, class A>
void Verifier(const typename C::TValeur& v, const char* hex, const std::string& texte) {
  static_assert(std::is_same_v<typename C::TTraits::TParametre, P>);
  static_assert(std::is_same_v<typename P::TypeValeur, typename C::TValeur>);
  SCOPED_TRACE(C::TTraits::TDescripteur::Libelle);
  auto champ = CreerPossede<C>("Champ", nullptr, false);
  champ->SetValeur(0, v);
  auto* valeurs = champ->GetValeurs();
  EXPECT_EQ(typeid(*valeurs), typeid(A));

  auto p = CreerPossede<P>(std::string(), false);
  champ->ValeurVersParametre(0, p.get());
  const TOctets octets = OctetsValeur(p.get());
  if (hex != nullptr) {
    EXPECT_EQ(octets, Hex(hex));
  }
  const TOctets tableau = OctetsTableau(valeurs);
  EXPECT_TRUE(FinitPar(tableau, octets));
  EXPECT_EQ(champ->ValeurEnTexte(0), texte);

  // The array read back.
  auto relu = CreerPossede<A>(32, true, false, false);
  relu->Lire(FormatterSur(tableau).get(), nullptr);
  ASSERT_EQ(relu->NombreElements(), 1);
  auto q = CreerPossede<P>(std::string(), false);
  q->SetValeur(relu->GetElement(0));
  EXPECT_EQ(OctetsValeur(q.get()), octets);
  if constexpr (std::is_pointer_v<typename C::TValeur>) {
    TObject* objet = relu->GetElement(0);
    if (objet != nullptr) objet->Free();
  } else {
    // The parameter read back, into a field.
    auto f = CreerPossede<TBinaryFormatter>();
    p->Ecrire(f.get(), nullptr);
    auto r = CreerPossede<P>(std::string(), false);
    r->Lire(FormatterSur(Octets(*f)).get(), nullptr);
    auto autre = CreerPossede<C>("Autre", nullptr, false);
    autre->ParametreVersValeur(0, r.get());
    EXPECT_EQ(OctetsTableau(autre->GetValeurs()), tableau);
    EXPECT_EQ(autre->ValeurEnTexte(0), texte);
  }
}

}  // namespace

TEST(ValeursTypees, ParameterArrayAndFieldShareOneByteFormAndOneText) {
  Verifier<TChampBooleen, TParametreBooleen, TArrayOfBooleen>(true, "01", "True");
  Verifier<TChampCardinal, TParametreCardinal, TArrayOfCardinal>(0xFFFFFFF0u, "F0FFFFFF", "4294967280");
  Verifier<TChampInteger, TParametreInteger, TArrayOfInteger>(-2, "FEFFFFFF", "-2");
  Verifier<TChampInt64, TParametreInt64, TArrayOfInt64>(-2, "FEFFFFFF FFFFFFFF", "-2");
  Verifier<TChampDouble, TParametreDouble, TArrayOfDouble>(2.0, "00000000 00000040", "2");
  Verifier<TChampReal, TParametreReal, TArrayOfReal>(-3.0, "00000000 000008C0", "-3");
  // Widened to 8 bytes on the wire.
  Verifier<TChampSingle, TParametreSingle, TArrayOfSingle>(4.0f, "00000000 00001040", "4");
  Verifier<TChampTDateTime, TParametreTDateTime, TArrayOfTDateTime>(2.5, "00000000 00000440",
                                                                    platform::DateHeureEnTexte(2.5));
  Verifier<TChampDuree, TParametreDuree, TArrayOfDuree>({1.5, nullptr}, "00000000 0000F83F",
                                                        "1.5 soit 1 jour 12 heures");
  // Windows-1252 on the wire.
  Verifier<TChampString, TParametreString, TArrayOfString>("Salle é", "07000000 53616C6C6520E9", "Salle é");
  // What Windows-1252 cannot hold shows as "?".
  Verifier<TChampWideString, TParametreWideString, TArrayOfWideString>(u"A\u0100", "02000000 41000001", "A?");
  // References travel as nothing.
  Verifier<TChampInterface, TParametreInterface, TArrayOfIInterface>(nullptr, "", "IInterface");
  auto objet = CreerPossede<TParametreInteger>("Effectif", false);
  objet->SetValeur(30);
  Verifier<TChampObject, TParametreObject, TArrayOfTObject>(objet.get(), nullptr, "objet");
}

// An element cut short by the end of the stream is the read error, for every value type,
// even outside the strict reading of an array.
TEST(ValeursTypees, ArrayElementsCutShortAreReadErrors) {
  struct Cas {
    const char* type;
    void (*lire)(IFormatter*);
  };
  const Cas cas[] = {
      {"Booleen", [](IFormatter* f) { TMethodesBooleen::Lire(f, nullptr); }},
      {"Cardinal", [](IFormatter* f) { TMethodesCardinal::Lire(f, nullptr); }},
      {"Integer", [](IFormatter* f) { TMethodesInteger::Lire(f, nullptr); }},
      {"Int64", [](IFormatter* f) { TMethodesInt64::Lire(f, nullptr); }},
      {"Double", [](IFormatter* f) { TMethodesDouble::Lire(f, nullptr); }},
      {"Real", [](IFormatter* f) { TMethodesReal::Lire(f, nullptr); }},
      {"Single", [](IFormatter* f) { TMethodesSingle::Lire(f, nullptr); }},
  };
  for (const Cas& c : cas) {
    auto f = FormatterSur({});
    std::string message = "aucune";
    try {
      c.lire(f.get());
    } catch (const platform::EErreurFlux& e) {
      message = e.what();
    }
    EXPECT_EQ(message, MsgErreurLectureFlux) << c.type;
  }
}

// An object that a parameter read belongs to it; a field filled from that parameter never
// borrows it: a column that owns its values takes it (the parameter may go first), another
// refuses it and the parameter keeps it.
TEST(ValeursTypees, AnObjectReadByAParameterIsTakenByTheFieldNeverBorrowed) {
  auto valeur = CreerPossede<TParametreInteger>("n", false);
  valeur->SetValeur(7);
  auto source = CreerPossede<TParametreObject>("o", false);
  source->SetValeur(valeur.get());
  auto f = CreerPossede<TBinaryFormatter>();
  source->Ecrire(f.get(), nullptr);
  const TOctets octets = Octets(*f);
  const auto lire = [&] {
    auto p = CreerPossede<TParametreObject>(std::string(), false);
    p->Lire(FormatterSur(octets).get(), nullptr);
    return p;
  };

  auto possedant = CreerPossede<TChampObject>("Possedant", nullptr, true);
  {
    auto p = lire();
    ASSERT_TRUE(p->PossedeValeur());
    TObject* lu = p->GetValeur();
    possedant->ParametreVersValeur(0, p.get());
    EXPECT_FALSE(p->PossedeValeur());
    EXPECT_EQ(p->GetValeur(), nullptr);
    EXPECT_EQ(possedant->GetValeur(0), lu);
  }
  // The parameter is gone; the column's object lives on with the column.
  auto* garde = dynamic_cast<TParametreInteger*>(possedant->GetValeur(0));
  ASSERT_NE(garde, nullptr);
  EXPECT_EQ(garde->GetValeur(), 7);

  auto emprunteur = CreerPossede<TChampObject>("Emprunteur", nullptr, false);
  auto p = lire();
  EXPECT_THROW(emprunteur->ParametreVersValeur(0, p.get()), platform::EConversionInvalide);
  EXPECT_TRUE(p->PossedeValeur());
  EXPECT_EQ(emprunteur->GetValeur(0), nullptr);
  // A value that a caller set stays the caller's: the column holds it as it is.
  p->SetValeur(valeur.get());
  emprunteur->ParametreVersValeur(0, p.get());
  EXPECT_EQ(emprunteur->GetValeur(0), valeur.get());
}
