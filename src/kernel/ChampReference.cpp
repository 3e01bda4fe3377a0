#include "kernel/ChampReference.h"

#include "kernel/Article.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TChampReference, TChampReference::TChamp, TClasseChampMeta)

std::string TTraitsChampReference::Texte(const TypeReferenceArticle& v) { return TMethodesReferenceArticle::EnTexte(v); }

void TChampReference::Construire() {
  TChamp::Construire();
  if (ReferenceIndexee) Index.reset(Creer<TIndexReferences>(this));
}

std::string TChampReference::NomType() const {
  return ClasseArticles != nullptr ? std::string(ClasseArticles->Nom()) : std::string();
}

bool TChampReference::Indexer(std::int32_t position) {
  if (Index == nullptr) return true;
  if (!ReferenceNulle && GetValeur(position).Table == nullptr) {
    Index->Retirer(position, nullptr, true);
    return false;
  }
  return Index->Inserer(position, nullptr, true, false);
}

void TChampReference::Desindexer(std::int32_t position, bool suppression) {
  if (Index != nullptr) Index->Retirer(position, nullptr, suppression);
}

void TChampReference::SetReference(std::int32_t positionReferencee, TCustomTable* tableReferencee,
                                   std::int32_t position) {
  Desindexer(position, true);
  TypeReferenceArticle r;
  r.Position = tableReferencee != nullptr ? positionReferencee : MaxInt;
  r.Table = positionReferencee != MaxInt ? tableReferencee : nullptr;
  Placer(position, r);
  Indexer(position);
}

void TChampReference::SetArticle(TArticle* article, std::int32_t position) {
  if (article == nullptr) {
    SetReference(MaxInt, nullptr, position);
  } else {
    SetReference(article->GetPosition(), article->GetTable(), position);
  }
}

bool TChampReference::EstReferenceAutorisee(const TypeReferenceArticle& reference) const {
  if (ReferenceNulle) return true;
  if (reference.Table == nullptr) return false;
  if (RegleSuppressionReference != RSR_ValeurParDefaut) return true;
  const auto* classe = dynamic_cast<const TClasseArticleMeta*>(ClasseArticles);
  return classe != nullptr && classe->ArticleParDefaut(reference.Table) != nullptr;
}

}  // namespace brevanor
