#pragma once
// Reference columns: references to articles of another table (of a given article class),
// with an index of their own values so that the articles referencing a given article are
// found without a scan. A table makes one for every property whose class is an article
// class.
#include <array>
#include <cstdint>
#include <string>

#include "kernel/ChampTemplate.h"
#include "kernel/Index.h"

namespace brevanor {

class TArticle;

struct TTraitsChampReference {
  using TMethodes = TMethodesReferenceArticle;
  using TParametre = TParametreReferenceArticle;
  static constexpr std::array<const char*, 0> Mots{};
  // The one-line text of the referenced article; empty for a null reference.
  static std::string Texte(const TypeReferenceArticle& v);
};

class TChampReference : public TChamp<TTraitsChampReference> {
  BV_CLASSE_META(TChampReference, TClasseChampMeta)

 public:
  TChampReference() = default;
  TChampReference(std::string nom, TCustomTable* table, const TClasse& classeArticles, bool referenceNulle,
                  TypeRegleSuppressionReference regle, bool referenceIndexee)
      : TChamp(std::move(nom), table, false),
        ClasseArticles(&classeArticles),
        ReferenceNulle(referenceNulle),
        RegleSuppressionReference(regle),
        ReferenceIndexee(referenceIndexee) {}
  // The template's construction, then the index of the values when asked.
  void Construire() override;

  // The class name of the referenced articles.
  std::string NomType() const override;
  bool EstReference() const override { return true; }
  TypeReferenceArticle GetReference(std::int32_t position) const override { return GetValeur(position); }
  // Sorts the position in the index; false, and the position left out, for a null
  // reference when null references are refused.
  bool Indexer(std::int32_t position) override;
  // Takes the position out of the index: for good (suppression) or until it is sorted in
  // again.
  void Desindexer(std::int32_t position, bool suppression) override;

  // Stores the reference (referencedPosition in referencedTable) at position, keeping the
  // index: no table gives position MaxInt, position MaxInt gives no table.
  void SetReference(std::int32_t positionReferencee, TCustomTable* tableReferencee, std::int32_t position);
  // The same with an article object's table and position; nil stores the reference of no
  // article.
  void SetArticle(TArticle* article, std::int32_t position);
  // Whether the column accepts the reference (see the options).
  bool EstReferenceAutorisee(const TypeReferenceArticle& reference) const;

  const TClasse* GetClasseArticles() const { return ClasseArticles; }
  bool GetReferenceNulle() const { return ReferenceNulle; }
  TypeRegleSuppressionReference GetRegleSuppressionReference() const { return RegleSuppressionReference; }
  TIndexReferences* GetIndex() const { return Index.get(); }

 protected:
  TPossede<TIndexReferences> Index;
  const TClasse* ClasseArticles = nullptr;
  bool ReferenceNulle = true;
  TypeRegleSuppressionReference RegleSuppressionReference = RSR_ValeurParDefaut;
  bool ReferenceIndexee = true;
};

}  // namespace brevanor
