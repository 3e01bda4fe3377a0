// The orders of the absences (the rows of the kind's declaration with their own Traiter),
// the cancellations the absences imply, and the procedures of the absence windows.
#include "model/absences/OrdresAbsences.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>
#include <set>
#include <tuple>

#include "kernel/Traduire.h"
#include "model/absences/Absences.h"
#include "model/absences/AnnulationsCours.h"
#include "model/absences/CoursSurAbsence.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TA = TypeAbsence;

// Creates, deletes, moves, pierces and joins absences while keeping the course cancellations they
// cause in step. The procedures fill an order's parameters by position, and the handler named in
// OrdresAbsence reads them back. Larger handlers nest smaller orders in their own mode. A
// cancellation carries the absence's number as its cause, so cancellations and substitutes are
// dealt with before the record goes. Window operations chain procedures inside
// ExecuterOperationAbsences, which refreshes the displays on success. This first array gives the
// table for a genre number.
constexpr std::array<const char*, NombreGenresAbsence> abGenres{"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE",
                                                                "SALLE"};
// A reference whose table depends on another field: the value of the selector field picks the name
// in abGenres. It serves twice, for the stored resource and for the resource given as a parameter.
constexpr TChampGenre abRessourceSelon(const char* nom, std::size_t memoire, std::uint32_t reseau,
                                       std::int32_t selecteur, std::uint32_t code) {
  TChampGenre c = ChampReferenceSelon(nom, memoire, reseau, selecteur, abGenres, "Ressource inexistante ", code);
  // A genre beyond the list gives the same message as a resource that does not exist.
  c.EchecHorsSelection = "Ressource inexistante ";
  return c;
}

}  // namespace

// The fields marked SansReseau are not sent: they serve as order parameters or working values.
// NumeroMotif, _GenreRessource and NumeroRessource double the stored reason, genre and resource,
// and fail with code 11 where the stored reason and resource fail with 89 and 42.
constexpr std::array<TChampGenre, NombreChampsAbsence> ChampsAbsence{
    ChampEntier("Ident", offsetof(TA, Ident), 0),
    ChampEntier("PlaceDebut", offsetof(TA, PlaceDebut), 4),
    ChampEntier("PlaceFin", offsetof(TA, PlaceFin), 8),
    ChampReference("Motif", offsetof(TA, Motif), 12, "MOTIFABSENCE", "Motif absence inexistant", 89),
    ChampEntier("GenreRessource", offsetof(TA, GenreRessource), 16, 1),
    abRessourceSelon("Ressource", offsetof(TA, Ressource), 20, ChampAbsenceGenre, 42),
    ChampReference("NumeroMotif", offsetof(TA, NumeroMotif), SansReseau, "MOTIFABSENCE", "Motif absence inexistant",
                   11),
    ChampEntier("_GenreRessource", offsetof(TA, GenreParametre), SansReseau, 1),
    abRessourceSelon("NumeroRessource", offsetof(TA, NumeroRessource), SansReseau, ChampAbsenceGenreParametre, 11),
    ChampEntier("Remplacement", offsetof(TA, Remplacement), SansReseau),
    ChampReference("Matiere", offsetof(TA, Matiere), SansReseau, "MATIERE", "Matière inexistante", 11),
    ChampEntier("Supplement", offsetof(TA, Supplement), SansReseau),
};

// Null for a genre beyond the last one; abRessourceExiste relies on that to refuse it.
const char* TableDeGenreAbsence(std::uint8_t genre) { return genre < abGenres.size() ? abGenres[genre] : nullptr; }

namespace {

TypeDomaineHebdomadaire abToutesSemaines() {
  TypeDomaineHebdomadaire d;
  // Sets the bits of all the bytes, so removing this domain from a cancellation leaves it no week.
  d.fill(0xFF);
  return d;
}
TypeDomaineHebdomadaire abSemaine(std::int32_t semaine) {
  TypeDomaineHebdomadaire d;
  d.Inclure(semaine);
  return d;
}

// A table without a cursor counts as no table; the handlers that need one raise their own code.
TNetGenre* abTableOrdre(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}
std::uint32_t abCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }

bool abRessourceExiste(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  const char* nom = TableDeGenreAbsence(genre);
  // The empty article of a genre is a real record, so existence alone is not enough: an absence
  // may not be put on it.
  return nom != nullptr && ExisteDansGenre(base, nom, ressource) && ressource != NumeroRessourceVide(base, genre);
}

// The course cancelled on the weeks for the cause; raises on a refusal.
void abAnnuler(TNetBase* base, std::uint32_t cours, std::int32_t cause, const TypeDomaineHebdomadaire& semaines) {
  // A null result means there was nothing to add. An error result becomes a raised error, which
  // stops the order under way.
  TResultatParCode::LeverSiErreur(AnnulerCoursPourCause(base, cours, cause, semaines));
}

// The courses the absence cancelled are given back on every week.
void abRetablirCours(TNetBase* base, std::uint32_t absence) {
  const std::vector<std::uint32_t> annulations = AnnulationsDeLAbsence(base, absence);
  // A cancellation left without weeks goes, so after this call the deletion of the absence finds
  // none of its cancellations.
  if (!annulations.empty()) TResultatParCode::LeverSiErreur(RetirerDomaineAnnulations(base, annulations, abToutesSemaines()));
}

// The substitution courses of each normal course the absence hits, on the weeks of its runs
// that the filter keeps, put down by the week-by-week timetable.
void abDeposerSubstituts(TNetBase* base, std::uint32_t absence,
                         const std::function<bool(std::uint32_t cours, const TInfosCoursSurAbsence&)>& garder,
                         std::uint32_t code) {
  // Without a context or the substitution services there is nothing to put down, and the order
  // goes on without an error.
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  ILiensSubstitut* liens = ServicesSubstituts(contexte, base->GetNumero()).Liens;
  ISubstitutsParSemaine* substituts = TEmploiDuTempsParSemaine::Instance(contexte, base->GetNumero()).Services().Substituts;
  if (liens == nullptr || substituts == nullptr) return;
  // The pairs of course and week are gathered first and put down afterwards, so the links are not
  // changed while they are being walked.
  std::vector<std::pair<std::uint32_t, std::int32_t>> aDeposer;
  // The courses are found from the absence's number, so this must run while the absence still
  // exists.
  for (const auto& [cours, runs] : CoursSurAbsence(base, absence, 2)) {
    if (TCours::GetStatut(base, cours) != SC_EnseignementNormal) continue;
    for (const TInfosCoursSurAbsence& run : runs) {
      // The filter decides run by run: an absence can lose its substitutes in one week and keep
      // them in another.
      if (!garder(cours, run)) continue;
      liens->PourChaqueSubstitut(cours, abSemaine(run.Semaine), [&](std::uint32_t s, const TypeDomaineHebdomadaire&) {
        aDeposer.emplace_back(s, run.Semaine);
        return true;
      });
    }
  }
  // Whatever the timetable raises becomes the caller's code with the absence's number: 9 from the
  // deletion, 4 from the hole. The text of the exception is dropped.
  try {
    for (const auto& [s, semaine] : aDeposer) substituts->DeposerSubstitut(s, abSemaine(semaine));
  } catch (const std::exception&) {
    LeverErreurParCode(code, absence);
  }
}

// An order of the kind run locally inside o, in o's mode.
TOrdreDBReseauModal* abSousOrdre(TOrdreDBReseauModal* o, const char* classe) {
  // The nested order takes the mode of the outer one. The callers then set its parameters and run
  // it with ExecuterEnLocal or ExecuterEnLocalSur.
  TOrdreDBReseauModal* s = CreerOrdreGenre(GenreAbsence, classe, abTableOrdre(o), o->GetMode());
  if (s == nullptr) LeverErreurParCode(4, NumeroAucun);
  return s;
}
// Carries over the two places, the reason, the genre and the resource, and nothing else of the
// model. abCreer starts from a blank record, so a piece does not inherit the Ident of the absence
// it replaces.
std::uint32_t abCreerDansOrdre(TOrdreDBReseauModal* o, const TA& modele, bool annulerCours) {
  auto* c = static_cast<TOrdreGenreCreation*>(abSousOrdre(o, "TOrdreCreerAbsence"));
  c->SetCardinal(0, modele.PlaceDebut);
  c->SetCardinal(1, modele.PlaceFin);
  c->SetCardinal(2, modele.Motif);
  c->SetCardinal(3, modele.GenreRessource);
  c->SetCardinal(4, modele.Ressource);
  c->SetBooleen(5, annulerCours);
  return c->ExecuterEnLocal(1);
}
void abSupprimerDansOrdre(TOrdreDBReseauModal* o, std::uint32_t absence) {
  static_cast<TOrdreDBReseauUnitaire*>(abSousOrdre(o, "TOrdreSupprimerAbsence"))->ExecuterEnLocalSur(absence);
}
void abTraiterSuppressionDansOrdre(TOrdreDBReseauModal* o, std::uint32_t absence) {
  // Sets none of the order's parameters; the courses are given back by the handler whatever those
  // parameters hold.
  static_cast<TOrdreDBReseauUnitaire*>(abSousOrdre(o, "TOrdreTraiterSuppressionAbsence"))->ExecuterEnLocalSur(absence);
}

// ---- Creations

// Reason 89, resource 42 (missing or the empty article), reference not converted 11, a first
// place after the last or a resource's second absence of that reason and first place 5.
TResultat* abCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Stays 0 when a check below refuses the creation, so no caller takes an old number for the new
  // one.
  c->SetNumeroCree(0);
  return o->TraiterForme(ModuleAbsence, 5, NumeroAucun, [&] {
    TNetGenre* t = abTableOrdre(o);
    if (t == nullptr) LeverErreurParCode(5, NumeroAucun);
    TA a;
    // Copies no more than both sides can hold: with a shorter model the remaining members keep
    // their defaults.
    std::memcpy(&a, c->Modele.data(), std::min(c->Modele.size(), sizeof a));
    // The reason is checked before the resource, so when both are wrong the error is 89.
    if (!MotifAbsenceExiste(o->Base(), a.Motif)) LeverErreurParCode(89, a.Motif);
    if (!abRessourceExiste(o->Base(), a.GenreRessource, a.Ressource)) LeverErreurParCode(42, a.Ressource);
    o->ControlerConversion();
    // Index 3 covers the resource, the reason and the first place. Two absences of a resource may
    // therefore start on the same place if their reasons differ. A single place, with start equal
    // to end, is accepted.
    if (a.PlaceDebut > a.PlaceFin || t->ChercherCle(3, &a) != 0) LeverErreurParCode(5, NumeroAucun);
    if (!o->AvecEcriture()) return;
    // These three members carry order parameters and are not part of the absence, so they are
    // emptied before the record is written.
    a.NumeroMotif = 0;
    a.GenreParametre = 0;
    a.NumeroRessource = 0;
    std::memcpy(t->Article(), &a, sizeof a);
    std::uint32_t cree = 0;
    o->EcrireCreation(cree);
    c->SetNumeroCree(cree);
  });
}

// The record of the parameters created on model; with AnnulerCours, its courses cancelled.
TResultat* abCreer(TOrdreDBReseauModal* o) {
  // The parameters are turned into a record and the checks on it are left to the creation on
  // model, so both ways of creating obey the same rules.
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  return o->TraiterForme(ModuleAbsence, 5, NumeroAucun, [&] {
    TNetGenre* t = abTableOrdre(o);
    if (t == nullptr) LeverErreurParCode(5, NumeroAucun);
    o->ControlerConversion();
    TA a;
    a.PlaceDebut = o->GetCardinal(0);
    a.PlaceFin = o->GetCardinal(1);
    a.Motif = o->GetCardinal(2);
    a.GenreRessource = static_cast<std::uint8_t>(o->GetCardinal(3));
    a.Ressource = o->GetCardinal(4);
    auto* surModele = static_cast<TOrdreGenreCreation*>(abSousOrdre(o, "TOrdreCreerAbsenceSurModele"));
    const auto* octets = reinterpret_cast<const std::uint8_t*>(&a);
    surModele->Modele.assign(octets, octets + sizeof a);
    const std::uint32_t cree = surModele->ExecuterEnLocal(1);
    c->SetNumeroCree(cree);
    // The record must exist first: the courses hit are looked up by the absence's number, which
    // also becomes the cause of the cancellations.
    if (o->GetBooleen(5) && o->AvecEcriture() && cree != 0) CreerAnnulationsDeLAbsence(o->Base(), cree);
  });
}

// ---- Deletions

// The absence's cancellations lose every week (those left without weeks go), then the record.
TResultat* abSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = abCible(o);
  return o->TraiterForme(ModuleAbsence, 9, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    // Done before the record goes, since these cancellations are found through the absence's
    // number.
    const std::vector<std::uint32_t> annulations = AnnulationsDeLAbsence(o->Base(), n);
    if (!annulations.empty())
      TResultatParCode::LeverSiErreur(RetirerDomaineAnnulations(o->Base(), annulations, abToutesSemaines()));
    // Removing the cancellations may have run other orders, so the absence is made current again
    // before its deletion.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// Its courses given back, its substitutes put down on the runs within the bounds when asked,
// then the plain deletion.
TResultat* abTraiterSuppression(TOrdreDBReseauModal* o) {
  const std::uint32_t n = abCible(o);
  return o->TraiterForme(ModuleAbsence, 9, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    TNetBase* base = o->Base();
    // Bounds are annual places, and 0 means no bound on that side.
    const std::uint32_t debut = o->GetCardinal(2), fin = o->GetCardinal(3);
    const bool gererLies = o->GetBooleen(1);
    // The courses come back first, then the substitutes go, and the record is deleted last because
    // both earlier steps start from it.
    abRetablirCours(base, n);
    if (gererLies) {
      const TPlacesAnnuelles places(base);
      abDeposerSubstituts(base, n, [&](std::uint32_t, const TInfosCoursSurAbsence& run) {
        const std::uint32_t premiere = places.PlaceAnnuelle(run.Place, run.Semaine);
        // The last place of a run is its first plus its length less one: a run of 4 from place 3
        // ends on place 6.
        const std::uint32_t derniere = places.PlaceAnnuelle(run.Place + run.Nombre - 1, run.Semaine);
        // A run counts as soon as it touches the bounds. With bounds 100 and 200, a run from 90 to
        // 100 is kept and one from 201 to 204 is not.
        return (debut == 0 || derniere >= debut) && (fin == 0 || premiere <= fin);
      }, 9);
    }
    abSupprimerDansOrdre(o, n);
  });
}

// ---- Places

TResultat* abModifierPlaces(TOrdreDBReseauModal* o) {
  const std::uint32_t n = abCible(o);
  return o->TraiterForme(ModuleAbsence, 4, n, [&] {
    TNetGenre* t = abTableOrdre(o);
    if (t == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    const std::uint32_t debut = o->GetCardinal(0), fin = o->GetCardinal(1);
    // The order is checked before the write test, so a start after the end is refused even when
    // nothing is written.
    if (debut > fin) LeverErreurParCode(4, n);
    TA a;
    std::memcpy(&a, t->Article(), sizeof a);
    a.PlaceDebut = debut;
    a.PlaceFin = fin;
    // Finding the absence itself is no conflict: that happens when the start stays and just the
    // end moves. Another absence of the same resource, reason and start is refused.
    if (const std::uint32_t autre = t->ChercherCle(3, &a); autre != 0 && autre != n) LeverErreurParCode(4, n);
    if (!o->AvecEcriture()) return;
    // Only the record is written: the cancellations of the absence are left as they stand.
    std::memcpy(t->Article(), &a, sizeof a);
    o->EcrireModification(n);
  });
}

// ---- Hole

// Grid places H1 to H2 of the weeks of the hole taken out: the absence goes and comes back as
// one piece per week outside the hole, each cancelling its courses again.
TResultat* abTrouer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = abCible(o);
  return o->TraiterForme(ModuleAbsence, 4, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    TNetBase* base = o->Base();
    // Kept as a copy because the record is deleted before the pieces are made from it.
    TA a;
    if (!LireAbsence(base, n, a)) LeverErreurParCode(3, n);
    const std::uint32_t trouDebut = o->GetCardinal(0), trouFin = o->GetCardinal(1);
    const TypeDomaineHebdomadaire trou = TMethodesDomaine::DepuisInt64(o->GetInt64(2));
    const TPlacesAnnuelles places(base);
    const TGrilleSemaine grille = GrilleDeBase(base);
    const std::int64_t s = places.PasParSemaine();
    // The number of places per week is a divisor below, so a base without a grid is refused before
    // anything is undone.
    if (s == 0) LeverErreurParCode(4, n);
    // The courses are given back on every week, including those outside the hole; the pieces
    // created below cancel theirs again.
    abRetablirCours(base, n);
    if (o->GetBooleen(3)) {
      abDeposerSubstituts(base, n, [&](std::uint32_t, const TInfosCoursSurAbsence& run) {
        // Compares grid places within a week, where abTraiterSuppression compares annual ones. A
        // run that touches one end of the hole is included.
        return trou.Contient(run.Semaine) && run.Place <= trouFin && run.Place + run.Nombre - 1 >= trouDebut;
      }, 4);
    }
    // Must come before the pieces: the first one often has the same resource, reason and start as
    // the absence, and the creation on model would refuse it as a duplicate.
    abSupprimerDansOrdre(o, n);
    const std::uint32_t derniereGrille = grille.NombreJours * grille.PasParJour - 1;
    // Annual places count from 0 and weeks from 1. With 140 places per week, place 300 gives 300 /
    // 140 = 2, so week 3.
    const auto premiere = static_cast<std::int32_t>(a.PlaceDebut / s + 1);
    const auto derniere = static_cast<std::int32_t>(a.PlaceFin / s + 1);
    // A piece keeps the reason and the resource of the old absence and takes new places; the true
    // makes it cancel its own courses.
    const auto creer = [&](std::int64_t debut, std::int64_t fin) {
      TA piece = a;
      piece.PlaceDebut = static_cast<std::uint32_t>(debut);
      piece.PlaceFin = static_cast<std::uint32_t>(fin);
      (void)abCreerDansOrdre(o, piece, true);
    };
    for (std::int32_t w = premiere; w <= derniere; ++w) {
      // The first and last weeks keep the absence's own ends; the weeks between run from grid
      // place 0 to the last place of the grid.
      const std::int64_t f = w == premiere ? a.PlaceDebut : places.PlaceAnnuelle(0, w);
      const std::int64_t l = w == derniere ? a.PlaceFin : places.PlaceAnnuelle(derniereGrille, w);
      // A week outside the hole still becomes a separate piece. Joining pieces again is the work
      // of the regrouping orders.
      if (!trou.Contient(w)) {
        creer(f, l);
        continue;
      }
      // With a week covered from 10 to 50 and a hole from 20 to 29, on worked days, the pieces are
      // 10 to 19 and 30 to 50. A hole that covers the whole stretch leaves none.
      const std::int64_t h1 = places.PlaceAnnuelle(trouDebut, w), h2 = places.PlaceAnnuelle(trouFin, w);
      if (f < h1) {
        // The end moves back to a worked place. It may then fall before the start, and the tests
        // below skip that piece, which the creation would refuse.
        const std::int64_t e = places.PlaceOuvreeAuPlusTard(h1 - 1);
        // When the hole starts after the absence ends, the piece stops at the absence's own end.
        if (e >= 0 && e >= f) creer(f, std::min(e, l));
      }
      if (h2 < l) {
        const std::int64_t debutApres = places.PlaceOuvreeAuPlusTot(h2 + 1);
        // When the hole ends before the absence starts, the piece begins at the absence's own
        // start. With a hole ending on 5 and a start on 10, the place found is 6 and the piece
        // starts on 10.
        if (debutApres <= l) creer(std::max(debutApres, f), l);
      }
    }
  });
}

// ---- Regroup

// Whether absence C continues P: same reason, and C starts right after P's end carried over
// the days off that follow it, or P ends a day and C starts one with no worked weekday
// between them.
bool abContinue(const TGrilleSemaine& grille, const TA& p, const TA& c) {
  // The genre and the resource must match as well as the reason.
  if (p.Motif != c.Motif || p.GenreRessource != c.GenreRessource || p.Ressource != c.Ressource) return false;
  const std::int64_t s = grille.PasParJour;
  if (s == 0) return false;
  std::int64_t fin = p.PlaceFin;
  // Moves the end over the days off that follow. With 10 places a day and days 5 and 6 off, an end
  // on 49 goes to 59, then 69, and stops because day 7 is day 0 of the next week; a start on 70
  // then continues it. The limit of seven ends the loop when no weekday is worked.
  for (int jours = 0; jours < 7 && !grille.JourOuvre(static_cast<std::uint32_t>(((fin + 1) / s) % 7)); ++jours) fin += s;
  if (fin + 1 == c.PlaceDebut) return true;
  // The second case needs a full last day and a start on a day's first place. It catches an
  // absence that starts on a day off, which the first case has stepped over.
  if (p.PlaceFin % s != s - 1 || c.PlaceDebut % s != 0 || c.PlaceDebut <= p.PlaceFin) return false;
  // With the same grid, an end on 49 and a start on 60 have just day 5 between them; it is off, so
  // the two are continuous.
  for (std::int64_t jour = p.PlaceFin / s + 1; jour < c.PlaceDebut / s; ++jour)
    if (grille.JourOuvre(static_cast<std::uint32_t>(jour % 7))) return false;
  return true;
}

void abRegrouperRessource(TOrdreDBReseauModal* o, std::uint8_t genre, std::uint32_t ressource) {
  TNetBase* base = o->Base();
  const TGrilleSemaine grille = GrilleDeBase(base);
  // Until a first absence has been read, p holds nothing to compare with.
  bool avecPrecedente = false;
  TA p;
  std::uint32_t numeroP = 0;
  // The numbers are listed before any change, so the merged absences created on the way are not
  // met again. Each absence is compared with the one before it, so the order of the list matters.
  for (std::uint32_t n : AbsencesDeRessource(base, genre, ressource, true)) {
    TA c;
    if (!LireAbsence(base, n, c)) continue;
    if (avecPrecedente && abContinue(grille, p, c)) {
      // Both go before the merged one is created: it has the resource, reason and start of the
      // first, and would be refused as its duplicate.
      abTraiterSuppressionDansOrdre(o, n);
      abTraiterSuppressionDansOrdre(o, numeroP);
      TA fusion = p;
      fusion.PlaceFin = c.PlaceFin;
      numeroP = abCreerDansOrdre(o, fusion, true);
      // The merged absence becomes the one to compare with, so chains close up: 1 to 10, 11 to 20
      // and 21 to 30 end as one absence from 1 to 30 after two merges.
      if (!LireAbsence(base, numeroP, p)) LeverErreurParCode(4, NumeroAucun);
      continue;
    }
    // No continuation: the comparison starts again from this absence. One with another reason
    // between two that match keeps them apart.
    p = c;
    numeroP = n;
    avecPrecedente = true;
  }
}

TResultat* abRegrouper(TOrdreDBReseauModal* o) {
  return o->TraiterForme(ModuleAbsence, 4, NumeroAucun, [&] {
    o->ControlerConversion();
    const auto genre = static_cast<std::uint8_t>(o->GetCardinal(0));
    const std::uint32_t ressource = o->GetCardinal(1);
    // The resource is checked even when the order does not write, so a trial run reports a wrong
    // one.
    if (!abRessourceExiste(o->Base(), genre, ressource)) LeverErreurParCode(42, ressource);
    if (o->AvecEcriture()) abRegrouperRessource(o, genre, ressource);
  });
}

TResultat* abRegrouperProfesseurs(TOrdreDBReseauModal* o) {
  return o->TraiterForme(ModuleAbsence, 8, NumeroAucun, [&] {
    if (!o->AvecEcriture()) return;
    // One order covers all the teachers: a refusal for one of them raises out of the loop and the
    // rest are not reached.
    for (std::uint32_t p : NumerosSelonIndex(TableDuGenre(o->Base(), "PROFESSEUR"), 0))
      abRegrouperRessource(o, GA_AbsProfesseur, p);
  });
}

// ---- Missing cancellations

TResultat* abAnnulationsManquantes(TOrdreDBReseauModal* o) {
  return o->TraiterForme(ModuleAbsence, 5, NumeroAucun, [&] {
    if (!o->AvecEcriture()) return;
    // Going through the absences again does no harm: CreerAnnulationsDeLAbsence adds just the
    // weeks a cancellation does not have yet.
    for (std::uint32_t n : NumerosSelonIndex(abTableOrdre(o), 0)) CreerAnnulationsDeLAbsence(o->Base(), n);
  });
}
TResultat* abAnnulationsManquantesDeRessource(TOrdreDBReseauModal* o) {
  return o->TraiterForme(ModuleAbsence, 5, NumeroAucun, [&] {
    o->ControlerConversion();
    const auto genre = static_cast<std::uint8_t>(o->GetCardinal(0));
    const std::uint32_t ressource = o->GetCardinal(1);
    if (!abRessourceExiste(o->Base(), genre, ressource)) LeverErreurParCode(42, ressource);
    if (!o->AvecEcriture()) return;
    for (std::uint32_t n : AbsencesDeRessource(o->Base(), genre, ressource)) CreerAnnulationsDeLAbsence(o->Base(), n);
  });
}

constexpr TProprieteDeclaree abAnnulerCours[] = {{"AnnulerCours", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
// The position is the parameter number read by abTrouer. The order on one absence and the order on
// a list declare the same parameters, so the list can pass them on as they are. The weeks travel
// packed in an Int64.
constexpr TProprieteDeclaree abTrou[] = {{"PlaceZozTrouDebut", "CARDINAL", tkInteger, nullptr, true, -1},
                                         {"PlaceZozTrouFin", "CARDINAL", tkInteger, nullptr, true, -1},
                                         {"_DomaineTrou", "Int64", tkInt64, nullptr, true, -1},
                                         {"SupprimerSubstituts", "BOOLEAN", tkEnumeration, nullptr, true, -1},
                                         {"SupprimerSubstitutsStd", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
constexpr TProprieteDeclaree abPlaces[] = {{"PlaceDebut", "CARDINAL", tkInteger, nullptr, true, -1},
                                           {"PlaceFin", "CARDINAL", tkInteger, nullptr, true, -1}};
// Shared by the order on one absence and the order on a list; the places are numbers 2 and 3.
constexpr TProprieteDeclaree abTraitement[] = {
    {"SupprimerSubstitutsStandard", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"GererSubstitutsLies", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"DebutTraitement", "CARDINAL", tkInteger, nullptr, true, -1},
    {"FinTraitement", "CARDINAL", tkInteger, nullptr, true, -1}};
// Gives parameters 0 to 4 of the creation, AnnulerCours being the fifth after them. The working
// fields are used, not the stored ones, so a reference that cannot be converted gives 11.
constexpr std::array<std::uint8_t, 5> abCreation{ChampAbsenceDebut, ChampAbsenceFin, ChampAbsenceNumeroMotif,
                                                 ChampAbsenceGenreParametre, ChampAbsenceNumeroRessource};
// Parameter 0 is the genre and 1 the resource; the genre selects the table in which the resource
// is looked up.
constexpr std::array<std::uint8_t, 2> abRessourceParametres{ChampAbsenceGenreParametre, ChampAbsenceNumeroRessource};

}  // namespace

using F = FormeOrdre;
// The procedures and the nested orders find a row by its class name. The list forms name the order
// they run: deleting everything goes to the list deletion, which goes to TOrdreSupprimerAbsence,
// so the cancellations are handled in one place. The creation of defaults does nothing, since the
// kind has no default absences.
constinit const TClasseOrdreGenre OrdresAbsence[NombreOrdresAbsence] = {
    {"TOrdreCreerAbsencesParDefaut", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::ParDefaut, -1, nullptr, nullptr, {},
     [](TOrdreDBReseauModal*) -> TResultat* { return nullptr; }},
    {"TOrdreCreerAbsenceSurModele", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::CreerSurModele, -1, nullptr, nullptr, {},
     &abCreerSurModele},
    {"TOrdreCreerAbsence", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::Creer, -1, nullptr, nullptr, abCreation, &abCreer,
     abAnnulerCours},
    {"TOrdreSupprimerAbsence", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::Supprimer, -1, nullptr, nullptr, {},
     &abSupprimer},
    {"TOrdreSupprimerTableauDeAbsences", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerAbsence"},
    {"TOrdreSupprimerToutesLesAbsences", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::SupprimerTout, -1, nullptr,
     "TOrdreSupprimerTableauDeAbsences"},
    {"TOrdreTrouerAbsence", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::Unitaire, -1, nullptr, nullptr, {}, &abTrouer,
     abTrou},
    {"TOrdreTrouerTableauDeAbsences", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::Tableau, -1, nullptr,
     "TOrdreTrouerAbsence", {}, nullptr, abTrou},
    {"TOrdreModifierLesPlacesAbsence", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::Unitaire, -1, nullptr, nullptr, {},
     &abModifierPlaces, abPlaces},
    {"TOrdreTraiterSuppressionAbsence", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::Unitaire, -1, nullptr, nullptr, {},
     &abTraiterSuppression, abTraitement},
    {"TOrdreTraiterSuppressionTableauAbsence", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::Tableau, -1, nullptr,
     "TOrdreTraiterSuppressionAbsence", {}, nullptr, abTraitement},
    {"TOrdreRegrouperLesAbsencesContinues", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::Table, -1, nullptr, nullptr,
     abRessourceParametres, &abRegrouper},
    {"TOrdreRegrouperLesAbsencesDeTouslesProfesseurs", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::Table, -1, nullptr,
     nullptr, {}, &abRegrouperProfesseurs},
    {"TOrdreCreerLesAnnulationsCoursManquantesDuesAuxAbsences", &GenreAbsence, std::span<const TChampGenre>(ChampsAbsence), F::Table, -1,
     nullptr, nullptr, {}, &abAnnulationsManquantes},
    {"TOrdreCreerLesAnnulationsCoursManquantesDuesAuxAbsencesDeLaRessourceNumeroDuGenre", &GenreAbsence,
     std::span<const TChampGenre>(ChampsAbsence), F::Table, -1, nullptr, nullptr, abRessourceParametres, &abAnnulationsManquantesDeRessource},
};

TResultat* AnnulerCoursPourCause(TNetBase* base, std::uint32_t cours, std::int32_t cause,
                                 const TypeDomaineHebdomadaire& semaines) {
  // A course keeps one cancellation per cause, so an existing one is extended instead of doubled.
  if (const std::uint32_t existante = ChercherAnnulationCours(base, cours, cause); existante != 0) {
    TypeAnnulationCours a;
    if (!LireAnnulationCours(base, existante, a)) return nullptr;
    // With weeks 3 to 5 already cancelled and 4 to 7 asked, only 6 and 7 are added. When nothing
    // is left to add the answer is null, the same as for a success without a result.
    const TypeDomaineHebdomadaire ajout = semaines - a.DomaineAnnulation;
    return ajout.EstVide() ? nullptr : ModifierDomainesAnnulationCours(base, {existante}, {}, ajout);
  }
  return semaines.EstVide() ? nullptr : CreerAnnulationCours(base, cours, cause, semaines);
}

// Raises on a refusal instead of returning a result, so it belongs inside an order's TraiterForme,
// as in the three handlers that call it.
void CreerAnnulationsDeLAbsence(TNetBase* base, std::uint32_t absence) {
  for (const auto& [cours, runs] : CoursSurAbsence(base, absence, 2)) {
    TypeCours c;
    // Parent courses and courses that are not normal teaching, such as substitutions, are left
    // alone.
    if (!TCours::Lire(base, cours, c) || c.Parente == PC_CoursPere || c.StatutCours != SC_EnseignementNormal) continue;
    TypeDomaineHebdomadaire semaines;
    // Several runs of the course in one week count once, as the weeks form a set.
    for (const TInfosCoursSurAbsence& run : runs) semaines.Inclure(run.Semaine);
    // The absence's number is the cause. It is not 0, which is the cause of cancellations made by
    // hand.
    abAnnuler(base, cours, static_cast<std::int32_t>(absence), semaines);
  }
}

bool CreerAbsence(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t motif,
                  std::uint32_t debut, std::uint32_t fin, bool annulerCours, TResultatParCode** resultat,
                  std::uint8_t mode, std::uint32_t* absence) {
  // Cleared first, so the caller reads 0 when the creation fails or when mode 1 creates nothing.
  if (absence != nullptr) *absence = 0;
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreAbsence, base, "TOrdreCreerAbsence", mode);
  if (o != nullptr) {
    o->SetCardinal(0, debut);
    o->SetCardinal(1, fin);
    o->SetCardinal(2, motif);
    o->SetCardinal(3, genre);
    o->SetCardinal(4, ressource);
    o->SetBooleen(5, annulerCours);
  }
  const bool fait = mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
  // The number comes from the table's current record, so it must be read straight after the
  // creation, before anything moves the table.
  if (fait && mode != 1 && absence != nullptr) *absence = NumeroCourantGenre(GenreAbsence, base);
  return fait;
}
bool CreerAbsenceSurModele(TNetBase* base, const TypeAbsence& modele, TResultatParCode** resultat,
                           std::uint8_t mode) {
  return CreerSurModeleGenre(GenreAbsence, base, "TOrdreCreerAbsenceSurModele", &modele, resultat, mode);
}
// Gives the courses back but leaves the substitution courses in place;
// TraiterSuppressionTableauAbsence can put those down too.
bool SupprimerAbsence(TNetBase* base, std::uint32_t absence, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreAbsence, base, "TOrdreSupprimerAbsence", absence, resultat, mode);
}
bool SupprimerAbsences(TNetBase* base, const std::vector<std::uint32_t>& absences, TResultatParCode** resultat,
                       std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreAbsence, base, "TOrdreSupprimerTableauDeAbsences", absences, resultat, mode);
}
bool SupprimerToutesLesAbsences(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreGenreDeBase(GenreAbsence, base, "TOrdreSupprimerToutesLesAbsences", mode), resultat);
}
bool ModifierLesPlacesAbsence(TNetBase* base, std::uint32_t absence, std::uint32_t debut, std::uint32_t fin,
                              TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreAbsence, base, "TOrdreModifierLesPlacesAbsence", absence, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) {
                                   o->SetCardinal(0, debut);
                                   o->SetCardinal(1, fin);
                                 });
}
bool TrouerTableauDeAbsences(TNetBase* base, const std::vector<std::uint32_t>& absences, std::uint32_t trouDebut,
                             std::uint32_t trouFin, const TypeDomaineHebdomadaire& semaines, bool supprimerSubstituts,
                             bool supprimerSubstitutsStd, TResultatParCode** resultat, std::uint8_t mode) {
  // The hole is given in grid places of a week, the same in each week of the domain, not in annual
  // places as for ModifierLesPlacesAbsence.
  return ExecuterSurTableauGenre(GenreAbsence, base, "TOrdreTrouerTableauDeAbsences", absences, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) {
                                   o->SetCardinal(0, trouDebut);
                                   o->SetCardinal(1, trouFin);
                                   o->SetInt64(2, TMethodesDomaine::VersInt64(semaines));
                                   o->SetBooleen(3, supprimerSubstituts);
                                   o->SetBooleen(4, supprimerSubstitutsStd);
                                 });
}
bool TraiterSuppressionTableauAbsence(TNetBase* base, const std::vector<std::uint32_t>& absences,
                                      bool supprimerSubstitutsStandard, bool gererSubstitutsLies,
                                      std::uint32_t debutTraitement, std::uint32_t finTraitement,
                                      TResultatParCode** resultat, std::uint8_t mode) {
  // Passing 0 for both places treats the absences over their whole length.
  return ExecuterSurTableauGenre(GenreAbsence, base, "TOrdreTraiterSuppressionTableauAbsence", absences, resultat,
                                 mode, [&](TOrdreDBReseauModal* o) {
                                   o->SetBooleen(0, supprimerSubstitutsStandard);
                                   o->SetBooleen(1, gererSubstitutsLies);
                                   o->SetCardinal(2, debutTraitement);
                                   o->SetCardinal(3, finTraitement);
                                 });
}
namespace {
// Serves the two orders declared with abRessourceParametres, hence the genre in 0 and the resource
// in 1.
bool abSurRessource(TNetBase* base, const char* classe, std::uint8_t genre, std::uint32_t ressource,
                    TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreAbsence, base, classe, mode);
  if (o != nullptr) {
    o->SetCardinal(0, genre);
    o->SetCardinal(1, ressource);
  }
  return ExecuterOrdreGenre(o, resultat);
}
}  // namespace
bool RegrouperLesAbsencesContinues(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  return abSurRessource(base, "TOrdreRegrouperLesAbsencesContinues", genre, ressource, resultat, mode);
}
bool RegrouperLesAbsencesDeTousLesProfesseurs(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  // The class name has a small l in "Tousles", unlike this procedure's own name. It must match the
  // row letter for letter to be found.
  return ExecuterOrdreGenre(
      OrdreGenreDeBase(GenreAbsence, base, "TOrdreRegrouperLesAbsencesDeTouslesProfesseurs", mode), resultat);
}
bool CreerLesAnnulationsCoursManquantes(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(
      OrdreGenreDeBase(GenreAbsence, base, "TOrdreCreerLesAnnulationsCoursManquantesDuesAuxAbsences", mode),
      resultat);
}
bool CreerLesAnnulationsCoursManquantesDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                   TResultatParCode** resultat, std::uint8_t mode) {
  return abSurRessource(base, "TOrdreCreerLesAnnulationsCoursManquantesDuesAuxAbsencesDeLaRessourceNumeroDuGenre",
                        genre, ressource, resultat, mode);
}

bool CreerAnnulationsDesProfesseursDuCours(TNetBase* base, std::uint32_t cours, TResultatParCode** resultat,
                                           std::uint8_t mode) {
  const std::uint8_t etat = TCours::GetEtat(base, cours);
  // A course in another state counts as a success with nothing to do.
  if (etat != EC_Impose && etat != EC_ToujoursPose && etat != EC_Pose) return true;
  // The set keeps a teacher bound to the course by several relations from being treated twice.
  std::set<std::uint32_t> professeurs;
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, GenreProfesseur)) {
    std::uint8_t genre = 0;
    std::uint32_t ressource = 0;
    if (TRelationCoursRessource::GetRessource(base, relation, genre, ressource)) professeurs.insert(ressource);
  }
  for (const std::uint32_t professeur : professeurs) {
    if (professeur == 0) continue;
    // Frees the result of the previous teacher before it is overwritten. On entry *resultat must
    // therefore be null or a result the caller gives up.
    if (resultat != nullptr) LibererEtNil(*resultat);
    // Covers all the absences of the teacher, not just those that touch this course. The first
    // failure ends the loop with its error in resultat.
    if (!CreerLesAnnulationsCoursManquantesDeRessource(base, GA_AbsProfesseur, professeur, resultat, mode)) return false;
  }
  return true;
}

std::vector<std::uint32_t> AbsencesDeRessourceSurPlaces(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                        const TypeDomaineHebdomadaire& semaines,
                                                        std::uint32_t premiere, std::uint32_t derniere) {
  std::vector<std::uint32_t> trouvees;
  const TPlacesAnnuelles places(base);
  for (std::uint32_t n : AbsencesDeRessource(base, genre, ressource, true)) {
    TA a;
    if (!LireAbsence(base, n, a)) continue;
    bool rencontre = false;
    for (std::int32_t w = 1; w <= 55 && !rencontre; ++w) {
      if (!semaines.Contient(w)) continue;
      // Both ends are included, and a first place after the last finds nothing. The search for an
      // absence stops at the first place in common, so it is listed once.
      for (std::uint32_t p = premiere; p <= derniere && !rencontre; ++p) {
        const std::uint32_t y = places.PlaceAnnuelle(p, w);
        // PlaceAnnuelleAucune is a marker and not a place, so it is ruled out before the
        // comparison with the absence's ends.
        rencontre = y != PlaceAnnuelleAucune && y >= a.PlaceDebut && y <= a.PlaceFin;
      }
    }
    if (rencontre) trouvees.push_back(n);
  }
  return trouvees;
}

std::int64_t PremierePlaceOuvreeDeLaPlage(TNetBase* base, std::uint32_t place, std::int32_t semaine) {
  const TPlacesAnnuelles places(base);
  const std::uint32_t y = places.PlaceAnnuelle(place, semaine);
  const std::int64_t s = places.PasParJour();
  if (y == PlaceAnnuelleAucune || s == 0) return -1;
  // A worked place is returned as it is, in the middle of a day if need be; the search by whole
  // days is for days off.
  if (places.EstPlaceOuvree(y)) return y;
  const std::int64_t jours = 7 * 52;
  // Looks at the first place of the days, from the place's own day onward. With 10 places a day
  // and days 5 and 6 off, place 57 gives 70. The result can thus fall in a later week, and is -1
  // when no day is found.
  for (std::int64_t jour = y / s; jour < jours; ++jour)
    if (places.EstPlaceOuvree(jour * s)) return jour * s;
  return -1;
}

std::int64_t DernierePlaceOuvreeDeLaPlage(TNetBase* base, std::uint32_t place, std::int32_t semaine) {
  const TPlacesAnnuelles places(base);
  const std::uint32_t y = places.PlaceAnnuelle(place, semaine);
  const std::int64_t s = places.PasParJour();
  if (y == PlaceAnnuelleAucune || s == 0) return -1;
  if (places.EstPlaceOuvree(y)) return y;
  // The mirror search: it looks at the last place of the days, going back. On the same grid place
  // 57 tries 59, then gives 49.
  for (std::int64_t jour = y / s; jour >= 0; --jour)
    if (places.EstPlaceOuvree(jour * s + s - 1)) return jour * s + s - 1;
  return -1;
}

bool SaisirAbsenceSurPlaces(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t motif,
                            bool effacer, const TypeDomaineHebdomadaire& semaines, std::uint32_t premiere,
                            std::uint32_t derniere, TResultatParCode** resultat) {
  const bool fait = ExecuterOperationAbsences(base, resultat, [&](TResultatParCode*& erreur) {
    // Every absence met on these places is pierced whatever its reason, so the new one takes their
    // place there instead of overlapping them.
    const std::vector<std::uint32_t> aTrouer =
        AbsencesDeRessourceSurPlaces(base, genre, ressource, semaines, premiere, derniere);
    // The effacer flag is passed on as the choice to put the substitutes down: entering a new
    // reason over an old one keeps them.
    if (!aTrouer.empty() &&
        !TrouerTableauDeAbsences(base, aTrouer, premiere, derniere, semaines, effacer, false, &erreur))
      return false;
    // With reason 0, or when erasing, the operation stops at the hole.
    if (!effacer && motif != 0) {
      for (std::int32_t w = 1; w <= 55; ++w) {
        if (!semaines.Contient(w)) continue;
        const std::int64_t f = PremierePlaceOuvreeDeLaPlage(base, premiere, w);
        const std::int64_t l = DernierePlaceOuvreeDeLaPlage(base, derniere, w);
        // On a range made of days off the start moves forward and the end back, for example to 70
        // and 49, so they cross and the week is passed over.
        if (f < 0 || l < f) continue;
        if (!CreerAbsence(base, genre, ressource, motif, static_cast<std::uint32_t>(f), static_cast<std::uint32_t>(l),
                          true, &erreur))
          return false;
      }
    }
    // The holes and the entry both work week by week, so the pieces that follow on from each other
    // are joined at the end.
    return RegrouperLesAbsencesContinues(base, genre, ressource, &erreur);
  });
  // Success implies that the base and its context exist, since ExecuterOperationAbsences returns
  // false without them.
  if (fait)
    if (IRessourcesARafraichir* r = ServicesRelations(*base->Contexte(), base->GetNumero()).RessourcesARafraichir)
      r->AjouterRessource(genre, ressource);
  return fait;
}

namespace {
using TEtatAffichageAbsencesProfesseurs = TEtatsParBase<IAffichageAbsencesProfesseurs*>;  // not owned
// The address is the key under which the context keeps the display, base by base.
const char cleAffichageAbsencesProfesseurs = 0;
}  // namespace

IAffichageAbsencesProfesseurs* AffichageAbsencesProfesseurs(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TEtatAffichageAbsencesProfesseurs::Installe(contexte, &cleAffichageAbsencesProfesseurs, numeroBase);
}
// Just the pointer is kept, so the display must outlive its installation.
void InstallerAffichageAbsencesProfesseurs(TContexteApplication& contexte, std::int32_t numeroBase,
                                           IAffichageAbsencesProfesseurs* affichage) {
  TEtatAffichageAbsencesProfesseurs::Installer(contexte, &cleAffichageAbsencesProfesseurs, numeroBase, affichage);
}

bool SupprimerAbsencesProfesseursSelectionnes(TNetBase* base, TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return false;
  IAffichageAbsencesProfesseurs* affichage = AffichageAbsencesProfesseurs(*base->Contexte(), base->GetNumero());
  // No display and a refusal by the user both return false with a null result: false alone does
  // not mean an error.
  if (affichage == nullptr ||
      !affichage->Confirmer(TraduireOuCle("WinAffAbsenceConfirmerSuppressionAbsencesProfs")))
    return false;
  // The selection is read once, after the confirmation and before the operation begins.
  const std::vector<std::uint32_t> professeurs = affichage->ProfesseursSelectionnes();
  std::vector<std::uint32_t> traites;
  const bool fait = ExecuterOperationAbsences(base, resultat, [&](TResultatParCode*& erreur) {
    for (std::uint32_t p : professeurs) {
      const std::vector<std::uint32_t> absences = AbsencesDeRessource(base, GA_AbsProfesseur, p);
      if (absences.empty()) continue;
      // The bounds are open and the linked substitutes are not handled: the courses come back and
      // the substitution courses stay.
      if (!TraiterSuppressionTableauAbsence(base, absences, true, false, 0, 0, &erreur)) return false;
      traites.push_back(p);
    }
    return true;
  });
  // Teachers without absences were not added to the list, so they are not refreshed. The displays
  // are updated last, once the resources have been queued.
  if (fait) {
    if (IRessourcesARafraichir* r = ServicesRelations(*base->Contexte(), base->GetNumero()).RessourcesARafraichir)
      for (std::uint32_t p : traites) r->AjouterRessource(GA_AbsProfesseur, p);
    affichage->ActualiserAffichages();
  }
  return fait;
}

bool MettreAJourAccompagnateurs(TNetBase* base, std::uint32_t absence, const std::vector<std::uint32_t>& professeurs,
                                bool supprimer, TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  TA x;
  // An absence that is missing or not an accompanied one gives false with no error result.
  if (!LireAbsence(base, absence, x) || !EstAbsenceAccompagnee(base, x)) return false;
  const TPlacesAnnuelles places(base);
  const TGrilleSemaine grille = GrilleDeBase(base);
  // This is the number of places in the grid, one past the last; the last place is written with -
  // 1 below.
  const std::uint32_t derniereGrille = grille.NombreJours * grille.PasParJour;
  if (derniereGrille == 0) return false;
  const TPlaceDeSemaine debut = places.DecomposerPlaceAnnuelle(x.PlaceDebut);
  const TPlaceDeSemaine fin = places.DecomposerPlaceAnnuelle(x.PlaceFin);
  // The grid places of the absence in each of its weeks (a start or an end on a day off: none).
  std::vector<std::tuple<std::int32_t, std::uint32_t, std::uint32_t>> plages;
  for (std::int32_t w = debut.Semaine; w <= fin.Semaine; ++w) {
    if ((w == debut.Semaine && !debut.Ouvree) || (w == fin.Semaine && !fin.Ouvree)) continue;
    // With 100 places a week, an absence from week 10 place 30 to week 12 place 45 gives 30 to 99,
    // then 0 to 99, then 0 to 45.
    plages.emplace_back(w, w == debut.Semaine ? debut.Place : 0, w == fin.Semaine ? fin.Place : derniereGrille - 1);
  }
  const std::vector<std::uint32_t> anciennes = AbsencesAccompagnantes(base, absence, professeurs);
  std::set<std::uint32_t> aRegrouper(professeurs.begin(), professeurs.end());
  std::set<std::uint32_t> anciens;
  // The teachers are read before the operation, because their absences may be deleted during it.
  for (std::uint32_t n : anciennes) anciens.insert(RessourceAbsence(base, n));
  // Joins the teachers given to those who had an absence before, so a teacher taken off the list
  // is regrouped too.
  aRegrouper.insert(anciens.begin(), anciens.end());
  return ExecuterOperationAbsences(base, resultat, [&](TResultatParCode*& erreur) {
    if (supprimer) {
      // This branch deletes the earlier absences whole, with their linked substitutes; the other
      // takes out just the places of this absence and keeps what lies around them.
      if (!anciennes.empty() && !TraiterSuppressionTableauAbsence(base, anciennes, true, true, 0, 0, &erreur)) return false;
    } else {
      for (const auto& [w, p1, p2] : plages)
        for (std::uint32_t p : anciens) {
          std::vector<std::uint32_t> aTrouer;
          // Absences of the teacher for another reason are left as they are in this step. The
          // weeks are taken one at a time since the places differ from one to the next.
          for (std::uint32_t n : AbsencesDeRessourceSurPlaces(base, GA_AbsProfesseur, p, abSemaine(w), p1, p2))
            if (MotifDeLAbsence(base, n) == x.Motif) aTrouer.push_back(n);
          if (!aTrouer.empty() && !TrouerTableauDeAbsences(base, aTrouer, p1, p2, abSemaine(w), true, false, &erreur))
            return false;
        }
    }
    // Comes after the removal: a teacher still on the list gets the absence again, while one taken
    // off it has only lost it. Each entry goes through ExecuterOperationAbsences again, inside
    // this one.
    for (const auto& [w, p1, p2] : plages)
      for (std::uint32_t p : professeurs)
        if (!SaisirAbsenceSurPlaces(base, GA_AbsProfesseur, p, x.Motif, false, abSemaine(w), p1, p2, &erreur))
          return false;
    // The entry above has regrouped the teachers on the list; this pass also reaches the former
    // ones, whose absences were merely cut.
    for (std::uint32_t p : aRegrouper)
      if (!RegrouperLesAbsencesContinues(base, GA_AbsProfesseur, p, &erreur)) return false;
    return true;
  });
}

namespace {
// The lists' refresh after the absences changed, one per context.
struct TExtensionActualisationListes : TContexteApplication::IExtension {
  // May be empty, so it is tested before it is called.
  TActualisationListesApresAbsences Action;
};
const char cleActualisationListes = 0;
}  // namespace

void InstallerActualisationListesApresAbsences(TContexteApplication& contexte, TActualisationListesApresAbsences action) {
  auto extension = std::make_unique<TExtensionActualisationListes>();
  extension->Action = std::move(action);
  // The context takes ownership. There is one action per context, and it receives the base
  // concerned when it runs.
  contexte.DefinirExtension(&cleActualisationListes, std::move(extension));
}

// Queues all the teachers, not just those whose absences changed, then runs the lists' action.
// Without a context it does nothing.
void ActualiserApresAbsences(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  IRessourcesARafraichir* r = ServicesRelations(*base->Contexte(), base->GetNumero()).RessourcesARafraichir;
  TNetGenre* professeurs = TableDuGenre(base, "PROFESSEUR");
  if (r != nullptr && professeurs != nullptr)
    for (const std::uint32_t p : NumerosSelonIndex(professeurs, 0)) r->AjouterRessource(GA_AbsProfesseur, p);
  // The unchecked cast holds because this key is used with this one type.
  auto* listes = static_cast<TExtensionActualisationListes*>(base->Contexte()->Extension(&cleActualisationListes));
  if (listes != nullptr && listes->Action) {
    // A copy: the action may install another while it runs.
    const TActualisationListesApresAbsences action = listes->Action;
    action(*base);
  }
}

// The frame of the window operations: the steps run as one operation of the week-by-week timetable
// and share a single error variable, which a failing step fills before it returns false.
bool ExecuterOperationAbsences(TNetBase* base, TResultatParCode** resultat,
                               const std::function<bool(TResultatParCode*& erreur)>& etapes) {
  if (resultat != nullptr) *resultat = nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return false;
  TResultatParCode* erreur = nullptr;
  const bool fait = TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero()).ExecuterOperation(
      [&] { return etapes(erreur); });
  // The refresh waits for the operation to be over and is left out when it failed.
  if (fait) ActualiserApresAbsences(base);
  // The error goes to the caller, who then owns it, or is freed here when no result was asked for.
  if (resultat != nullptr)
    *resultat = erreur;
  else
    Liberer(erreur);
  return fait;
}

}  // namespace brevanor
