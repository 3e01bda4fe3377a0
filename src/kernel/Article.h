#pragma once
// Articles: the record objects of the data kernel. An article object holds no values: it
// names a table and a position, and its published properties read and write the columns
// of that table at that position.
//
// An article class is declared once: its published properties (each becomes a typed
// column, its index the column number), the options of its reference properties, and its
// indexes, declared on every table of the class:
//
//   class TSalle : public TArticle {
//     BV_ARTICLE(TSalle, TArticle)
//    public:
//     std::string GetNom() const { return GetString(0); }
//     void SetNom(const std::string& v) { SetString(0, v); }
//     static void DeclarerIndex(TTable* table) { table->AjouterIndex("Nom", {{0}}, ruiCleUnique); }
//   };
//
//   constexpr TProprieteDeclaree champsSalle[] = {
//       champs::String("Nom"), champs::Integer("Capacite"), BV_CHAMP_REFERENCE("Site", TSite)};
//   constexpr TRegleReference reglesSalle[] = {{"Site", RSR_SuppressionInterdite, false}};
//   BV_DEFINIR_ARTICLE(TSalle, TArticle, champsSalle, reglesSalle)
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/objects/ValeursTypees.h"
#include "kernel/CustomTable.h"
#include "kernel/ExportXML.h"
#include "platform/Conversion.h"

namespace brevanor {

class TArticle;
class TErreur;
class TListeArticles;
class TTable;

// The options of a reference property, declared with its class; a reference property
// without one indexes its values, accepts null references and takes the default article
// when the referenced article is deleted.
struct TRegleReference {
  const char* Nom;
  TypeRegleSuppressionReference Regle = RSR_ValeurParDefaut;
  bool ReferenceNulle = true;
  bool ReferenceIndexee = true;
};

// Metaclass of the article classes: their class-level operations.
class TClasseArticleMeta : public TClasse {
 public:
  constexpr TClasseArticleMeta(const char* nom, Acces parent, Fabrique fabrique,
                               std::span<const TEntreeInterface> interfaces = {},
                               std::span<const TProprieteDeclaree> proprietes = {},
                               std::span<const TRegleReference> regles = {})
      : TClasse(nom, parent, fabrique, interfaces, proprietes), Regles(regles) {}

  // A new list of the class's published fields, inherited first; the caller owns it.
  virtual TListeChampsPublies* ListeChampsPublies() const;
  // Declares the class's indexes on a new table of the class.
  virtual void DeclarerIndex(TTable* table) const {}
  // Creates the class's default articles in a table of a base.
  virtual void CreerArticlesParDefaut(TTable* table) const {}
  // The article that replaces a deleted one in references under RSR_ValeurParDefaut; nil
  // makes such references null.
  virtual TArticle* ArticleParDefaut(TCustomTable* table) const { return nullptr; }
  // A new article object of the class for (table, numero) in the given state.
  virtual TArticle* CreerArticle(TCustomTable* table, std::int32_t numero, std::uint8_t etat) const { return nullptr; }

  // The options declared by this class.
  std::span<const TRegleReference> ReglesReferences() const { return Regles; }
  // The options of a property, declared by this class or an ancestor; nil when none.
  const TRegleReference* RegleDe(std::string_view nomPropriete) const;

 private:
  std::span<const TRegleReference> Regles;
};

// The metaclass of an article class T; a family of article classes with class-level
// operations of its own names its metaclass base (derived from TClasseArticleMeta).
template <class T, class Base = TClasseArticleMeta>
class TMetaArticle : public Base {
 public:
  using Base::Base;
  TListeChampsPublies* ListeChampsPublies() const override { return T::ListeChampsPublies(*this); }
  void DeclarerIndex(TTable* table) const override { T::DeclarerIndex(table); }
  void CreerArticlesParDefaut(TTable* table) const override { T::CreerArticlesParDefaut(table); }
  TArticle* ArticleParDefaut(TCustomTable* table) const override { return T::ArticleParDefaut(table); }
  // Nil for an abstract class (the base of a family of article classes).
  TArticle* CreerArticle(TCustomTable* table, std::int32_t numero, std::uint8_t etat) const override {
    if constexpr (std::is_abstract_v<T>) {
      return nullptr;
    } else {
      return brevanor::Creer<T>(table, numero, etat);
    }
  }
};

// States of an article object.
enum TypeEtatArticle : std::uint8_t {
  EA_Table = 0,         // an article of its table
  EA_Transitoire = 1,   // a working copy
  EA_Alias = 2,         // designates an article; assigning another one makes it designate that one
};

class TArticle : public TObjetInterfacable, public TTracableBloc, public TVerifiableDelegue, public IXMLExportable {
 public:
  using TMeta = TMetaArticle<TArticle>;
  BV_CLASSE_META(TArticle, TMeta)

 public:
  // An article object that designates nothing.
  TArticle();
  // The article of number numero of the table (state EA_Table or EA_Alias); a working copy
  // (EA_Transitoire) takes a new position in the table of working copies of its class.
  TArticle(TCustomTable* table, std::int32_t numero, std::uint8_t etat = EA_Table);
  void Construire() override;
  // A working copy frees its position in the table of working copies.
  ~TArticle() override;

  // --- Class level (each article class may hide them with its own) -----------------------
  static TListeChampsPublies* ListeChampsPublies(const TClasseArticleMeta& classe);
  static void DeclarerIndex(TTable* table) {}
  static void CreerArticlesParDefaut(TTable* table) {}
  static TArticle* ArticleParDefaut(TCustomTable* table) { return nullptr; }

  // --- Operations -----------------------------------------------------------------------
  // Usable: not dead, with a table, and a working copy or a live position.
  bool EstValide() const;
  // The reference of the article (for a working copy, that of its source); the zero
  // reference when the article is not valid or has no position.
  TypeReferenceArticle Reference() const;
  // Position + 1 (for a working copy, its source's number); MaxInt when there is none.
  std::int32_t Numero() const;
  // 0 for the same object; same class: the other's values against this article's, column
  // by column (1 greater, -1 smaller on the first that differs); other classes: by name.
  std::int8_t Comparer(TArticle* autre);
  // A table article takes the table and the position numero - 1.
  void Placer(TCustomTable* table, std::int32_t numero, bool avecCopie);
  // The object is no longer usable: dead, without position.
  void MarquerMort();
  // A working copy forgets its source (its values stay); a table article leaves its table.
  void Detacher();
  // Gives a working copy back to its factory for reuse.
  void Liberer();
  // A working copy moves onto the first article of the index (0), or 2 when it is empty.
  std::uint8_t Premier(TTable* table, std::int32_t numeroIndex);
  // A working copy moves onto the next article of the index (0), or 2 at the end.
  std::uint8_t Suivant(std::int32_t numeroIndex);

  // --- Virtual operations ---------------------------------------------------------------
  // A working copy takes the default value of every column.
  virtual void InitialiserValeurs();
  // Copies the values of the source into this article; false when either cannot.
  virtual bool Assigner(TArticle* source);
  // The same; a working copy also takes the source as its source.
  virtual bool AssignerDepuis(TArticle* source);
  // Creates this article in the table; nil, or the error.
  [[nodiscard]] virtual TErreur* Creer(TTable* table);
  // Two-phase construction stays reachable by its short name in article classes.
  template <class T, class... A>
  static T* Creer(A&&... args) {
    return ::brevanor::Creer<T>(std::forward<A>(args)...);
  }
  // Assigns the source when given, then writes a working copy back into its source.
  [[nodiscard]] virtual TErreur* Modifier(TArticle* source = nullptr);
  // Whether the article may be deleted: nil, or the error that forbids it.
  [[nodiscard]] virtual TErreur* TesterSuppression();
  // A new list (temporary) of the articles of the list that may be deleted.
  virtual TListeArticles* ListeSupprimables(TListeArticles* liste);
  // Deletes the article from its table (a working copy: its source); nil, or the error.
  [[nodiscard]] virtual TErreur* Supprimer();
  // The article's own self-check: nothing here.
  [[nodiscard]] TErreur* Verifier(TOptionsVerification* options) override { return nullptr; }


  // --- IXMLExportable ---------------------------------------------------------------------
  // An "article" element ("numero"), one "champ" per column holding the value's text.
  platform::TElementXml SaveToXMLNode(platform::TElementXml noeud, std::uint8_t mode) override;

  // A working copy of the article numero of the table (blank for MaxInt).
  static TArticle* CreerArticleTransitoire(const TClasse& classe, TCustomTable* table, std::int32_t numero);

  // --- Typed column accessors, by column number -----------------------------------------
  // GetNom / SetNom for each plain value type (see core/objects/ValeursTypees.h).
#define BV_ACCESSEURS_VALEUR(Nom)                          \
  valeurs::Nom::TypeValeur Get##Nom(std::int32_t n) const; \
  void Set##Nom(std::int32_t n, const valeurs::Nom::TypeValeur& v);
  BV_VALEURS_SIMPLES(BV_ACCESSEURS_VALEUR)
#undef BV_ACCESSEURS_VALEUR
  TObject* GetObjet(std::int32_t n) const;
  void SetObjet(std::int32_t n, TObject* v);
  // The referenced article (the table's object, not a working copy); nil for a null
  // reference.
  TArticle* GetReference(std::int32_t n) const;
  // Stores the article's reference (a working copy: its source's); nil stores none.
  void SetReference(std::int32_t n, TArticle* article);

  // The column n of the article's table as its class; another class raises the
  // invalid-cast error.
  template <class C>
  C* Colonne(std::int32_t n) const {
    auto* c = Table != nullptr && n >= 0 && n < Table->NombreChamps() ? dynamic_cast<C*>(Table->Champ(n)) : nullptr;
    if (c == nullptr) throw platform::EConversionInvalide();
    return c;
  }
  template <class C>
  typename C::TValeur Valeur(std::int32_t n) const {
    return Colonne<C>(n)->GetValeur(Position);
  }
  template <class C>
  void SetValeur(std::int32_t n, const typename C::TValeur& v) {
    Colonne<C>(n)->SetValeur(Position, v);
  }

  // --- ITracable (the switch is the mixin's) ---------------------------------------------
  // With detail, the table's trace of the article; without, the object's "classe" block.
  std::string Tracer(bool detaille = false, TCustomTraceur* traceur = nullptr) override;
  // The table's one-line text of the article.
  std::string EnTexte() override;

  std::int32_t GetHandle() const { return Handle; }
  std::uint8_t GetEtat() const { return Etat; }
  TCustomTable* GetTable() const { return Table; }
  std::int32_t GetPosition() const { return Position; }
  // The ordinal at which the article was last found or placed in an index; 0 when none.
  std::int32_t GetIndiceHint() const { return IndiceHint; }
  void SetIndiceHint(std::int32_t v) { IndiceHint = v; }
  bool EstMort() const { return Mort != 0; }

 protected:
  std::int32_t Handle;
  std::uint8_t Etat = EA_Table;
  TCustomTable* Table = nullptr;  // not owned
  std::int32_t Position = MaxInt;
  std::int32_t IndiceHint = 0;
  std::uint8_t Mort = 0;

 private:
  bool AssignerSelon(TArticle* source, bool depuis);
};

class TArrayOfArticle;

// Articles compare (criterion 0) by their own comparison, (criterion 1) by handle, the
// same object only being equal; any other criterion makes all articles equal. A copy
// keeps the destination's content; the array frees nothing.
struct TMethodesArticle : TMethodesDonnees<TArticle*, TArrayOfArticle> {
  static constexpr bool AvecCreerTableau = false;
  static void Copier(TArticle*, TArticle*&) {}
  static void Copier(TArticle*, TArticle*&, TCustomParametre*) {}
  static std::int8_t Comparer(TArticle* a, TArticle* b, std::int32_t critere, TObject*);
  static void Ecrire(TArticle*, IFormatter*, const TClasseFormatSerialisationMeta*) {}
  static TArticle* Lire(IFormatter*, const TClasseFormatSerialisationMeta*) { return nullptr; }
  static std::string Tracer(TArticle* e, bool detaille, TCustomTraceur* traceur) {
    return e != nullptr ? e->Tracer(detaille, traceur) : std::string();
  }
};

BV_DECLARER_TABLEAU(Article, TMethodesArticle)

// Makers of the published properties of article classes, by field class.
namespace champs {
constexpr TProprieteDeclaree Propriete(const char* nom, const char* type, TGenrePropriete genre) {
  return {nom, type, genre, nullptr, true, -1};
}
// The property of a value type, as its descriptor declares it.
template <class D>
constexpr TProprieteDeclaree ProprieteDe(const char* nom) {
  return Propriete(nom, D::TypePropriete, D::Genre);
}
// champs::Nom for each plain value type, and champs::Interface.
#define BV_PROPRIETE_VALEUR(Nom) \
  constexpr TProprieteDeclaree Nom(const char* nom) { return ProprieteDe<valeurs::Nom>(nom); }
BV_VALEURS_SIMPLES(BV_PROPRIETE_VALEUR)
BV_PROPRIETE_VALEUR(Interface)
#undef BV_PROPRIETE_VALEUR
// A property holding an object of class C, or (C an article class) a reference to an
// article of C; type is C's name.
template <class C>
constexpr TProprieteDeclaree Classe(const char* nom, const char* type) {
  return {nom, type, tkClass, detail::AccesParent<C>(), true, -1};
}
}  // namespace champs

}  // namespace brevanor

// A reference property to articles of class C (or an object property of class C).
#define BV_CHAMP_REFERENCE(Nom, C) ::brevanor::champs::Classe<C>(Nom, #C)
#define BV_CHAMP_OBJET(Nom, C) ::brevanor::champs::Classe<C>(Nom, #C)

// In the body of an article class: its metaclass and the article constructors.
#define BV_ARTICLE(T, Parent)                 \
 public:                                      \
  using TMeta = ::brevanor::TMetaArticle<T>;  \
  BV_CLASSE_META(T, TMeta)                    \
 public:                                      \
  using Parent::Parent;

// In a source file: the metaclass of an article class, with its published properties (an
// array of TProprieteDeclaree, or {}) and, optionally, the options of its reference
// properties (an array of TRegleReference).
#define BV_DEFINIR_ARTICLE(T, Parent, Champs, ...)                                              \
  const T::TMeta& T::ClasseStatique() {                                                         \
    static constinit const T::TMeta classe{#T, ::brevanor::detail::AccesParent<Parent>(),       \
                                           ::brevanor::detail::FabriqueDe<T>(),                 \
                                           ::brevanor::detail::InterfacesDe<T>::entrees, Champs \
                                               __VA_OPT__(, ) __VA_ARGS__};                     \
    return classe;                                                                              \
  }                                                                                             \
  const ::brevanor::TClasse& T::Classe() const { return ClasseStatique(); }
