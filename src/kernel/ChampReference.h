#pragma once
// Reference columns: references to articles of another table (of a given article class),
// with an index of their own values so that the articles referencing a given article are
// found without a scan. A table makes one for every property whose class is an article
// class.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/ChampTemplate.h"
#include "kernel/Index.h"

namespace brevanor {

class TArticle;
class TCustomFiltreArticle;
class TListeArticles;

struct TTraitsChampReference {
  using TMethodes = TMethodesReferenceArticle;
  using TParametre = TParametreReferenceArticle;
  static constexpr std::array<const char*, 0> Mots{};
  // The one-line text of the referenced article; empty for a null reference.
  static std::string Texte(const TypeReferenceArticle& v);
};

extern template class TChamp<TTraitsChampReference>;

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
  // The template's construction, then the index of the values when asked; the column is
  // declared to the referential for the referenced class.
  void Construire() override;
  // Withdrawn from the referential.
  ~TChampReference() override;
  // The values copied (references re-pointed into baseReferences when given), the index
  // copied, and the copy declared to the referential.
  void Assigner(TCustomChamp* source, TBase* baseReferences, TBase* baseCible, TCustomTable* tableSource,
                TCustomTable* tableCible) override;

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
  // Every position holding the reference gets the default value back; true when one did.
  bool AnnulerReferences(const TypeReferenceArticle& reference);
  // A new list (temporary) of the articles of this table holding the reference that the
  // filter (nil: all) accepts, in the order of the index or of the positions.
  TListeArticles* ArticlesReferencant(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre);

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

 private:
  // The positions holding the reference, in the order of the index or of the positions.
  std::vector<std::int32_t> PositionsDe(const TypeReferenceArticle& reference);
  bool Declaree = false;
};

}  // namespace brevanor
