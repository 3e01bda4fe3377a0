#pragma once
// Tables of the data kernel: the articles of one article class, stored column by column,
// one field per published property. An article is a position, the index of its values in
// every column; the table allocates, reuses and frees positions and reports its failures
// by the code of its last error.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "containers/ArraysValeurs.h"
#include "core/objects/ListePossedante.h"
#include "core/services/ObjetEvent.h"
#include "core/services/Verification.h"
#include "kernel/CustomChamp.h"
#include "kernel/ExportXML.h"

namespace brevanor {

class TArticle;
class TBase;
class TClasseArticleMeta;
class TErreur;

// Codes of the last error of a table.
enum TypeErreurTable : std::int32_t {
  ErreurArticleInexistant = -1,
  ErreurDoublon = -2,
  ErreurIndexation = -3,
  ErreurIndexInexistant = -4,
  ErreurTriIndex = -5,
  ErreurSuppressionImpossible = -6,
  ErreurAssignationImpossible = -7,
  ErreurTablePleine = -8,
  ErreurPasDeChampOriginal = -9,
  ErreurPasDArticleOriginal = -10,
};
// The text of an error kind; empty for 0 and for a number that is no kind.
[[nodiscard]] std::string_view TexteTypeErreurTable(std::int32_t code);

// Raised when a table is made for an article class that has a property whose type word
// no field class is registered for.
class ETypeChampInconnu : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TCustomTable : public TObjetAbonnant, public TTracableBloc, public TVerifiableDelegue, public IXMLExportable {
  BV_CLASSE(TCustomTable)

 public:
  // The blank table that the copy of a base fills with Assigner.
  TCustomTable() = default;
  // The columns are made by the construction step (one per published field of the class).
  TCustomTable(const TClasseArticleMeta& classeArticle, TBase* base, std::int32_t taillePage = 1024)
      : ClasseArticle(&classeArticle), Base(base), TaillePage(taillePage) {}
  void Construire() override;
  ~TCustomTable() override;

  // --- Virtual operations ---------------------------------------------------------------
  // Copies into position the values that source holds at positionSource, column i from
  // column i (computed columns skipped). No existence check, no index upkeep.
  virtual bool CopierValeurs(TCustomTable* source, std::int32_t positionSource, std::int32_t position);
  // Writes the values of the article (read in its own table at its own position) into
  // position.
  virtual bool EcrireArticle(TArticle* article, std::int32_t position);
  // Makes this blank table a copy of source, columns re-made for it; references of the
  // copied columns look up their tables in baseCible.
  virtual void Assigner(TCustomTable* source, TBase* baseSource, TBase* baseCible);
  // Sets the position and the table of the reference (the interface slot is kept).
  virtual void ReferenceDePosition(std::int32_t position, TypeReferenceArticle& reference);
  // Allocates a position (the most recently freed first) with the columns' default values.
  [[nodiscard]] virtual bool NouvelArticle(std::int32_t& position);
  // Frees the position numero - 1.
  [[nodiscard]] virtual bool SupprimerArticle(std::int32_t numero);
  // EcrireArticle into a live position.
  [[nodiscard]] virtual bool ModifierArticle(TArticle* article, std::int32_t position);
  [[nodiscard]] virtual bool ModifierTransitoire(TArticle* article, std::int32_t position);
  [[nodiscard]] virtual bool EcrireEnNumero(std::int32_t numero, TArticle* article);
  [[nodiscard]] virtual bool Supprimer(TArticle* article);
  [[nodiscard]] virtual bool SupprimerNumero(std::int32_t numero);
  // The text of the last error; empty for codes this class does not know.
  virtual std::string TexteErreur();
  // The self-check of the articles: nothing here.
  [[nodiscard]] TErreur* Verifier(TOptionsVerification* options) override { return nullptr; }
  // ITracable: the switch and the "classe" block are the mixin's; the table's own text:
  // "Table de '%s' (%d élément(s))" when traceable.
  std::string EnTexte() override;
  // A "table" element with the article class's name.
  platform::TElementXml SaveToXMLNode(platform::TElementXml noeud, std::uint8_t mode) override;
  // True for a table of working copies, whose columns notify nobody.
  virtual bool EstTableDeTransitoires() const = 0;

  // --- Columns and positions ------------------------------------------------------------
  TCustomChamp* Champ(std::int32_t indice) const { return Colonnes->ElementDeRang(indice); }
  std::int32_t NombreChamps() const { return Colonnes != nullptr ? Colonnes->NombreElements() : 0; }
  // The position holds an article (asked of the first column).
  bool Existe(std::int32_t position) const;
  // The errors of the reference columns of one article that do not accept their value.
  [[nodiscard]] TErreur* VerifierReferencesNulles(std::int32_t position);
  // The article's values (in its own table) against those stored at position, column by
  // column: 0 when all equal, else 1 (the article's value greater) or 255 (smaller) for the
  // first column that differs.
  std::uint8_t ComparerArticle(std::int32_t position, TArticle* article);
  // Applies the deletion rules of the references to the article at position.
  [[nodiscard]] bool AppliquerReglesSuppression(std::int32_t position);
  // A "classe" block of the article at position, one line per column.
  std::string TracerArticle(std::int32_t position, bool detaille, TCustomTraceur* traceur);
  // The texts of the article's values, separated by " | ".
  std::string ArticleEnTexte(std::int32_t position);


  const TClasseArticleMeta* GetClasseArticle() const { return ClasseArticle; }
  // The name of the article class, for messages and traces.
  std::string NomClasseArticle() const;
  TBase* GetBase() const { return Base; }
  std::int32_t GetNombre() const { return Nombre; }
  std::int32_t GetDerniereErreur() const { return DerniereErreur; }
  void SetDerniereErreur(std::int32_t code) { DerniereErreur = code; }
  const TArrayOfCardinal* GetLibres() const { return Libres.get(); }

 protected:
  // In a debug build, stops when the table of a base is changed off the base's thread.
  void VerifierThread() const;
  // The column of a published field.
  virtual TCustomChamp* CreerColonne(const TChampPublie& champ);

  const TClasseArticleMeta* ClasseArticle = nullptr;
  TBase* Base = nullptr;  // not owned
  std::int32_t TaillePage = 1024;
  TListePossedante<TArrayOfChamp> Colonnes;  // with the columns
  TCustomChamp* PremiereColonne = nullptr;
  std::int32_t Nombre = 0;
  TPossede<TArrayOfCardinal> Libres;  // freed positions, in the order freed
  std::int32_t DerniereErreur = 0;
};

}  // namespace brevanor
