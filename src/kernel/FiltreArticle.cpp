#include "kernel/FiltreArticle.h"

#include "kernel/Article.h"
#include "kernel/ChampReference.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCustomFiltreArticle, TArticleEtReference)
BV_DEFINIR_CLASSE(TFiltreSuppressionReferencant, TCustomFiltreArticle)
BV_DEFINIR_CLASSE(TFiltreDestructionReferencant, TCustomFiltreArticle)

bool TFiltreSuppressionReferencant::Accepte(TChampReference* champ) {
  switch (champ->GetRegleSuppressionReference()) {
    case RSR_Suppression: return true;
    case RSR_SuppressionInterdite: SuppressionInterdite = true; return true;
    default: return false;
  }
}

bool TFiltreDestructionReferencant::Accepte(TChampReference* champ) {
  switch (champ->GetRegleSuppressionReference()) {
    case RSR_Suppression: return true;
    case RSR_ValeurParDefaut: {
      const std::int32_t position = GetReference().Position;
      const TypeReferenceArticle referencee = champ->GetValeur(position);
      const auto* classe = dynamic_cast<const TClasseArticleMeta*>(champ->GetClasseArticles());
      TArticle* defaut = classe != nullptr && referencee.Table != nullptr ? classe->ArticleParDefaut(referencee.Table) : nullptr;
      champ->SetArticle(defaut, position);
      return false;
    }
    default: return false;
  }
}

}  // namespace brevanor
