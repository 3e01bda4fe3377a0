/*
 * Turns calls on alternations, and on their links to periods and calendars, into orders: a
 * procedure names an order class, puts its value in slot 0 where the order takes one and lets the
 * generic helpers run it on the kind's table. Procedures over several records list the record
 * numbers first and only then change anything, holding a TPositionGardee so that the caller's
 * current record comes back. The move of links and the shift of weeks over all alternations run
 * inside palEnTransaction, which undoes everything on a failure; the copy of links runs without it
 * and keeps the links it managed to create.
 */
#include "model/administration/ProceduresAlternances.h"

#include <functional>

#include "containers/ArraysValeurs.h"
#include "core/objects/Classe.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/RelationsAlternances.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

const TGenreTable& palRelations() { return GenreRelationAlternancePeriodeCalendrier; }

// Where a step of several hands its failure: resultat until one failure is there, then nowhere.
TResultatParCode** palPremierEchec(TResultatParCode** resultat) {
  // Needs *resultat null before the first step, which is why the callers clear it on entry: a
  // leftover pointer would pass for a failure and hide the real one. If steps 2 and 4 fail, step 2
  // fills resultat and steps 3 and 4 are given null, so the failure of step 2 is neither
  // overwritten nor leaked.
  return resultat != nullptr && *resultat == nullptr ? resultat : nullptr;
}

// Work of several orders in one base transaction: rolled back whole, the base's modified mark
// as it was, when the work answers false; an exception rolls back and passes.
bool palEnTransaction(TNetBase* base, const std::function<bool()>& travail) {
  // Another type of base gives no transaction here: the work runs bare, and what it did before a
  // failure stays done.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr) return travail();
  // Read before the work, which can itself set the mark. After a rollback only a mark that
  // appeared during the work is taken back; a base modified earlier still holds those earlier
  // changes and stays marked.
  const bool modifieeAvant = zok->GetModifiee();
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  if (!travail()) {
    transaction.Annuler();
    if (!modifieeAvant && zok->GetModifiee()) zok->Session()->Fermer();
    return false;
  }
  // A journal that could not be written leaves the change in memory and the base modified.
  if (TErreur* e = transaction.Valider()) Liberer(e);
  return true;
}

// Nothing ran, so there is no failure to hand out; the pointer is still cleared, lest the caller
// read one left from an earlier call.
void palSansTable(TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
}

}  // namespace

bool CreerRelationAlternancePeriodeCalendrierSurModele(TNetBase* base,
                                                       const TypeRelationAlternancePeriodeCalendrier& modele,
                                                       TResultatParCode** resultat, std::uint8_t mode) {
  return CreerSurModeleGenre(palRelations(), base, "TOrdreCreerRelationAlternancePeriodeCalendrierSurModele", &modele,
                             resultat, mode);
}

bool SupprimerRelationAlternancePeriodeCalendrierDeNumero(TNetBase* base, std::uint32_t relation, bool forcer,
                                                          TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TableRelationsAlternancePeriodeCalendrier(base);
  if (t == nullptr) {
    palSansTable(resultat);
    return false;
  }
  // Taken before the link is looked up or deleted, so that the position remembered is the
  // caller's; it is put back on every way out, the refusal included.
  const TPositionGardee garde(t);
  if (relation == 0 || !t->Existe(relation)) {
    TResultatParCode* refus = Creer<TResultatParCode>(ModuleRelationAlternancePeriodeCalendrier, 3u, relation, false);
    // The refusal passes to the caller, who then has to free it, or is freed here; dropping both
    // branches would leak it.
    if (resultat != nullptr)
      *resultat = refus;
    else
      Liberer(refus);
    return false;
  }
  return SupprimerRelationAlternancePeriodeCalendrier(base, relation, forcer, resultat, mode);
}

bool SupprimerTableauDeRelationsAlternancePeriodeCalendrier(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                                            TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(palRelations(), base, "TOrdreSupprimerTableauDeRelationsAlternancePeriodeCalendrier",
                                 relations, resultat, mode);
}

bool ModifierPeriodeTableauRelationsAlternancePeriodeCalendrier(TNetBase* base,
                                                                const std::vector<std::uint32_t>& relations,
                                                                std::uint32_t periode, TResultatParCode** resultat,
                                                                std::uint8_t mode) {
  return ExecuterSurTableauGenre(palRelations(), base,
                                 "TOrdreModifierPeriodeTableauRelationsAlternancePeriodeCalendrier", relations,
                                 resultat, mode, [periode](TOrdreDBReseauModal* o) { o->SetCardinal(0, periode); });
}

bool CreerRelationsAlternancesAnnuellesCalendrierCourant(TNetBase* base) {
  TNetGenre* calendriers = TableDuGenre(base, "CALENDRIER");
  // Without a calendar table the number passed on is 0. No resultat is given either, so a caller
  // learns of a failure only through the answer false.
  const std::uint32_t calendrier = calendriers != nullptr ? NumeroCourantTable(calendriers) : 0;
  return CreerRelationsAlternancesAnnuellesCalendrier(base, calendrier, nullptr, 0);
}

bool CopierRelationsAlternancesDePeriode(TNetBase* base, std::uint32_t cible, std::uint32_t source,
                                         std::uint32_t calendrier, TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TableRelationsAlternancePeriodeCalendrier(base);
  if (t == nullptr) return false;
  const TPositionGardee garde(t);
  bool succes = true;
  // The list is complete before the first creation, so links added here are not walked in turn.
  // With alternations 4, 7 and 9 linked to the source and 7 already linked to the target, links
  // are created for 4 and 9 only. Copying a period onto itself creates nothing.
  for (const std::uint32_t n : RelationsDeCalendrierEtPeriode(base, calendrier, source)) {
    TypeRelationAlternancePeriodeCalendrier lien;
    // A link that cannot be read is passed over and does not count as a failure.
    if (!TypeQo::LireArticle(t->Curseur(), n, &lien)) continue;
    if (ChercherRelationAlternancePeriodeCalendrier(base, lien.NumeroAlternance, cible, calendrier) != 0) continue;
    if (!CreerRelationAlternancePeriodeCalendrier(base, lien.NumeroAlternance, cible, calendrier,
                                                  palPremierEchec(resultat), mode))
      succes = false;
  }
  return succes;
}

bool DeplacerRelationsAlternancesDePeriode(TNetBase* base, std::uint32_t calendrier, std::uint32_t ancienne,
                                           std::uint32_t nouvelle, TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TableRelationsAlternancePeriodeCalendrier(base);
  if (t == nullptr) return false;
  const TPositionGardee garde(t);
  // Listed before the change, because the links are selected by the very period about to be
  // rewritten. An empty list answers true without opening a transaction.
  const std::vector<std::uint32_t> liens = RelationsDeCalendrierEtPeriode(base, calendrier, ancienne);
  if (liens.empty()) return true;
  return palEnTransaction(base, [&] {
    return ModifierPeriodeTableauRelationsAlternancePeriodeCalendrier(base, liens, nouvelle, resultat, 0);
  });
}

bool CreerAlternanceSurModele(TNetBase* base, const TypeAlternance& modele, TResultatParCode** resultat,
                              std::uint8_t mode) {
  return CreerSurModeleGenre(GenreAlternance, base, "TOrdreCreerAlternanceSurModele", &modele, resultat, mode);
}

bool ModifierNumerateurAlternance(TNetBase* base, std::uint32_t alternance, std::uint32_t numerateur,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreAlternance, base, "TOrdreModifierNumerateurAlternance", alternance, resultat,
                                 mode, [numerateur](TOrdreDBReseauModal* o) { o->SetCardinal(0, numerateur); });
}

bool ModifierChoixFrequenceAlternance(TNetBase* base, std::uint32_t alternance, std::uint8_t choix,
                                      TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreAlternance, base, "TOrdreModifierChoixFrequenceAlternance", alternance,
                                 resultat, mode, [choix](TOrdreDBReseauModal* o) { o->SetCardinal(0, choix); });
}

bool ModifierDomaineAlternanceAlternance(TNetBase* base, std::uint32_t alternance,
                                         const TypeDomaineHebdomadaire& semaines, TResultatParCode** resultat,
                                         std::uint8_t mode) {
  return ExecuterSurArticleGenre(
      GenreAlternance, base, "TOrdreModifierDomaineAlternanceAlternance", alternance, resultat, mode,
      [&semaines](TOrdreDBReseauModal* o) { o->SetInt64(0, TMethodesDomaine::VersInt64(semaines)); });
}

bool DecalerDomaineAlternanceCourante(TNetBase* base, std::int32_t n, std::int32_t v, std::int32_t k,
                                      TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  // True also covers the cases with nothing to write: no current alternation, one that cannot be
  // read, a set that must stay as it is. A loop over all alternations can therefore take false as
  // a real write failure.
  const std::uint32_t alternance = NumeroCourantGenre(GenreAlternance, base);
  TypeAlternance a;
  if (alternance == 0 || !TAlternance::Lire(base, alternance, a)) return true;
  if (a.DomaineAlternance == TypeDomaineHebdomadaire::AnneeEntiere() || a.DomaineAlternance.EstVide()) return true;
  // The shift works on a copy; when it answers false the copy is dropped and the stored weeks
  // remain.
  TypeDomaineHebdomadaire semaines = a.DomaineAlternance;
  if (!DecalerDomaine(semaines, n, v, true, k)) return true;
  return ModifierDomaineAlternanceAlternance(base, alternance, semaines, resultat, 0);
}

bool DecalerDomainesAlternances(TNetBase* base, std::int32_t n, std::int32_t v, std::int32_t k,
                                TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TAlternance::Table(base);
  if (t == nullptr) return false;
  const TPositionGardee garde(t);
  std::vector<std::uint32_t> alternances;
  // The numbers are gathered before any write, so the walk does not depend on positions while
  // records are being modified.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) alternances.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, 0));
  return palEnTransaction(base, [&] {
    bool succes = true;
    for (const std::uint32_t alternance : alternances) {
      // The step below works on the current alternation, so each one must be made current first;
      // one that can no longer be reached is skipped.
      if (!t->AllerA(alternance)) continue;
      // A failure does not end the loop: if the second of five fails, the last three are still
      // tried, then false undoes all of them, the first included. The step clears the resultat it
      // is given, so passing it again after a failure would wipe that failure out.
      if (!DecalerDomaineAlternanceCourante(base, n, v, k, palPremierEchec(resultat))) succes = false;
    }
    return succes;
  });
}

}  // namespace brevanor
