/*
 * Stores references to articles and keeps an optional sorted index of them in step with the
 * values. Writes go through SetReference or AnnulerReferences, which take the position out of the
 * index, place the value and sort the position in again. PositionsDe is the common search behind
 * AnnulerReferences and ArticlesReferencant, by index when there is one and by scan otherwise.
 * Declaree records that the column is known to TReferentiel, so that the destructor withdraws only
 * a column that was declared.
 */
#include "kernel/ChampReference.h"

#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/FiltreArticle.h"
#include "kernel/ListeArticles.h"
#include "kernel/Referentiel.h"

namespace brevanor {

template class TChamp<TTraitsChampReference>;
BV_DEFINIR_CLASSE_META(TChampReference, TChampReference::TChamp, TClasseChampMeta)

std::string TTraitsChampReference::Texte(const TypeReferenceArticle& v) { return TMethodesReferenceArticle::EnTexte(v); }

void TChampReference::Construire() {
  TChamp::Construire();
  if (ReferenceIndexee) Index.reset(Creer<TIndexReferences>(this));
  // A column made by the default constructor has no class yet; Assigner declares it once it has
  // copied one.
  if (ClasseArticles != nullptr) {
    TReferentiel::DeclarerChampReference(this, *ClasseArticles);
    Declaree = true;
  }
}

TChampReference::~TChampReference() {
  if (Declaree && ClasseArticles != nullptr) TReferentiel::RetirerChampReference(this, *ClasseArticles);
}

void TChampReference::Assigner(TCustomChamp* source, TBase* baseReferences, TBase* baseCible,
                               TCustomTable* tableSource, TCustomTable* tableCible) {
  TChamp::Assigner(source, baseReferences, baseCible, tableSource, tableCible);
  // The cast rests on the call above, which throws EConversionInvalide when the source is of
  // another class.
  auto* s = static_cast<TChampReference*>(source);
  ClasseArticles = s->ClasseArticles;
  ReferenceNulle = s->ReferenceNulle;
  RegleSuppressionReference = s->RegleSuppressionReference;
  ReferenceIndexee = s->ReferenceIndexee;
  // References into the copied base point at the tables of the same classes there.
  if (baseReferences != nullptr)
    for (std::int32_t p = 0; p < Valeurs->NombreTotalElements(); ++p) {
      if (Valeurs->EmplacementLibre(p)) continue;
      TypeReferenceArticle v = GetValeur(p);
      if (v.Table == nullptr || v.Table->GetClasseArticle() == nullptr) continue;
      // Only the table changes; the position is kept, so an article must have the same position in
      // both tables. When the base has no table of the class, or several, the reference ends up
      // without a table.
      v.Table = baseReferences->TableDeClasse(*v.Table->GetClasseArticle());
      Placer(p, v);
    }
  // Comes after the re-pointing because the index sorts by the references as they are now stored.
  if (s->Index != nullptr) {
    // The copy's own index, filled from the copied values.
    Index.reset(Creer<TIndexReferences>(this));
    for (std::int32_t p = 0; p < Valeurs->NombreTotalElements(); ++p)
      if (!Valeurs->EmplacementLibre(p)) Indexer(p);
  }
  if (ClasseArticles != nullptr && !Declaree) {
    TReferentiel::DeclarerChampReference(this, *ClasseArticles);
    Declaree = true;
  }
}

// Answers a separate vector, so callers may change values and index while they walk it.
std::vector<std::int32_t> TChampReference::PositionsDe(const TypeReferenceArticle& reference) {
  std::vector<std::int32_t> r;
  if (Index != nullptr) {
    // The index holds its positions in reference order: the run equal to the reference,
    // found by a binary search.
    Index->MettreAJour();
    const TTableauIndices* tries = Index->GetTries();
    auto comparer = [&](std::int32_t ordinal) {
      return TMethodesReferenceArticle::Comparer(reference, GetValeur(static_cast<std::int32_t>(tries->Element(ordinal))),
                                                 0, nullptr);
    };
    // Ordinals start at 1, and lo and hi begin just outside them. With 5 entries and the reference
    // at ordinals 3 and 4, hi goes from 6 to 3, then lo goes to 1 and 2, and the search stops with
    // hi at 3, the first match. Without a match, hi is the first greater entry or 6, and nothing
    // is collected.
    std::int32_t lo = 0, hi = tries->GetNombreElements() + 1;
    while (hi > lo + 1) {
      const std::int32_t mid = (lo + hi) / 2;
      if (comparer(mid) <= 0) hi = mid; else lo = mid;
    }
    for (std::int32_t o = hi; o <= tries->GetNombreElements() && comparer(o) == 0; ++o)
      r.push_back(static_cast<std::int32_t>(tries->Element(o)));
    return r;
  }
  // MaxInt makes the scan start at slot 0; after that, each match is the start of the next search.
  std::int32_t p = MaxInt;
  // The array keeps the settings of its last comparison, so they are reset to those the indexed
  // search uses.
  Valeurs->SetCritereComparaison(0);
  Valeurs->SetParametreComparaison(nullptr);
  while (RechercherValeur(reference, p, p)) r.push_back(p);
  return r;
}

bool TChampReference::AnnulerReferences(const TypeReferenceArticle& reference) {
  bool annulee = false;
  for (std::int32_t p : PositionsDe(reference)) {
    // The index orders positions by the stored values, so a position leaves it before its value
    // changes and returns afterwards.
    Desindexer(p, true);
    Placer(p, TypeReferenceArticle{});
    Indexer(p);
    annulee = true;
  }
  return annulee;
}

TListeArticles* TChampReference::ArticlesReferencant(const TypeReferenceArticle& reference,
                                                    TCustomFiltreArticle* filtre) {
  auto* liste = Creer<TListeArticles>(true, 32, true);
  TPossede<TCustomFiltreArticle> tousAcceptes;
  if (filtre == nullptr) {
    tousAcceptes.reset(Creer<TCustomFiltreArticle>(false, false));
    filtre = tousAcceptes.get();
  }
  // The positions are found first: a filter may change the references it examines.
  for (std::int32_t p : PositionsDe(reference)) {
    TypeReferenceArticle referencant;
    referencant.Position = p;
    referencant.Table = Table;
    filtre->SetReference(referencant);
    if (filtre->Accepte(this)) liste->Ajouter(referencant);
  }
  return liste;
}

std::string TChampReference::NomType() const {
  return ClasseArticles != nullptr ? std::string(ClasseArticles->Nom()) : std::string();
}

bool TChampReference::Indexer(std::int32_t position) {
  if (Index == nullptr) return true;
  if (!ReferenceNulle && GetValeur(position).Table == nullptr) {
    // Drops an entry the position may still have, so that a refused null reference is not found
    // through the index.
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
  // Position and table are made null together: (7, no table) and (MaxInt, some table) both store
  // MaxInt with no table, so null references compare alike.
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
  // Only the default value rule needs more than a table: the referenced table must then have a
  // default article to fall back on.
  if (RegleSuppressionReference != RSR_ValeurParDefaut) return true;
  // A null ClasseArticles, or one that is not an article class, gives null here and the reference
  // is refused.
  const auto* classe = dynamic_cast<const TClasseArticleMeta*>(ClasseArticles);
  return classe != nullptr && classe->ArticleParDefaut(reference.Table) != nullptr;
}

}  // namespace brevanor
