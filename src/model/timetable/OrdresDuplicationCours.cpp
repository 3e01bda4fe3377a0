/*
 * Three orders copy courses: a list of courses onto given weeks, one child into the first free gap
 * of its father, and a father repeated until its groups have gone round its teachers. New records
 * follow one path: the filled record is put in the table's current article, the access object
 * creates it from there, and its number is read back from the cursor. The order of these steps
 * therefore matters, and position guards surround the work on the cursors. The list copy gives 0
 * for a course it cannot copy and goes on, while the other two orders return the error that stops
 * them.
 */
#include "model/timetable/OrdresDuplicationCours.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/OperationsCoursDuplication.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/OrdreVerrouCompactage.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreDupliquerCours, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreDupliquerFils, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreDupliquerPermuterCours, TOrdreEmploiDuTemps)

namespace {

using TDH = TypeDomaineHebdomadaire;

// A return other than 4 is a failed read and throws, so a truncated stream cannot pass for a value
// of 0.
std::uint32_t duplicationLireCardinal(IFormatter* f) {
  std::uint32_t v = 0;
  if (f->LireCardinal(v) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  return v;
}

// Courses travel as idents and are turned back into record numbers here; ident 0 means no course
// and is kept as 0 without a lookup.
std::uint32_t duplicationLireCours(TNetBase* base, IFormatter* f) {
  const std::uint32_t ident = duplicationLireCardinal(f);
  return ident != 0 ? TCours::NumeroDIdent(base, ident) : 0;
}

// The compaction lock held for the order's whole run, released (nothing listed) in every case.
class TVerrouCompactageDuplication {
 public:
  // Blocking and unblocking must stay paired: copying a father runs a nested order for its
  // children, which blocks again while the outer order still holds the lock.
  TVerrouCompactageDuplication(TContexteApplication* contexte, std::uint32_t numeroBase)
      : Contexte(contexte), Numero(static_cast<std::int32_t>(numeroBase)) {
    if (Contexte != nullptr) (void)BloquerCompactage(*Contexte, Numero);  // the level is not needed
  }
  ~TVerrouCompactageDuplication() {
    if (Contexte != nullptr) (void)DebloquerCompactage(*Contexte, Numero);  // as above
  }
  // A copied guard would unblock a second time for a single block.
  TVerrouCompactageDuplication(const TVerrouCompactageDuplication&) = delete;
  TVerrouCompactageDuplication& operator=(const TVerrouCompactageDuplication&) = delete;

 private:
  TContexteApplication* Contexte;
  std::int32_t Numero;
};

// Frees a failure a copy swallows (the course then gives 0); true when there was one.
bool duplicationEchec(TResultat* r) {
  // Takes ownership of the result: the caller must not use it after this call.
  if (r == nullptr) return false;
  Liberer(r);
  return true;
}

// True even without a result object, because it is called once the operation has already reported
// failure through its boolean; the object only has to be freed.
bool duplicationEchecParCode(TResultatParCode* r) {
  if (r != nullptr) Liberer(r);
  return true;
}

// Copies the precisions of one relation onto another, through the creation-on-model order.
bool duplicationCopierPrecisions(TNetBase* base, std::uint32_t source, std::uint32_t cible) {
  // Without a precision table there is nothing to copy, which counts as success.
  TNetGenre* table = TableSaisiePrecision(base);
  if (table == nullptr) return true;
  for (const std::uint32_t indice : IndicesGroupesDeRelation(table, source)) {
    // The test also leaves the table on the record found, which is what Article() reads next. A
    // listed group that is not found makes the whole copy fail.
    if (!ExisteSaisiePrecision(table, source, indice)) return false;
    TypeSaisiePrecision modele;
    std::memcpy(&modele, table->Article(), sizeof modele);
    // Position and ident are cleared so that the model describes a new record, and the relation
    // number is the one field redirected to the target.
    modele.Position = 0;
    modele.Ident = 0;
    modele.NumeroRelationCoursRessource = cible;
    TResultatParCode* resultat = nullptr;
    if (!CreerSaisiePrecisionSurModele(table, modele, &resultat, 0)) return !duplicationEchecParCode(resultat);
    if (resultat != nullptr) Liberer(resultat);
  }
  return true;
}

// Creates a relation from the record given (its course and weeks already set); nil or the error.
TResultat* duplicationCreerRelation(TNetBase* base, TAccesEmploiDuTemps* acces, TypeRelationCoursRessource r,
                                    std::uint32_t& creee) {
  // The creation call takes no record: it works on the current article, so the record must be
  // copied there first. The parameter is passed by value, and clearing its position and ident
  // leaves the caller's record alone.
  TNetGenre* t = TRelationCoursRessource::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return Creer<TErreurCreation>(TableAccesRelationCoursRessource, 109u);
  r.Position = 0;
  r.Ident = 0;
  std::memcpy(t->Article(), &r, sizeof r);
  if (TResultat* e = acces->CreerRelationCourante()) return e;
  // Read at once, while the cursor still stands on the relation just created.
  creee = TRelationCoursRessource::Courante(base);
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// TOrdreDupliquerCours

TOrdreDupliquerCours::TOrdreDupliquerCours(TContexteApplication* contexte, std::uint32_t numeroBase,
                                           std::vector<std::uint32_t> cours, const TypeDomaineHebdomadaire& semaines,
                                           std::uint32_t duree, std::int32_t genre, std::uint32_t pereDesCopies)
    : TOrdreEmploiDuTemps(contexte, numeroBase),
      Cours(std::move(cours)),
      Semaines(semaines),
      Duree(duree),
      Genre(genre),
      PereDesCopies(pereDesCopies) {}

void TOrdreDupliquerCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireCours(f, Cours);
  fluxemploidutemps::EcrireDomaine(f, Semaines);
  (void)f->EcrireCardinal(Duree);
  f->EcrireEntier(Genre);
}

// Reads the fields in the order SerialiserModeRequete writes them; a field added on one side must
// be added at the same place on the other.
void TOrdreDupliquerCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  LireCours(f, Cours);
  fluxemploidutemps::LireDomaine(f, Semaines);
  Duree = duplicationLireCardinal(f);
  // The cast gives back the sign of the integer written. A kind out of range is not refused here
  // but at the start of Traiter.
  Genre = static_cast<std::int32_t>(duplicationLireCardinal(f));
  // The father is not part of the request, so an order read from a stream copies a child under the
  // child's own father or not at all.
  PereDesCopies = 0;
}

void TOrdreDupliquerCours::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireCours(f, CoursCopies);
}

void TOrdreDupliquerCours::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireCours(f, CoursCopies);
}

// CoursCopies gets one entry for each requested course, in the same order, with 0 where no copy
// was made. The result is nil even when every entry is 0, so callers must look at the entries to
// know what was copied.
TResultat* TOrdreDupliquerCours::Traiter() {
  CoursCopies.clear();
  TNetBaseZoK* base = NetBase();
  TNetGenre* table = TCours::Table(base);
  if (base == nullptr || AccesEmploiDuTemps() == nullptr || table == nullptr || table->Curseur() == nullptr ||
      Semaines.EstVide() || Genre < DC_Extraction || Genre > DC_PereEnSimple)
    return Creer<TErreurArgumentsInvalides>();
  // The copies move both cursors, courses and relations; the guards keep the positions the caller
  // had.
  TPositionGardee positionCours(table);
  TPositionGardee positionRelations(TRelationCoursRessource::Table(base));
  TVerrouCompactageDuplication verrou(ContexteOrdre, NumeroBase);
  std::vector<std::uint32_t> copies;
  copies.reserve(Cours.size());
  for (const std::uint32_t c : Cours) copies.push_back(CopierUnCours(c));
  CoursCopies = std::move(copies);
  return nullptr;
}

// Makes one copy in a transaction of its own and returns its number, or 0. A failure at any step
// cancels this copy with its relations, precisions, availabilities and children, and leaves the
// copies of earlier courses in place.
std::uint32_t TOrdreDupliquerCours::CopierUnCours(std::uint32_t cours) {
  TNetBaseZoK* base = NetBase();
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TNetGenre* table = TCours::Table(base);
  TypeCours source;
  if (cours == 0 || !TCours::Lire(base, cours, source) || source.StatutCours != SC_EnseignementNormal) return 0;
  const bool fils = source.Parente == PC_CoursFils;
  // Each copy goes under the father given, else a child's copy under the child's own father.
  std::uint32_t pere = PereDesCopies;
  // A child copied without a given father is accepted for DC_AvecFils only; the other kinds need a
  // father passed by the order that copies the parent.
  if (fils && pere == 0) {
    if (Genre != DC_AvecFils) return 0;
    pere = source.CoursPere;
  }

  TDH semaines;
  if (Genre == DC_Extraction) {
    // An extraction must lie wholly within the possible weeks. Asking for weeks 3 to 5 of a course
    // possible on weeks 3 and 4 leaves week 5 over, and nothing is copied.
    if (!(Semaines - source.DomainePotentiel).EstVide()) return 0;
    semaines = Semaines;
    TServicesEmploiDuTemps* s = Services();
    if (s != nullptr && s->Calendriers != nullptr && source.Calendrier != 0)
      semaines = s->Calendriers->DomaineDansPeriodes(source.Calendrier, semaines);
  } else {
    semaines = TCours::SemainesDansDomaineDe(base, source, Semaines, false, true);
  }
  // Tested before the transaction opens, so a course with no week left costs no write.
  if (semaines.EstVide()) return 0;

  TTransactionGardee transaction(base->DebuterTransaction(false));
  // Compared with the source's possible weeks now; it decides further down whether the alternation
  // has to be worked out again.
  const bool semainesDifferentes = semaines != source.DomainePotentiel;
  const auto echouer = [&transaction]() -> std::uint32_t {
    transaction.Annuler();
    return 0;
  };
  try {
    TypeCours copie = source;
    copie.Position = 0;
    copie.Ident = 0;
    // An extraction keeps the place, state and duration of the source and only narrows its weeks.
    // A course placed on weeks 1 to 10 and possible on 1 to 20, extracted on 5 to 15, gives a copy
    // placed on 5 to 10 and possible on 5 to 15.
    if (Genre == DC_Extraction) {
      copie.DomaineCours = source.DomaineCours & semaines;
      copie.DomainePotentiel = semaines;
    } else {
      // A child keeps its Place, which is its offset inside the father, and takes its EstExtrait
      // from the list setting of the base. Any other course loses its place.
      if (fils) {
        copie.EstExtrait = ContexteOrdre != nullptr
                               ? AffichageFilsListeCours(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase))
                               : std::uint8_t{0};
      } else {
        copie.Place = TCours::NonPlace(base);
        copie.EstExtrait = 1;
      }
      // Whatever its place, the copy starts as not placed: no placed weeks, with the retained
      // weeks only as possible ones.
      copie.Etat = EC_NonPlace;
      copie.DomaineCours = {};
      copie.DomainePotentiel = semaines;
      // A copy that is not a child and was on a single fortnight goes to PS_SemaineQ; a period of
      // PS_SemaineAB and the period of a child are kept.
      if (copie.Periode != PS_SemaineAB && !fils) copie.Periode = PS_SemaineQ;
      // A duration of 0 keeps the source's. The nested order for children passes 0, so a new
      // duration given for a father does not spread to its children.
      if (Duree != 0) copie.Duree = Duree;
      copie.RaisonEchec = 0;
      copie.IdentifiantCours = 0;
      if (Genre == DC_PereEnSimple) copie.Parente = PC_CoursSimple;
    }
    copie.CoursPere = pere;
    std::memcpy(table->Article(), &copie, sizeof copie);
    if (duplicationEchec(acces->CreerCoursCourant())) return echouer();
    // Must be read before the steps below move the course cursor.
    const std::uint32_t nouveau = TCours::Courant(base);

    // The relations on the copy's weeks, with their precisions (rooms left out for kind 3).
    for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, cours)) {
      TypeRelationCoursRessource r;
      if (!TRelationCoursRessource::Lire(base, relation, r)) return echouer();
      if (Genre == DC_SansSalles && r.GenreRessource == GenreSalle) continue;
      // A relation follows the copy only on the weeks they share. One held on weeks 1 to 5 is left
      // out of a copy made on weeks 6 to 10.
      r.DomaineRelation = r.DomaineRelation & semaines;
      if (r.DomaineRelation.EstVide()) continue;
      r.Cours = nouveau;
      std::uint32_t creee = 0;
      if (duplicationEchec(duplicationCreerRelation(base, acces, r, creee))) return echouer();
      if (!duplicationCopierPrecisions(base, relation, creee)) return echouer();
    }

    // The availabilities.
    TResultatParCode* resultat = nullptr;
    // A result object may come back on success as well as on failure, so both paths free it.
    if (!CopierDisponibilitesArticle(base, GA_Cours, cours, nouveau, &resultat, 0)) {
      (void)duplicationEchecParCode(resultat);
      return echouer();
    }
    if (resultat != nullptr) Liberer(resultat);

    // The alternation of the copy's weeks, when they are not the source's and it changes.
    if (semainesDifferentes) {
      // The stored record is read again so that the alternation is computed from, and compared
      // with, what the creation really wrote.
      TypeCours cree;
      if (!TCours::Lire(base, nouveau, cree)) return echouer();
      const std::uint32_t alternance = TCours::CalculerAlternance(base, cree, {});
      if (alternance != cree.Alternance) {
        TServicesEmploiDuTemps* s = Services();
        // Without the facade the alternation cannot be changed, and the copy is given up rather
        // than kept with the source's alternation on other weeks.
        if (s == nullptr || s->Facade == nullptr || !s->Facade->ModifierAlternanceUnCours(0, nouveau, alternance, semaines))
          return echouer();
      }
    }

    // A father's children, under the copy (a father copied as a simple course has none).
    if (source.Parente == PC_CoursPere && Genre != DC_PereEnSimple) {
      const std::vector<std::uint32_t> enfants = TCours::GetCoursFils(base, cours);
      if (!enfants.empty()) {
        // The nested order receives the weeks already narrowed for the father and the copy as
        // father. A child it cannot copy gives 0 in its list without making it fail, so the
        // father's copy then stands without that child.
        TPossede<TOrdreDupliquerCours> ordre =
            CreerPossede<TOrdreDupliquerCours>(ContexteOrdre, NumeroBase, enfants, semaines, 0u, Genre, nouveau);
        if (duplicationEchec(ordre->Executer())) return echouer();
      }
    }
    if (duplicationEchec(transaction.Valider())) return 0;
    return nouveau;
  } catch (const EResultatInterne&) {
    // An internal result thrown during the copy is treated like any other failed step: rolled
    // back, with 0 for this course.
    return echouer();
  }
}

// ---------------------------------------------------------------------------
// TOrdreDupliquerFils

void TOrdreDupliquerFils::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  (void)f->EcrireCardinal(TCours::GetIdent(NetBase(), Fils));
}

void TOrdreDupliquerFils::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  Fils = duplicationLireCours(NetBase(), f);
}

void TOrdreDupliquerFils::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  (void)f->EcrireCardinal(TCours::GetIdent(NetBase(), Frere));
}

void TOrdreDupliquerFils::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  // An ident of 0 reads back as 0, the value Frere has when no brother was made.
  Frere = duplicationLireCours(NetBase(), f);
}

// Fills the first free gap of the father with a brother of the child. A full father is not an
// error: the result is nil and Frere stays 0, so callers must test Frere.
TResultat* TOrdreDupliquerFils::Traiter() {
  Frere = 0;
  TNetBaseZoK* base = NetBase();
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TNetGenre* table = TCours::Table(base);
  if (base == nullptr || acces == nullptr || table == nullptr || table->Curseur() == nullptr)
    return Creer<TErreurArgumentsInvalides>();
  TypeCours fils;
  if (Fils == 0 || !TCours::Lire(base, Fils, fils)) return Creer<TErreurArticleInexistant>();
  // The gap search only makes sense inside a father, so simple courses and fathers are refused.
  if (fils.Parente != PC_CoursFils) return Creer<TErreurArgumentsInvalides>();
  TypeCours pere;
  if (!TCours::Lire(base, fils.CoursPere, pere)) return Creer<TErreurArticleInexistant>();

  TPositionGardee position(table);
  TTransactionGardee transaction(base->DebuterTransaction(false));
  const TypeTrouDansPere trou = ChercherTrouDansPere(base, Fils);
  if (trou.Place == TCours::NonPlace(base)) return transaction.Valider();  // no gap: nothing made

  // The child's relations of every genre on the whole year, genres in rising order.
  std::vector<std::uint32_t> relations;
  for (std::uint8_t g = 0; g < NombreGenresRessources; ++g)
    for (const std::uint32_t r :
         TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, Fils, g, TDH::AnneeEntiere()))
      relations.push_back(r);

  const std::uint8_t choix = TAlternance::ChoixFrequence(base, fils.Alternance);
  // The alternation is kept from the child except in these two pairings of gap fortnight and
  // frequency choice.
  const bool recalculer = (trou.Periode == PS_SemaineA && choix == 4) || (trou.Periode == PS_SemaineB && choix == 2);

  TypeCours frere = fils;
  frere.Position = 0;
  frere.Ident = 0;
  frere.Place = trou.Place;
  // The brother starts where the gap starts and is never longer than the child. For a child of 4,
  // a gap of 2 gives 2 and a gap of 6 gives 4.
  frere.Duree = std::min(trou.Longueur, fils.Duree);
  // A gap free in both fortnights leaves the child its own single fortnight; otherwise the gap
  // decides. Child A in a gap AB gives A, child AB in a gap B gives B, and child A in a gap B
  // gives B.
  frere.Periode = trou.Periode == PS_SemaineAB && fils.Periode != PS_SemaineAB ? fils.Periode : trou.Periode;
  frere.DomaineCours = pere.DomaineCours & DomaineFrequence(GrilleDeBase(base), FrequenceDeQuinzaine(trou.Periode));
  frere.DrapeauxDeplacement = 0;
  frere.Parente = PC_CoursFils;
  frere.CoursPere = fils.CoursPere;
  frere.IdentifiantCours = 0;  // a course of its own, not a piece of the child
  // Computed from the record being built, hence after its period and placed weeks are set.
  if (recalculer) frere.Alternance = TCours::CalculerAlternance(base, frere, {});
  std::memcpy(table->Article(), &frere, sizeof frere);
  if (TResultat* e = acces->CreerCoursCourant()) {
    (void)transaction.Valider();  // empty: nothing was written
    return e;
  }
  const std::uint32_t nouveau = TCours::Courant(base);

  for (const std::uint32_t relation : relations) {
    TypeRelationCoursRessource r;
    if (!TRelationCoursRessource::Lire(base, relation, r)) {
      // Cancelling removes the brother together with the relations already given to it.
      transaction.Annuler();
      return Creer<TErreurArticleInexistant>();
    }
    // Relations are copied with their weeks as they are, unlike CopierUnCours, which cuts them to
    // the weeks of the copy.
    r.Cours = nouveau;
    std::uint32_t creee = 0;
    if (TResultat* e = duplicationCreerRelation(base, acces, r, creee)) {
      transaction.Annuler();
      return e;
    }
  }
  if (TErreur* e = transaction.Valider()) return e;
  // Set only once the transaction is validated, so that Frere does not name a course that was
  // rolled back.
  Frere = nouveau;
  return nullptr;
}

// ---------------------------------------------------------------------------
// TOrdreDupliquerPermuterCours

void TOrdreDupliquerPermuterCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  (void)f->EcrireCardinal(TCours::GetIdent(NetBase(), Cours));
  fluxemploidutemps::EcrireDomaine(f, Semaines);
}

void TOrdreDupliquerPermuterCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  Cours = duplicationLireCours(NetBase(), f);
  fluxemploidutemps::LireDomaine(f, Semaines);
}

void TOrdreDupliquerPermuterCours::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireCours(f, CoursPermutes);
}

void TOrdreDupliquerPermuterCours::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireCours(f, CoursPermutes);
}

// With n children it makes n - 1 copies, each from the one before and shifted one step further.
// Teachers P1, P2, P3 with groups G1, G2, G3 give a first copy P1-G3, P2-G1, P3-G2 and a second
// P1-G2, P2-G3, P3-G1; a third would repeat the original.
TResultat* TOrdreDupliquerPermuterCours::Traiter() {
  CoursPermutes.clear();
  TNetBaseZoK* base = NetBase();
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TNetGenre* table = TCours::Table(base);
  TNetGenre* relations = TRelationCoursRessource::Table(base);
  if (base == nullptr || acces == nullptr || table == nullptr || table->Curseur() == nullptr || relations == nullptr ||
      relations->Curseur() == nullptr)
    return Creer<TErreurArgumentsInvalides>();
  TypeCours pere;
  if (Cours == 0 || !TCours::Lire(base, Cours, pere)) return Creer<TErreurArticleInexistant>();
  if (TestPermutationGroupes(base, Cours, Semaines) != 0) return Creer<TErreurOperationRefusee>();

  // The original course is the first entry of the response; the copies follow in the order they
  // are made.
  std::vector<std::uint32_t> sortie{Cours};
  TPositionGardee positionCours(table);
  TPositionGardee positionRelations(relations);
  TVerrouCompactageDuplication verrou(ContexteOrdre, NumeroBase);
  const TDH travail = Semaines & pere.DomainePotentiel;
  if (travail.EstVide()) {
    CoursPermutes = std::move(sortie);
    return nullptr;
  }
  const std::uint32_t nombreFils = TCours::NombreFils(base, Cours);
  std::uint32_t courant = Cours;
  for (std::uint32_t i = 1; i < nombreFils; ++i) {
    // A copy not made refuses the whole permutation (the order path undoes what was made).
    if (!table->AllerA(courant) || !DupliquerSurDomaine(base, travail, false, 0, false))
      return Creer<TErreurOperationRefusee>();
    // The duplication works on the current course and leaves the cursor on the copy. That copy
    // becomes the source of the next turn, which is what makes the shifts add up.
    courant = TCours::Courant(base);
    sortie.push_back(courant);

    // The copy's children by the number of their first teacher.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> enfants;  // (teacher, child)
    // Sorting by teacher gives every copy the same ring of children, whatever order they are
    // listed in; a ring that changed between copies could bring a group back to a teacher it
    // already had. Children with the same teacher keep their listed order.
    for (const std::uint32_t f : TCours::GetCoursFils(base, courant)) {
      const std::vector<std::uint32_t> profs = TRelationCoursRessource::RelationsDuCoursDeGenre(base, f, GenreProfesseur);
      enfants.emplace_back(profs.empty() ? 0 : TRelationCoursRessource::GetNumeroRessource(base, profs.front()), f);
    }
    std::stable_sort(enfants.begin(), enfants.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The groups, classes and class parts of child k go to child k + 1, the last's to the first.
    std::vector<std::vector<std::uint32_t>> aDeplacer(enfants.size());
    // All relations are listed before the first one moves. Moving while listing would find child
    // 1's group again under child 2 and carry it on to child 3.
    for (std::size_t k = 0; k < enfants.size(); ++k)
      for (const std::uint8_t g : {GenreGroupe, GenreClasse, GenrePartieDeClasse})
        for (const std::uint32_t r :
             TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, enfants[k].second, g, travail))
          aDeplacer[k].push_back(r);
    for (std::size_t k = 0; k < enfants.size(); ++k) {
      // The remainder closes the ring: with three children, k = 2 gives (2 + 1) % 3 = 0, the first
      // child. Without children the loop does not run, so there is no division by zero.
      const std::uint32_t cible = enfants[(k + 1) % enfants.size()].second;
      for (const std::uint32_t r : aDeplacer[k]) {
        if (!relations->AllerA(r)) return Creer<TErreurModification>(TableAccesRelationCoursRessource, 109u);
        // The relation is moved, not recreated: only its course changes, in the current article,
        // so AllerA must come before and the save after.
        reinterpret_cast<TypeRelationCoursRessource*>(relations->Article())->Cours = cible;
        if (TResultat* e = acces->EnregistrerRelationCourante()) return e;
      }
    }
  }
  // Filled only when every copy and move succeeded; on an error the list stays empty.
  CoursPermutes = std::move(sortie);
  return nullptr;
}

// Gives 0 when the permutation is allowed, otherwise the code of the first condition that fails,
// in the order tested. Traiter refuses on any code other than 0.
std::uint8_t TestPermutationGroupes(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TPositionGardee positionCours(TCours::Table(base));
  TPositionGardee positionRelations(TRelationCoursRessource::Table(base));
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || c.Parente != PC_CoursPere) return 1;
  // With fewer than two teachers there is nobody to pass the groups to. A child without a teacher
  // gives the same code, since it would have no place in the ring.
  if (TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur, semaines) < 2)
    return 2;
  for (const std::uint32_t f : TCours::GetCoursFils(base, cours))
    if (TRelationCoursRessource::RelationsDuCoursDeGenre(base, f, GenreProfesseur).empty()) return 2;
  if (c.ModeRepartitionReel == 1) return 3;
  // The weeks must be exactly the possible weeks: a smaller selection is refused too.
  if (c.DomainePotentiel != semaines) return 4;
  if (!(c.DomainePotentiel & TCours::SemainesCloturees(base, c)).EstVide()) return 5;
  return 0;
}

// ---------------------------------------------------------------------------
// The first free gap of a father

TypeTrouDansPere ChercherTrouDansPere(TNetBase* base, std::uint32_t fils) {
  // Marks the units taken by the children in one row for each fortnight, then returns the first
  // unit free in at least one row. Place stays at NonPlace when there is no gap, which is how
  // callers recognise that case.
  TypeTrouDansPere trou;
  trou.Place = TCours::NonPlace(base);
  TypeCours enfant, pere;
  if (!TCours::Lire(base, fils, enfant) || enfant.Parente != PC_CoursFils ||
      !TCours::Lire(base, enfant.CoursPere, pere) || pere.Duree == 0)
    return trou;
  const std::uint32_t duree = pere.Duree;
  std::vector<bool> libreA(duree, true), libreB(duree, true);
  for (const std::uint32_t f : TCours::GetCoursFils(base, enfant.CoursPere)) {
    TypeCours c;
    if (!TCours::Lire(base, f, c)) continue;
    // The sum is made in 64 bits so that a very large Place cannot wrap round, and is cut at the
    // father's duration. A child whose Place is at or past that duration marks nothing.
    const std::uint64_t fin = std::min<std::uint64_t>(std::uint64_t{c.Place} + c.Duree, duree);
    for (std::uint64_t s = c.Place; s < fin; ++s) {
      // A child of fortnight A takes row A only and one of fortnight B row B only; any other
      // period takes both.
      if (c.Periode != PS_SemaineB) libreA[s] = false;
      if (c.Periode != PS_SemaineA) libreB[s] = false;
    }
  }
  // A father of one fortnight has the row of its own week only.
  const bool deuxRangees = pere.Periode == PS_SemaineAB;
  if (!deuxRangees) {
    if (pere.Periode == PS_SemaineB)
      std::fill(libreA.begin(), libreA.end(), false);
    else
      std::fill(libreB.begin(), libreB.end(), false);
  }
  for (std::uint32_t s = 0; s < duree; ++s) {
    if (!libreA[s] && !libreB[s]) continue;
    // The rows free at the first unit fix the period of the whole gap, even if another choice
    // would be longer. With A free on units 0 to 3 and B on 0 and 1, the gap is AB of length 2,
    // not A of length 4.
    const std::uint8_t periode = libreA[s] && libreB[s] ? PS_SemaineAB : (libreA[s] ? PS_SemaineA : PS_SemaineB);
    // The gap extends while every row its period needs stays free. In a father of 4 with a child A
    // on units 0 and 1 and a child AB on 2 and 3, the result is place 0, length 2, fortnight B.
    std::uint32_t fin = s;
    while (fin < duree && (periode == PS_SemaineB || libreA[fin]) && (periode == PS_SemaineA || libreB[fin])) ++fin;
    trou.Place = s;
    trou.Longueur = fin - s;
    trou.Periode = periode;
    return trou;
  }
  return trou;
}

// ---------------------------------------------------------------------------
// The list setting the copies read

namespace {
using TExtensionDuplication = TEtatsParBase<std::uint8_t>;
// Only the address of this constant serves as the key of the state; its value plays no part.
const char cleExtensionDuplication = 0;
}  // namespace

// Returns a reference, so the same function reads and sets the value kept for a base.
// CopierUnCours stores it in EstExtrait of the children it copies.
std::uint8_t& AffichageFilsListeCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionDuplication::Obtenir(contexte, &cleExtensionDuplication, numeroBase);
}

// Goes with the BV_DEFINIR_CLASSE lines at the top: each order class defined there has its
// registration here.
void InitialiserOrdresDuplicationCours() {
  EnregistrerClasse(TOrdreDupliquerCours::ClasseStatique());
  EnregistrerClasse(TOrdreDupliquerFils::ClasseStatique());
  EnregistrerClasse(TOrdreDupliquerPermuterCours::ClasseStatique());
}

}  // namespace brevanor
