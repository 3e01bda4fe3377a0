#pragma once
// One descriptor per value type: everything the layers above need to know about the type,
// written once. The parameters (core/objects/Parametre.h), the typed arrays
// (containers/ArraysValeurs.h), the fields, the property makers and the article accessors
// (kernel) are generated from these descriptors.
//
// A descriptor holds:
//   TypeValeur          the stored C++ type
//   Ecrire, Lire        its byte form in streams; Lire answers false when the value came
//                       cut short
//   Comparer            its order (-1, 0, 1), under a criterion and a parameter
//   Texte               the text of a value (trace lines, field texts)
//   Libelle             the type label of a parameter's trace
//   MotTrace            the type word of an array element's trace block
//   NomsParametre       the declared type names under which its parameter class is found
//   Mots                the type words of its field class
//   TypePropriete, Genre  the declared type name and kind of its published properties
// and, where the type needs them, the optional hooks of TDescripteur below.
#include <array>
#include <cstdint>
#include <string>

#include "core/objects/Classe.h"
#include "core/objects/Duree.h"
#include "core/objects/Serialisation.h"

namespace brevanor {

class TCustomTraceur;

namespace valeurs {

// The defaults of a descriptor, hidden by a descriptor that needs otherwise.
struct TDescripteur {
  // False: a parameter's trace has no value line and an array element's block is empty.
  static constexpr bool AvecTexte = true;
};

template <class T>
constexpr std::int8_t Ordre(const T& a, const T& b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// A number written and read by one pair of formatter operations, in its natural order.
template <class T, std::int32_t (IFormatter::*E)(T), std::int32_t (IFormatter::*L)(T&)>
struct TNombre : TDescripteur {
  using TypeValeur = T;
  static void Ecrire(T v, IFormatter* f, const TClasseFormatSerialisationMeta*) { (f->*E)(v); }
  static bool Lire(T& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    return (f->*L)(v) == static_cast<std::int32_t>(sizeof(T));
  }
  static std::int8_t Comparer(T a, T b, std::int32_t, TObject*) { return Ordre(a, b); }
  static std::string Texte(T v) { return std::to_string(v); }
};

// A binary64 real (8 bytes on the wire).
struct TReel : TNombre<double, &IFormatter::EcrireDouble, &IFormatter::LireDouble> {
  static std::string Texte(double v);
};

// False before true.
struct Booleen : TNombre<bool, &IFormatter::EcrireBooleen, &IFormatter::LireBooleen> {
  static constexpr const char* Libelle = "BOOLEAN";
  static constexpr const char* MotTrace = "Booleen";
  static constexpr std::array NomsParametre{"BOOLEAN"};
  static constexpr std::array Mots{"BOOLEAN"};
  static constexpr const char* TypePropriete = "Boolean";
  static constexpr TGenrePropriete Genre = tkEnumeration;
  static std::string Texte(bool v) { return v ? "True" : "False"; }
};

struct Cardinal : TNombre<std::uint32_t, &IFormatter::EcrireCardinal, &IFormatter::LireCardinal> {
  static constexpr const char* Libelle = "CARDINAL";
  static constexpr const char* MotTrace = "CARDINAL";
  static constexpr std::array NomsParametre{"CARDINAL", "LONGCARD", "UINT32"};
  static constexpr std::array Mots{"CARDINAL", "LONGCARD", "UINT32"};
  static constexpr const char* TypePropriete = "Cardinal";
  static constexpr TGenrePropriete Genre = tkInteger;
};

// Signed 32-bit integers (also record numbers).
struct Integer : TNombre<std::int32_t, &IFormatter::EcrireEntier, &IFormatter::LireEntier> {
  static constexpr const char* Libelle = "INTEGER";
  static constexpr const char* MotTrace = "INTEGER";
  static constexpr std::array NomsParametre{"INTEGER", "LongInt"};
  static constexpr std::array Mots{"INTEGER", "Int32", "TypeNumeroArticle"};
  static constexpr const char* TypePropriete = "Integer";
  static constexpr TGenrePropriete Genre = tkInteger;
};

struct Int64 : TNombre<std::int64_t, &IFormatter::EcrireInt64, &IFormatter::LireInt64> {
  static constexpr const char* Libelle = "Int64";
  static constexpr const char* MotTrace = "INT64";
  static constexpr std::array NomsParametre{"Int64"};
  static constexpr std::array Mots{"Int64"};
  static constexpr const char* TypePropriete = "Int64";
  static constexpr TGenrePropriete Genre = tkInt64;
};

// Equal within an absolute 1e-9.
struct Double : TReel {
  static constexpr const char* Libelle = "Double";
  static constexpr const char* MotTrace = "Double";
  static constexpr std::array NomsParametre{"Double"};
  static constexpr std::array Mots{"Double"};
  static constexpr const char* TypePropriete = "Double";
  static constexpr TGenrePropriete Genre = tkFloat;
  static std::int8_t Comparer(double a, double b, std::int32_t, TObject*) {
    return static_cast<std::int8_t>(ComparerReelsAbsolu(a, b));
  }
};

// Equal within 1e-12 times the smaller magnitude (at least 1e-12).
struct Real : TReel {
  static constexpr const char* Libelle = "Real";
  static constexpr const char* MotTrace = "Real";
  static constexpr std::array NomsParametre{"Real"};
  static constexpr std::array Mots{"Real"};
  static constexpr const char* TypePropriete = "Real";
  static constexpr TGenrePropriete Genre = tkFloat;
  static std::int8_t Comparer(double a, double b, std::int32_t, TObject*) {
    return static_cast<std::int8_t>(ComparerReels(a, b));
  }
};

// Binary32 reals, equal within an absolute 1e-9; each travels widened to binary64.
struct Single : TDescripteur {
  using TypeValeur = float;
  static constexpr const char* Libelle = "Single";
  static constexpr const char* MotTrace = "Single";
  static constexpr std::array NomsParametre{"Single"};
  static constexpr std::array Mots{"Single"};
  static constexpr const char* TypePropriete = "Single";
  static constexpr TGenrePropriete Genre = tkFloat;
  static void Ecrire(float v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireDouble(static_cast<double>(v));
  }
  static bool Lire(float& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    double d = 0;
    const bool entier = f->LireDouble(d) == 8;
    v = static_cast<float>(d);
    return entier;
  }
  static std::int8_t Comparer(float a, float b, std::int32_t, TObject*) {
    return static_cast<std::int8_t>(ComparerReelsAbsolu(a, b));
  }
  static std::string Texte(float v);
};

// Dates with their time of day (days since 1899-12-30, the time as the fraction),
// compared exactly; the text is the short date of the user's settings and the time.
struct TDateTime : TReel {
  static constexpr const char* Libelle = "TDateTime";
  static constexpr const char* MotTrace = "TDateTime";
  static constexpr std::array NomsParametre{"TDateTime"};
  static constexpr std::array Mots{"TDateTime"};
  static constexpr const char* TypePropriete = "TDateTime";
  static constexpr TGenrePropriete Genre = tkFloat;
  static std::string Texte(double v);
};

// Stored durations, equal within the tolerance of durations. Only the number of days
// travels: a value read back has no reference. The text is the debugging text of a
// duration: "1.5 soit 1 jour 12 heures".
struct Duree : TDescripteur {
  using TypeValeur = TypeDureeStockee;
  static constexpr const char* Libelle = "Duree";
  static constexpr const char* MotTrace = "TypeDureeStockee";
  static constexpr std::array NomsParametre{"TypeDureeStockee"};
  static constexpr std::array Mots{"TypeDureeStockee"};
  static constexpr const char* TypePropriete = "TypeDureeStockee";
  static constexpr TGenrePropriete Genre = tkRecord;
  static void Ecrire(const TypeDureeStockee& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireDouble(v.Valeur);
  }
  static bool Lire(TypeDureeStockee& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    double jours = 0;
    const bool entier = f->LireDouble(jours) == 8;
    v = TypeDureeStockee::VersStockee(TDuree(jours));
    return entier;
  }
  static std::int8_t Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b, std::int32_t, TObject*) {
    return static_cast<std::int8_t>(TDuree::Comparer(TDuree(a.Valeur), TDuree(b.Valeur)));
  }
  static std::string Texte(const TypeDureeStockee& v);
};

// 8-bit texts (UTF-8 in memory, Windows-1252 in streams), compared in the user's locale
// with letter case ignored (byte order decides what the collator cannot).
struct String : TDescripteur {
  using TypeValeur = std::string;
  static constexpr const char* Libelle = "STRING";
  static constexpr const char* MotTrace = "STRING";
  static constexpr std::array NomsParametre{"STRING"};
  static constexpr std::array Mots{"STRING"};
  static constexpr const char* TypePropriete = "String";
  static constexpr TGenrePropriete Genre = tkLString;
  static void Ecrire(const std::string& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireChaine(v);
  }
  // The formatter checks the stored length against the bytes left; only the length
  // itself may come cut short.
  static bool Lire(std::string& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    return f->LireChaine(v) >= 4;
  }
  static std::int8_t Comparer(const std::string& a, const std::string& b, std::int32_t, TObject*);
  static std::string Texte(const std::string& v) { return v; }
};

// UTF-16 texts, compared as the 8-bit texts; the text of a value is what Windows-1252
// can hold of it ("?" for the rest).
struct WideString : TDescripteur {
  using TypeValeur = std::u16string;
  static constexpr const char* Libelle = "WideString";
  static constexpr const char* MotTrace = "WideString";
  static constexpr std::array NomsParametre{"WideString"};
  static constexpr std::array Mots{"WideString"};
  static constexpr const char* TypePropriete = "WideString";
  static constexpr TGenrePropriete Genre = tkWString;
  static void Ecrire(const std::u16string& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireChaineUnicode(v);
  }
  static bool Lire(std::u16string& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    return f->LireChaineUnicode(v) >= 4;
  }
  static std::int8_t Comparer(const std::u16string& a, const std::u16string& b, std::int32_t, TObject*);
  static std::string Texte(const std::u16string& v);
};

// Counted interface references, compared by address. They travel as nothing: a value
// read back is nil. Traces show no value; a field shows "IInterface".
struct Interface : TDescripteur {
  using TypeValeur = TRef<IInterface>;
  static constexpr bool AvecTexte = false;
  static constexpr const char* Libelle = "Interface";
  static constexpr const char* MotTrace = "IInterface";
  static constexpr std::array NomsParametre{"INTERFACE"};
  static constexpr std::array Mots{"IInterface"};
  static constexpr const char* TypePropriete = "IInterface";
  static constexpr TGenrePropriete Genre = tkInterface;
  static void Ecrire(const TRef<IInterface>&, IFormatter*, const TClasseFormatSerialisationMeta*) {}
  static bool Lire(TRef<IInterface>& v, IFormatter*, const TClasseFormatSerialisationMeta*) {
    v = nullptr;
    return true;
  }
  static std::int8_t Comparer(const TRef<IInterface>& a, const TRef<IInterface>& b, std::int32_t, TObject*) {
    return Ordre(reinterpret_cast<std::uintptr_t>(a.Get()), reinterpret_cast<std::uintptr_t>(b.Get()));
  }
  static std::string Texte(const TRef<IInterface>&) { return "IInterface"; }
};

// Object references (not owned by the value). Objects sort by their own IComparable when
// both offer it (the criterion as context), else by identity. The text of an object is its
// own one-line text when it is tracable, else its class name ("NIL" for none); an array
// element's trace holds the object's own trace; a field shows every value as "objet". An
// object property is declared with its class (champs::Classe), not by this descriptor.
struct Objet : TDescripteur {
  using TypeValeur = TObject*;
  static constexpr const char* Libelle = "TObject";
  static constexpr const char* MotTrace = "TObject";
  static constexpr std::array NomsParametre{"TObject"};
  static constexpr std::array Mots{"TOBJECT"};
  static void Ecrire(TObject* v, IFormatter* f, const TClasseFormatSerialisationMeta* s) { f->EcrireObjet(v, s); }
  static bool Lire(TObject*& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    v = f->LireObjet();
    return true;
  }
  static std::int8_t Comparer(TObject* a, TObject* b, std::int32_t critere, TObject*);
  static std::string Texte(TObject* v);
  static std::string TexteChamp(TObject*) { return "objet"; }
  static std::string LignesTrace(TObject* v, bool detaille, TCustomTraceur* traceur);
};

}  // namespace valeurs
}  // namespace brevanor

// The plain value types, each named alike in every family: valeurs::Nom, TParametreNom,
// TArrayOfNom (with its paged and fixed variants), TChampNom, champs::Nom and the article
// accessors GetNom / SetNom. Interface and Objet are references, declared by hand in each
// family from their descriptors.
#define BV_VALEURS_SIMPLES(X) \
  X(Booleen)                  \
  X(Cardinal)                 \
  X(Integer)                  \
  X(Int64)                    \
  X(Double)                   \
  X(Real)                     \
  X(Single)                   \
  X(String)                   \
  X(WideString)               \
  X(TDateTime)                \
  X(Duree)
