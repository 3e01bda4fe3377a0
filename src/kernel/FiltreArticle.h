#pragma once
// Filters of referencing articles: for each article that references another through a
// reference column, whether a search keeps it. The deletion filters carry the deletion
// rules of the columns.
#include "kernel/ReferenceArticle.h"

namespace brevanor {

class TChampReference;

class TCustomFiltreArticle : public TArticleEtReference {
  BV_CLASSE(TCustomFiltreArticle)

 public:
  // The referential's search skips the columns of tables of working copies when
  // ignorerTransitoires is set.
  explicit TCustomFiltreArticle(bool ignorerTransitoires = false, bool temporaire = true)
      : TArticleEtReference(temporaire), IgnorerTransitoires(ignorerTransitoires) {}
  // The current reference is the referencing article examined; champ holds its reference.
  virtual bool Accepte(TChampReference* champ) { return true; }
  bool IgnorerTransitoires;
};

// Keeps the articles referencing through RSR_Suppression and RSR_SuppressionInterdite, and
// notes when the second is met.
class TFiltreSuppressionReferencant : public TCustomFiltreArticle {
  BV_CLASSE(TFiltreSuppressionReferencant)

 public:
  TFiltreSuppressionReferencant() : TCustomFiltreArticle(true) {}
  bool Accepte(TChampReference* champ) override;
  bool SuppressionInterdite = false;
};

// Keeps the articles referencing through RSR_Suppression (to be deleted); under
// RSR_ValeurParDefaut the reference is replaced at once by the default article of the
// referenced class (none: the reference of no article) and the article is left out.
class TFiltreDestructionReferencant : public TCustomFiltreArticle {
  BV_CLASSE(TFiltreDestructionReferencant)

 public:
  TFiltreDestructionReferencant() : TCustomFiltreArticle(true) {}
  bool Accepte(TChampReference* champ) override;
};

}  // namespace brevanor
