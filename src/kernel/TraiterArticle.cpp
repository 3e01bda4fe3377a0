/*
 * Every visitor here works on the article or reference that its base class holds when Traiter is
 * called, and ignores the list it is passed. What it finds gathers in its own fields, to be read
 * once the walk is over. Only the test of impossible deletion and the destruction by number can
 * answer 1 and so stop the walk.
 */
#include "kernel/TraiterArticle.h"

#include "core/objects/Trace.h"
#include "core/services/Resultat.h"
#include "kernel/Article.h"
#include "kernel/Table.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCustomTraiterArticle, TArticleEtReference)
BV_DEFINIR_CLASSE(TListerArticleSupprimable, TCustomTraiterArticle)
BV_DEFINIR_CLASSE(TSupprimerArticle, TCustomTraiterArticle)
BV_DEFINIR_CLASSE(TVerifierArticle, TCustomTraiterArticle)
BV_DEFINIR_CLASSE(TTracerArticle, TCustomTraiterArticle)
BV_DEFINIR_CLASSE(TTesterSuppressionImpossible, TCustomTraiterArticle)
BV_DEFINIR_CLASSE(TTraiterDestruction, TCustomTraiterArticle)

TListerArticleSupprimable::TListerArticleSupprimable() : TCustomTraiterArticle(true) {}

TListerArticleSupprimable::~TListerArticleSupprimable() = default;

std::uint8_t TListerArticleSupprimable::Traiter(TListeArticles*) {
  // Made on the first call even if that article cannot be deleted, so an empty list is possible.
  if (Liste == nullptr) {
    Liste = CreerPossede<TListeArticles>(false, 32, true);
  }
  if (TArticle* a = Article(); a != nullptr && a->TesterSuppression() == nullptr) Liste->AjouterArticle(a);
  return 0;
}

std::uint8_t TSupprimerArticle::Traiter(TListeArticles*) {
  // The error of a refused deletion is freed unread, so the walk goes on.
  if (TArticle* a = Article()) brevanor::Liberer(a->Supprimer());
  return 0;
}

std::uint8_t TVerifierArticle::Traiter(TListeArticles*) {
  // This check needs only the table and the position, so it runs even when no article is obtained.
  const TypeReferenceArticle& r = GetReference();
  if (r.Table != nullptr)
    TErreur::AjouterA(r.Table->VerifierReferencesNulles(r.Position), Resultat, "Erreur Verification Articles");
  if (TArticle* a = Article()) TErreur::AjouterA(a->Verifier(Options), Resultat, "Erreur Verification Articles");
  return 0;
}

std::uint8_t TTracerArticle::Traiter(TListeArticles*) {
  TArticle* a = Article();
  if (a == nullptr) return 0;
  if (EnLigne) {
    // The line break goes between texts, so the result has none at either end.
    if (!Texte.empty()) Texte += "\r\n";
    Texte += a->EnTexte();
  } else {
    Texte += a->Tracer(Detail != 0, Traceur);
  }
  return 0;
}

std::uint8_t TTesterSuppressionImpossible::Traiter(TListeArticles*) {
  TArticle* a = Article();
  Resultat = a != nullptr ? a->TesterSuppression() : nullptr;
  return Resultat != nullptr ? 1 : 0;
}

std::uint8_t TTraiterDestruction::Traiter(TListeArticles*) {
  const TypeReferenceArticle& r = GetReference();
  // Positions start at 0 and numbers at 1: position 4 deletes number 5.
  if (r.Table == nullptr || !r.Table->SupprimerNumero(r.Position + 1)) return 1;
  return 0;
}

}  // namespace brevanor
