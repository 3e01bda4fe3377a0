// The holiday table's current record: visits with a context, the verifiers' deletion and the
// text dump.
#include <cstring>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/JoursFeries.h"

namespace brevanor {

namespace {

// The current holiday's number; 0 without a table or a current record.
std::uint32_t ferieCourant(TNetGenre* t) {
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  return t->Existe(n) ? n : 0;
}

}  // namespace

bool PourChaqueJourFerieAvecContexte(TNetBase* base, std::uint8_t index, TContexteApplication* contexte,
                                     TVisiteJourFerie routine, void* objet) {
  TNetGenre* t = TableJoursFeries(base);
  if (t == nullptr || t->Curseur() == nullptr || routine == nullptr) return true;
  // The numbers first: a routine may change the table under the walk.
  std::vector<std::uint32_t> numeros;
  {
    TPositionGardee garde(t);
    void* q = t->Curseur();
    for (bool ok = TypeQo::Premier(q, index); ok; ok = TypeQo::Suivant(q, index))
      numeros.push_back(TypeQo::ArticleCourant(q));
  }
  TPositionGardee garde(t);
  for (std::uint32_t n : numeros)
    if (t->AllerA(n) && !routine(contexte, n, objet)) return false;
  return true;
}

std::string SupprimerJourFerieCourant(TNetBase* base) {
  TNetGenre* t = TableJoursFeries(base);
  const std::uint32_t n = ferieCourant(t);
  if (n == 0) return {};
  const std::string dump = DecrireArticle(t, n, 1u);
  TResultatParCode* resultat = nullptr;
  const bool reussi = ExecuterOrdreGenre(OrdreJourFerie(base, "TOrdreSupprimerJourFerie", 0), &resultat);
  Liberer(resultat);
  return GenreJourFerie.TexteDeSuppression(reussi && !t->Existe(n)) + dump;
}

std::string TexteJourFerieCourant(TNetBase* base, std::uint32_t champs, std::string_view suffixe,
                                  std::int32_t retrait) {
  TNetGenre* t = TableJoursFeries(base);
  const std::uint32_t n = ferieCourant(t);
  if (t == nullptr) return {};
  return DecrireArticle(t, n, champs, suffixe, retrait);
}

}  // namespace brevanor
