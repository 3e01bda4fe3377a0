/*
 * Changes which teachers, classes, groups and rooms a course holds, and on which weeks, by editing
 * the relation records that tie courses to resources. The main order works course by course, each
 * in a transaction: it takes resources off through the order that rewrites one relation's weeks,
 * then puts others on after occupation and collision checks. Both start nested orders to keep
 * fathers, children, groups and components in step, with options that stop a change from climbing
 * back. Refusals are reason bits, returned or thrown, and cancel the transaction. Two smaller
 * orders change a teacher's subject and pass on room substitutions.
 */
#include "model/timetable/OrdresRessourcesCours.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/OrdreVerrouCompactage.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreModifierRessourcesCours, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreSetDomaineRelationCoursRessource, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreModifierMatiereProfDansCours, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreAppliquerSubstitutionRessources, TOrdreEmploiDuTemps)

namespace {

// The collision kinds a resource put on a placed course may not meet, and those a change of
// a relation's weeks may not meet.
constexpr TypeGenes ressCoursMasqueAjout = 3240;
constexpr TypeGenes ressCoursMasqueSemaines = 3128;

// ---- Wire helpers

[[noreturn]] void ressCoursErreurLecture() { throw platform::EErreurFlux(MsgErreurLectureFlux); }

// A read of fewer than 4 bytes raises the stream error, so a truncated request never goes on with
// a half-read number.
std::uint32_t ressCoursLireCardinal(IFormatter* f) {
  std::uint32_t v = 0;
  if (f->LireCardinal(v) != 4) ressCoursErreurLecture();
  return v;
}

std::int64_t ressCoursOctetsRestants(IFormatter* f) { return f->GetTaille() - f->GetPosition(); }

// A count of elements of that size: never negative, never more than the bytes left.
std::size_t ressCoursLireCompte(IFormatter* f, std::int64_t tailleElement) {
  // The count is checked before the caller reserves room for the elements, so a damaged count
  // cannot ask for a huge list. The product is made on 64 bits and cannot wrap. With 12 bytes left
  // and elements of 4, a count of 3 passes and a count of 4 raises the stream error.
  const auto compte = static_cast<std::int32_t>(ressCoursLireCardinal(f));
  if (compte < 0 || compte * tailleElement > ressCoursOctetsRestants(f)) ressCoursErreurLecture();
  return static_cast<std::size_t>(compte);
}

// Resources cross the wire as idents, with their count in front. The genre is not written here:
// the reader must know it from elsewhere to find the resources again, so callers send it earlier
// or let it be deduced from the relation.
void ressCoursEcrireRessources(IFormatter* f, TNetBase* base, std::uint8_t genre,
                               const std::vector<std::uint32_t>& ressources) {
  f->EcrireEntier(static_cast<std::int32_t>(ressources.size()));
  for (const std::uint32_t r : ressources) (void)f->EcrireCardinal(IdentRessource(base, genre, r));
}

// Resources of the genre by ident; an ident naming nothing reads as 0 and marks the order.
std::vector<std::uint32_t> ressCoursLireRessources(IFormatter* f, TNetBase* base, std::uint8_t genre, bool& inconnu) {
  const std::size_t compte = ressCoursLireCompte(f, 4);
  std::vector<std::uint32_t> lues(compte);
  for (std::uint32_t& r : lues) {
    const std::uint32_t ident = ressCoursLireCardinal(f);
    // An unknown genre or ident does not stop the reading: the remaining idents are still
    // consumed, so the fields behind the list are read from the right position. The caller's flag
    // is only ever raised here, never lowered, which lets several lists share it.
    r = ident != 0 && genre < NombreGenresRessources ? NumeroRessourceDIdent(base, genre, ident) : 0;
    if (r == 0) inconnu = true;
  }
  return lues;
}

// ---- Reading the base

bool ressCoursPlace(const TypeCours& c) { return c.Etat == EC_Impose || c.Etat == EC_ToujoursPose || c.Etat == EC_Pose; }

// The closed weeks of the course's calendar (none without the evaluation state).
TypeDomaineHebdomadaire ressCoursCloturees(TNetBase* base, std::uint32_t cours) {
  // The closed weeks are held per calendar rank. A negative rank, or one beyond the table, gives
  // an empty set, which callers take as no week closed.
  const TParametresEvaluation* p = ParametresEvaluation(base);
  if (p == nullptr) return {};
  const std::int32_t rang = TCours::RangCalendrier(base, cours);
  if (rang < 0 || static_cast<std::size_t>(rang) >= p->SemainesCloturees.size()) return {};
  return p->SemainesCloturees[static_cast<std::size_t>(rang)];
}

TypeDomaineHebdomadaire ressCoursSemainesAnnee(TNetBase* base) {
  // Without the evaluation state the whole year is the answer, so that cutting a set to the weeks
  // of the year then takes nothing away from it.
  const TParametresEvaluation* p = ParametresEvaluation(base);
  return p != nullptr ? p->SemainesAnnee : TypeDomaineHebdomadaire::AnneeEntiere();
}

// The collision analyser of the base's week-by-week layer; nil when none is installed.
std::unique_ptr<IAnalyseurSuperposition> ressCoursAnalyseur(TContexteApplication* contexte, std::uint32_t numeroBase) {
  // Both callers take nil as no collision check to make, so without a context or an absence
  // service a change is still accepted on the strength of the other tests.
  if (contexte == nullptr) return nullptr;
  TServicesParSemaine& s = TEmploiDuTempsParSemaine::Instance(*contexte, static_cast<std::int32_t>(numeroBase)).Services();
  return s.Absences != nullptr ? s.Absences->CreerAnalyseur(1) : nullptr;
}

// Whether two occupations share a step of a common week.
bool ressCoursChevauchent(const TypeOccupationCours& a, const TypeOccupationCours& b) {
  // Occupations are half-open ranges: place 10 with duration 4 takes steps 10 to 13, so a course
  // starting at 14 does not overlap it. Week kinds A and B never fall in the same week; any other
  // pair of kinds is held to share one.
  if (a.Place + a.Duree <= b.Place || b.Place + b.Duree <= a.Place) return false;
  if ((a.Periode == PS_SemaineA && b.Periode == PS_SemaineB) || (a.Periode == PS_SemaineB && b.Periode == PS_SemaineA))
    return false;
  return true;
}

// The resource is taken, on the weeks, by another placed course at the course's place.
bool ressCoursOccupee(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                      const TypeDomaineHebdomadaire& semaines) {
  TypeCours article;
  // A course that is not placed has no place to fight over, so the answer is no without looking at
  // the others. A course that cannot be read gives the same answer.
  if (!TCours::Lire(base, cours, article) || !ressCoursPlace(article)) return false;
  const TypeOccupationCours ici = TCours::GetOccupation(base, cours);
  for (const TVisiteCours& v :
       TRelationCoursRessource::CollecterCoursDeRessource(base, genre, ressource, {StatutCoursNormal}, semaines, 0)) {
    // The course itself, its father and its children may hold the same resource at the same time,
    // so they are left out, as are courses that are not placed.
    if (v.Cours == cours || v.Cours == article.CoursPere) continue;
    TypeCours autre;
    if (!TCours::Lire(base, v.Cours, autre) || !ressCoursPlace(autre) || autre.CoursPere == cours) continue;
    const TypeOccupationCours la = TCours::GetOccupation(base, v.Cours);
    // Three sets must share a week: those the other course occupies, those reported for its hold
    // on the resource, and those asked about. Only then is the overlap of steps and week kinds
    // looked at.
    if (!(la.Domaine & v.Domaine & semaines).EstVide() && ressCoursChevauchent(ici, la)) return true;
  }
  return false;
}

// Writes a blank relation of the course (genre, resource, weeks); its number, 0 on failure.
std::uint32_t ressCoursCreerRelation(TNetBase* base, TAccesEmploiDuTemps* acces, std::uint32_t cours,
                                     std::uint8_t genre, std::uint32_t ressource,
                                     const TypeDomaineHebdomadaire& semaines) {
  TNetGenre* t = TRelationCoursRessource::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  // The record starts from the table's initial values, and only the four fields below are set. It
  // is copied into the table's current record, created from there, and its number is read from the
  // same table, so nothing may move the table between these steps.
  TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(base);
  r.Cours = cours;
  r.GenreRessource = genre;
  r.Ressource = ressource;
  r.DomaineRelation = semaines;
  std::memcpy(t->Article(), &r, sizeof r);
  // The write error is freed and reduced to 0: callers have only a refusal code to give and do not
  // report the cause.
  if (TResultat* e = acces->CreerRelationCourante()) {
    Liberer(e);
    return 0;
  }
  return TRelationCoursRessource::Courante(base);
}

// Sets the relation's weeks and writes it back; the write's error (nil on success).
TResultat* ressCoursEcrireSemaines(TNetBase* base, TAccesEmploiDuTemps* acces, std::uint32_t relation,
                                   const TypeDomaineHebdomadaire& semaines) {
  // The error returned belongs to the caller, which must free it or pass it on. The table is left
  // standing on the relation.
  TNetGenre* t = TRelationCoursRessource::Table(base);
  if (t == nullptr || !t->AllerA(relation)) return Creer<TErreurArticleInexistant>();
  reinterpret_cast<TypeRelationCoursRessource*>(t->Article())->DomaineRelation = semaines;
  return acces->EnregistrerRelationCourante();
}

// A trial simple course, not placed, with the course's week kind, duration, subject and
// calendar on the weeks, holding the one resource; its number, 0 when not made.
std::uint32_t ressCoursCoursEssai(TNetBase* base, TAccesEmploiDuTemps* acces, const TypeCours& article,
                                  const TypeDomaineHebdomadaire& semaines, std::uint8_t genre, std::uint32_t ressource) {
  TNetGenre* table = TCours::Table(base);
  if (table == nullptr || table->Curseur() == nullptr) return 0;
  // The course's own record (its references are valid), made a plain course off the grid.
  TypeCours essai = article;
  // The copy must not pass for the original, so its position and idents are reset. It must not
  // carry family or co-teaching rules either, hence a simple course without father. Its weeks on
  // the grid are emptied to agree with the unplaced state.
  essai.Position = 0;
  essai.Ident = 0;
  essai.IdentifiantCours = 0;
  essai.StatutCours = SC_EnseignementNormal;
  essai.Parente = PC_CoursSimple;
  essai.CoursPere = 0;
  essai.ModeRepartition = 0;
  essai.ModeRepartitionReel = 0;
  essai.CoEnseignement = 0;
  essai.DomainePotentiel = semaines;
  essai.DomaineCours = {};
  essai.Place = TCours::NonPlace(base);
  essai.Etat = EC_NonPlace;
  std::memcpy(table->Article(), &essai, sizeof essai);
  if (TResultat* e = acces->CreerCoursCourant()) {
    Liberer(e);
    return 0;
  }
  const std::uint32_t cree = TCours::Courant(base);
  // When the relation fails, 0 is returned although the course has already been created. The
  // caller must therefore run this inside a transaction and cancel it on 0.
  return ressCoursCreerRelation(base, acces, cree, genre, ressource, semaines) != 0 ? cree : 0;
}

// For a father changed with resources taken off: a trial child of the trial course for each
// relation already touched, holding the resource (a child of the father keeps its relative
// place, duration and week kind). False when one is not made.
bool ressCoursFilsEssai(TOrdreEmploiDuTemps& ordre, std::uint32_t pere, std::uint32_t essai,
                        const std::set<std::uint32_t>& touchees, std::uint8_t genre, std::uint32_t ressource) {
  TNetBaseZoK* base = ordre.NetBase();
  TypeCours trial;
  if (!TCours::Lire(base, essai, trial)) return false;
  for (const std::uint32_t rel : touchees) {
    if (!TRelationCoursRessource::ExisteNumero(base, rel)) continue;  // deleted since
    // These are the values for a relation whose course is not a child of the father: the trial
    // course's week kind, with Q turned into A, and duration and place 0. The block below replaces
    // them when the relation does belong to a child.
    std::int32_t periode = trial.Periode == PS_SemaineQ ? static_cast<std::int32_t>(PS_SemaineA) : trial.Periode;
    std::uint32_t duree = 0, place = 0;
    TypeCours du;
    if (TCours::Lire(base, TRelationCoursRessource::GetNumeroCours(base, rel), du) && du.Parente == PC_CoursFils &&
        du.CoursPere == pere) {
      periode = du.Periode;
      duree = du.Duree;
      place = du.Place;
    }
    auto creation = CreerPossede<TOrdreCreerCoursFils>(ordre.Contexte(), ordre.GetNumeroBase(), essai, periode, duree, place);
    TResultat* e = creation->Traiter();
    // The child's number is taken before the error is freed, and stays 0 when there was an error,
    // so one test below covers creation, reading and the relation.
    const std::uint32_t fils = e == nullptr ? creation->CoursFils : 0;
    Liberer(e);
    TypeCours f;
    if (fils == 0 || !TCours::Lire(base, fils, f) ||
        ressCoursCreerRelation(base, ordre.AccesEmploiDuTemps(), fils, genre, ressource, f.DomainePotentiel) == 0)
      return false;
  }
  return true;
}

// Raises the refusal of that code.
[[noreturn]] void ressCoursRefuser(std::uint8_t code) { throw ETransmetteurRefus(code); }

// The compaction lock for the time of an order, released over the courses given in every case.
class TVerrouCompactageOrdre {
 public:
  // Taking the lock raises the level by one and the destructor lowers it by one, so nested orders
  // can each hold their own. Cours is read only on release, which lets the order fill it after
  // construction.
  TVerrouCompactageOrdre(TContexteApplication* contexte, std::uint32_t numeroBase)
      : Contexte(contexte), NumeroBase(static_cast<std::int32_t>(numeroBase)) {
    if (Contexte != nullptr) (void)DeplacerVerrouCompactageDansOrdre(*Contexte, NumeroBase, 1);  // level not needed
  }
  // An exception leaving a destructor while another is in flight would end the program, so
  // whatever the release raises stops here.
  ~TVerrouCompactageOrdre() {
    if (Contexte == nullptr) return;
    try {
      (void)DeplacerVerrouCompactageDansOrdre(*Contexte, NumeroBase, -1, Cours);  // the level is not needed
    } catch (...) {
      // A compaction that fails leaves the courses as they are: nothing to undo here.
    }
  }
  // A copy would lower the lock level a second time for a single raise.
  TVerrouCompactageOrdre(const TVerrouCompactageOrdre&) = delete;
  TVerrouCompactageOrdre& operator=(const TVerrouCompactageOrdre&) = delete;
  std::vector<std::uint32_t> Cours;

 private:
  TContexteApplication* Contexte;
  std::int32_t NumeroBase;
};

// The weeks of a set laid on the course's calendar (within its periods); the set itself
// without calendar or calendar services.
TypeDomaineHebdomadaire ressCoursSurCalendrier(TOrdreEmploiDuTemps& ordre, std::uint32_t cours,
                                               const TypeDomaineHebdomadaire& domaine) {
  // A course without calendar keeps the set as given. Otherwise weeks outside the calendar's
  // periods drop out, so the result can be smaller than the set asked, or empty.
  const std::uint32_t calendrier = TCours::GetCalendrier(ordre.NetBase(), cours);
  TServicesEmploiDuTemps* s = ordre.Services();
  if (calendrier == 0 || s == nullptr || s->Calendriers == nullptr) return domaine;
  return ordre.DomaineDansPeriodes(domaine, calendrier);
}

}  // namespace

// ---------------------------------------------------------------------------
// TOrdreModifierRessourcesCours

TOrdreModifierRessourcesCours::TOrdreModifierRessourcesCours(TContexteApplication* contexte, std::uint32_t numeroBase,
                                                             std::vector<std::uint32_t> cours, std::uint8_t genre,
                                                             std::vector<std::uint32_t> retirer,
                                                             std::vector<std::uint32_t> ajouter,
                                                             const TypeDomaineHebdomadaire& domaine,
                                                             std::uint8_t options)
    : TOrdreEmploiDuTemps(contexte, numeroBase),
      ListeCours(std::move(cours)),
      Genre(genre),
      RessourcesARetirer(std::move(retirer)),
      RessourcesAAjouter(std::move(ajouter)),
      Domaine(domaine),
      Options(options) {}

void TOrdreModifierRessourcesCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  TNetBase* base = NetBase();
  EcrireCours(f, ListeCours);
  // The genre goes out before the two lists because the reader needs it to turn their idents into
  // resource numbers.
  f->EcrireEntier(Genre);
  ressCoursEcrireRessources(f, base, Genre, RessourcesARetirer);
  ressCoursEcrireRessources(f, base, Genre, RessourcesAAjouter);
  fluxemploidutemps::EcrireDomaine(f, Domaine);
  fluxemploidutemps::EcrireEnsemble(f, &Options, 1);
}

void TOrdreModifierRessourcesCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  TNetBase* base = NetBase();
  // Unknown idents do not raise an error while reading. They set this flag, and Traiter then
  // refuses the whole order with TErreurArgumentsInvalides before touching any course.
  IdentInconnu = false;
  LireCours(f, ListeCours);
  for (const std::uint32_t c : ListeCours)
    if (c == 0) IdentInconnu = true;
  const std::uint32_t genre = ressCoursLireCardinal(f);
  // The test is made on the full 32 bits, before the value is narrowed to a byte: 256 would
  // otherwise become genre 0 and look valid.
  if (genre >= NombreGenresRessources) IdentInconnu = true;
  Genre = static_cast<std::uint8_t>(genre);
  RessourcesARetirer = ressCoursLireRessources(f, base, Genre, IdentInconnu);
  RessourcesAAjouter = ressCoursLireRessources(f, base, Genre, IdentInconnu);
  fluxemploidutemps::LireDomaine(f, Domaine);
  fluxemploidutemps::LireEnsemble(f, &Options, 1);
}

void TOrdreModifierRessourcesCours::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireRefusMultiple(f, Refus);
}

void TOrdreModifierRessourcesCours::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireRefusMultiple(f, Refus);
}

// Nil does not mean that every course was changed: a course that is refused adds its reasons to
// Refus and the next one is still tried. Nested callers therefore test both the returned error and
// Refus. An error object comes back only for faults of the order as a whole, found before the
// first transaction.
TResultat* TOrdreModifierRessourcesCours::Traiter() {
  Refus.clear();
  RelationsTouchees.clear();
  CoursTouches.clear();
  TNetBaseZoK* base = NetBase();
  if (base == nullptr || AccesEmploiDuTemps() == nullptr || TCours::Table(base) == nullptr ||
      TRelationCoursRessource::Table(base) == nullptr || IdentInconnu || Genre >= NombreGenresRessources)
    return Creer<TErreurArgumentsInvalides>();
  // The resources to put on are checked once for all courses. Those to take off are not checked:
  // one that the course does not hold yields no relation and so changes nothing.
  for (const std::uint32_t r : RessourcesAAjouter)
    if (!ExisteRessource(base, Genre, r)) return Creer<TErreurArticleInexistant>();

  // Declared before the position guards, so it is destroyed after them: both tables are back in
  // place when the lock is released over the listed courses.
  TVerrouCompactageOrdre verrou(ContexteOrdre, NumeroBase);
  verrou.Cours = ListeCours;
  TPositionGardee gardeRelations(TRelationCoursRessource::Table(base));
  TPositionGardee gardeCours(TCours::Table(base));
  const std::uint8_t optionsDemandees = Options;
  for (const std::uint32_t cours : ListeCours) {
    // TraiterCours may add ORC_PlusieursRelations for one course; starting again from the options
    // asked keeps it from leaking into the next.
    Options = optionsDemandees;
    // The touched sets describe what is really in the base. They are saved before each course so
    // that a cancelled transaction can take its entries out of them again.
    const std::set<std::uint32_t> touchees = RelationsTouchees;
    const std::set<std::uint32_t> coursTouches = CoursTouches;
    TypeEnsembleRaisonsRefus raisons = 0;
    TTransactionGardee transaction(base->DebuterTransaction(false));
    try {
      // Refusals arrive by return value or by exception, and anything else thrown becomes
      // RRC_Exception. All of them end as reason bits, so one failing course cannot stop the list
      // or skip the cancelling below.
      raisons = TraiterCours(cours);
    } catch (const ETransmetteurRefus& e) {
      raisons = e.Raisons;
    } catch (...) {
      raisons = BitRefus(RRC_Exception);
    }
    if (raisons != 0) {
      transaction.Annuler();
      RelationsTouchees = touchees;
      CoursTouches = coursTouches;
      TEmploiDuTemps::AjouterRaisons(Refus, raisons);
    } else if (TErreur* e = transaction.Valider()) {
      // A journal that could not be written leaves the change in memory: the base's next
      // save writes everything.
      Liberer(e);
    }
  }
  Options = optionsDemandees;
  return nullptr;
}

// Returns 0 on success and reason bits otherwise. It may return after part of the work has been
// written, such as one relation out of two; it undoes nothing itself and relies on Traiter to
// cancel the transaction.
TypeEnsembleRaisonsRefus TOrdreModifierRessourcesCours::TraiterCours(std::uint32_t cours) {
  TNetBaseZoK* base = NetBase();
  TypeCours article;
  if (cours == 0 || !TCours::Lire(base, cours, article)) return BitRefus(1);

  // 1. The weeks of the change for this course.
  TypeDomaineHebdomadaire semaines = article.DomainePotentiel;
  // Example: a course possible on weeks 1 to 10, weeks 1 to 3 closed, and a change asked on 2 to
  // 6. The closed weeks go first, leaving 4 to 10, and the change then applies to weeks 4 to 6.
  if ((Options & ORC_GarderSemainesCloturees) == 0) semaines = semaines - ressCoursCloturees(base, cours);
  semaines = semaines & ressCoursSurCalendrier(*this, cours, Domaine);

  // 2. A complex or co-taught course changed on part of its weeks is split first.
  if (!(article.DomainePotentiel - semaines).EstVide() && !semaines.EstVide() &&
      (article.Parente != PC_CoursSimple || TCours::EstCoEnseignementDe(article))) {
    // The engine splits the course the table stands on, so the table is moved to it first. A
    // father possible on weeks 1 to 20 and changed on 5 to 8 comes here; one changed on all its
    // possible weeks does not. The record is read again because the split may have altered its
    // weeks.
    IServicesMoteur* moteur =
        ContexteOrdre != nullptr ? ServicesMoteur(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase)) : nullptr;
    if (moteur == nullptr || !TCours::Table(base)->AllerA(cours) || !moteur->FractionnerCoursCourant(semaines))
      return BitRefus(RRC_Exception);
    if (!TCours::Lire(base, cours, article)) return BitRefus(1);
  }

  // 3. The resources taken off: those asked; for groups, the classes and class parts of the
  // course that a group put on is made of.
  std::vector<TGenreRessourceEtNumero> aRetirer;
  // Genre and number are kept together because the list can mix genres: a group put on may push
  // out classes as well as class parts. That happens only when no removal was asked and for
  // components the course holds on the weeks of the change.
  for (const std::uint32_t r : RessourcesARetirer) aRetirer.push_back({Genre, r});
  if (Genre == GenreGroupe && RessourcesARetirer.empty() && (Options & ORC_SansComposantes) == 0)
    for (const std::uint32_t groupe : RessourcesAAjouter)
      for (const TComposanteGroupe& c : TRelationGroupeComposante::ListeComposantesGroupe(base, groupe))
        if ((c.first == GenreClasse || c.first == GenrePartieDeClasse) &&
            !TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, c.first, c.second, &Domaine).empty())
          aRetirer.push_back({c.first, c.second});

  // 4. A child may not get or lose a class or class part its father has.
  if ((Genre == GenreClasse || Genre == GenrePartieDeClasse) && (Options & ORC_SansComposantes) == 0 &&
      article.Parente == PC_CoursFils) {
    // Asking to take off or to put on a class the father holds on these weeks is refused for the
    // child, because the class belongs to the whole family. The nested order that brings a group's
    // components sets ORC_SansComposantes and so passes.
    for (const std::uint32_t r : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, article.CoursPere,
                                                                                             Genre, semaines))
      if (std::count(RessourcesARetirer.begin(), RessourcesARetirer.end(), r) != 0 ||
          std::count(RessourcesAAjouter.begin(), RessourcesAAjouter.end(), r) != 0)
        return BitRefus(RRC_ComposanteDuPere);
  }

  // 5. The relations taken off: for each pair, the first not chosen yet meeting the weeks.
  std::vector<std::uint32_t> relations;
  // Each pair takes one relation at most. When a course holds the same resource through two
  // relations, naming the resource once takes off the first, and naming it twice takes off both,
  // since the second pass skips the relation already chosen.
  for (const TGenreRessourceEtNumero& p : aRetirer)
    for (const std::uint32_t rel :
         TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, p.Genre, p.Numero, &Domaine))
      if (std::find(relations.begin(), relations.end(), rel) == relations.end()) {
        relations.push_back(rel);
        break;
      }
  // With this option the relation order no longer objects to closed weeks nor to a co-taught
  // course falling below two teachers, so the relations can go one after the other.
  if (relations.size() >= 2) Options |= ORC_PlusieursRelations;

  // 6. Each relation keeps its weeks less those of the change.
  for (const std::uint32_t rel : relations) {
    // The weeks removed are those of Domaine as asked, not the reduced set of step 1. A relation
    // on weeks 1 to 10 changed on 4 to 6 keeps 1 to 3 and 7 to 10; one wholly inside Domaine is
    // left with nothing and is deleted. The replacing resources are passed so that the order knows
    // the course will not stay empty.
    auto ordre = CreerPossede<TOrdreSetDomaineRelationCoursRessource>(
        ContexteOrdre, NumeroBase, rel, TRelationCoursRessource::GetDomaine(base, rel) - Domaine, RessourcesAAjouter,
        Options);
    if (TResultat* e = ordre->Traiter()) {
      Liberer(e);
      return BitRefus(RRC_Exception);
    }
    // The nested order reports refusals here and not through its returned error, so both have to
    // be tested.
    if (ordre->Resultat != 0) return ordre->Resultat;
    (void)MarquerModificationRessourcesCours(base, cours, ModificationsZokEtActualise, Domaine);  // dates only
    // RelationsFaites lists relations rewritten with weeks left, not deleted ones.
    // AjouterRessource uses both sets to find the other courses that must receive the new
    // resource.
    RelationsTouchees.insert(ordre->RelationsFaites.begin(), ordre->RelationsFaites.end());
    CoursTouches.insert(ordre->CoursTouches.begin(), ordre->CoursTouches.end());
  }

  // 7. A child keeps one teacher: one already there and not taken off refuses another.
  if (Genre == GenreProfesseur && !RessourcesAAjouter.empty() && article.Parente == PC_CoursFils)
    for (const std::uint32_t rel :
         TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur, semaines))
      if (std::find(relations.begin(), relations.end(), rel) == relations.end()) return BitRefus(RRC_SansRessource);

  // 8. The resources put on.
  for (const std::uint32_t r : RessourcesAAjouter) {
    // The last argument says whether something was taken off first. For a father it decides
    // between giving a new teacher a child of its own and carrying the resource to the existing
    // children.
    if (const TypeEnsembleRaisonsRefus raisons = AjouterRessource(cours, r, semaines, !relations.empty()); raisons != 0)
      return raisons;
    (void)MarquerModificationRessourcesCours(base, cours, ModificationsZokEtActualise, Domaine);  // dates only
    // Adding the resource may have changed the course, its calendar for instance, so the tests on
    // the temporary placement use a fresh record.
    if (!TCours::Lire(base, cours, article)) return BitRefus(1);
    if (article.Parente != PC_CoursPere && Genre != GenreGroupe && ressCoursPlace(article) && ContexteOrdre != nullptr) {
      try {
        TEmploiDuTempsParSemaine& parSemaine =
            TEmploiDuTempsParSemaine::Instance(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase));
        if (parSemaine.Services().Substituts != nullptr) {
          const TypeOccupationCours o = TCours::GetOccupation(base, cours);
          parSemaine.PlacerCoursTemporaireAvecRessource(Genre, r, true, cours, o.Duree, o.Place, semaines);
        }
      } catch (...) {
        // The exception becomes a refusal, so Traiter cancels the resource just added too: the
        // relation never stays without its temporary placement.
        return BitRefus(RRC_Exception);
      }
    }
  }
  return 0;
}

// Steps 1 to 6 only check, the trial of step 6 being cancelled; step 7 writes the relation and
// step 8 carries it to the family and to the components. From step 7 on, a refusal leaves records
// written, which the transaction of Traiter cancels.
TypeEnsembleRaisonsRefus TOrdreModifierRessourcesCours::AjouterRessource(std::uint32_t cours, std::uint32_t ressource,
                                                                         const TypeDomaineHebdomadaire& semainesChange,
                                                                         bool avecRetraits) {
  TNetBaseZoK* base = NetBase();
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TypeCours article;
  if (!TCours::Lire(base, cours, article)) return BitRefus(1);

  // 1. A group without component.
  if (Genre == GenreGroupe && TRelationGroupeComposante::NombreComposantesGroupe(base, ressource) == 0)
    return BitRefus(RRC_GroupeSansComposante);

  // 2. The weeks still to give.
  TypeDomaineHebdomadaire semaines =
      semainesChange - TRelationCoursRessource::DomaineRessourceDansCours(base, cours, Genre, ressource, semainesChange);
  // A course holding the resource on weeks 1 to 4 and changed on 1 to 10 still has 5 to 10 to
  // give. When nothing is left, a resource usable once at a time is refused, while one with a
  // simultaneous count of 2 or more may be held again on the same weeks.
  if (semaines.EstVide()) {
    if (NombreSimultaneRessource(base, Genre, ressource) < 2) return BitRefus(RRC_Occupee);
    semaines = semainesChange;
  }
  // The full-year set is kept as it is, because it stands for the whole year; any other set is cut
  // to the weeks the year really has. A set lying wholly outside them ends as RRC_AucuneSemaine.
  if (semaines != TypeDomaineHebdomadaire::AnneeEntiere()) semaines = semaines & ressCoursSemainesAnnee(base);
  if (semaines.EstVide()) return BitRefus(RRC_AucuneSemaine);

  // 3. The resource's calendar must hold those weeks.
  const bool deClasse = Genre == GenreGroupe || Genre == GenreClasse || Genre == GenrePartieDeClasse;
  const std::uint32_t calendrierRessource = deClasse ? TCalendrier::DeRessource(base, Genre, ressource) : 0;
  // The weeks are laid on the resource's calendar and compared with themselves: one week lost is
  // enough to refuse. The test is pointless with a single calendar, or when the course already
  // follows that of the resource.
  if (deClasse && TCalendrier::Nombre(base) > 1 && calendrierRessource != 0 &&
      calendrierRessource != article.Calendrier && DomaineDansPeriodes(semaines, calendrierRessource) != semaines)
    return BitRefus(RRC_Calendrier);

  // 4. Taken elsewhere at the course's place.
  const bool partageable = SallePartageable(base, Genre, ressource) ||
                           (Genre == GenreProfesseur && NumeroRessourceVide(base, Genre) == ressource);
  // A shared room and the empty teacher may be in several courses at once, so being held elsewhere
  // is no obstacle for them.
  if (!partageable && ressCoursOccupee(base, cours, Genre, ressource, semaines)) return BitRefus(RRC_Occupee);

  // 5. The components of a group.
  if (Genre == GenreGroupe)
    for (const TComposanteGroupe& c : TRelationGroupeComposante::ListeComposantesGroupe(base, ressource)) {
      if (c.first != GenreClasse && c.first != GenrePartieDeClasse) continue;
      // With this option the components are not brought along, so the course must already hold
      // each of them on all the weeks, or the group is refused. Without it they will be added in
      // step 8, and it is enough that none is taken elsewhere.
      if ((Options & ORC_SansComposantes) != 0) {
        if ((semaines - TRelationCoursRessource::DomaineRessourceDansCours(base, cours, c.first, c.second, semaines))
                .EstVide())
          continue;
        return BitRefus(RRC_Composantes);
      }
      if (ressCoursOccupee(base, cours, c.first, c.second, semaines)) return BitRefus(RRC_Occupee);
    }

  // 6. The collision analysis of a trial course holding the resource, always rolled back.
  const bool nouvelleDuPere =
      article.Parente == PC_CoursPere &&
      TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, Genre, ressource).empty();
  // A child is analysed even when it is not placed. A placed father is analysed only if it already
  // holds the resource in some relation; a resource new to it skips the trial.
  if ((ressCoursPlace(article) && !nouvelleDuPere) || article.Parente == PC_CoursFils) {
    std::unique_ptr<IAnalyseurSuperposition> analyseur = ressCoursAnalyseur(ContexteOrdre, NumeroBase);
    if (analyseur != nullptr) {
      TypeGenes genes = 0;
      {
        // The trial records exist only inside this transaction. It is cancelled on both ways out,
        // before the verdict is read, so neither the trial course nor its children can reach the
        // base.
        TTransactionGardee essai(base->DebuterTransaction(true));
        const std::uint32_t cree = ressCoursCoursEssai(base, acces, article, semaines, Genre, ressource);
        if (cree == 0 || (article.Parente == PC_CoursPere && avecRetraits &&
                          !ressCoursFilsEssai(*this, cours, cree, RelationsTouchees, Genre, ressource))) {
          essai.Annuler();
          return BitRefus(RRC_CoursEssai);
        }
        // The trial course is unplaced, so the analyser is given the place, duration and week kind
        // of the real course, with the weeks of the change.
        const TypeOccupationCours o = TCours::GetOccupation(base, cours);
        TypeOccupation occupation{o.Place, o.Duree, o.Periode, semaines};
        // A child's trial stands for the child: its own father is of its family, never in its way.
        if (article.Parente == PC_CoursFils) {
          occupation.Domaine = article.DomainePotentiel;
          analyseur->DefinirCoursEmprunteur(article.CoursPere);
        }
        // The mask is applied again to the answer, so a kind outside it can never cause a refusal.
        genes = analyseur->Analyser(cree, occupation, ressCoursMasqueAjout) &
                ressCoursMasqueAjout;
        essai.Annuler();
      }
      // GS_Fils alone is reported as an occupied resource, GS_Fils with other kinds as both
      // occupied and in collision, and other kinds alone as a collision.
      if (genes == GS_Fils) return BitRefus(RRC_Occupee);
      if ((genes & GS_Fils) != 0) return BitRefus(RRC_Collision) | BitRefus(RRC_Occupee);
      if (genes != 0) return BitRefus(RRC_Collision);
    }
  }

  // 7. The relation: merged into one of the resource, or a new one.
  const std::vector<std::uint32_t> existantes =
      TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, Genre, ressource);
  std::uint32_t relation = 0;
  if (!existantes.empty()) {
    // A first relation on weeks 1 to 4 and new weeks 5 to 10 do not meet, so that relation is
    // widened to 1 to 10. When they meet, widening needs ORC_FusionnerRelation; failing that,
    // ORC_RefuserSiRelation refuses, and with neither option a second relation is created. Only
    // the first relation found is considered.
    const TypeDomaineHebdomadaire anciennes = TRelationCoursRessource::GetDomaine(base, existantes.front());
    const bool seRencontrent = !(anciennes & semaines).EstVide();
    if ((Options & ORC_FusionnerRelation) != 0 || !seRencontrent) {
      if (TResultat* e = ressCoursEcrireSemaines(base, acces, existantes.front(), anciennes | semaines)) {
        Liberer(e);
        return BitRefus(RRC_Ecriture);
      }
      relation = existantes.front();
    } else if ((Options & ORC_RefuserSiRelation) != 0) {
      return BitRefus(RRC_RelationExistante);
    }
  }
  if (relation == 0) {
    relation = ressCoursCreerRelation(base, acces, cours, Genre, ressource, semaines);
    if (relation == 0) return BitRefus(RRC_Ecriture);
    // A course that receives a class, class part or group with a calendar of its own takes over
    // that calendar. This happens only with a newly created relation, not with a widened one.
    if (deClasse && calendrierRessource != 0 && calendrierRessource != article.Calendrier) {
      TNetGenre* table = TCours::Table(base);
      TPositionGardee garde(table);
      if (!table->AllerA(cours)) return BitRefus(RRC_Ecriture);
      reinterpret_cast<TypeCours*>(table->Article())->Calendrier = calendrierRessource;
      if (TResultat* e = acces->EnregistrerCoursCourant()) {
        Liberer(e);
        return BitRefus(RRC_Ecriture);
      }
    }
  }
  RelationsTouchees.insert(relation);

  // 8. Follow-up checks.
  // A teacher put on a father with nothing taken off gets a child of its own.
  if (Genre == GenreProfesseur && article.Parente == PC_CoursPere && !avecRetraits) {
    // The father's relation is already written, so when the nested order puts the teacher on the
    // new child it finds the teacher on the father and adds no second relation there. The child
    // takes the father's week kind and is then changed on all its own possible weeks.
    auto creation = CreerPossede<TOrdreCreerCoursFils>(ContexteOrdre, NumeroBase, cours, article.Periode, 0u, 0u);
    TResultat* e = creation->Traiter();
    const std::uint32_t fils = e == nullptr ? creation->CoursFils : 0;
    Liberer(e);
    if (fils == 0) return BitRefus(RRC_RelationExistante);
    TypeCours f;
    if (!TCours::Lire(base, fils, f)) return BitRefus(RRC_RelationExistante);
    auto ordre = CreerPossede<TOrdreModifierRessourcesCours>(
        ContexteOrdre, NumeroBase, std::vector{fils}, GenreProfesseur, std::vector<std::uint32_t>{},
        std::vector<std::uint32_t>{ressource}, f.DomainePotentiel,
        static_cast<std::uint8_t>(Options & ~ORC_PlusieursRelations));
    e = ordre->Traiter();
    const bool echec = e != nullptr || !ordre->Refus.empty();
    Liberer(e);
    if (echec) return BitRefus(RRC_RelationExistante);
    // The child's relations join this order's set so that they count as touched for the courses
    // and nested orders that follow.
    RelationsTouchees.insert(ordre->RelationsTouchees.begin(), ordre->RelationsTouchees.end());
  }

  // A group brings its component classes, then its component class parts.
  if (Genre == GenreGroupe && (Options & ORC_SansComposantes) == 0)
    for (const std::uint8_t genre : {GenreClasse, GenrePartieDeClasse}) {
      // Classes and class parts need an order each, because an order handles a single genre.
      // ORC_SansComposantes lets a child receive a class its father already holds, which step 4 of
      // TraiterCours would otherwise refuse.
      std::vector<std::uint32_t> composantes;
      for (const TComposanteGroupe& c : TRelationGroupeComposante::ListeComposantesGroupe(base, ressource))
        if (c.first == genre) composantes.push_back(c.second);
      if (composantes.empty()) continue;
      auto ordre = CreerPossede<TOrdreModifierRessourcesCours>(ContexteOrdre, NumeroBase, std::vector{cours}, genre,
                                                               std::vector<std::uint32_t>{}, std::move(composantes),
                                                               semaines, Options | ORC_SansComposantes);
      TResultat* e = ordre->Traiter();
      const bool echec = e != nullptr || !ordre->Refus.empty();
      Liberer(e);
      if (echec) return BitRefus(RRC_Composantes);
    }

  // A child's resource is in its father on those weeks too.
  if (article.Parente == PC_CoursFils && Genre != GenreGroupe && (Options & ORC_SansControleFils) == 0 &&
      partageable) {
    // A shared room or the empty teacher goes on the father only when the children hold it
    // more often than the father.
    std::size_t dansFils = 0;
    // The new relation of this child is counted too. If two children now hold a shared room and
    // the father holds it once, 2 is more than 1 and the father gets one more relation, on all its
    // possible weeks.
    for (const std::uint32_t f : TCours::GetCoursFils(base, article.CoursPere))
      dansFils += TRelationCoursRessource::RelationsDuCoursPourRessource(base, f, Genre, ressource, &semaines).size();
    TypeCours pere;
    if (dansFils > TRelationCoursRessource::RelationsDuCoursPourRessource(base, article.CoursPere, Genre, ressource,
                                                                          &semaines)
                       .size() &&
        (!TCours::Lire(base, article.CoursPere, pere) ||
         ressCoursCreerRelation(base, acces, article.CoursPere, Genre, ressource, pere.DomainePotentiel) == 0))
      return BitRefus(RRC_Ecriture);
  } else if (article.Parente == PC_CoursFils && Genre != GenreGroupe && (Options & ORC_SansControleFils) == 0) {
    const TypeDomaineHebdomadaire duPere =
        TRelationCoursRessource::DomaineRessourceDansCours(base, article.CoursPere, Genre, ressource, semaines);
    if (duPere.EstVide()) {
      std::uint8_t genrePere = Genre;
      std::uint32_t ressourcePere = ressource;
      // With this option the father receives the whole class instead of the part, but only if it
      // does not hold that class yet on these weeks; otherwise the part itself is added to it.
      if (Genre == GenrePartieDeClasse && (Options & ORC_PartieEnClasseDuPere) != 0) {
        if (IRessourcesClasses* classes = RessourcesClasses(base)) {
          const std::uint32_t classe = classes->ClasseDePartie(ressource);
          if (classe != 0 &&
              TRelationCoursRessource::DomaineRessourceDansCours(base, article.CoursPere, GenreClasse, classe, semaines)
                  .EstVide()) {
            genrePere = GenreClasse;
            ressourcePere = classe;
          }
        }
      }
      if (genrePere == GenrePartieDeClasse &&
          ressCoursOccupee(base, article.CoursPere, GenrePartieDeClasse, ressource, semaines))
        return BitRefus(RRC_Occupee);
      TypeCours pere;
      if (!TCours::Lire(base, article.CoursPere, pere) ||
          ressCoursCreerRelation(base, acces, article.CoursPere, genrePere, ressourcePere, pere.DomainePotentiel) == 0)
        return BitRefus(RRC_Ecriture);
    } else if (duPere != semaines) {
      // The father holds the resource on some of the weeks only. Its relation is not widened from
      // here; the child's change is refused.
      return BitRefus(RRC_Occupee);
    }
  }

  // A father changed with resources taken off carries the resource to its children and to
  // the courses of the relations the order already touched (those without it). A teacher
  // replaces a teacher only in the children that had the one taken off (those whose relation
  // was touched): a child holds one teacher.
  if (article.Parente == PC_CoursPere && avecRetraits) {
    // Several sources can name the same course, so the list is filtered below: the father itself,
    // deleted courses, repeats and courses that already hold the resource drop out. Touched
    // relations may have been deleted since, hence the test that they exist before their course is
    // asked for.
    std::vector<std::uint32_t> candidats(CoursTouches.begin(), CoursTouches.end());
    if (Genre != GenreProfesseur)
      for (const std::uint32_t f : TCours::GetCoursFils(base, cours)) candidats.push_back(f);
    for (const std::uint32_t rel : RelationsTouchees)
      if (TRelationCoursRessource::ExisteNumero(base, rel))
        candidats.push_back(TRelationCoursRessource::GetNumeroCours(base, rel));
    std::vector<std::uint32_t> fils;
    for (const std::uint32_t f : candidats)
      if (f != cours && TCours::Existe(base, f) && std::find(fils.begin(), fils.end(), f) == fils.end() &&
          TRelationCoursRessource::RelationsDuCoursPourRessource(base, f, Genre, ressource).empty())
        fils.push_back(f);
    if (!fils.empty()) {
      // ORC_SansControleFils keeps the nested order from going back up to the father, which
      // already has the resource. A single refusal among the children refuses the father's change
      // as a whole.
      auto ordre = CreerPossede<TOrdreModifierRessourcesCours>(
          ContexteOrdre, NumeroBase, std::move(fils), Genre, std::vector<std::uint32_t>{},
          std::vector<std::uint32_t>{ressource}, semaines, Options | ORC_SansControleFils);
      TResultat* e = ordre->Traiter();
      const bool echec = e != nullptr || !ordre->Refus.empty();
      Liberer(e);
      if (echec) return BitRefus(RRC_Fils);
    }
  }
  (void)avecRetraits;
  return 0;
}

// ---------------------------------------------------------------------------
// TOrdreSetDomaineRelationCoursRessource

TOrdreSetDomaineRelationCoursRessource::TOrdreSetDomaineRelationCoursRessource(
    TContexteApplication* contexte, std::uint32_t numeroBase, std::uint32_t relation,
    const TypeDomaineHebdomadaire& domaine, std::vector<std::uint32_t> ressources, std::uint8_t options)
    : TOrdreEmploiDuTemps(contexte, numeroBase),
      Relation(relation),
      Domaine(domaine),
      Ressources(std::move(ressources)),
      Options(options) {}

void TOrdreSetDomaineRelationCoursRessource::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  TNetBase* base = NetBase();
  (void)f->EcrireCardinal(TRelationCoursRessource::GetIdent(base, Relation));
  fluxemploidutemps::EcrireDomaine(f, Domaine);
  // The genre is not sent: the reader deduces it from the relation, which is why the relation's
  // ident is written before the list.
  ressCoursEcrireRessources(f, base, TRelationCoursRessource::GetGenreRessource(base, Relation), Ressources);
  fluxemploidutemps::EcrireEnsemble(f, &Options, 1);
}

void TOrdreSetDomaineRelationCoursRessource::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  TNetBase* base = NetBase();
  IdentInconnu = false;
  const std::uint32_t ident = ressCoursLireCardinal(f);
  Relation = ident != 0 ? TRelationCoursRessource::NumeroDIdent(base, ident) : 0;
  fluxemploidutemps::LireDomaine(f, Domaine);
  // Without the relation the resources cannot be read back: none is taken.
  const std::uint8_t genre = Relation != 0 ? TRelationCoursRessource::GetGenreRessource(base, Relation) : std::uint8_t{GenreProfesseur};
  // The list is read even without a relation, under a stand-by genre, because the options lie
  // behind it in the stream. Traiter refuses a relation of 0 in any case.
  Ressources = ressCoursLireRessources(f, base, genre, IdentInconnu);
  if (Relation == 0) Ressources.clear();
  fluxemploidutemps::LireEnsemble(f, &Options, 1);
}

void TOrdreSetDomaineRelationCoursRessource::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireEnsembleRefus(f, Resultat);
}

void TOrdreSetDomaineRelationCoursRessource::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireEnsembleRefus(f, Resultat);
}

// There are two ways to fail. A refusal by the rules returns nil with its bits in Resultat; bad
// arguments and failed writes of the relation return an error object. In both cases the lists of
// touched courses and relations come back empty.
TResultat* TOrdreSetDomaineRelationCoursRessource::Traiter() {
  Resultat = 0;
  CoursTouches.clear();
  RelationsFaites.clear();
  TNetBaseZoK* base = NetBase();
  if (base == nullptr || AccesEmploiDuTemps() == nullptr || TRelationCoursRessource::Table(base) == nullptr ||
      IdentInconnu)
    return Creer<TErreurArgumentsInvalides>();
  if (Relation == 0 || !TRelationCoursRessource::ExisteNumero(base, Relation)) return Creer<TErreurArticleInexistant>();
  TVerrouCompactageOrdre verrou(ContexteOrdre, NumeroBase);
  verrou.Cours = {TRelationCoursRessource::GetNumeroCours(base, Relation)};
  TPositionGardee gardeRelations(TRelationCoursRessource::Table(base));
  TPositionGardee gardeCours(TCours::Table(base));
  // A refusal leaves the course as it was: the work runs in a transaction of its own.
  TTransactionGardee transaction(base->DebuterTransaction(false));
  try {
    Appliquer();
  } catch (const ETransmetteurRefus& e) {
    Resultat = e.Raisons;
  } catch (...) {
    Resultat = BitRefus(RRC_Exception);
  }
  // Tested before Resultat because a failed write also raised a refusal to get out of Appliquer.
  // The error object is the real outcome, so the refusal is wiped, and the pointer is handed to
  // the caller and forgotten here.
  if (ErreurAcces != nullptr) {
    transaction.Annuler();
    TResultat* erreur = ErreurAcces;
    ErreurAcces = nullptr;
    Resultat = 0;
    CoursTouches.clear();
    RelationsFaites.clear();
    return erreur;
  }
  if (Resultat != 0) {
    transaction.Annuler();
    CoursTouches.clear();
    RelationsFaites.clear();
    return nullptr;
  }
  if (TErreur* e = transaction.Valider()) Liberer(e);  // the change stays in memory
  return nullptr;
}

// Keeps the error for Traiter and throws to leave Appliquer at once from whatever depth. The
// refusal code thrown is only a vehicle: Traiter replaces it with the stored error.
void TOrdreSetDomaineRelationCoursRessource::EchouerAcces(TResultat* erreur) {
  ErreurAcces = erreur;
  throw ETransmetteurRefus(RRC_Ecriture);
}

// Refuses by throwing, never by a return value, and so must run inside the try block and the
// transaction of Traiter. The order matters: checks first, then the children, then the relation
// itself, and last the groups and components that follow it.
void TOrdreSetDomaineRelationCoursRessource::Appliquer() {
  TNetBaseZoK* base = NetBase();
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TypeRelationCoursRessource relation;
  if (!TRelationCoursRessource::Lire(base, Relation, relation)) ressCoursRefuser(1);
  const std::uint32_t cours = relation.Cours;
  TypeCours article;
  if (!TCours::Lire(base, cours, article)) ressCoursRefuser(1);
  const std::uint8_t genre = relation.GenreRessource;

  // 3. The new weeks and the closed weeks.
  const TypeDomaineHebdomadaire nouvelles = ressCoursSurCalendrier(*this, cours, Domaine);
  const TypeDomaineHebdomadaire cloturees =
      (Options & (ORC_GarderSemainesCloturees | ORC_PlusieursRelations)) != 0 ? TypeDomaineHebdomadaire{}
                                                                               : ressCoursCloturees(base, cours);
  // A relation on weeks 1 to 10 given 5 to 12 gains 11 and 12 and gives up 1 to 4. The weeks it
  // keeps, 5 to 10, may be closed without harm: only a week gained or given up is tested against
  // the closed ones.
  const TypeDomaineHebdomadaire ajoutees = nouvelles - relation.DomaineRelation;
  const TypeDomaineHebdomadaire retirees = relation.DomaineRelation - nouvelles;
  if (!((ajoutees | retirees) & cloturees).EstVide()) ressCoursRefuser(RRC_AucuneSemaine);

  // 4. A relation of a father or child course holds the course's whole possible weeks.
  if (article.Parente != PC_CoursSimple && !nouvelles.EstVide() && nouvelles != article.DomainePotentiel)
    ressCoursRefuser(RRC_SemainesPotentielles);

  // 5. What the weeks given up leave.
  if (!retirees.EstVide()) {
    // The other relations of the course that meet the weeks given up. The one being changed is
    // taken out, or it would count as still filling those weeks.
    const std::vector<std::uint32_t> autres = [&] {
      std::vector<std::uint32_t> v = TRelationCoursRessource::RelationsDuCoursSurDomaine(base, cours, retirees);
      v.erase(std::remove(v.begin(), v.end(), Relation), v.end());
      return v;
    }();
    // The test goes week by week because the other relations may cover some of the weeks only: a
    // course can stay filled in week 3 and be empty in week 4.
    for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
      // A week the course may no longer take (its possible weeks narrowed first) needs no resource.
      if (!retirees.Contient(s) || !article.DomainePotentiel.Contient(s)) continue;
      std::uint32_t professeurs = 0, toutes = 0;
      for (const std::uint32_t r : autres) {
        TypeRelationCoursRessource a;
        if (!TRelationCoursRessource::Lire(base, r, a) || !a.DomaineRelation.Contient(s)) continue;
        ++toutes;
        if (a.GenreRessource == GenreProfesseur) ++professeurs;
      }
      // A co-taught course needs two teachers in each week. With two teachers, taking one off
      // without replacement counts 1 + 0 and is refused; with one replacement it counts 1 + 1 and
      // passes.
      if (genre == GenreProfesseur && TCours::EstCoEnseignementDe(article) &&
          (Options & ORC_PlusieursRelations) == 0 && professeurs + Ressources.size() < 2)
        ressCoursRefuser(RRC_CoEnseignement);
      if (toutes == 0 && Ressources.empty()) ressCoursRefuser(RRC_SansRessource);
    }
    if (genre == GenreProfesseur && article.Parente == PC_CoursFils && Ressources.size() != 1 &&
        (Options & ORC_SansControleFils) == 0)
      ressCoursRefuser(RRC_SansRessource);
  }
  if (!ajoutees.EstVide() && ressCoursPlace(article)) {
    if (std::unique_ptr<IAnalyseurSuperposition> analyseur = ressCoursAnalyseur(ContexteOrdre, NumeroBase)) {
      // Only the weeks gained are analysed: the course already stands at this place on the weeks
      // it keeps.
      const TypeOccupationCours o = TCours::GetOccupation(base, cours);
      if ((analyseur->Analyser(cours, TypeOccupation{o.Place, o.Duree, o.Periode, ajoutees}, ressCoursMasqueSemaines) &
           ressCoursMasqueSemaines) != 0)
        ressCoursRefuser(RRC_Collision);
    }
  }

  // 6 and 7. The change carried to the children's relations of the same resource, then the
  // relation itself written or deleted. A father's teacher going with no replacement takes
  // away, through the facade's deletion, the children that have that teacher on the weeks
  // given up (22 when refused).
  const bool professeurDuPereRetire =
      article.Parente == PC_CoursPere && genre == GenreProfesseur && nouvelles.EstVide() && Ressources.empty();
  if (professeurDuPereRetire) {
    // Built before the father's relation goes, from the children whose relation with this teacher
    // meets its weeks. The break lists a child once even if it holds the teacher through several
    // relations.
    std::vector<std::uint32_t> filsDuProfesseur;
    for (const std::uint32_t fils : TCours::GetCoursFils(base, cours))
      for (const std::uint32_t rf : TRelationCoursRessource::RelationsDuCoursPourRessource(base, fils, genre, relation.Ressource))
        if (!(TRelationCoursRessource::GetDomaine(base, rf) & relation.DomaineRelation).EstVide()) {
          filsDuProfesseur.push_back(fils);
          break;
        }
    if (!filsDuProfesseur.empty()) {
      TEmploiDuTemps* facade = TEmploiDuTemps::Instance(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase));
      // The deletion answers with a list of refusals, so anything but an empty list cancels the
      // whole change.
      if (facade == nullptr || !SupprimerCours(*facade, filsDuProfesseur, 0).empty()) ressCoursRefuser(RRC_Fils);
    }
  }
  if (article.Parente == PC_CoursPere)
    for (const std::uint32_t fils : TCours::GetCoursFils(base, cours)) {
      TypeCours f;
      if (!TCours::Lire(base, fils, f)) continue;
      for (const std::uint32_t rf :
           TRelationCoursRessource::RelationsDuCoursPourRessource(base, fils, genre, relation.Ressource)) {
        // A child's relation covers all the child's possible weeks or does not exist, the same
        // rule step 4 applies. The father's new weeks are therefore not copied down: they only
        // decide between the full set and none.
        const TypeDomaineHebdomadaire semainesFils = nouvelles.EstVide() ? TypeDomaineHebdomadaire{} : f.DomainePotentiel;
        if (TRelationCoursRessource::GetDomaine(base, rf) == semainesFils) continue;
        // ORC_SansControleFils lets the child lose its teacher without exactly one replacement,
        // and keeps the nested order from removing the resource from the father, whose relation is
        // dealt with below.
        auto ordre = CreerPossede<TOrdreSetDomaineRelationCoursRessource>(
            ContexteOrdre, NumeroBase, rf, semainesFils, Ressources, Options | ORC_SansControleFils);
        TResultat* e = ordre->Traiter();
        const bool echec = e != nullptr || ordre->Resultat != 0;
        Liberer(e);
        if (echec) ressCoursRefuser(RRC_Fils);
        CoursTouches.push_back(fils);
      }
    }
  TNetGenre* table = TRelationCoursRessource::Table(base);
  if (!table->AllerA(Relation)) ressCoursRefuser(RRC_Ecriture);
  if (nouvelles.EstVide()) {
    // The details attached to the relation go first, while it still exists. The table is then
    // placed again, since the next call deletes whatever record it stands on and the deletion
    // above may have moved it.
    if (TResultat* e = TRelationCoursRessource::SupprimerPrecisionsDeRelation(base, Relation)) {
      Liberer(e);
      ressCoursRefuser(RRC_Ecriture);
    }
    if (!table->AllerA(Relation)) ressCoursRefuser(RRC_Ecriture);
    if (TResultat* e = acces->SupprimerRelationCourante()) EchouerAcces(e);
    // A father left with a single teacher becomes a simple course (22 when refused); with a
    // replacing teacher it is not left with one.
    if (article.Parente == PC_CoursPere && genre == GenreProfesseur && Ressources.empty()) {
      // A set, because teachers are counted and not relations: one teacher held through two
      // relations still leaves the father with a single teacher.
      std::set<std::uint32_t> professeurs;
      for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, cours)) {
        std::uint8_t g = 0;
        std::uint32_t ressource = 0;
        if (TRelationCoursRessource::GetRessource(base, r, g, ressource) && g == GenreProfesseur)
          professeurs.insert(ressource);
      }
      if (professeurs.size() == 1) {
        TEmploiDuTemps* facade = TEmploiDuTemps::Instance(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase));
        // Here a non-zero answer is the refusal.
        if (facade == nullptr || CoursPereEnSimpleUnCours(*facade, cours, false) != 0) ressCoursRefuser(RRC_Fils);
        CoursTouches.push_back(cours);
      }
    }
    // A resource no child of the father uses any more leaves the father (a room: once the
    // children hold it fewer times than the father).
    if (article.Parente == PC_CoursFils && (Options & ORC_SupprimerRelationPere) != 0 &&
        (Options & ORC_SansControleFils) == 0 &&
        (genre == GenreProfesseur || genre == GenrePartieDeClasse || genre == GenreSalle)) {
      // The child's own relation is already deleted and is not counted. For a room held twice by
      // the father and once by the children, 1 is less than 2 and one relation of the father goes.
      // For a teacher or class part the count must have reached 0.
      std::size_t dansFils = 0;
      for (const std::uint32_t f : TCours::GetCoursFils(base, article.CoursPere))
        dansFils += TRelationCoursRessource::RelationsDuCoursPourRessource(base, f, genre, relation.Ressource).size();
      const std::vector<std::uint32_t> duPere =
          TRelationCoursRessource::RelationsDuCoursPourRessource(base, article.CoursPere, genre, relation.Ressource);
      if (!duPere.empty() && (genre == GenreSalle ? dansFils < duPere.size() : dansFils == 0)) {
        if (!table->AllerA(duPere.back())) ressCoursRefuser(RRC_Fils);
        if (TResultat* e = acces->SupprimerRelationCourante()) EchouerAcces(e);
        CoursTouches.push_back(article.CoursPere);
      }
    }
  } else {
    reinterpret_cast<TypeRelationCoursRessource*>(table->Article())->DomaineRelation = nouvelles;
    if (TResultat* e = acces->EnregistrerRelationCourante()) EchouerAcces(e);
    // Only a relation that still exists is listed, so callers can look its course up again.
    RelationsFaites.push_back(Relation);
  }

  // 8. Groups and their components in step.
  if ((Options & ORC_SansComposantes) != 0) return;
  // Gives a linked relation its new weeks, or deletes it when they are empty. The relation is
  // written directly and not through a nested order, which would start following groups and
  // components again from the other side.
  const auto suivre = [&](std::uint32_t rel, const TypeDomaineHebdomadaire& semaines) {
    if (!table->AllerA(rel)) ressCoursRefuser(RRC_Composantes);
    TResultat* e = nullptr;
    if (semaines.EstVide()) {
      e = acces->SupprimerRelationCourante();
    } else {
      reinterpret_cast<TypeRelationCoursRessource*>(table->Article())->DomaineRelation = semaines;
      e = acces->EnregistrerRelationCourante();
    }
    if (e != nullptr) {
      Liberer(e);
      ressCoursRefuser(RRC_Composantes);
    }
  };
  if (genre == GenreGroupe) {
    for (const TComposanteGroupe& c : TRelationGroupeComposante::ListeComposantesGroupe(base, relation.Ressource))
      if (c.first == GenreClasse || c.first == GenrePartieDeClasse)
        for (const std::uint32_t rc : TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, c.first, c.second))
          if (TRelationCoursRessource::GetDomaine(base, rc) == relation.DomaineRelation) suivre(rc, nouvelles);
  } else if (genre == GenreClasse || genre == GenrePartieDeClasse) {
    for (const TComposanteGroupe& g : TRelationGroupeComposante::ListeGroupesDeComposante(base, genre, relation.Ressource))
      for (const std::uint32_t rg : TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, GenreGroupe, g.second)) {
        // A group made of this one component follows its new weeks. A group with further
        // components leaves the course whatever those weeks are, since the course no longer holds
        // the group's members in the same way.
        const bool seule = TRelationGroupeComposante::NombreComposantesGroupe(base, g.second) == 1;
        suivre(rg, seule ? nouvelles : TypeDomaineHebdomadaire{});
      }
  }
}

// ---------------------------------------------------------------------------
// TOrdreModifierMatiereProfDansCours

void TOrdreModifierMatiereProfDansCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  TNetBase* base = NetBase();
  (void)f->EcrireCardinal(TCours::GetIdent(base, Cours));
  (void)f->EcrireCardinal(IdentRessource(base, GenreProfesseur, Professeur));
  TNetGenre* matieres = TableDuGenre(base, "MATIERE");
  std::uint32_t ident = 0;
  // A subject that is unset or not found is sent as ident 0, which the reader turns back into no
  // subject.
  if (matieres == nullptr || Matiere == 0 || !matieres->IdentDeNumero(Matiere, ident)) ident = 0;
  (void)f->EcrireCardinal(ident);
}

void TOrdreModifierMatiereProfDansCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  TNetBase* base = NetBase();
  // All three idents are taken from the stream before any is looked up, in the order they were
  // written.
  const std::uint32_t cours = ressCoursLireCardinal(f);
  const std::uint32_t professeur = ressCoursLireCardinal(f);
  const std::uint32_t matiere = ressCoursLireCardinal(f);
  // An ident naming nothing reads as 0: a missing record for Traiter.
  Cours = cours != 0 ? TCours::NumeroDIdent(base, cours) : 0;
  Professeur = professeur != 0 ? NumeroRessourceDIdent(base, GenreProfesseur, professeur) : 0;
  TNetGenre* matieres = TableDuGenre(base, "MATIERE");
  Matiere = 0;
  if (matieres != nullptr && matiere != 0 && !matieres->NumeroDIdent(matiere, Matiere)) Matiere = 0;
}

void TOrdreModifierMatiereProfDansCours::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireEnsembleRefus(f, Resultat);
}

void TOrdreModifierMatiereProfDansCours::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireEnsembleRefus(f, Resultat);
}

TResultat* TOrdreModifierMatiereProfDansCours::Traiter() {
  Resultat = 0;
  TNetBaseZoK* base = NetBase();
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TNetGenre* table = TRelationCoursRessource::Table(base);
  TNetGenre* matieres = TableDuGenre(base, "MATIERE");
  if (base == nullptr || acces == nullptr || table == nullptr) return Creer<TErreurArgumentsInvalides>();
  TypeCours article;
  if (Cours == 0 || !TCours::Lire(base, Cours, article) || !ExisteRessource(base, GenreProfesseur, Professeur) ||
      matieres == nullptr || Matiere == 0 || !matieres->Existe(Matiere))
    return Creer<TErreurArticleInexistant>();
  TPositionGardee garde(table);
  const std::vector<std::uint32_t> relations =
      TRelationCoursRessource::RelationsDuCoursPourRessource(base, Cours, GenreProfesseur, Professeur);
  // A teacher who is not in the course is a refusal and not an error: the bit goes into Resultat
  // and the call returns nil.
  if (relations.empty()) {
    Resultat |= BitRefus(RRC_ProfesseurAbsent);
    return nullptr;
  }
  // When the teacher has several relations in the course, only the first one found gets the
  // subject. If it has that subject already, nothing is written.
  if (!table->AllerA(relations.front())) return Creer<TErreurArticleInexistant>();
  auto* courante = reinterpret_cast<TypeRelationCoursRessource*>(table->Article());
  if (courante->Matiere == Matiere) return nullptr;
  courante->Matiere = Matiere;
  return acces->EnregistrerRelationCourante();
}

// ---------------------------------------------------------------------------
// TOrdreAppliquerSubstitutionRessources

namespace {
// The appliers of the bases of one context.
using TExtensionApplicateurs = TEtatsParBase<IApplicateurSubstitutionRessources*>;  // not owned
// The address of this constant is the key under which the appliers are kept in the context; its
// value plays no part. It must stay a single object, used by both the installing and the reading
// function.
const char cleApplicateursSubstitution = 0;
// A relation ident and its 52 room idents.
constexpr std::int64_t ressCoursTailleEntree = 4 + 52 * 4;
}  // namespace

// The applier is looked up for the pair of context and base, so two bases of one context can have
// different ones. It stays the property of whoever installed it and must outlive its use here.
IApplicateurSubstitutionRessources* ApplicateurSubstitutionRessources(TContexteApplication& contexte,
                                                                      std::int32_t numeroBase) {
  return TExtensionApplicateurs::Installe(contexte, &cleApplicateursSubstitution, numeroBase);
}

void InstallerApplicateurSubstitutionRessources(TContexteApplication& contexte, std::int32_t numeroBase,
                                                IApplicateurSubstitutionRessources* applicateur) {
  TExtensionApplicateurs::Installer(contexte, &cleApplicateursSubstitution, numeroBase, applicateur);
}

void TOrdreAppliquerSubstitutionRessources::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  TNetBase* base = NetBase();
  fluxemploidutemps::EcrireDomaine(f, Substitutions.Domaine);
  f->EcrireEntier(static_cast<std::int32_t>(Substitutions.ParRelation.size()));
  // Each entry has a fixed size of 4 + 52 * 4 = 212 bytes: the relation's ident, then 52 room
  // idents, with 0 written where there is no room. The reader counts on this size and takes an
  // entry in one go.
  for (const auto& [relation, salles] : Substitutions.ParRelation) {
    (void)f->EcrireCardinal(TRelationCoursRessource::GetIdent(base, relation));
    for (const std::uint32_t s : salles) (void)f->EcrireCardinal(s != 0 ? IdentRessource(base, GenreSalle, s) : 0);
  }
}

void TOrdreAppliquerSubstitutionRessources::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  TNetBase* base = NetBase();
  IdentInconnu = false;
  // Everything is read into a local value and moved into the member at the end, so a stream that
  // breaks off midway leaves the earlier substitutions whole.
  TSubstitutionRessources lue;
  fluxemploidutemps::LireDomaine(f, lue.Domaine);
  // The count is checked against full entries of 212 bytes: with 424 bytes left, 2 is the highest
  // count accepted.
  const std::size_t compte = ressCoursLireCompte(f, ressCoursTailleEntree);
  for (std::size_t i = 0; i < compte; ++i) {
    std::array<std::uint8_t, ressCoursTailleEntree> bloc{};
    if (f->LireTampon(bloc.data(), static_cast<std::int32_t>(bloc.size())) != static_cast<std::int32_t>(bloc.size()))
      ressCoursErreurLecture();
    // Puts a number together from four bytes, lowest first, whatever the machine's own byte order:
    // bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513. The bytes are widened before shifting so that the
    // top one cannot overflow a signed integer.
    const auto cardinal = [&](std::size_t k) {
      return static_cast<std::uint32_t>(bloc[k]) | static_cast<std::uint32_t>(bloc[k + 1]) << 8 |
             static_cast<std::uint32_t>(bloc[k + 2]) << 16 | static_cast<std::uint32_t>(bloc[k + 3]) << 24;
    };
    const std::uint32_t identRelation = cardinal(0);
    const std::uint32_t relation = identRelation != 0 ? TRelationCoursRessource::NumeroDIdent(base, identRelation) : 0;
    if (relation == 0) IdentInconnu = true;
    std::array<std::uint32_t, 52> salles{};
    for (std::size_t s = 0; s < salles.size(); ++s) {
      // The rooms start after the relation's 4 bytes. The last one, s = 51, is at 4 + 204 = 208
      // and ends with byte 211, the last of the entry.
      const std::uint32_t ident = cardinal(4 + 4 * s);
      salles[s] = ident != 0 ? NumeroRessourceDIdent(base, GenreSalle, ident) : 0;
      // Ident 0 means no room and is valid; only an ident that is given but names nothing marks
      // the order.
      if (ident != 0 && salles[s] == 0) IdentInconnu = true;
    }
    // Relations that were not found all land under key 0, and a relation sent twice keeps its last
    // entry. The first case cannot be applied, since the flag raised above makes Traiter refuse.
    lue.ParRelation[relation] = salles;
  }
  Substitutions = std::move(lue);
}

void TOrdreAppliquerSubstitutionRessources::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireEnsembleRefus(f, Resultat);
}

void TOrdreAppliquerSubstitutionRessources::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireEnsembleRefus(f, Resultat);
}

TResultat* TOrdreAppliquerSubstitutionRessources::Traiter() {
  Resultat = 0;
  TNetBaseZoK* base = NetBase();
  if (base == nullptr) return Creer<TErreurArgumentsInvalides>();
  if (IdentInconnu) return Creer<TErreurArticleInexistant>();
  // All relations and rooms are checked before the applier is called, so it never receives a set
  // in which one of them is missing.
  for (const auto& [relation, salles] : Substitutions.ParRelation) {
    if (relation == 0 || !TRelationCoursRessource::ExisteNumero(base, relation)) return Creer<TErreurArticleInexistant>();
    for (const std::uint32_t s : salles)
      if (s != 0 && !ExisteRessource(base, GenreSalle, s)) return Creer<TErreurArticleInexistant>();
  }
  IApplicateurSubstitutionRessources* applicateur =
      ContexteOrdre != nullptr ? ApplicateurSubstitutionRessources(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase))
                               : nullptr;
  // No transaction is opened here: the applier does the whole change. Its absence and its failure
  // give the same error, so the caller cannot tell them apart.
  if (applicateur == nullptr || !applicateur->Appliquer(Substitutions)) return Creer<TErreurEmploiDuTemps>();
  return nullptr;
}

void InitialiserOrdresRessourcesCours() {
  EnregistrerClasse(TOrdreModifierRessourcesCours::ClasseStatique());
  EnregistrerClasse(TOrdreSetDomaineRelationCoursRessource::ClasseStatique());
  EnregistrerClasse(TOrdreModifierMatiereProfDansCours::ClasseStatique());
  EnregistrerClasse(TOrdreAppliquerSubstitutionRessources::ClasseStatique());
}

}  // namespace brevanor
