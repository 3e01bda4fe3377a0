/*
 * Fills, searches and walks lists of article references. Searching and copying go by rank, while
 * the walk goes by slot and closes the slots that are free or whose article is gone. Removing a
 * reference only frees its slot, so a treatment can do it on the list being walked.
 */
#include "kernel/ListeArticles.h"

#include "kernel/Article.h"
#include "kernel/Table.h"
#include "kernel/TraiterArticle.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TListeArticles, TArrayOfReferenceArticle)

namespace {

// The article of the reference lives in a table (not a table of working copies).
bool Vivant(const TypeReferenceArticle& r) {
  return r.Table != nullptr && dynamic_cast<TTable*>(r.Table) != nullptr && r.Table->Existe(r.Position);
}

}  // namespace

TListeArticles* TListeArticles::CreerCopie(TListeArticles* source, bool temporaire) {
  auto* liste = Creer<TListeArticles>(temporaire, 32, true);
  if (source != nullptr) liste->CopierDepuis(source, 0);
  return liste;
}

TListeArticles::~TListeArticles() { RendrePermanent(); }

TArticle* TListeArticles::Article(std::int32_t indice) {
  if (indice < 0 || indice >= NombreElements()) return nullptr;
  const TypeReferenceArticle r = ElementDeRang(indice);
  if (!Vivant(r)) return nullptr;
  // References count positions from 0 while the number passed here counts from 1: position 0 is
  // article 1.
  return TArticle::CreerArticleTransitoire(*r.Table->GetClasseArticle(), r.Table, r.Position + 1);
}

void TListeArticles::CopierDepuis(TListeArticles* source, std::int32_t premier) {
  // Emptied before the source is read, so the source must be another list.
  Vider();
  if (source == nullptr) return;
  for (std::int32_t i = premier < 0 ? 0 : premier; i < source->NombreElements(); ++i) Ajouter(source->ElementDeRang(i));
}

std::uint8_t TListeArticles::Traiter(TCustomTraiterArticle* traitement, std::int32_t premier) {
  // The walk goes slot by slot: a slot freed meanwhile (EnleverReference) holds no table
  // and is closed when the walk meets it, so that no slot moves under the walk before that.
  std::int32_t s = premier < 0 ? 0 : premier;
  // The bound is read again on each turn, since a treatment may add or remove elements.
  while (s <= DernierOccupe()) {
    const TypeReferenceArticle r = GetElement(s);
    if (EmplacementLibre(s) || !Vivant(r)) {
      SupprimerEtDecaler(s, true);
      continue;
    }
    traitement->IndiceCourant = s;
    traitement->SetReference(r);
    const std::uint8_t reponse = traitement->Traiter(this);
    // The treatment may have deleted the article, or changed the list.
    if (s <= DernierOccupe()) {
      // With A, B, C in slots 0 to 2, a treatment that deletes B has slot 1 closed: C moves there
      // and s stays at 1, so C is not skipped. This is done before the answer is tested, so it
      // also happens when the walk stops.
      if (!EmplacementLibre(s) && Vivant(GetElement(s))) {
        ++s;
      } else {
        SupprimerEtDecaler(s, true);
      }
    }
    if (reponse != 0) return reponse;
  }
  return 0;
}

void TListeArticles::AjouterReference(std::int32_t position, TCustomTable* table) {
  TypeReferenceArticle r;
  r.Position = position;
  r.Table = table;
  Ajouter(r);
}

void TListeArticles::AjouterArticle(TArticle* article) {
  if (article == nullptr || !article->EstValide()) return;
  Ajouter(article->Reference());
}

void TListeArticles::EnleverReference(std::int32_t position, TCustomTable* table) {
  for (std::int32_t i = 0; i < NombreElements(); ++i) {
    const TypeReferenceArticle r = ElementDeRang(i);
    if (r.Position == position && r.Table == table) {
      SupprimerEnPosition(i, false);
      return;
    }
  }
}

// The interface slot plays no part in the match. The first equal element wins, and indice stays -1
// when there is none.
bool TListeArticles::RechercherArticle(TArticle* article, std::int32_t& indice) {
  indice = -1;
  if (article == nullptr) return false;
  const TypeReferenceArticle cherchee = article->Reference();
  for (std::int32_t i = 0; i < NombreElements(); ++i) {
    const TypeReferenceArticle r = ElementDeRang(i);
    if (r.Position == cherchee.Position && r.Table == cherchee.Table) {
      indice = i;
      return true;
    }
  }
  return false;
}

bool TListeArticles::SupprimerArticles() {
  const std::int32_t avant = NombreElements();
  auto traitement = CreerPossede<TSupprimerArticle>();
  traitement->RendrePermanent();
  Traiter(traitement.get(), 0);
  // Each deletion makes the walk close a slot, so the count tells whether something went.
  return NombreElements() < avant;
}

}  // namespace brevanor
