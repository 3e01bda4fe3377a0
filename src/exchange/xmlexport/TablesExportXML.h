#pragma once
// The tables and articles of an XML export. An export is a small in-memory base: one table per
// kind of exported record, each record an article whose published properties are the values
// written. A filler reads the program's data record by record into a working article; the
// article checks itself and gathers its own errors; only a valid article enters its table; at
// the end each table writes its articles in the order of its chosen index.
//
// An article class is declared once, with its fields and the element of each:
//
//   class TArticlePays : public TArticleExportXML {
//     BV_ARTICLE_EXPORT_XML(TArticlePays, TArticleExportXML)
//    public:
//     static constexpr TBaliseExportXML Balises[] = {{1, "CODE"}, {2, "LIBELLE"}};   // and Attributs
//     bool Verifier() override { return VerifierObligatoires({1}); }
//   };
//   constexpr TProprieteDeclaree champsPays[] = {champs::String("Code"), champs::String("Libelle")};
//   BV_DEFINIR_ARTICLE(TArticlePays, TArticleExportXML, champsPays)      // in the .cpp
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "exchange/xmlexport/ErreursExportXML.h"
#include "exchange/xmlexport/FormatterExportXML.h"
#include "kernel/Article.h"
#include "kernel/ListeArticles.h"
#include "kernel/Table.h"

namespace brevanor {

class TArticleExportXML;
class TGestionnaireExportXML;
class TTableExportXML;

// Field number to element (or attribute) name, in ascending field order.
using TBalisesExportXML = std::map<std::uint32_t, std::string>;

// One entry of an article class's element names (a nil name: the field has none).
struct TBaliseExportXML {
  std::uint32_t Champ;
  const char* Nom;
};

// The filler protocol of a table.
struct IRemplisseurArticleExportXML : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{FBD193A2-F87D-455E-855A-DA301839AE0C}");
  // Starts on the source data; encore tells whether a first record exists.
  virtual void Premier(bool& encore) = 0;
  virtual void Terminer() = 0;
  // Fills the article from the current source record, moves on and tells whether one remains;
  // a status to trace, or nil.
  [[nodiscard]] virtual TErreurStatut* Remplir(TArticleExportXML* article, bool& encore, std::int32_t parametre) = 0;
  virtual void ArticleTraite(TArticleExportXML* article) = 0;
};

// Base of the fillers: the manager it works for.
class TRemplisseurArticleExportXML : public TObject {
  BV_CLASSE(TRemplisseurArticleExportXML)

 public:
  explicit TRemplisseurArticleExportXML(TGestionnaireExportXML* gestionnaire = nullptr) : Gestionnaire(gestionnaire) {}
  virtual void Premier(bool& encore) {}
  virtual void Terminer() {}
  [[nodiscard]] virtual TErreurStatut* Remplir(TArticleExportXML* article, bool& encore, std::int32_t parametre) = 0;
  virtual void ArticleTraite(TArticleExportXML* article) {}

  TGestionnaireExportXML* GetGestionnaire() const { return Gestionnaire; }

 protected:
  TGestionnaireExportXML* Gestionnaire;  // not owned
};

// The class-level operation of the exported article classes: the element and attribute names
// of their fields.
class TClasseArticleExportXMLMeta : public TClasseArticleMeta {
 public:
  using TClasseArticleMeta::TClasseArticleMeta;
  virtual void DeclarerBalises(TBalisesExportXML& balises, TBalisesExportXML& attributs) const {}
};

template <class T>
class TMetaArticleExportXML : public TMetaArticle<T, TClasseArticleExportXMLMeta> {
 public:
  using TMetaArticle<T, TClasseArticleExportXMLMeta>::TMetaArticle;
  void DeclarerBalises(TBalisesExportXML& balises, TBalisesExportXML& attributs) const override {
    for (const TBaliseExportXML& b : std::span<const TBaliseExportXML>(T::Balises))
      if (b.Nom != nullptr) balises[b.Champ] = b.Nom;
    for (const TBaliseExportXML& a : std::span<const TBaliseExportXML>(T::Attributs))
      if (a.Nom != nullptr) attributs[a.Champ] = a.Nom;
  }
};

// In the body of an exported article class (defined with BV_DEFINIR_ARTICLE).
#define BV_ARTICLE_EXPORT_XML(T, Parent)              \
 public:                                              \
  using TMeta = ::brevanor::TMetaArticleExportXML<T>; \
  BV_CLASSE_META(T, TMeta)                            \
 public:                                              \
  using Parent::Parent;

// One exported record. Field 0, "NumeroArticleTableQo", is the number of the source record in
// the program's base; every error of the article carries it.
class TArticleExportXML : public TArticle, public IExportableXML, public ISerializable {
  BV_ARTICLE_EXPORT_XML(TArticleExportXML, TArticle)

 public:
  static constexpr std::int32_t ChampNumeroArticleTableQo = 0;
  // The names of the fields' elements and attributes; a class declares its own.
  static constexpr std::span<const TBaliseExportXML> Balises{};
  static constexpr std::span<const TBaliseExportXML> Attributs{};

  // True when the article gathered no error.
  virtual bool EstValide() const { return ListeErreurs == nullptr; }
  // The text written for a field: empty for an object or a reference field, "0" or "1" for a
  // boolean, the field's own text otherwise. Raises TExceptionExportXML "Echec dans la
  // récupération de la valeur du champ : %s" for a field it cannot read.
  virtual std::string ValeurTexte(std::int32_t champ);
  // Whether a field whose text is empty is written: never here.
  virtual bool EcrireSiVide(std::int32_t champ) { return false; }
  // The article's own checks.
  virtual bool Verifier() = 0;

  // --- For the article classes ----------------------------------------------------------
  // A plain field is filled when its text is not empty, an object field when it holds an
  // object, a reference field when it holds a reference; any other field is filled.
  bool EstRenseigne(std::int32_t champ);
  // An error on each field of the list (ascending) that is not filled; false when one was not.
  bool VerifierObligatoires(std::initializer_list<std::int32_t> champs);
  // A text over max characters is not stored and gives an error on the field.
  void SetTexteLimite(std::int32_t champ, const std::string& texte, std::size_t max);
  // Stores the object; a failure gives an error on the field (the object is then the caller's).
  bool SetObjetChamp(std::int32_t champ, TObject* objet);
  std::uint8_t GetOctet(std::int32_t champ) const { return static_cast<std::uint8_t>(GetCardinal(champ)); }
  void SetOctet(std::int32_t champ, std::uint8_t v) { SetCardinal(champ, v); }
  // Takes the error into the article's own list (level 0), made on first use.
  void AjouterErreur(TErreurExportXML* erreur);
  // An error on a field: the class name, the article's number, the field (or a code) and the
  // field's name ("pas d'info" for a code that is no field of the table).
  void ErreurChamp(std::int32_t champ);
  TListeErreursExportXML* Erreurs() const { return ListeErreurs.get(); }
  // Frees the article's list: its errors are freed when nobody took them.
  void LibererErreurs();
  // Frees the objects the article holds in its object fields, which become empty.
  void LibererObjets();

  // The export table the article belongs to: the one given to a working copy, else its own.
  TTableExportXML* TableExport() const;
  void SetTableExport(TTableExportXML* table) { TableExportXML = table; }

  std::uint32_t GetNumeroArticleTableQo() const { return GetCardinal(ChampNumeroArticleTableQo); }
  void SetNumeroArticleTableQo(std::uint32_t v) { SetCardinal(ChampNumeroArticleTableQo, v); }

  // --- IExportableXML, ISerializable ----------------------------------------------------
  // The article's element (when its table names one), its attributes, then one element per
  // named field in ascending field order; an object field writes its object inside.
  void ExporterXML(IFormatter* formatter) override;
  void Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) override;
  void Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) override;

 protected:
  // The column of a field; nil when the article's table has no such field.
  TCustomChamp* ChampDe(std::int32_t champ) const;

 private:
  std::unique_ptr<TListeErreursExportXML> ListeErreurs;
  TTableExportXML* TableExportXML = nullptr;  // not owned
};

// A list of article references that can be written: each article in list order under the node
// current on entry.
class TListeArticlesExportXML : public TListeArticles, public IExportableXML {
  BV_CLASSE(TListeArticlesExportXML)

 public:
  explicit TListeArticlesExportXML(TListeArticles* source = nullptr);
  void ExporterXML(IFormatter* formatter) override;
};

inline constexpr std::int32_t IndexOrdreAucun = 2147483647;

// A table of an export: the element around its articles, the element of each, the names of
// their fields, the index of their order and the filler.
class TTableExportXML : public TTable, public IRemplisseurArticleExportXML, public IExportableXML, public ISerializable {
  BV_CLASSE(TTableExportXML)

 public:
  TTableExportXML(const TClasseArticleMeta& classeArticle, TBase* base);
  // The columns, then the element names the article class declares.
  void Construire() override;
  // Frees the objects its articles hold.
  ~TTableExportXML() override;

  std::string NomListe;
  std::string NomArticle;
  const TBalisesExportXML& Balises() const { return FBalises; }
  const TBalisesExportXML& Attributs() const { return FAttributs; }
  std::int32_t IndexOrdre = IndexOrdreAucun;
  // The table owns the filler from then on.
  void SetRemplisseur(TRemplisseurArticleExportXML* remplisseur) { Remplisseur.reset(remplisseur); }
  TRemplisseurArticleExportXML* GetRemplisseur() const { return Remplisseur.get(); }
  // The number of the index of that name; IndexOrdreAucun when none.
  std::int32_t NumeroIndex(std::string_view nom) const;
  // Frees the objects of an article of the table and deletes it.
  bool SupprimerArticleExporte(std::int32_t numero);

  // --- IRemplisseurArticleExportXML: forwarded to the filler ----------------------------
  void Premier(bool& encore) override;
  void Terminer() override;
  [[nodiscard]] TErreurStatut* Remplir(TArticleExportXML* article, bool& encore, std::int32_t parametre) override;
  void ArticleTraite(TArticleExportXML* article) override;

  // The list element (when named), then the articles in the order of IndexOrdre; a table
  // without an order index writes only its list element.
  void ExporterXML(IFormatter* formatter) override;
  void Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) override;
  void Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) override;

 private:
  TBalisesExportXML FBalises;
  TBalisesExportXML FAttributs;
  TPossede<TRemplisseurArticleExportXML> Remplisseur;
};

// The table's filler when it has one; nil otherwise.
IRemplisseurArticleExportXML* RemplisseurDe(TTableExportXML* table);

}  // namespace brevanor
