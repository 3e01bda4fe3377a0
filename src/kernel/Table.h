#pragma once
// Indexed tables: the tables that the rest of the program uses. A TTable keeps sorted
// indexes over its columns, checks their uniqueness rules before every write, keeps them
// up to date through writes and deletions, and notifies its subscribers of both.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "kernel/CustomTable.h"
#include "kernel/Index.h"

namespace brevanor {

class TCustomFiltreArticle;
class TCustomTraiterArticle;
class TFabriqueArticles;
class TListeArticles;

// Notified with the article written, before and after a write; with the article deleted
// before a deletion, with nil after it. Drawn when the module starts.
extern TypeEventId IdEvtAvantEcriture;
extern TypeEventId IdEvtApresEcriture;
extern TypeEventId IdEvtAvantSuppression;
extern TypeEventId IdEvtApresSuppression;

class TTable : public TCustomTable {
  BV_CLASSE(TTable)

 public:
  // The blank table that the copy of a base fills with Assigner.
  TTable();
  // With a default index, "Index0" (no key field, no rule) is index 0; the table class's
  // DeclarerIndex, then the article class's, declare the others.
  TTable(const TClasseArticleMeta& classeArticle, TBase* base, bool avecIndexParDefaut = true,
         std::int32_t taillePage = 1024);
  void Construire() override;
  ~TTable() override;

  // --- Replaced operations --------------------------------------------------------------
  // The indexed write (position MaxInt: a new article); see Ecrire.
  bool EcrireArticle(TArticle* article, std::int32_t position) override;
  // The copy of the columns, then of every index for this table.
  void Assigner(TCustomTable* source, TBase* baseSource, TBase* baseCible) override;
  [[nodiscard]] bool EcrireEnNumero(std::int32_t numero, TArticle* article) override;
  // The deletion under the deletion rules, with index upkeep and notifications.
  [[nodiscard]] bool Supprimer(TArticle* article) override;
  [[nodiscard]] bool SupprimerNumero(std::int32_t numero) override;
  // The texts of all codes, as "Table de %s : %s" (article class, text).
  std::string TexteErreur() override;
  // "Nombre Articles".
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // A block "table" around the traces of the articles in the order of index 0; answers the
  // articles' text.
  std::string TracerContenu(bool detaille, TCustomTraceur* traceur) override;
  // With detail, the full block; without, the line of the table's text.
  std::string Tracer(bool detaille = false, TCustomTraceur* traceur = nullptr) override;
  // The one-line texts of the articles in the order of index 0, separated by CR LF.
  std::string EnTexte() override;
  bool EstTableDeTransitoires() const override { return false; }

  // --- New operations -------------------------------------------------------------------
  // Run once during construction, after the default index: a table class declares its
  // own indexes there.
  virtual void DeclarerIndex() {}
  // Asks the article class for its default articles.
  virtual void CreerArticlesParDefaut();
  // The article object of a number: a new working copy when transitoire, else the
  // factory's object for the position. Nil (error -1) when the position is not live.
  virtual TArticle* ArticleDeNumero(std::int32_t numero, bool transitoire = false);
  // The article of ordinal rang in the order of the index (nil: error -4 or -1).
  virtual TArticle* ArticleSelonIndex(std::int32_t numeroIndex, std::int32_t rang, bool transitoire = false);

  // The self-check of the articles: the integrity of their references and their own
  // checks. A partial check looks at the articles written since the previous one.
  [[nodiscard]] TErreur* Verifier(TOptionsVerification* options) override;
  // A "table" element; in mode 1 the schema indexes, in mode 2 the articles.
  platform::TElementXml SaveToXMLNode(platform::TElementXml noeud, std::uint8_t mode) override;

  // --- Indexes --------------------------------------------------------------------------
  // Declares an index and answers its number; MaxInt when it cannot be made (a column
  // that does not exist, a name already used). On a table that holds articles they wait
  // to be sorted in, at once when the index has a rule.
  std::int32_t AjouterIndex(std::string nom, std::span<const TypeChampIndex> champs,
                            TypeRegleUnicite regle = ruiSansRegle);
  std::int32_t AjouterIndex(std::string nom, std::initializer_list<TypeChampIndex> champs,
                            TypeRegleUnicite regle = ruiSansRegle) {
    return AjouterIndex(std::move(nom), std::span<const TypeChampIndex>(champs.begin(), champs.size()), regle);
  }
  void SupprimerIndex(std::int32_t numeroIndex);
  std::int32_t NombreIndex() const { return Indexes != nullptr ? Indexes->NombreElements() : 0; }
  // Nil when there is no index of that number.
  TIndex* Index(std::int32_t numeroIndex) const;

  // --- Searches -------------------------------------------------------------------------
  // The ordinal of the article's key in the index and the state of the search (0 found,
  // 1 not found: the ordinal of the first greater key, 2 all smaller: MaxInt). Without
  // such an index: error -4, state 2, MaxInt.
  std::int32_t Rechercher(TArticle* article, std::int32_t numeroIndex, std::uint8_t& etat);
  std::int32_t RechercherPosition(TArticle* article, std::int32_t numeroIndex);
  // The number of the article of ordinal rang in the index; MaxInt when none (error -1
  // for an ordinal above 2147483646, -4 without such an index).
  std::int32_t PositionSelonIndex(std::int32_t rang, std::int32_t numeroIndex);
  // Rechercher, then the article of the ordinal found (unless the state is 2).
  TArticle* RechercherArticle(TArticle* article, std::int32_t numeroIndex, bool transitoire, std::uint8_t& etat);
  // A new list of all articles in the order of the index; the caller owns it.
  TListeArticles* ListeSelonIndex(std::int32_t numeroIndex);
  // Walks the articles in the order of the index with the treatment; false without such an
  // index or when the treatment stopped the walk.
  bool TraiterSelonIndex(std::int32_t numeroIndex, TCustomTraiterArticle* traitement);
  // A new list of the articles whose reference column holds the reference, filtered.
  TListeArticles* ListeReferencants(const TypeReferenceArticle& reference, std::int32_t numeroColonne,
                                    TCustomFiltreArticle* filtre);
  // Deletes every article of the list; true when the list changed.
  bool SupprimerListe(TListeArticles* liste);
  TFabriqueArticles* Fabrique() const { return FFabrique.get(); }

  // --- Writes and state -----------------------------------------------------------------
  // Writes the article as a new one, then points the article object at it; answers its
  // number, MaxInt on failure.
  [[nodiscard]] std::int32_t CreerArticle(TArticle* article);
  // Every index takes the state; when one keeps another (a duplicate waits), error -5 and
  // the table and its indexes keep their state.
  [[nodiscard]] bool SetEtat(TypeEtatIndex etat);
  TypeEtatIndex GetEtat() const { return Etat; }

  std::int32_t GetNumeroIndexParDefaut() const { return NumeroIndexParDefaut; }
  std::int32_t GetNombreIndexSchema() const { return NombreIndexSchema; }
  std::int32_t GetDernierIndexDoublon() const { return DernierIndexDoublon; }

 protected:
  // The write: a new article when position is MaxInt (position then receives it). The
  // uniqueness rules are checked first; a write that an index still refuses is undone
  // whole (values, positions and indexes as before) with error -3.
  bool Ecrire(TArticle* article, std::int32_t& position);
  bool SupprimerPosition(TArticle* article, std::int32_t position);
  // A uniqueness rule of an index of number 1 and above refuses the article's key.
  bool Doublon(TArticle* article, const TEnsembleColonnes& changees);
  // The live positions in the order of index 0 (of positions without index).
  std::vector<std::int32_t> PositionsSelonIndex0();
  // Frees the indexes and their list; the table then has none.
  void LibererIndexes();

  bool AvecIndexParDefaut = true;
  TPossede<TFabriqueArticles> FFabrique;
  TPossede<TListeArticles> AVerifier;
  TPossede<TArrayOfIndex> Indexes;  // the table frees the indexes (LibererIndexes)
  std::int32_t NumeroIndexParDefaut = MaxInt;
  std::int32_t DernierIndexDoublon = MaxInt;
  TypeEtatIndex Etat = EI_Valide;
  std::int32_t NombreIndexSchema = 0;
};

// Draws the table events.
void InitialiserTable();

}  // namespace brevanor
