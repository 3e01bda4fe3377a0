/*
 * Edits and reads availability records: ranges of places in the week, each with a kind and a set
 * of weeks, held by an article such as a teacher, class, room or course. The editing functions
 * pass through edEnTransaction, which opens one transaction, gives the work to a TEdition and
 * commits or rolls back according to the first failure that object kept. TEdition turns a
 * requested range into create, modify and delete orders, splitting and merging records so that
 * kinds give way to one another. The reading functions resolve a resource to the article that
 * holds its records, then project those records onto grids, week tables or free days. The last
 * functions rewrite the week sets when the school year, its periods or its fortnights change.
 */
#include "model/timetable/EditionDisponibilites.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "containers/ArraysValeurs.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TDispo = TypeDisponibilite;

// A copy of a record together with its number. Edits loop over such copies, so deleting or
// changing the stored record does not disturb the values still being read.
struct TDispoNumerotee {
  std::uint32_t Numero = 0;
  TDispo Article;
};

// Both ranges include their ends, so 3..5 and 5..8 overlap while 3..5 and 6..8 only touch.
// Touching ranges are handled separately in Ajouter.
bool edChevauche(std::uint64_t a, std::uint64_t b, std::uint64_t s, std::uint64_t e) { return s <= b && a <= e; }

// One editing pass: the orders it runs, the first failure kept.
class TEdition {
 public:
  // Table can be null here. The methods that read it do not test it, so edEnTransaction checks the
  // table and its cursor before any work runs.
  explicit TEdition(TNetBase* base) : Base(base), Table(TableDisponibilite(base)) {}
  // Frees the failure when nobody took it through Rendre.
  ~TEdition() { Liberer(Echec); }
  TEdition(const TEdition&) = delete;
  TEdition& operator=(const TEdition&) = delete;

  bool Ok() const { return Echec == nullptr; }
  // Takes ownership of r. Only the first failure is kept, since the later ones usually follow from
  // it; the others are freed at once.
  void Echouer(TResultatParCode* r) {
    // A failure that comes without details still needs a non-null object, because Ok() looks only
    // at the pointer.
    if (r == nullptr) r = Creer<TResultatParCode>(ModuleDisponibilite, 5, NumeroAucun);
    if (Echec == nullptr)
      Echec = r;
    else
      Liberer(r);
  }
  // Settles the result object of an order whatever the outcome: freed on success, handed to
  // Echouer on failure. Callers must not touch r afterwards.
  bool Noter(bool succes, TResultatParCode* r) {
    if (succes)
      Liberer(r);
    else
      Echouer(r);
    return succes;
  }
  // Hands the failure to the caller, who must free it. The edition then reads as Ok again, so this
  // is called once the work is over.
  TResultatParCode* Rendre() { return std::exchange(Echec, nullptr); }

  // The article's availabilities of the kind (every kind: -1), taken before any change.
  std::vector<TDispoNumerotee> DuGenre(std::uint8_t genreArticle, std::uint32_t article, std::int32_t genre) const {
    std::vector<TDispoNumerotee> liste;
    for (std::uint32_t n :
         DisponibilitesDeArticle(Base, genreArticle, article, ToutesSemaines(), genre)) {
      TDispoNumerotee d{n, {}};
      // A number whose record can no longer be read is left out of the list.
      if (TypeQo::LireArticle(Table->Curseur(), n, &d.Article)) liste.push_back(d);
    }
    return liste;
  }
  // Every availability of the table.
  std::vector<TDispoNumerotee> Toutes() const {
    std::vector<TDispoNumerotee> liste;
    // The scan runs on its own cursor, and the list is complete before the caller starts changing
    // records.
    TypeCurseurQo curseur;
    TypeQo::OuvrirCurseurAuDebut(curseur, Table->Curseur(), 1);
    TDispoNumerotee d;
    while (TypeQo::CurseurLire(curseur, &d.Article)) {
      d.Numero = curseur.Numero;
      liste.push_back(d);
    }
    return liste;
  }

  // Writes one record exactly as asked, without looking at what is already there. Ajouter is the
  // entry that resolves conflicts and merges.
  bool CreerPlage(std::uint8_t genreArticle, std::uint32_t article, std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
             std::uint32_t debut, std::uint32_t fin) {
    // After a failure the orders do nothing, so a sequence of calls can go on without testing each
    // result; the transaction is undone at the end anyway.
    if (!Ok()) return false;
    // Starts from an initialised model so that the fields not set below hold their defaults.
    TDispo modele = InitialiserDisponibilite();
    modele.GenreArticle = genreArticle;
    modele.NumeroArticle = article;
    modele.GenreDisponibilite = genre;
    modele.PlaceDebut = debut;
    modele.PlaceFin = fin;
    modele.DomaineDisponibilite = semaines;
    TResultatParCode* r = nullptr;
    return Noter(CreerDisponibiliteSurModele(Base, modele, &r, 0), r);
  }
  bool Supprimer(std::uint32_t numero) {
    if (!Ok()) return false;
    TResultatParCode* r = nullptr;
    return Noter(SupprimerDisponibilite(Base, numero, &r, 0), r);
  }
  bool ModifierDomaine(std::uint32_t numero, const TypeDomaineHebdomadaire& semaines) {
    if (!Ok()) return false;
    TResultatParCode* r = nullptr;
    return Noter(ModifierDomaineDisponibiliteNumero(Base, numero, semaines, &r, 0), r);
  }
  bool ModifierPlaces(std::uint32_t numero, std::uint32_t debut, std::uint32_t fin) {
    if (!Ok()) return false;
    TResultatParCode* r = nullptr;
    return Noter(ModifierPlacesDisponibiliteNumero(Base, numero, debut, fin, &r, 0), r);
  }
  // The new weeks of an availability: written when they differ, the availability deleted
  // when none is left.
  bool Redefinir(const TDispoNumerotee& d, const TypeDomaineHebdomadaire& semaines) {
    if (semaines.EstVide()) return Supprimer(d.Numero);
    // Unchanged weeks cost no write, which matters when a whole table is passed through here.
    if (semaines == d.Article.DomaineDisponibilite) return Ok();
    return ModifierDomaine(d.Numero, semaines);
  }

  bool Ajouter(std::uint8_t ga, std::uint32_t article, std::uint8_t k, const TypeDomaineHebdomadaire& w,
               std::uint32_t a, std::uint32_t b);
  bool Retirer(std::uint8_t ga, std::uint32_t article, std::uint8_t k, const TypeDomaineHebdomadaire& w,
               std::uint32_t a, std::uint32_t b);

  TNetBase* Base;
  TNetGenre* Table;

 private:
  // The widest week set used here, from 0 to 55, wider than the school weeks 1 to 52, so that no
  // record escapes a search because of its weeks.
  static TypeDomaineHebdomadaire ToutesSemaines() { return TypeDomaineHebdomadaire::Intervalle(0, 55); }
  TResultatParCode* Echec = nullptr;
};

// Adds a range by recursion. Weaker or opposed kinds are removed first, then the request is cut
// around stronger records, then merged with records of its own kind, and what meets nothing is
// created. Each time a record is met, the call deals with it, sends the remaining pieces through
// Ajouter again and returns, because its list of records is then out of date.
bool TEdition::Ajouter(std::uint8_t ga, std::uint32_t article, std::uint8_t k, const TypeDomaineHebdomadaire& w,
                       std::uint32_t a, std::uint32_t b) {
  if (!Ok()) return false;
  // An empty request succeeds and changes nothing. The recursive calls rely on this.
  if (w.EstVide() || b < a) return true;
  // Stronger kinds take the place of weaker ones.
  switch (k) {
    case GD_IndisponibiliteSouple: Retirer(ga, article, GD_Voeu, w, a, b); break;
    case GD_IndisponibiliteDure:
      Retirer(ga, article, GD_Voeu, w, a, b);
      Retirer(ga, article, GD_IndisponibiliteSouple, w, a, b);
      break;
    // The two replacement priorities exclude each other: the latest one added wins on the shared
    // places and weeks.
    case GD_RemplacementPriorite1: Retirer(ga, article, GD_RemplacementPriorite2, w, a, b); break;
    case GD_RemplacementPriorite2: Retirer(ga, article, GD_RemplacementPriorite1, w, a, b); break;
    default: break;
  }
  // The results of the removals above are not tested one by one; a failure in any of them shows
  // here.
  if (!Ok()) return false;
  // A weaker kind yields where a stronger one holds the same weeks.
  if (k <= GD_IndisponibiliteSouple) {
    // The loop relies on the numeric order of the kinds: wish, then soft, then hard. A wish yields
    // to both others, a soft unavailability only to the hard one.
    for (std::uint8_t fort = k + 1; fort <= GD_IndisponibiliteDure; ++fort) {
      for (const TDispoNumerotee& d : DuGenre(ga, article, fort)) {
        const TDispo& x = d.Article;
        // Records with an inverted range, and those sharing no place or no week with the request,
        // impose nothing on it.
        if (x.PlaceFin < x.PlaceDebut || !edChevauche(a, b, x.PlaceDebut, x.PlaceFin) ||
            (x.DomaineDisponibilite & w).EstVide())
          continue;
        // The pieces beside the stronger record keep all requested weeks, and the shared places
        // keep the weeks it leaves free. A soft request on 2..9 for weeks 1 to 3, against a hard
        // record on 4..6 for week 2, becomes 2..3 and 7..9 for weeks 1 to 3, and 4..6 for weeks 1
        // and 3. The comparisons also keep the -1 and +1 from wrapping.
        if (a < x.PlaceDebut) Ajouter(ga, article, k, w, a, x.PlaceDebut - 1);
        if (x.PlaceFin < b) Ajouter(ga, article, k, w, x.PlaceFin + 1, b);
        const TypeDomaineHebdomadaire reste = w - x.DomaineDisponibilite;
        if (!reste.EstVide())
          Ajouter(ga, article, k, reste, std::max(a, x.PlaceDebut), std::min(b, x.PlaceFin));
        // The recursive calls have compared the pieces with the other stronger records, so going
        // on with the full range would bring back what was just cut out.
        return Ok();
      }
    }
  }
  // The same kind merges: overlapping, or touching on the same weeks.
  for (const TDispoNumerotee& d : DuGenre(ga, article, k)) {
    const TDispo& x = d.Article;
    const std::uint32_t s = x.PlaceDebut, e = x.PlaceFin;
    // These values belong to the copy in the list, so they can still be used after the stored
    // record is deleted below.
    const TypeDomaineHebdomadaire& dx = x.DomaineDisponibilite;
    if (e < s) continue;
    if (edChevauche(a, b, s, e)) {
      if (dx != w) {
        // Different weeks on shared places: the old record is deleted and rebuilt in up to three
        // pieces. An existing 0..5 for week 1 and a request on 3..8 for week 2 give 3..5 for weeks
        // 1 and 2, 0..2 for week 1, and 6..8 for week 2.
        Supprimer(d.Numero);
        // The shared places come first, with the weeks of both. The pieces on either side then
        // keep the weeks of whichever range they came from.
        Ajouter(ga, article, k, dx | w, std::max(a, s), std::min(b, e));
        if (a < s)
          Ajouter(ga, article, k, w, a, s - 1);
        else if (s < a)
          Ajouter(ga, article, k, dx, s, a - 1);
        if (e < b)
          Ajouter(ga, article, k, w, e + 1, b);
        else if (b < e)
          Ajouter(ga, article, k, dx, b + 1, e);
      } else if (std::min(a, s) != s || std::max(b, e) != e) {
        // Same weeks, and the request reaches beyond the record. Adding the joined range again,
        // instead of stretching the record, lets it absorb further neighbours: with 0..3 and 6..9
        // present, adding 3..6 gives 0..6, then 0..9.
        Supprimer(d.Numero);
        Ajouter(ga, article, k, w, std::min(a, s), std::max(b, e));
      }
      // Also reached when a record with the same weeks already contains the request, in which case
      // nothing is written.
      return Ok();
    }
    // Adjacent ranges join only when their weeks are equal: 4..7 and 8..9 become 4..9. The sums
    // are made in 64 bits so that a range ending at the largest 32-bit value does not wrap to 0
    // and seem to touch place 0.
    if (dx == w && (std::uint64_t{b} + 1 == s || std::uint64_t{e} + 1 == a)) {
      Supprimer(d.Numero);
      Ajouter(ga, article, k, w, std::min(a, s), std::max(b, e));
      return Ok();
    }
  }
  // No record of this kind overlaps the range or extends it on the same weeks, so it is written as
  // it stands.
  return CreerPlage(ga, article, k, w, a, b);
}

// Removes weeks from a range of places. Each call cuts the first record that shares both places
// and weeks with the request, then calls itself for the requested places beyond that record.
// Finding nothing to remove is a success.
bool TEdition::Retirer(std::uint8_t ga, std::uint32_t article, std::uint8_t k, const TypeDomaineHebdomadaire& w,
                       std::uint32_t a, std::uint32_t b) {
  if (!Ok()) return false;
  if (w.EstVide() || b < a) return true;
  for (const TDispoNumerotee& d : DuGenre(ga, article, k)) {
    const TDispo& x = d.Article;
    const std::uint32_t s = x.PlaceDebut, e = x.PlaceFin;
    const TypeDomaineHebdomadaire& dx = x.DomaineDisponibilite;
    if (e < s || !edChevauche(a, b, s, e) || (dx & w).EstVide()) continue;
    const TypeDomaineHebdomadaire reste = dx - w;
    // The places common to the request and the record, the only ones that lose weeks.
    const std::uint32_t md = std::max(a, s), mf = std::min(b, e);
    if (reste.EstVide()) {
      Supprimer(d.Numero);
    } else {
      // The existing record is narrowed to the common places with its remaining weeks, and the
      // outer pieces become new records. Removing week 1 on 4..5 from a record on 2..9 for weeks 1
      // and 2 leaves 4..5 for week 2, and creates 2..3 and 6..9 for weeks 1 and 2.
      ModifierDomaine(d.Numero, reste);
      if (md != s || mf != e) ModifierPlaces(d.Numero, md, mf);
    }
    // The old availability's pieces outside the range keep all their weeks.
    if (s < a) CreerPlage(ga, article, k, dx, s, a - 1);
    if (b < e) CreerPlage(ga, article, k, dx, b + 1, e);
    // The request's pieces outside it reach the next ones.
    if (a < s) Retirer(ga, article, k, w, a, s - 1);
    if (e < b) Retirer(ga, article, k, w, e + 1, b);
    return Ok();
  }
  return true;
}

// Runs the editing in one base transaction: kept when every order succeeded (and not in
// mode 1), rolled back whole otherwise; the first failure handed to resultat.
template <class F>
bool edEnTransaction(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode, F&& travail) {
  // Cleared first so that the caller never reads a stale pointer after a success.
  if (resultat != nullptr) *resultat = nullptr;
  TEdition edition(base);
  // Transactions are started through the TNetBaseZoK interface; a base of another kind, or without
  // the availability table, fails before anything is written.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr || edition.Table == nullptr || edition.Table->Curseur() == nullptr) {
    edition.Echouer(nullptr);
  } else {
    // Puts the table back on its current record when the work is over, whatever the orders did to
    // it.
    TPositionGardee position(edition.Table);
    // The idents given to records created and then rolled back are given back too, so that
    // a check or a failure leaves the base as it was, byte for byte.
    const std::uint32_t identMax = edition.Table->GetIdentMax();
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    travail(edition);
    // In mode 1 the orders are really run and then undone, so the caller learns whether they would
    // succeed without changing the base.
    if (edition.Ok() && mode != 1) {
      if (TErreur* erreur = transaction.Valider()) {
        // The commit error is not passed on as such; the caller gets the module's general failure
        // instead.
        Liberer(erreur);
        edition.Echouer(nullptr);
      }
    } else {
      transaction.Annuler();
      edition.Table->SetIdentMax(identMax);
    }
  }
  TResultatParCode* echec = edition.Rendre();
  const bool succes = echec == nullptr;
  // The caller owns the failure it receives. Without a place to put it, the object is freed and
  // only the return value tells.
  if (resultat != nullptr)
    *resultat = echec;
  else
    Liberer(echec);
  return succes;
}

// The article genre and number whose availabilities stand for a resource; false when the
// resource has none of its own (a group, a student, ...).
bool edArticleDeRessource(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero, std::uint8_t& ga,
                          std::uint32_t& article) {
  // Parts of a class (3) share the class's article kind, since NumeroPrincipalDisponibilite turns
  // the part's number into that of its class.
  switch (genreRessource) {
    case 0: ga = GA_Professeur; break;
    case 2:
    case 3: ga = GA_Classe; break;
    case 4: ga = GA_Salle; break;
    default: return false;
  }
  article = NumeroPrincipalDisponibilite(base, genreRessource, numero);
  // Number 0 means that no article was found, for instance a part when the class services are
  // absent.
  return article != 0;
}

// The ranges of a course request, by day.
std::vector<std::pair<std::uint32_t, std::uint32_t>> edPlagesCours(TNetBase* base, std::uint32_t jourDebut,
                                                                  std::uint32_t pasDebut, std::uint32_t jourFin,
                                                                  std::uint32_t pasFin) {
  const std::uint32_t p = GrilleDeBase(base).PasParJour;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> plages;
  // One day, or full days, form one unbroken range of places; otherwise each day gets its own.
  // With 10 steps a day, days 1 to 2 with steps 0 to 9 give 10..29, while steps 2 to 4 give 12..14
  // and 22..24. The test on p keeps p - 1 from wrapping when the grid has no steps.
  if (jourDebut == jourFin || (pasDebut == 0 && p != 0 && pasFin == p - 1)) {
    plages.emplace_back(jourDebut * p + pasDebut, jourFin * p + pasFin);
  } else {
    for (std::uint32_t j = jourDebut; j <= jourFin; ++j) plages.emplace_back(j * p + pasDebut, j * p + pasFin);
  }
  return plages;
}

// Works on the course the course table currently stands on, so callers going through a list must
// move the table first, as edCours does.
void edCoursCourant(TEdition& e, bool ajout, std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                    std::uint32_t jourDebut, std::uint32_t pasDebut, std::uint32_t jourFin, std::uint32_t pasFin) {
  const std::uint32_t cours = TCours::Courant(e.Base);
  if (cours == 0) {
    e.Echouer(Creer<TResultatParCode>(ModuleDisponibilite, 3, NumeroAucun));
    return;
  }
  // A child course takes no addition of its own and the call still succeeds. A removal is not
  // stopped here and acts on the parent's records.
  if (ajout && TCours::EstFils(e.Base, cours)) return;
  const std::uint32_t cible = TCours::NumeroPere(e.Base, cours);
  for (const auto& [debut, fin] : edPlagesCours(e.Base, jourDebut, pasDebut, jourFin, pasFin)) {
    if (ajout)
      e.Ajouter(GA_Cours, cible, genre, semaines, debut, fin);
    else
      e.Retirer(GA_Cours, cible, genre, semaines, debut, fin);
  }
}

// Applies the same edit to a list of courses in a single transaction: one unknown course or one
// failed order undoes the work done for the others.
bool edCours(TNetBase* base, const std::vector<std::uint32_t>& cours, bool ajout, std::uint8_t genre,
             const TypeDomaineHebdomadaire& semaines, std::uint32_t jourDebut, std::uint32_t pasDebut,
             std::uint32_t jourFin, std::uint32_t pasFin, std::uint32_t& faits, TResultatParCode** resultat) {
  faits = 0;
  std::uint32_t compte = 0;
  TNetGenre* tableCours = TCours::Table(base);
  // The loop moves the course table for edCoursCourant; this guard brings the user's current
  // course back at the end.
  TPositionGardee position(tableCours);
  const bool succes = edEnTransaction(base, resultat, 0, [&](TEdition& e) {
    for (std::uint32_t c : cours) {
      if (!e.Ok()) return;
      if (tableCours == nullptr || !tableCours->AllerA(c)) {
        e.Echouer(Creer<TResultatParCode>(ModuleDisponibilite, 3, c));
        return;
      }
      edCoursCourant(e, ajout, genre, semaines, jourDebut, pasDebut, jourFin, pasFin);
      // Counts courses handled without failure, including child courses skipped by an addition.
      if (e.Ok()) ++compte;
    }
  });
  // The count is given out only after the commit, since a rollback leaves no course done.
  if (succes) faits = compte;
  return succes;
}

// The weeks of a fortnight (1 Q1, 2 Q2) of the base's grid.
TypeDomaineHebdomadaire edQuinzaine(TNetBase* base, std::uint32_t q) { return DomaineFrequence(GrilleDeBase(base), q); }

// Last week of the set at or before semaine, or 0 when there is none. Week 0 is never examined, so
// 0 can serve as the answer for none.
std::int32_t edDerniereJusquA(const TypeDomaineHebdomadaire& d, std::int32_t semaine) {
  for (std::int32_t s = std::min(semaine, TypeDomaineHebdomadaire::NombreBits - 1); s >= 1; --s)
    if (d.Contient(s)) return s;
  return 0;
}
// First week of the set from semaine to fin, with 0 for none as in edDerniereJusquA.
std::int32_t edPremiereDepuis(const TypeDomaineHebdomadaire& d, std::int32_t semaine, std::int32_t fin) {
  for (std::int32_t s = std::max(semaine, 1); s <= fin; ++s)
    if (d.Contient(s)) return s;
  return 0;
}
// Builds a week range from computed limits that may fall outside the year. The limits are brought
// back to the valid weeks first, and an inverted range gives the empty set: 53 to 52 adds or
// removes nothing.
TypeDomaineHebdomadaire edIntervalle(std::int64_t premiere, std::int64_t derniere) {
  premiere = std::max<std::int64_t>(premiere, 1);
  derniere = std::min<std::int64_t>(derniere, TypeDomaineHebdomadaire::NombreBits - 1);
  if (derniere < premiere) return {};
  return TypeDomaineHebdomadaire::Intervalle(static_cast<std::int32_t>(premiere), static_cast<std::int32_t>(derniere));
}

// Runs of equal non-zero flags of each fortnight's array, added on its weeks.
void edDepuisGrille(TEdition& e, std::uint32_t article, std::uint8_t genreArticle, const TGrilleDisponibilites& grille,
                    const TypeDomaineHebdomadaire& semaines) {
  for (std::uint32_t q = 0; q < 2; ++q) {
    // Each array speaks only for the weeks of its own fortnight. When both arrays hold the same
    // range and kind, the second pass meets the first one's record and Ajouter joins them into one
    // record with the weeks of both.
    const TypeDomaineHebdomadaire w = semaines & edQuinzaine(e.Base, q + 1);
    const std::vector<std::uint32_t>& cases = grille.Quinzaines[q];
    if (w.EstVide()) continue;
    // Walks the cells run by run, f being the last cell with the same flags as p. Cells reading
    // none, hard, hard, soft give a hard range 1..2 and a soft range 3..3.
    for (std::uint32_t p = 0; p < cases.size();) {
      const std::uint32_t drapeaux = cases[p] & DrapeauxGrille;
      std::uint32_t f = p;
      while (f + 1 < cases.size() && (cases[f + 1] & DrapeauxGrille) == drapeaux) ++f;
      // When a cell has several flags the strongest kind wins: hard, then soft, then wish. Other
      // flags leave the kind at -1 and add nothing.
      std::int32_t genre = -1;
      if ((drapeaux & BitGrille30) != 0)
        genre = GD_IndisponibiliteDure;
      else if ((drapeaux & BitGrille29) != 0)
        genre = GD_IndisponibiliteSouple;
      else if ((drapeaux & BitGrille28) != 0)
        genre = GD_Voeu;
      if (genre >= 0) e.Ajouter(genreArticle, article, static_cast<std::uint8_t>(genre), w, p, f);
      p = f + 1;
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Editing ranges

bool AjouterDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t article, std::uint8_t genre,
                          const TypeDomaineHebdomadaire& semaines, std::uint32_t debut, std::uint32_t fin,
                          TResultatParCode** resultat) {
  return edEnTransaction(base, resultat, 0,
                         [&](TEdition& e) { e.Ajouter(genreArticle, article, genre, semaines, debut, fin); });
}

// All the ranges share one transaction, so a failure on the last one also undoes the first.
bool AjouterDisponibilites(TNetBase* base, std::uint8_t genreArticle, std::uint32_t article, std::uint8_t genre,
                           const TypeDomaineHebdomadaire& semaines,
                           const std::vector<std::pair<std::uint32_t, std::uint32_t>>& plages,
                           TResultatParCode** resultat) {
  return edEnTransaction(base, resultat, 0, [&](TEdition& e) {
    for (const auto& [debut, fin] : plages) e.Ajouter(genreArticle, article, genre, semaines, debut, fin);
  });
}

bool RetirerDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t article, std::uint8_t genre,
                          const TypeDomaineHebdomadaire& semaines, std::uint32_t debut, std::uint32_t fin,
                          TResultatParCode** resultat) {
  return edEnTransaction(base, resultat, 0,
                         [&](TEdition& e) { e.Retirer(genreArticle, article, genre, semaines, debut, fin); });
}

bool AjouterDisponibiliteCoursCourant(TNetBase* base, std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                      std::uint32_t jourDebut, std::uint32_t pasDebut, std::uint32_t jourFin,
                                      std::uint32_t pasFin, TResultatParCode** resultat) {
  return edEnTransaction(base, resultat, 0, [&](TEdition& e) {
    edCoursCourant(e, true, genre, semaines, jourDebut, pasDebut, jourFin, pasFin);
  });
}

bool RetirerDisponibiliteCoursCourant(TNetBase* base, std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                      std::uint32_t jourDebut, std::uint32_t pasDebut, std::uint32_t jourFin,
                                      std::uint32_t pasFin, TResultatParCode** resultat) {
  return edEnTransaction(base, resultat, 0, [&](TEdition& e) {
    edCoursCourant(e, false, genre, semaines, jourDebut, pasDebut, jourFin, pasFin);
  });
}

bool AjouterDisponibiliteCours(TNetBase* base, const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                               const TypeDomaineHebdomadaire& semaines, std::uint32_t jourDebut, std::uint32_t pasDebut,
                               std::uint32_t jourFin, std::uint32_t pasFin, std::uint32_t& faits,
                               TResultatParCode** resultat) {
  return edCours(base, cours, true, genre, semaines, jourDebut, pasDebut, jourFin, pasFin, faits, resultat);
}

bool RetirerDisponibiliteCours(TNetBase* base, const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                               const TypeDomaineHebdomadaire& semaines, std::uint32_t jourDebut, std::uint32_t pasDebut,
                               std::uint32_t jourFin, std::uint32_t pasFin, std::uint32_t& faits,
                               TResultatParCode** resultat) {
  return edCours(base, cours, false, genre, semaines, jourDebut, pasDebut, jourFin, pasFin, faits, resultat);
}

// Deletes whole records whatever their weeks and places, unlike RetirerDisponibilite, which cuts
// them. The list is taken before the first deletion.
bool SupprimerDisponibilitesDuGenre(TNetBase* base, std::uint8_t genreArticle, std::uint32_t article,
                                    std::uint8_t genre, TResultatParCode** resultat) {
  return edEnTransaction(base, resultat, 0, [&](TEdition& e) {
    for (const TDispoNumerotee& d : e.DuGenre(genreArticle, article, genre)) e.Supprimer(d.Numero);
  });
}

// ---------------------------------------------------------------------------
// Resources and places

std::uint32_t NumeroPrincipalDisponibilite(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero) {
  // A part of a class has no records of its own: its class's number is returned, or 0 when the
  // class services are absent.
  if (genreRessource == 3) {
    IRessourcesClasses* classes = RessourcesClasses(base);
    return classes != nullptr ? classes->ClasseDePartie(numero) : 0;
  }
  if (genreRessource != 4) return numero;
  // A room group inside a room group: up to the outermost, a loop ending where it closes.
  std::set<std::uint32_t> vues{numero};
  std::uint32_t salle = numero;
  for (;;) {
    const std::uint32_t groupe = TRelationSalles::GroupeDeSalle(base, salle);
    // Stops at a room without a group or at a group already seen. Room 5 in group 8 in group 12
    // gives 12; if 12 were itself inside 8, the walk would still end and give 12.
    if (groupe == 0 || !vues.insert(groupe).second) return salle;
    salle = groupe;
  }
}

// Has no failing case, unlike edArticleDeRessource: a kind other than 2 and 4 gives GA_Professeur,
// 3 included.
std::uint8_t GenreArticleDeGenre(std::uint8_t genreRessource) {
  switch (genreRessource) {
    case 2: return GA_Classe;
    case 4: return GA_Salle;
    default: return GA_Professeur;
  }
}

// Calls visite with the number of each matching record until it returns true. The result is true
// only when the visitor stopped the walk, so false can mean that nothing matched or that the
// visitor wanted to go on.
bool PourChaqueDisponibilite(TNetBase* base, std::uint8_t genreArticle, std::uint32_t article, std::int32_t genre,
                             const TypeDomaineHebdomadaire& semaines, bool toutesSemaines,
                             const std::function<bool(std::uint32_t)>& visite) {
  TNetGenre* table = TableDisponibilite(base);
  if (table == nullptr || table->Curseur() == nullptr) return false;
  TPositionGardee position(table);
  const TypeDomaineHebdomadaire w = toutesSemaines ? TypeDomaineHebdomadaire::Intervalle(0, 55) : semaines;
  // The numbers are listed before the first visit. Existe is asked just before each one, so a
  // record deleted by an earlier visit is passed over.
  for (std::uint32_t n : DisponibilitesDeArticle(base, genreArticle, article, w, genre))
    if (table->Existe(n) && visite(n)) return true;
  return false;
}

bool PourChaqueDeArticleCourant(TNetBase* base, std::uint8_t genreArticle, std::int32_t genre,
                                const TypeDomaineHebdomadaire& semaines, bool toutesSemaines,
                                const std::function<bool(std::uint32_t)>& visite) {
  const std::uint32_t article = ArticleCourantDuGenre(base, genreArticle);
  // Article 0 means that there is no current article of this kind, and nothing is visited.
  return article != 0 && PourChaqueDisponibilite(base, genreArticle, article, genre, semaines, toutesSemaines, visite);
}

bool PourChaqueDeCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool toutesSemaines,
                              const std::function<bool(std::uint32_t)>& visite) {
  // The kind -1 asks for records of every kind.
  return PourChaqueDeArticleCourant(base, GA_Cours, -1, semaines, toutesSemaines, visite);
}

bool PourChaqueGenreDeCoursCourant(TNetBase* base, std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                   bool toutesSemaines, const std::function<bool(std::uint32_t)>& visite) {
  return PourChaqueDeArticleCourant(base, GA_Cours, genre, semaines, toutesSemaines, visite);
}

// Visits the records of one resource or, for a group with ressourcesLiees, those of the resources
// linked to it, following groups linked to groups.
bool PourChaqueDisponibiliteDeRessource(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero,
                                        std::int32_t genre, const TypeDomaineHebdomadaire& semaines,
                                        bool toutesSemaines, const std::function<bool(std::uint32_t)>& visite,
                                        bool ressourcesLiees) {
  std::uint8_t ga = 0;
  std::uint32_t article = 0;
  if (genreRessource != GenreGroupe || !ressourcesLiees) {
    if (!edArticleDeRessource(base, genreRessource, numero, ga, article)) return false;
    return PourChaqueDisponibilite(base, ga, article, genre, semaines, toutesSemaines, visite);
  }
  // A group through the resources linked to it: each article once, a group once.
  IRessourcesRelations* relations =
      base != nullptr && base->Contexte() != nullptr ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources
                                                     : nullptr;
  if (relations == nullptr) return false;
  // These sets keep a record from being visited twice: two parts of one class resolve to the same
  // article. The set of groups also ends the recursion when groups are linked in a circle.
  std::set<std::pair<std::uint8_t, std::uint32_t>> articles, groupes;
  TOptionsRessourcesLiees options;
  options.PartiesComposantesLiens = true;
  // Declared as a std::function before it is assigned, so that the lambda can call itself through
  // the captured reference.
  std::function<bool(std::uint32_t)> parcourirGroupe;
  parcourirGroupe = [&](std::uint32_t groupe) {
    // Here false means carry on. Only a true from the visitor climbs back through the nested walks
    // and stops them.
    if (!groupes.insert({GenreGroupe, groupe}).second) return false;
    return relations->ParcourirRessourcesLiees(GenreGroupe, groupe, options, [&](std::uint8_t g, std::uint32_t r) {
      if (g == GenreGroupe) return r != groupe && parcourirGroupe(r);
      std::uint8_t gaLie = 0;
      std::uint32_t articleLie = 0;
      if (!edArticleDeRessource(base, g, r, gaLie, articleLie) || !articles.insert({gaLie, articleLie}).second)
        return false;
      return PourChaqueDisponibilite(base, gaLie, articleLie, genre, semaines, toutesSemaines, visite);
    });
  };
  return parcourirGroupe(numero);
}

// Lists the records whose weeks follow neither a whole fortnight nor, when a calendar is given,
// its periods. Courses always give an empty list.
std::vector<std::uint32_t> DisponibilitesHorsPeriodesDeCalendrier(TNetBase* base, std::uint8_t genreArticle,
                                                                  std::uint32_t article,
                                                                  const TypeDomaineHebdomadaire& semaines,
                                                                  bool toutesSemaines, std::uint32_t calendrier) {
  std::vector<std::uint32_t> liste;
  TNetGenre* table = TableDisponibilite(base);
  if (genreArticle == GA_Cours || table == nullptr) return liste;
  const TypeDomaineHebdomadaire q1 = edQuinzaine(base, 1), q2 = edQuinzaine(base, 2);
  (void)PourChaqueDisponibilite(base, genreArticle, article, -1, semaines, toutesSemaines, [&](std::uint32_t n) {
    TDispo d;
    if (!TypeQo::LireArticle(table->Curseur(), n, &d)) return false;
    const TypeDomaineHebdomadaire& D = d.DomaineDisponibilite;
    // An empty difference means that the record holds every week of that fortnight. With a
    // fortnight of weeks 1, 3 and 5, a record on 1 and 3 leaves 5 over and stays a candidate. One
    // full fortnight is enough to set the record aside.
    if ((q1 - D).EstVide() || (q2 - D).EstVide()) return false;
    if (calendrier != 0) {
      const TypeDomaineHebdomadaire periodes = DomaineDansPeriodes(base, D, calendrier);
      // Restricting the weeks to the calendar's periods changes nothing in one of the fortnights,
      // so the record fits the calendar there and is not listed.
      if ((D & q1) == (periodes & q1) || (D & q2) == (periodes & q2)) return false;
    }
    liste.push_back(n);
    // Returns false even after a match so that the walk reaches the last record.
    return false;
  });
  return liste;
}

bool PlacesDisponibiliteValides(TNetBase* base, std::uint32_t debut, std::uint32_t fin) {
  // The readers below test this before using stored places as indexes, so a record that no longer
  // fits the grid is ignored.
  const std::uint32_t places = GrilleDeBase(base).PlacesParSemaine();
  return debut <= fin && fin < places;
}

// Adds what the grid marks and clears nothing: an unmarked cell leaves the existing records in
// place.
bool DisponibilitesDepuisGrille(TNetBase* base, std::uint32_t article, std::uint8_t genreArticle,
                                const TGrilleDisponibilites& grille, const TypeDomaineHebdomadaire& semaines,
                                TResultatParCode** resultat) {
  return edEnTransaction(base, resultat, 0,
                         [&](TEdition& e) { edDepuisGrille(e, article, genreArticle, grille, semaines); });
}

// Adds marks to the cells of a grid the caller has already sized. Existing bits stay, so a fresh
// grid is needed for a result that concerns this resource alone.
void GrilleDisponibilitesRessource(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero,
                                   const TypeDomaineHebdomadaire& semaines, TGrilleDisponibilites& grille) {
  std::uint8_t ga = 0;
  std::uint32_t article = 0;
  TNetGenre* table = TableDisponibilite(base);
  if (table == nullptr || table->Curseur() == nullptr || !edArticleDeRessource(base, genreRessource, numero, ga, article))
    return;
  // Indexed by the kind of availability, which is why kinds above 4 are refused before the lookup.
  static constexpr std::uint32_t bits[] = {BitGrille28, BitGrille29, BitGrille30, BitGrille26, BitGrille25};
  const std::array<TypeDomaineHebdomadaire, 2> quinzaines{semaines & edQuinzaine(base, 1),
                                                          semaines & edQuinzaine(base, 2)};
  for (std::uint32_t n : DisponibilitesDeArticle(base, ga, article, semaines)) {
    TDispo d;
    if (!TypeQo::LireArticle(table->Curseur(), n, &d) || d.GenreDisponibilite > 4 ||
        !PlacesDisponibiliteValides(base, d.PlaceDebut, d.PlaceFin))
      continue;
    for (std::size_t q = 0; q < 2; ++q) {
      if ((quinzaines[q] & d.DomaineDisponibilite).EstVide()) continue;
      std::uint32_t marque = bits[d.GenreDisponibilite];
      // A second bit tells that the record covers all the requested weeks of the fortnight rather
      // than some. For requested weeks 1 and 3, a record on weeks 1 to 3 gets it and a record on
      // week 1 does not.
      if ((quinzaines[q] - d.DomaineDisponibilite).EstVide())
        marque |= d.GenreDisponibilite <= GD_IndisponibiliteDure ? BitGrille27 : BitGrille24;
      std::vector<std::uint32_t>& cases = grille.Quinzaines[q];
      for (std::uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < cases.size(); ++p) cases[p] |= marque;
    }
  }
}

// Marks soft and hard unavailabilities in both fortnights, whatever weeks the record holds. The
// bits differ from those of GrilleDisponibilitesRessource: bit 28 is hard here but a wish there,
// so this grid must not be given to DisponibilitesDepuisGrille.
void GrilleContraintesRessource(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero,
                                const TypeDomaineHebdomadaire& semaines, TGrilleDisponibilites& grille) {
  std::uint8_t ga = 0;
  std::uint32_t article = 0;
  TNetGenre* table = TableDisponibilite(base);
  if (table == nullptr || table->Curseur() == nullptr || !edArticleDeRessource(base, genreRessource, numero, ga, article))
    return;
  for (std::uint32_t n : DisponibilitesDeArticle(base, ga, article, semaines)) {
    TDispo d;
    if (!TypeQo::LireArticle(table->Curseur(), n, &d) || !PlacesDisponibiliteValides(base, d.PlaceDebut, d.PlaceFin))
      continue;
    const std::uint32_t marque = d.GenreDisponibilite == GD_IndisponibiliteSouple ? BitGrille27
                                 : d.GenreDisponibilite == GD_IndisponibiliteDure ? BitGrille28
                                                                                   : 0u;
    if (marque == 0) continue;
    for (std::vector<std::uint32_t>& cases : grille.Quinzaines)
      for (std::uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < cases.size(); ++p) cases[p] |= marque;
  }
}

// Gives, for each place of the week, the requested weeks in which the resource is unavailable.
// When the resource has no article or no weeks are requested, the sets stay empty, which reads as
// free.
std::vector<TypeDomaineHebdomadaire> TableIndisponibilitesRessource(TNetBase* base, std::uint8_t genreRessource,
                                                                    std::uint32_t numero,
                                                                    const TypeDomaineHebdomadaire& semaines,
                                                                    bool sansSouple) {
  const TGrilleSemaine grilleBase = GrilleDeBase(base);
  std::vector<TypeDomaineHebdomadaire> table(grilleBase.PlacesParSemaine() < 0x10000 ? grilleBase.PlacesParSemaine() : 0);
  std::uint8_t ga = 0;
  std::uint32_t article = 0;
  TNetGenre* dispos = TableDisponibilite(base);
  if (semaines.EstVide() || dispos == nullptr || dispos->Curseur() == nullptr ||
      !edArticleDeRessource(base, genreRessource, numero, ga, article))
    return table;
  for (std::uint32_t n : DisponibilitesDeArticle(base, ga, article, semaines)) {
    TDispo d;
    if (!TypeQo::LireArticle(dispos->Curseur(), n, &d) || !PlacesDisponibiliteValides(base, d.PlaceDebut, d.PlaceFin))
      continue;
    // Hard unavailabilities count in all cases, soft ones only when sansSouple is false; wishes
    // and replacements are ignored.
    if (d.GenreDisponibilite != GD_IndisponibiliteDure && (sansSouple || d.GenreDisponibilite != GD_IndisponibiliteSouple))
      continue;
    // Weeks accumulate, since several records may cover the same place in different weeks.
    for (std::uint32_t p = d.PlaceDebut; p <= d.PlaceFin; ++p) table[p] = table[p] | (d.DomaineDisponibilite & semaines);
  }
  return table;
}

// Answers for one place by scanning the records directly, without building the table of
// TableIndisponibilitesRessource. One matching record in one of the weeks is enough.
bool IndisponibleAPlace(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero,
                        const TypeDomaineHebdomadaire& semaines, bool avecSouple, std::uint32_t place) {
  std::uint8_t ga = 0;
  std::uint32_t article = 0;
  TNetGenre* dispos = TableDisponibilite(base);
  if (dispos == nullptr || dispos->Curseur() == nullptr || !edArticleDeRessource(base, genreRessource, numero, ga, article))
    return false;
  for (std::uint32_t n : DisponibilitesDeArticle(base, ga, article, semaines)) {
    TDispo d;
    if (!TypeQo::LireArticle(dispos->Curseur(), n, &d) || !PlacesDisponibiliteValides(base, d.PlaceDebut, d.PlaceFin))
      continue;
    // The test covers a range of kinds starting at soft or hard, and its upper end takes in the
    // replacement kinds.
    const std::uint8_t depuis = avecSouple ? GD_IndisponibiliteSouple : GD_IndisponibiliteDure;
    if (d.GenreDisponibilite >= depuis && d.GenreDisponibilite <= GD_RemplacementPriorite2 && d.PlaceDebut <= place &&
        place <= d.PlaceFin)
      return true;
  }
  return false;
}

bool SupprimerDisponibilitesDesRessources(TNetBase* base, std::uint8_t genreRessource, TResultatParCode** resultat) {
  IRessourcesClasses* ressources = RessourcesClasses(base);
  std::uint8_t ga = 0;
  std::uint32_t n = 0;
  return edEnTransaction(base, resultat, 0, [&](TEdition& e) {
    // The call with number 1 serves only to obtain the article kind in ga. Parts of classes are
    // refused because their records are those of the class.
    if (ressources == nullptr || genreRessource == 3 || !edArticleDeRessource(base, genreRessource, 1, ga, n)) {
      e.Echouer(nullptr);
      return;
    }
    const std::uint32_t vide = ressources->NumeroVide(genreRessource);
    std::vector<std::uint32_t> toutes;
    for (std::uint32_t r : ressources->ListeRessources(genreRessource)) {
      // The empty resource and the undesignated teachers keep their records.
      if (r == vide || (genreRessource == 0 && ressources->EstProfesseurNonDesigne(r))) continue;
      for (const TDispoNumerotee& d : e.DuGenre(ga, r, -1)) toutes.push_back(d.Numero);
    }
    TResultatParCode* r = nullptr;
    // The numbers are gathered for all resources and deleted in one order, so nothing is removed
    // while the lists are still being read.
    e.Noter(SupprimerDisponibilites(base, toutes, &r, 0), r);
  });
}

// Writes a course's records from a grid through CreerPlage, with no merging and no check of
// existing records. The caller must first clear the weeks concerned, as
// ModifierDisponibilitesCoursCourant does.
bool DisponibilitesCoursDepuisGrille(TNetBase* base, std::uint32_t cours, const TGrilleDisponibilites& grille,
                                     const TypeDomaineHebdomadaire& semaines, TResultatParCode** resultat) {
  return edEnTransaction(base, resultat, 0, [&](TEdition& e) {
    const TypeDomaineHebdomadaire w = semaines & TypeDomaineHebdomadaire::AnneeEntiere();
    if (w.EstVide()) return;
    const std::uint32_t places = grille.Places();
    const auto drapeaux = [&](std::uint32_t p) {
      // The two fortnights are read as one: a cell's flags come from the first array, or from the
      // second when the first has none.
      const std::uint32_t q1 = grille.Quinzaines[0][p] & DrapeauxGrille;
      return q1 != 0 || p >= grille.Quinzaines[1].size() ? q1 : grille.Quinzaines[1][p] & DrapeauxGrille;
    };
    for (std::uint32_t p = 0; p < places;) {
      const std::uint32_t d = drapeaux(p);
      std::uint32_t f = p;
      while (f + 1 < places && drapeaux(f + 1) == d) ++f;
      // Course grids use their own bits, the ones written by GrilleDisponibilitesCours: 30 for
      // hard, 25 for soft and 29 for a wish. In a resource grid 29 is the soft kind.
      if ((d & BitGrille30) != 0)
        e.CreerPlage(GA_Cours, cours, GD_IndisponibiliteDure, w, p, f);
      else if ((d & BitGrille25) != 0)
        e.CreerPlage(GA_Cours, cours, GD_IndisponibiliteSouple, w, p, f);
      else if ((d & BitGrille29) != 0)
        e.CreerPlage(GA_Cours, cours, GD_Voeu, w, p, f);
      p = f + 1;
    }
  });
}

// Replaces the wishes and unavailabilities of the current course's parent by those of the grid,
// for the given weeks: old records are cleared first, then the grid is written.
bool ModifierDisponibilitesCoursCourant(TNetBase* base, const TGrilleDisponibilites& grille,
                                        const TypeDomaineHebdomadaire& semaines, TResultatParCode** resultat) {
  const std::uint32_t cours = TCours::NumeroPere(base, TCours::Courant(base));
  const TGrilleSemaine g = GrilleDeBase(base);
  return edEnTransaction(base, resultat, 0, [&](TEdition& e) {
    if (cours == 0) {
      e.Echouer(Creer<TResultatParCode>(ModuleDisponibilite, 3, NumeroAucun));
      return;
    }
    // True when semaines leaves out no week of the grid's year. The old records can then be
    // deleted whole instead of being cut, which also removes any weeks they hold outside that
    // year.
    const bool annee = ((TypeDomaineHebdomadaire::AnneeEntiere() & DomaineFrequence(g, 0)) - semaines).EstVide();
    for (std::uint8_t k = GD_Voeu; k <= GD_IndisponibiliteDure; ++k) {
      if (annee) {
        for (const TDispoNumerotee& d : e.DuGenre(GA_Cours, cours, k)) e.Supprimer(d.Numero);
      } else if (g.PlacesParSemaine() > 0) {
        // Only the given weeks are taken out and the records keep the others. The test above keeps
        // the subtraction from wrapping on an empty grid.
        e.Retirer(GA_Cours, cours, k, semaines, 0, g.PlacesParSemaine() - 1);
      }
    }
    if (!e.Ok()) return;
    TResultatParCode* r = nullptr;
    // This call runs its own edition and transaction inside the present one. Its failure is passed
    // to Noter so that the clearing done above is rolled back as well.
    e.Noter(DisponibilitesCoursDepuisGrille(base, cours, grille, semaines, &r), r);
  });
}

// Projects the current course's records onto the grid in one of two ways. With marquerQuinzaines
// the cells are set from this course; without it the course is compared with what the cells
// already hold, so that bit 26 remains only where they agree.
void GrilleDisponibilitesCours(TNetBase* base, TGrilleDisponibilites& grille, const TypeDomaineHebdomadaire& semaines,
                               bool marquerQuinzaines) {
  const std::uint32_t courant = TCours::Courant(base);
  TNetGenre* table = TableDisponibilite(base);
  TypeCours cours;
  if (courant == 0 || table == nullptr || table->Curseur() == nullptr || !TCours::Lire(base, courant, cours)) return;
  // The course's flags are first gathered apart, because the comparison below needs the complete
  // value of each cell.
  std::array<std::vector<std::uint32_t>, 2> travail;
  for (std::size_t q = 0; q < 2; ++q) travail[q].assign(grille.Quinzaines[q].size(), 0);
  // Indexed by kind, hence the refusal of kinds above the hard one.
  // DisponibilitesCoursDepuisGrille reads the same bits back.
  static constexpr std::uint32_t bits[] = {BitGrille29, BitGrille25, BitGrille30};
  for (std::uint32_t n : DisponibilitesDeArticle(base, GA_Cours, TCours::NumeroPere(base, courant), semaines)) {
    TDispo d;
    if (!TypeQo::LireArticle(table->Curseur(), n, &d) || d.GenreDisponibilite > GD_IndisponibiliteDure ||
        !PlacesDisponibiliteValides(base, d.PlaceDebut, d.PlaceFin))
      continue;
    for (std::vector<std::uint32_t>& cases : travail)
      for (std::uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < cases.size(); ++p)
        cases[p] |= bits[d.GenreDisponibilite];
  }
  // For a course whose ChoixSemaine is 1, bit 24 goes on the cells of the second array; for 2, on
  // those of the first.
  if (marquerQuinzaines) {
    // A course of one fortnight does not run in the other one.
    if (cours.ChoixSemaine == 1 || cours.ChoixSemaine == 2)
      for (std::uint32_t& c : travail[cours.ChoixSemaine == 1 ? 1 : 0]) c |= BitGrille24;
    for (std::size_t q = 0; q < 2; ++q)
      for (std::size_t p = 0; p < travail[q].size(); ++p) {
        std::uint32_t& c = grille.Quinzaines[q][p];
        // Replaces the availability flags and keeps the cell's other bits. Bit 26 starts set,
        // meaning that no disagreement has been met yet.
        c = (c & ~DrapeauxGrille) | travail[q][p] | BitGrille26;
      }
    return;
  }
  for (std::size_t q = 0; q < 2; ++q)
    for (std::size_t p = 0; p < travail[q].size(); ++p) {
      std::uint32_t& c = grille.Quinzaines[q][p];
      c &= ~BitGrille24;
      // Bit 26 is left out of the comparison because it is the outcome, not part of the course's
      // data. A cell with bits 26 and 30 meeting a course with bit 29 ends with 29 and 30 and
      // without 26. Equal flags change nothing, so a lost bit 26 does not come back here.
      if ((c & DrapeauxGrille & ~BitGrille26) != (travail[q][p] & ~BitGrille26)) c = (c | travail[q][p]) & ~BitGrille26;
    }
}

// Counterpart of TableIndisponibilitesRessource for a course, limited to hard unavailabilities.
// The records are looked up under the parent's number; the course itself is read only to make sure
// it exists.
std::vector<TypeDomaineHebdomadaire> TableIndisponibilitesCours(TNetBase* base, std::uint32_t cours,
                                                                const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t places = GrilleDeBase(base).PlacesParSemaine();
  std::vector<TypeDomaineHebdomadaire> table(places < 0x10000 ? places : 0);
  TNetGenre* dispos = TableDisponibilite(base);
  TypeCours article;
  if (semaines.EstVide() || dispos == nullptr || dispos->Curseur() == nullptr || !TCours::Lire(base, cours, article))
    return table;
  for (std::uint32_t n : DisponibilitesDeArticle(base, GA_Cours, TCours::NumeroPere(base, cours), semaines,
                                                 GD_IndisponibiliteDure)) {
    TDispo d;
    if (!TypeQo::LireArticle(dispos->Curseur(), n, &d) || !PlacesDisponibiliteValides(base, d.PlaceDebut, d.PlaceFin))
      continue;
    for (std::uint32_t p = d.PlaceDebut; p <= d.PlaceFin; ++p) table[p] = table[p] | (d.DomaineDisponibilite & semaines);
  }
  return table;
}

bool CoursIndisponibleAPlace(TNetBase* base, std::uint32_t place) {
  // Looks at weeks 0 to 55, so a hard unavailability in a single week is enough to answer true. A
  // place beyond the table answers false.
  const std::vector<TypeDomaineHebdomadaire> table =
      TableIndisponibilitesCours(base, TCours::Courant(base), TypeDomaineHebdomadaire::Intervalle(0, 55));
  return place < table.size() && !table[place].EstVide();
}

// Marks, by week and day, the days that have at least longueur free steps in a row. Only weeks 1
// to 52 that belong to semaines are examined; the others stay false.
TJoursLibres JoursLibresParSemaine(TNetBase* base, const std::vector<TypeDomaineHebdomadaire>& table,
                                   const TypeDomaineHebdomadaire& semaines, std::uint32_t longueur) {
  TJoursLibres jours{};
  const TGrilleSemaine g = GrilleDeBase(base);
  for (std::int32_t s = 1; s <= 52; ++s) {
    if (!semaines.Contient(s)) continue;
    for (std::uint32_t j = 0; j < g.NombreJours && j < TGrilleSemaine::MaxJours; ++j) {
      // A closed day stays false even when nothing occupies it.
      if (!g.JourOuvre(JourOuvreNumero(g, j))) continue;
      std::uint32_t suite = 0;
      for (std::uint32_t pas = 0; pas < g.PasParJour && !jours[s][j]; ++pas) {
        // Places run day after day: with 8 steps a day, step 3 of day 2 is place 19. A place
        // missing from the table counts as free.
        const std::uint32_t place = j * g.PasParJour + pas;
        const bool libre = place >= table.size() || !table[place].Contient(s);
        // An occupied step resets the run. With free, free, occupied, free, a length of 2 is
        // reached on the second step and a length of 3 never is. A length of 0 is treated as 1,
        // and the loop ends as soon as the day qualifies.
        suite = libre ? suite + 1 : 0;
        if (suite >= std::max<std::uint32_t>(longueur, 1)) jours[s][j] = true;
      }
    }
  }
  return jours;
}

TJoursLibres JoursLibresRessource(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero,
                                  std::uint32_t longueur, const TypeDomaineHebdomadaire& semaines) {
  if (semaines.EstVide()) return {};
  return JoursLibresParSemaine(base, TableIndisponibilitesRessource(base, genreRessource, numero, semaines), semaines,
                               longueur);
}

TJoursLibres JoursLibresCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TypeCours article;
  if (semaines.EstVide() || !TCours::Lire(base, cours, article)) return {};
  // The run needed is the course's own duration, even though its unavailabilities come from its
  // parent.
  return JoursLibresParSemaine(base, TableIndisponibilitesCours(base, cours, semaines), semaines, article.Duree);
}

std::uint32_t DisponibiliteAPlace(TNetBase* base, std::uint8_t genreRessource, std::uint32_t numero,
                                  std::int32_t semaine, std::uint32_t place) {
  // The week comes from outside and is checked before it is used to build a week set.
  if (semaine < 0 || semaine >= TypeDomaineHebdomadaire::NombreBits) return 0;
  return DisponibilitesAPlaceSurDomaine(base, genreRessource, numero, place,
                                        TypeDomaineHebdomadaire::Intervalle(semaine, semaine));
}

// Spreads the availabilities found in reference weeks over the whole year. Each teacher, class and
// room is read into a grid, loses its wishes and unavailabilities, and is written again from that
// grid. A hard range held in a single first-fortnight week of the reference ends on all the
// first-fortnight weeks of the year.
bool ReinitialiserDisponibilitesStandards(TNetBase* base, const TypeDomaineHebdomadaire& a,
                                          const TypeDomaineHebdomadaire& b, TResultatParCode** resultat,
                                          std::uint8_t mode) {
  IRessourcesClasses* ressources = RessourcesClasses(base);
  const TGrilleSemaine g = GrilleDeBase(base);
  const TypeDomaineHebdomadaire annee = DomaineFrequence(g, 0);
  return edEnTransaction(base, resultat, mode, [&](TEdition& e) {
    if (ressources == nullptr) {
      e.Echouer(nullptr);
      return;
    }
    // Parts of classes (3) are absent because their records are held by the class, which is
    // treated under 2.
    for (const std::uint8_t genre : {std::uint8_t{0}, std::uint8_t{2}, std::uint8_t{4}}) {
      for (std::uint32_t n : ressources->ListeRessources(genre)) {
        if (!e.Ok()) return;
        // A room inside a group shares the group's records; handling it too would rewrite the same
        // article several times.
        if (genre == 4 && NumeroPrincipalDisponibilite(base, 4, n) != n) continue;
        std::uint8_t ga = 0;
        std::uint32_t article = 0;
        if (!edArticleDeRessource(base, genre, n, ga, article)) continue;
        // Teachers and rooms take the weeks of both sets as reference, while a class takes a or b
        // according to the rank of its calendar.
        TypeDomaineHebdomadaire reference = annee & (a | b);
        if (genre == 2)
          reference = annee & (TCalendrier::GetRang(base, ressources->Calendrier(2, n)) == 1 ? a : b);
        TGrilleDisponibilites grille(g.PlacesParSemaine() < 0x10000 ? g.PlacesParSemaine() : 0);
        // The grid must be filled before the deletion below, since it is then the only copy of the
        // old availabilities.
        GrilleDisponibilitesRessource(base, genre, n, reference, grille);
        std::vector<std::uint32_t> siennes;
        // Replacement kinds are spared: edDepuisGrille does not read their flags and could not
        // write them back.
        for (const TDispoNumerotee& d : e.DuGenre(ga, article, -1))
          if (d.Article.GenreDisponibilite <= GD_IndisponibiliteDure) siennes.push_back(d.Numero);
        TResultatParCode* r = nullptr;
        if (!e.Noter(SupprimerDisponibilites(base, siennes, &r, 0), r)) return;
        edDepuisGrille(e, article, ga, grille, TypeDomaineHebdomadaire::AnneeEntiere());
      }
    }
  });
}

// ---------------------------------------------------------------------------
// Adapting to a change of the school year

bool AjusterDisponibilitesNombreSemaines(TNetBase* base, std::uint32_t ancien, std::uint32_t nouveau,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  // The fortnights are computed before the transaction begins and serve for the whole pass.
  const std::array<TypeDomaineHebdomadaire, 2> quinzaines{edQuinzaine(base, 1), edQuinzaine(base, 2)};
  return edEnTransaction(base, resultat, mode, [&](TEdition& e) {
    for (const TDispoNumerotee& d : e.Toutes()) {
      if (d.Article.GenreArticle == GA_Cours) continue;
      TypeDomaineHebdomadaire semaines = d.Article.DomaineDisponibilite;
      if (nouveau < ancien) {
        // A shorter year drops the weeks after the new last one. A record left without weeks is
        // deleted by Redefinir.
        semaines = semaines - edIntervalle(std::int64_t{nouveau} + 1, 52);
      } else {
        for (const TypeDomaineHebdomadaire& q : quinzaines) {
          // In a longer year, each fortnight is continued if the record held its last week before
          // the old end. Going from 44 to 48 weeks with a fortnight on odd weeks, a record holding
          // week 43 gains 45 and 47.
          const std::int32_t derniere = edDerniereJusquA(q, static_cast<std::int32_t>(ancien));
          if (derniere != 0 && semaines.Contient(derniere))
            semaines = semaines | (q & edIntervalle(std::int64_t{ancien} + 1, nouveau));
        }
      }
      // Week 0 is not a school week and must not be left in a rewritten set.
      semaines.Exclure(0);
      e.Redefinir(d, semaines);
    }
  });
}

// Follows a moved boundary between two periods. The weeks that change sides lose their old content
// and take, fortnight by fortnight, what the record has on the side they join.
bool AjusterDisponibilitesLimitePeriode(TNetBase* base, std::uint32_t calendrier, bool plusTard,
                                        std::uint32_t semaine, std::uint32_t nombre, TResultatParCode** resultat,
                                        std::uint8_t mode) {
  const std::array<TypeDomaineHebdomadaire, 2> quinzaines{edQuinzaine(base, 1), edQuinzaine(base, 2)};
  const std::int64_t w0 = semaine;
  // The weeks that change sides. Moving the limit earlier from week 20 by 3 takes weeks 17 to 19,
  // which precede it.
  const TypeDomaineHebdomadaire etendue = plusTard ? edIntervalle(w0, w0 + nombre) : edIntervalle(w0 - nombre, w0 - 1);
  std::array<std::int32_t, 2> references{};
  // For each fortnight, the nearest week on the side being extended: the last one before the limit
  // when it moves later, the first one from the limit on when it moves earlier. 0 means that there
  // is none, and nothing is then copied.
  for (std::size_t q = 0; q < 2; ++q)
    references[q] = plusTard ? edDerniereJusquA(quinzaines[q], static_cast<std::int32_t>(semaine) - 1)
                             : edPremiereDepuis(quinzaines[q], static_cast<std::int32_t>(semaine), 52);
  IRessourcesClasses* classes = RessourcesClasses(base);
  return edEnTransaction(base, resultat, mode, [&](TEdition& e) {
    for (const TDispoNumerotee& d : e.Toutes()) {
      const TDispo& x = d.Article;
      if (x.GenreArticle == GA_Cours) continue;
      // A class follows its own calendar's periods; without the class services they are
      // unknown and its availabilities are left alone.
      if (x.GenreArticle == GA_Classe &&
          (classes == nullptr ||
           (classes->Existe(2, x.NumeroArticle) && classes->Calendrier(2, x.NumeroArticle) != calendrier)))
        continue;
      // The test below reads the original weeks, not this reduced set, so the order in which the
      // fortnights are treated has no effect.
      TypeDomaineHebdomadaire semaines = x.DomaineDisponibilite - etendue;
      for (std::size_t q = 0; q < 2; ++q)
        if (references[q] != 0 && x.DomaineDisponibilite.Contient(references[q]))
          semaines = semaines | (etendue & quinzaines[q]);
      semaines.Exclure(0);
      e.Redefinir(d, semaines);
    }
  });
}

bool AjusterDisponibilitesQuinzaines(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                     const TypeDomaineHebdomadaire& q1, const TypeDomaineHebdomadaire& q2,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  (void)semaines;  // every week: the segments cover weeks 1 to 52 whatever it holds
  // The old fortnights come from the base's grid, so this must run while that grid still holds
  // them.
  const std::array<TypeDomaineHebdomadaire, 2> anciennes{edQuinzaine(base, 1), edQuinzaine(base, 2)};
  const std::array<TypeDomaineHebdomadaire, 2> nouvelles{q1, q2};
  // The first week of each run of each period cuts the year (week 1 aside).
  TypeDomaineHebdomadaire coupures;
  for (const auto& [numero, periode] : TPeriode::Periodes(base)) {
    (void)numero;
    // A period made of several separate runs cuts the year at the start of each run.
    for (std::int32_t s = 2; s <= 52; ++s)
      if (periode.DomainePeriode.Contient(s) && !periode.DomainePeriode.Contient(s - 1)) coupures.Inclure(s);
  }
  std::vector<TypeDomaineHebdomadaire> segments;
  std::int32_t debut = 1;
  // Week 53 is a sentinel that closes the last segment. Cuts at 10 and 30 give segments 1..9,
  // 10..29 and 30..52.
  for (std::int32_t s = 2; s <= 53; ++s)
    if (s == 53 || coupures.Contient(s)) {
      segments.push_back(edIntervalle(debut, s - 1));
      debut = s;
    }
  return edEnTransaction(base, resultat, mode, [&](TEdition& e) {
    for (const TDispoNumerotee& d : e.Toutes()) {
      const TDispo& x = d.Article;
      if (x.GenreArticle == GA_Cours) continue;
      TypeDomaineHebdomadaire nouveau;
      for (const TypeDomaineHebdomadaire& segment : segments) {
        // Without this test, a fortnight with no week in the segment would count as fully held
        // below, and a record absent from the segment would gain weeks there.
        if ((x.DomaineDisponibilite & segment).EstVide()) continue;
        // A fortnight held in full within the segment is carried over to the weeks of the new
        // fortnight. One held only in part is not, so the new set contains whole fortnights of a
        // segment.
        for (std::size_t q = 0; q < 2; ++q)
          if (((anciennes[q] & segment) - x.DomaineDisponibilite).EstVide()) nouveau = nouveau | (nouvelles[q] & segment);
      }
      e.Redefinir(d, nouveau);
    }
  });
}

// Renumbers the weeks when the first or last week of the year moves. premiere and derniere are
// expressed in the old numbering, where the year runs from 1 to nombre.
bool DecalerDisponibilites(TNetBase* base, std::int32_t premiere, std::int32_t derniere, std::int32_t nombre,
                           TResultatParCode** resultat, std::uint8_t mode) {
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::array<TypeDomaineHebdomadaire, 2> anciennes{DomaineFrequence(grille, 1), DomaineFrequence(grille, 2)};
  const TQuinzaines nouvelles =
      DecalerQuinzaines(premiere, derniere, nombre, grille.SemainesFeriees, anciennes[0], anciennes[1]);
  const std::array<TypeDomaineHebdomadaire, 2> nouveaux{nouvelles.Q1, nouvelles.Q2};
  // The old week premiere becomes week 1. With premiere at 3 the shift is 2 and old week 5 becomes
  // 3; with premiere at -1 the shift is -2 and old week 1 becomes 3.
  const std::int32_t decalage = premiere - 1;
  const std::int32_t bits = TypeDomaineHebdomadaire::NombreBits;
  return edEnTransaction(base, resultat, mode, [&](TEdition& e) {
    for (const TDispoNumerotee& d : e.Toutes()) {
      const TDispo& x = d.Article;
      if (x.GenreArticle == GA_Cours) continue;
      const TypeDomaineHebdomadaire& ancien = x.DomaineDisponibilite;
      TypeDomaineHebdomadaire semaines;
      // Only weeks present in both the old and the new year are moved. The others either disappear
      // or are filled in below.
      for (std::int32_t i = std::max(1, decalage + 1); i <= std::min(nombre, derniere); ++i)
        if (ancien.Contient(i) && i - decalage >= 1 && i - decalage < bits) semaines.Inclure(i - decalage);
      for (std::size_t q = 0; q < 2; ++q) {
        // Weeks gained at the start follow the old first week of their fortnight, weeks
        // gained at the end its old last week.
        const std::int32_t premiereQ = edPremiereDepuis(anciennes[q], 1, bits - 1);
        const std::int32_t derniereQ = edDerniereJusquA(anciennes[q], nombre);
        // An earlier start opens weeks 1 to 1 - premiere, so weeks 1 and 2 when premiere is -1.
        if (premiere < 1 && premiereQ != 0 && ancien.Contient(premiereQ))
          semaines = semaines | (nouveaux[q] & edIntervalle(1, 1 - premiere));
        // A later end opens the weeks after the old last one, in the new numbering: 44 weeks
        // extended to 46 with a shift of 2 open weeks 43 and 44.
        if (nombre < derniere && derniereQ != 0 && ancien.Contient(derniereQ))
          semaines = semaines | (nouveaux[q] & edIntervalle(std::int64_t{nombre} - decalage + 1,
                                                           std::int64_t{derniere} - decalage));
      }
      semaines.Exclure(0);
      e.Redefinir(d, semaines);
    }
  });
}

}  // namespace brevanor
