#pragma once
// The record family of the SCONET "BEE" files read into a transit base. Each record kind is a
// declaration: one constant table of its fields (XML name, property, storage, reading, index),
// the element of its records and the containers and nested records met inside them. Its
// published properties, its field names on a reader, its indexes, the conversion of a text
// into a field and its key are made once here from that table; a kind writes by hand only its
// link to the enclosing record, the end of its element and the root of its file, where it has
// them.
//
//   class TArticleDbSconetBEEGeoCommune : public TArticleDbXMLSconet {
//     BV_ARTICLE_SCONET(TArticleDbSconetBEEGeoCommune)
//    public:
//     static constexpr std::array Champs{
//         sconet::Cle("CODE_COMMUNE_INSEE", "CodeCommuneInsee", "CommuneParCodeInsee"),
//         sconet::Texte("CODE_DEPARTEMENT_INSEE", "CodeDepartementInsee"),
//         sconet::Texte("LIBELLE_LONG", "LibelleLong")};
//   };
//   BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEGeoCommune, "COMMUNE")   // in the .cpp
//
// Field n is entry n - 1 of Champs (field 0 is "NumeroArticleTableQo");
// T::Champ("LibelleLong") gives its number, checked when compiling.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "exchange/administration/BaseDbXML.h"

namespace brevanor {

enum TypeNoeudDbXML : std::uint8_t;

// How the text of a field is read.
enum TypeLectureSconet : std::uint8_t {
  LS_NonLu = 0,      // not read from the file (filled by the enclosing record, an element's end, the root)
  LS_TelQuel = 1,    // the text as it comes, blanks kept
  LS_Epure = 2,      // the text without its surrounding blanks
  LS_Date = 3,       // TConversionBaseDbXML::VersDate
  LS_Reel = 4,       // TConversionBaseDbXML::VersReel
  LS_Cle = 5,        // the record of that key of the referenced kind
  LS_CleEpuree = 6,  // the same, the text's surrounding blanks removed first
};

// How a field is stored.
enum TypeStockageSconet : std::uint8_t { SS_Texte, SS_Date, SS_Reel, SS_Entier, SS_Booleen, SS_Reference };

// One field of a record kind.
struct TChampSconet {
  const char* Xml = nullptr;  // nil: not read from the file
  const char* Propriete = nullptr;
  TypeStockageSconet Stockage = SS_Texte;
  TypeLectureSconet Lecture = LS_TelQuel;
  // A reference: the referenced kind, its class name, and the status of an unknown code
  // (136 a shown warning, 132 a shown error).
  TClasse::Acces Cible = nullptr;
  const char* NomCible = nullptr;
  std::uint8_t StatutInconnu = 0;
  // The index on the field (one field, ascending, duplicates allowed); the key index when Cle.
  const char* Index = nullptr;
  bool Cle = false;
};

using TAccesClasseDbXML = const TClasseArticleDbXMLMeta& (*)();

// An element met inside a record (or directly in a file): a container of records or a nested
// record of a kind.
struct TNoeudSconet {
  const char* Nom;
  TypeNoeudDbXML Genre;
  TAccesClasseDbXML Classe;
};

// Declares the elements on the reader.
void DeclarerNoeudsSconet(std::span<const TNoeudSconet> noeuds, TDbXMLReader& lecteur);

// The declaration of a record kind.
struct TGenreSconet {
  const char* Nom;      // the kind's class name
  const char* Element;  // nil: met only nested (the enclosing kind declares it)
  std::span<const TChampSconet> Champs;
  std::span<const TNoeudSconet> Noeuds;
  std::int32_t* IndexCle;  // the number of the key index, set when a table of the kind is made
};

// The base of the SCONET record kinds.
class TArticleDbXMLSconet : public TArticleDbXML {
  BV_ARTICLE_DBXML(TArticleDbXMLSconet, TArticleDbXML)

 public:
  // The declaration of the record's kind.
  virtual const TGenreSconet& Declaration() const = 0;

  // By the declaration: the text into the field (the reference of a key looked up), a status
  // or nil; the key as text; the text into the key field, with the number of the key index
  // (MaxInt for a kind without a key).
  [[nodiscard]] TErreurStatut* Convertir(std::int32_t champ, const std::string& texte) override;
  void LireCle(std::string& cle) override;
  void AffecterCle(const std::string& cle, std::int32_t& numeroIndex) override;

  // The referenced record of a reference field, as an article of its table; nil when empty.
  template <class C = TArticleDbXMLSconet>
  C* LireReference(std::int32_t champ) const {
    return dynamic_cast<C*>(GetReference(champ));
  }

  // --- Written once for every kind, from its declaration ----------------------------------
  static void DeclarerIndexSelon(const TGenreSconet& genre, TTable* table);
  static void DeclarerNoeudsSelon(const TGenreSconet& genre, TDbXMLReader& lecteur);
  static void DeclarerChampsSelon(const TGenreSconet& genre, TDbXMLReader& lecteur);
  // The number of the index of that name of a table; MaxInt when none.
  static std::int32_t NumeroIndex(TTable* table, std::string_view nom);

 protected:
  // A working copy of the record of that key of the kind (nil for an empty key or a kind
  // without a table), with the status of a key that is unknown. The caller gives it back.
  TArticleDbXML* ArticleDeCle(const std::string& cle, const TClasseArticleDbXMLMeta& classe, TErreurStatut*& statut,
                              bool commeErreur);
  // Points the reference field at the record of that key of the kind, or at none; the status
  // of an unknown key.
  [[nodiscard]] TErreurStatut* LierParCle(std::int32_t champ, const std::string& cle,
                                          const TClasseArticleDbXMLMeta& classe, bool commeErreur);
};

namespace sconet {

// --- The makers of the fields ---------------------------------------------------------
constexpr TChampSconet Texte(const char* xml, const char* propriete) { return {xml, propriete, SS_Texte, LS_TelQuel}; }
constexpr TChampSconet TexteEpure(const char* xml, const char* propriete) {
  return {xml, propriete, SS_Texte, LS_Epure};
}
constexpr TChampSconet Date(const char* xml, const char* propriete) { return {xml, propriete, SS_Date, LS_Date}; }
constexpr TChampSconet Reel(const char* xml, const char* propriete) { return {xml, propriete, SS_Reel, LS_Reel}; }
// A text with an index of that name; the key index of the kind when cle.
constexpr TChampSconet Indexe(const char* xml, const char* propriete, const char* index, bool cle = false,
                              TypeLectureSconet lecture = LS_TelQuel) {
  TChampSconet c{xml, propriete, SS_Texte, lecture};
  c.Index = index;
  c.Cle = cle;
  return c;
}
constexpr TChampSconet Cle(const char* xml, const char* propriete, const char* index) {
  return Indexe(xml, propriete, index, true);
}
// A key stored without its surrounding blanks.
constexpr TChampSconet CleEpuree(const char* xml, const char* propriete, const char* index) {
  return Indexe(xml, propriete, index, true, LS_Epure);
}
// A field not read from the file.
constexpr TChampSconet NonLu(const char* propriete, TypeStockageSconet stockage = SS_Texte) {
  return {nullptr, propriete, stockage, LS_NonLu};
}
constexpr TChampSconet Reference(const char* xml, const char* propriete, TClasse::Acces cible, const char* nomCible,
                                 std::uint8_t statutInconnu, TypeLectureSconet lecture, const char* index = nullptr) {
  TChampSconet c{xml, propriete, SS_Reference, lecture, cible, nomCible, statutInconnu};
  c.Index = index;
  return c;
}

// A code-and-label kind: the code (its key), "LIBELLE_COURT" and "LIBELLE_LONG", then the
// fields given.
template <class... A>
constexpr auto CodeEtLibelles(TChampSconet code, A... autres) {
  return std::array<TChampSconet, 3 + sizeof...(A)>{code, Texte("LIBELLE_COURT", "LibelleCourt"),
                                                     Texte("LIBELLE_LONG", "LibelleLong"), autres...};
}

// The published properties of a kind's fields, in their order.
template <std::size_t N>
constexpr std::array<TProprieteDeclaree, N> Proprietes(const std::array<TChampSconet, N>& champs) {
  std::array<TProprieteDeclaree, N> r{};
  for (std::size_t i = 0; i < N; ++i) {
    const TChampSconet& c = champs[i];
    switch (c.Stockage) {
      case SS_Texte: r[i] = champs::String(c.Propriete); break;
      case SS_Date: r[i] = champs::TDateTime(c.Propriete); break;
      case SS_Reel: r[i] = champs::Double(c.Propriete); break;
      case SS_Entier: r[i] = champs::Integer(c.Propriete); break;
      case SS_Booleen: r[i] = champs::Booleen(c.Propriete); break;
      case SS_Reference: r[i] = {c.Propriete, c.NomCible, tkClass, c.Cible, true, -1}; break;
    }
  }
  return r;
}

// The number of the field of that property; a property the kind does not have stops the
// compilation.
template <std::size_t N>
consteval std::int32_t NumeroChamp(const std::array<TChampSconet, N>& champs, std::string_view propriete) {
  for (std::size_t i = 0; i < N; ++i)
    if (std::string_view(champs[i].Propriete) == propriete) return static_cast<std::int32_t>(i + 1);
  throw "propriété inconnue";
}

template <class C>
constexpr TAccesClasseDbXML ClasseDe() {
  return []() -> const TClasseArticleDbXMLMeta& { return C::ClasseStatique(); };
}

}  // namespace sconet

// A reference field read by key (an unknown code gives the status: 136 or 132); the same with
// the text trimmed first; a reference not read from the file, with an optional index.
#define BV_SCONET_REFERENCE(Xml, Propriete, C, Statut)                                                      \
  ::brevanor::sconet::Reference(Xml, Propriete, ::brevanor::detail::AccesParent<C>(), #C, Statut, \
                                ::brevanor::LS_Cle)
#define BV_SCONET_REFERENCE_EPUREE(Xml, Propriete, C, Statut)                                               \
  ::brevanor::sconet::Reference(Xml, Propriete, ::brevanor::detail::AccesParent<C>(), #C, Statut, \
                                ::brevanor::LS_CleEpuree)
#define BV_SCONET_LIEN(Propriete, C, ...)                                                                   \
  ::brevanor::sconet::Reference(nullptr, Propriete, ::brevanor::detail::AccesParent<C>(), #C, 0,  \
                                ::brevanor::LS_NonLu __VA_OPT__(, ) __VA_ARGS__)

// In the body of a record kind: its metaclass, its declaration and the class-level
// operations made from it. The kind then declares its fields, `static constexpr std::array
// Champs{...}`.
#define BV_ARTICLE_SCONET(T)                                                                                 \
  BV_ARTICLE_DBXML(T, TArticleDbXMLSconet)                                                                     \
  static const ::brevanor::TGenreSconet& GenreSconet();                                                      \
  static void DeclarerIndex(::brevanor::TTable* table) { DeclarerIndexSelon(GenreSconet(), table); }        \
  static void DeclarerNoeuds(::brevanor::TDbXMLReader& lecteur) { DeclarerNoeudsSelon(GenreSconet(), lecteur); } \
  static void DeclarerChamps(::brevanor::TDbXMLReader& lecteur) { DeclarerChampsSelon(GenreSconet(), lecteur); } \
  const ::brevanor::TGenreSconet& Declaration() const override { return GenreSconet(); }                    \
  static consteval std::int32_t Champ(std::string_view propriete) {                                           \
    return ::brevanor::sconet::NumeroChamp(T::Champs, propriete);                                             \
  }

// In a source file: the metaclass of a record kind, its published properties made from its
// fields, and its declaration with its element (nil: met only nested) and, optionally, the
// array of the containers and nested records met inside its records.
#define BV_DEFINIR_ARTICLE_SCONET(T, Element, ...)                                                  \
  namespace {                                                                                       \
  std::int32_t indexCle##T = ::brevanor::MaxInt;                                                    \
  constexpr auto proprietes##T = ::brevanor::sconet::Proprietes(T::Champs);                         \
  }                                                                                                 \
  const ::brevanor::TGenreSconet& T::GenreSconet() {                                                \
    static constinit const ::brevanor::TGenreSconet genre{                                          \
        #T, Element, T::Champs, std::span<const ::brevanor::TNoeudSconet>{__VA_ARGS__}, &indexCle##T}; \
    return genre;                                                                                   \
  }                                                                                                 \
  BV_DEFINIR_ARTICLE(T, ::brevanor::TArticleDbXMLSconet, proprietes##T)

}  // namespace brevanor
