/*
 * Lists the records that refer to a person, using kind and field names held in a TLienPersonne,
 * and runs the named array order on them. SupprimerArticlesDePersonne chains the two halves:
 * ArticlesDePersonne filters the numbers, ExecuterTableauDeGenre builds and runs the order. Names
 * are resolved at run time through lpTable, so a kind missing from the base ends the work quietly.
 */
#include "model/courses/LiensPersonnes.h"

#include <cmath>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

TNetGenre* lpTable(TNetBase* base, const char* genre) {
  TNetGenre* t = base != nullptr && genre != nullptr ? TableDuGenre(base, genre) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// Finds the session on the record itself, else through its council. Whenever the session, its
// table or its end date cannot be read, the record counts as still to come and stays in the list.
bool lpAVenir(TNetBase* base, TNetGenre* t, std::uint32_t n) {
  std::uint32_t session = 0, conseil = 0;
  if (!LireNombreChampGenre(t, n, "SessionConseil", session) &&
      !(LireNombreChampGenre(t, n, "ConseilDeClasse", conseil) &&
        LireNombreChampGenre(lpTable(base, "CONSEILDECLASSE"), conseil, "Session", session)))
    return true;
  TNetGenre* sessions = lpTable(base, "SESSIONCONSEIL");
  const std::int32_t champ = sessions != nullptr ? sessions->Genre().Champ("DateFin") : -1;
  if (champ < 0 || !sessions->Existe(session)) return true;
  std::vector<std::uint8_t> article(sessions->Genre().TailleMemoire);
  if (!TypeQo::LireArticle(sessions->Curseur(), session, article.data())) return true;
  double date = 0;
  std::memcpy(&date, article.data() + sessions->Genre().Champs[static_cast<std::size_t>(champ)].Memoire, 8);
  const double maintenant = base->Contexte() != nullptr ? base->Contexte()->Maintenant() : 0;
  // A session is over only once its last day has passed.
  return std::floor(date) + 1 > maintenant;
}

}  // namespace

std::vector<std::uint32_t> ArticlesDePersonne(TNetBase* base, const TLienPersonne& lien, std::uint32_t personne,
                                              bool avenir) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = lpTable(base, lien.Genre);
  if (t == nullptr || personne == 0) return numeros;
  for (std::uint32_t n : ArticlesReferencant(t, lien.Champ, personne)) {
    std::uint32_t genre = 0;
    if (lien.ChampGenre != nullptr && (!LireNombreChampGenre(t, n, lien.ChampGenre, genre) || genre != lien.ValeurGenre))
      continue;
    if (avenir && !lpAVenir(base, t, n)) continue;
    numeros.push_back(n);
  }
  return numeros;
}

void ExecuterTableauDeGenre(TOrdreDBReseauModal* ordre, const char* genre, const char* classe,
                            const std::vector<std::uint32_t>& numeros, std::uint32_t refus) {
  if (numeros.empty()) return;
  TNetGenre* t = lpTable(ordre->Base(), genre);
  if (t == nullptr) return;
  // The array belongs to this function and the order receives only its pointer, so it must live
  // until ExecuterEnLocal returns.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);
  TOrdreDBReseauModal* o = CreerOrdreGenre(t->Genre(), classe, t, ordre->GetMode(), tableau.get());
  if (o == nullptr) LeverErreurParCode(9, refus);
  o->ExecuterEnLocal();
}

void SupprimerArticlesDePersonne(TOrdreDBReseauModal* ordre, const TLienPersonne& lien, std::uint32_t personne,
                                 bool avenir) {
  ExecuterTableauDeGenre(ordre, lien.Genre, lien.Ordre, ArticlesDePersonne(ordre->Base(), lien, personne, avenir),
                         personne);
}

bool GestionParEleveDeBase(TNetBase* base) {
  // The cast gives null for a null base and for a base of another type, and both answer false.
  auto* b = dynamic_cast<TNetBaseZoK*>(base);
  return b != nullptr && b->Infos().InfosGestionEleves[0] != 0;
}

double AujourdhuiDeBase(TNetBase* base) {
  const double maintenant = base != nullptr && base->Contexte() != nullptr ? base->Contexte()->Maintenant() : 0;
  return std::floor(maintenant);
}

}  // namespace brevanor
