// The window procedures of a declared kind.
#include "model/orders/ProceduresGenres.h"

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/Comportements.h"

namespace brevanor {

TOrdreDBReseauModal *OrdreGenreDeBase(const TGenreTable &genre, TNetBase *base, std::string_view classe,
                                      std::uint8_t mode, std::uint32_t cible) {
  TNetGenre *t = TableDuGenre(base, genre.Nom);
  if (t == nullptr) return nullptr;
  TOrdreDBReseauModal *o = CreerOrdreGenre(genre, classe, t, mode);
  // Only a unit order takes a target, and the cast of a nil order gives nil. With cible 0 the
  // order keeps the target CreerOrdreGenre left it with.
  if (auto *u = dynamic_cast<TOrdreDBReseauUnitaire *>(o); u != nullptr && cible != 0) u->SetNumeroCible(cible);
  return o;
}

std::uint32_t NumeroCourantGenre(const TGenreTable &genre, TNetBase *base) {
  return NumeroCourantTable(TableDuGenre(base, genre.Nom));
}

std::uint32_t NumeroCourantTable(TNetGenre *t) {
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  // The cursor's number is checked against the table, so a number whose record no longer exists
  // also answers 0.
  return t->Existe(n) ? n : 0;
}

// Tries a direct search in the index first and falls back to reading the field of each record the
// index lists. Both ways compare with the same number.
std::vector<std::uint32_t> ArticlesReferencantSelonIndex(TNetGenre *table, std::int32_t index, std::string_view champ,
                                                         std::uint32_t numero) {
  std::vector<std::uint32_t> numeros;
  // A field that leads the index: the records holding the number are found by a search there.
  if (table != nullptr && table->Curseur() != nullptr) {
    const TGenreTable& g = table->Genre();
    const std::int32_t i = g.Champ(champ);
    if (i >= 0) {
      const TChampGenre& c = g.Champs[static_cast<std::size_t>(i)];
      // The search works on a four-byte number at the field's place in memory; a field of another
      // form or size, or a refused search, goes on to the walk below.
      if ((c.Forme == FormeChamp::Entier || c.Forme == FormeChamp::Reference) && c.Octets() == 4 &&
          TypeQo::NumerosSelonPremiereColonne(table->Curseur(), index, c.Memoire, numero, numeros))
        return numeros;
    }
  }
  for (std::uint32_t n : NumerosSelonIndex(table, index)) {
    std::uint32_t valeur = 0;
    if (LireNombreChampGenre(table, n, champ, valeur) && valeur == numero) numeros.push_back(n);
  }
  return numeros;
}

bool ParcourirArticlesGenre(TNetGenre *table, const std::vector<std::uint32_t> &numeros,
                            const std::function<bool(std::uint32_t)> &visiteur, TNetGenre *autre,
                            std::string_view champAutre) {
  if (table == nullptr || table->Curseur() == nullptr) return false;
  // Both positions come back on every way out, including a visitor that throws. A nil autre makes
  // its guard do nothing.
  const TPositionGardee garde(table);
  const TPositionGardee gardeAutre(autre);
  for (std::uint32_t n : numeros) {
    // Checked at each step and not once before the loop, since a visitor may have deleted a record
    // that comes later in the list.
    if (!table->Existe(n) || !table->AllerA(n)) continue;
    std::uint32_t cible = 0;
    // When the field cannot be read or names no existing record, autre stays where it was, so the
    // visitor may find it on the record of an earlier step.
    if (autre != nullptr && autre->Curseur() != nullptr && LireNombreChampGenre(table, n, champAutre, cible) &&
        autre->Existe(cible))
      (void)autre->AllerA(cible);
    if (visiteur(n)) return true;
  }
  return false;
}

bool ExecuterSurArticleGenre(const TGenreTable &genre, TNetBase *base, std::string_view classe, std::uint32_t numero,
                             TResultatParCode **resultat, std::uint8_t mode,
                             const std::function<void(TOrdreDBReseauModal *)> &valeurs) {
  TNetGenre *t = TableDuGenre(base, genre.Nom);
  // A missing table answers like a missing record. The error is created only when the caller gave
  // a place for it.
  if (t == nullptr || !t->Existe(numero)) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(genre.Module, 3, numero);
    return false;
  }
  TOrdreDBReseauModal *o = OrdreGenreDeBase(genre, base, classe, mode, numero);
  // The parameters are set between building and running; valeurs is not called when there is no
  // order.
  if (o != nullptr && valeurs) valeurs(o);
  return ExecuterOrdreGenre(o, resultat);
}

bool ExecuterSurTableauGenre(const TGenreTable &genre, TNetBase *base, std::string_view classe,
                             const std::vector<std::uint32_t> &numeros, TResultatParCode **resultat, std::uint8_t mode,
                             const std::function<void(TOrdreDBReseauModal *)> &valeurs) {
  TNetGenre *t = TableDuGenre(base, genre.Nom);
  // The order receives a plain pointer to this array, which therefore has to live until
  // ExecuterOrdreGenre has returned.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);
  TOrdreDBReseauModal *o = t != nullptr ? CreerOrdreGenre(genre, classe, t, mode, tableau.get()) : nullptr;
  if (o != nullptr && valeurs) valeurs(o);
  return ExecuterOrdreGenre(o, resultat);
}

bool CreerSurModeleGenre(const TGenreTable &genre, TNetBase *base, std::string_view classe, const void *modele,
                         TResultatParCode **resultat, std::uint8_t mode, std::uint32_t *cree) {
  TOrdreDBReseauModal *o = OrdreGenreDeBase(genre, base, classe, mode);
  if (auto *c = dynamic_cast<TOrdreGenreCreation *>(o)) {
    // Copies TailleMemoire bytes, so modele must point to at least that many; the caller's record
    // is not needed afterwards.
    const auto *p = static_cast<const std::uint8_t *>(modele);
    c->Modele.assign(p, p + genre.TailleMemoire);
  }
  const bool ok = ExecuterCreationGenre(o, resultat);
  // The number is read from the table's position, which relies on ExecuterCreationGenre having
  // made the new record current.
  if (cree != nullptr) *cree = ok ? NumeroCourantGenre(genre, base) : 0;
  return ok;
}

TResultat *CreerSurModeleDansOrdre(TOrdreDBReseauModal *o, const TGenreTable &genre, std::string_view classe,
                                   const void *modele, std::uint32_t module, std::uint32_t &cree) {
  cree = 0;
  TNetGenre *t = TableDuGenre(o->Base(), genre);
  auto *c = t != nullptr ? dynamic_cast<TOrdreGenreCreation *>(CreerOrdreGenre(genre, classe, t, o->GetMode())) : nullptr;
  if (c == nullptr) return Creer<TResultatParCode>(module, 5u, NumeroAucun);
  // Owns the creation order until the function ends; the result is separate and goes to the
  // caller.
  TPossede<TOrdreGenreCreation> garde(c);
  const auto *p = static_cast<const std::uint8_t *>(modele);
  c->Modele.assign(p, p + genre.TailleMemoire);
  // Executed directly with the local behaviour, not through ExecuterCreationGenre, which keeps the
  // creation inside o.
  TResultat *r = c->Executer(&TComportementLocal::ClasseStatique());
  // Has to be read while garde still holds the order.
  cree = c->GetNumeroCree();
  return r;
}

}  // namespace brevanor
