/*
 * Writes course placements into the timetable base: it places a course, moves it or takes it off
 * over a set of weeks, for the engine as well as for changes made by hand. The entries
 * (PlacerCoursDansBase, PoserCoursFilsDansBase, DeposerCoursDansBase) turn their options into
 * internal ones and meet in PlacerCoursSurDomaine, which settles the weeks, splits the course,
 * tests the place, then has AppliquerEtatCours write the record and update what depends on it. A
 * father goes back through PlacerCoursSurDomaine once per child, so locks and counters are held by
 * level. The context returned by ContexteMoteur carries the state shared between calls: half-board
 * counters, free-place counts, kept occupations and the collection of modification stamps.
 * Refusals come back through TypeRefusPlacement, while a record that cannot be written raises its
 * error.
 */
#include "engine/placement/PrimitivesPlacement.h"

#include "engine/search/EtatCalcul.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "core/services/Qo.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/placement/AnalyseurSuperposition.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/DispositionsFils.h"
#include "engine/placement/EvaluationCours.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdreEmploiDuTemps.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/CoursFractionne.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/VerrouCompactage.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// A range test: it relies on the placed states being contiguous from EC_Impose to EC_Pose. A state
// added to the enumeration has to fall on the right side of these bounds, since every "is it
// placed" decision here goes through this function.
bool primitivesPlace(std::uint8_t etat) { return etat >= EC_Impose && etat <= EC_Pose; }

// The course numbers the collection of stamps finds at their number (a word each).
constexpr std::uint32_t primitivesRangsMaximum = 1u << 20;

// A refusal emptied, the room of its list kept for the next placement.
void primitivesViderRefus(TypeRefusPlacement& refus) {
  refus.CoursGenants.clear();
  refus.Raison = 0;
  refus.Refuse = 0;
}

// Whether the split of the current course over the weeks (FractionnerCoursCourant) would
// split nothing, the weeks it leaves outside being all holidays, and succeed: its order then
// changes no record and only opens the base's modification session, which is done here
// instead of running it. False, the split to be run, in every other case (those where its
// order would refuse included): a course that is not the current one, a base opened for
// consultation, services of the engine other than the base's own, weeks outside the
// course's calendar. When true, facade holds the timetable facade of the base's context and
// number, which its check looked up (and installed where it was missing).
bool primitivesFractionnementVide(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                  TEmploiDuTemps*& facade) {
  // A null base is tolerated: the cast of a null pointer gives null, and the test on zok stops the
  // expression before the current course is asked for.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  if (zok == nullptr || contexte == nullptr || cours == 0 || TCours::Courant(base) != cours) return false;
  const std::int32_t numero = base->GetNumero();
  TEmploiDuTemps* trouvee = TEmploiDuTemps::Instance(*contexte, numero);
  if (trouvee == nullptr) return false;
  if (base->GetModeOuverture() == GOF_LectureSeule && !base->ConversionChargementEnCours()) return false;
  const IServicesMoteur* moteur = ServicesMoteur(*contexte, numero);
  // The exact type is compared, not the family: a class derived from TServicesMoteurBase could do
  // more during a split, so it too gets the answer false and the real split is run.
  if (moteur == nullptr || typeid(*moteur) != typeid(TServicesMoteurBase)) return false;
  const TypeCours* article = CoursEnPlace(base, cours);
  if (article == nullptr) return false;
  const auto calendrier = article->Calendrier;
  // A course that is its own father leaves nothing outside the weeks when it is not a
  // normal teaching or has no potential week outside them: the grid's holidays are then not
  // read (SeraitFractionne would answer no).
  const bool fils = article->Parente == PC_CoursFils;
  // A child is judged through its father, the course a split would really cut. For a child
  // rienDehors is always false, so SeraitFractionne is always asked.
  const std::uint32_t pere = fils ? article->CoursPere : cours;
  const bool rienDehors =
      !fils && (article->StatutCours != SC_EnseignementNormal || (article->DomainePotentiel - semaines).EstVide());
  ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(*contexte, numero).Calendriers;
  // Cutting the weeks to the calendar's periods must remove nothing. With weeks 1 to 4 asked and
  // week 4 outside the periods, the cut gives 1 to 3, the two differ and the split is left to the
  // full order.
  if (calendriers == nullptr || !(semaines == calendriers->DomaineDansPeriodes(calendrier, semaines)))
    return false;
  if (!rienDehors && SeraitFractionne(base, pere, semaines)) return false;
  // The session is opened last, once every check has passed, so an answer of false leaves the base
  // without a session opened here. A current transaction that keeps no journal needs none.
  const TNetTransaction* courante = zok->GetTransactionCourante();
  if (courante == nullptr || !courante->GetSansJournal()) zok->OuvrirSession();
  facade = trouvee;
  return true;
}

// Moves the facade's compaction lock by one level (+1 holds, -1 releases with the course to
// compact). While the lock stays held after the move (its level above 0), the facade's order
// only moves the level and opens the base's modification session, which is done here
// instead of running it; the order runs in every other case (the release that compacts, a
// base opened for consultation).
void primitivesVerrouCompactage(TEmploiDuTemps& facade, std::int32_t delta, std::span<const std::uint32_t> cours) {
  TContexteApplication* contexte = facade.Contexte();
  TNetBaseZoK* base = facade.NetBase();
  const auto numero = static_cast<std::int32_t>(facade.NumeroDeBase());
  // The level reached is worked out in 64 bits, so that adding -1 cannot wrap. From level 2 a
  // release gives 1 and only the level moves; from level 1 it gives 0, and the facade's own
  // release has to run because it is the one that compacts.
  const bool direct = contexte != nullptr && base != nullptr &&
                      (base->GetModeOuverture() != GOF_LectureSeule || base->ConversionChargementEnCours()) &&
                      static_cast<std::int64_t>(TEmploiDuTempsParSemaine::Instance(*contexte, numero).GetNiveauVerrouCompactage()) + delta > 0;
  if (!direct) {
    if (delta > 0)
      facade.BloquerCompactage();
    else
      facade.DebloquerCompactage(cours);
    return;
  }
  (void)ModifierVerrouCompactage(*contexte, delta, numero);
  const TNetTransaction* courante = base->GetTransactionCourante();
  if (courante == nullptr || !courante->GetSansJournal()) base->OuvrirSession();
}

// The moved flag (bit 0 of DrapeauxDeplacement): set while the course is not at the place it
// had before the moves, cleared when it is back there.
void primitivesMarquerDeplacement(TypeCours& a) {
  if (a.Place != a.PlaceAvantDeplacement)
    a.DrapeauxDeplacement = static_cast<std::uint8_t>(a.DrapeauxDeplacement | 1);
  else
    a.DrapeauxDeplacement = static_cast<std::uint8_t>(a.DrapeauxDeplacement & ~1u);
}

// Tells whether the flag already says what the place gives, which lets a caller spare a write. Bit
// 0 set while Place equals PlaceAvantDeplacement gives false: the record has to be written again.
bool primitivesDeplacementAJour(const TypeCours& a) {
  return ((a.DrapeauxDeplacement & 1) != 0) == (a.Place != a.PlaceAvantDeplacement);
}

// The course record, all zero when missing.
TypeCours primitivesLire(TNetBase* base, std::uint32_t cours) {
  TypeCours c{};
  if (!TCours::Lire(base, cours, c)) c = TypeCours{};
  return c;
}

// Changes the record through the timetable access, the table left on the course; false when
// the course does not exist, a refused write raises its error.
template <class F>
bool primitivesEcrire(TNetBase* base, std::uint32_t cours, F&& changer) {
  // changer works directly on the table's current record, and the access then saves that current
  // record. The table must therefore still stand on the course when changer returns, or another
  // record would be saved.
  TNetGenre* t = TCours::Table(base);
  TAccesEmploiDuTemps* acces = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Acces;
  if (t == nullptr || acces == nullptr || !t->AllerA(cours)) return false;
  changer(*reinterpret_cast<TypeCours*>(t->Article()));
  TResultat* r = acces->EnregistrerCoursCourant();
  // No result at all means success, and so does a result that is not an error, which is owned here
  // and has to be freed.
  if (r == nullptr) return true;
  if (!r->EstErreur()) {
    Liberer(r);
    return true;
  }
  // A course record that cannot be written (a reference refused, say) fails the placement
  // instead of leaving it reported as done: the order's transaction undoes what it did.
  r->Lever();
  return false;
}

}  // namespace

// Gives the record where it lies instead of a copy. The callers in this code read what they need
// from it at once, before any write; keep to that, and take a copy with TCours::Lire when the
// values must outlive a change.
const TypeCours* CoursEnPlace(TNetGenre* table, std::uint32_t cours) {
  if (table == nullptr || table->Curseur() == nullptr || cours == 0) return nullptr;
  return static_cast<const TypeCours*>(TypeQo::ArticleEnPlace(table->Curseur(), cours));
}

const TypeCours* CoursEnPlace(TNetBase* base, std::uint32_t cours) { return CoursEnPlace(TCours::Table(base), cours); }

// A missing base or evaluation is accepted here and checked by the entries. NonPlace is then 0, so
// no place number counts as being on the grid, and PasJour is never below 1, because
// AppliquerEtatCours divides by it.
TPrimitivesPlacement::TPrimitivesPlacement(TContexteApplication& contexte, std::int32_t numeroBase)
    : Contexte(contexte),
      Numero(numeroBase),
      BaseTravail(contexte.BaseExistante(numeroBase)),
      Evaluation(ContexteEvaluation(contexte, numeroBase)),
      Moteur(ContexteMoteur(contexte, numeroBase)),
      NonPlace(BaseTravail != nullptr ? TCours::NonPlace(BaseTravail) : 0),
      PasJour(Evaluation != nullptr ? std::max<std::uint32_t>(1, Evaluation->Parametres().Dimensions.PlacesParJour)
                                    : 1) {}

// Entry 1 holds the weeks of PS_SemaineA and entry 2 those of PS_SemaineB; every other period,
// PS_SemaineQ included, takes entry 0. Without an evaluation the whole year is given.
TMotSemaines TPrimitivesPlacement::SemainesDePeriode(std::uint8_t periode) const {
  if (Evaluation == nullptr) return MotAnnee;
  return Evaluation->Parametres().Frequences[periode == PS_SemaineA ? 1 : (periode == PS_SemaineB ? 2 : 0)];
}

// A child's place counts from its father's, so the two are added, in 64 bits to avoid wrapping,
// and the sum is capped at NonPlace. With NonPlace at 200, a child at 3 in a father at 40 is at
// 43, and the same child in a father at 200 gives 200, not 203.
std::uint32_t TPrimitivesPlacement::PlaceAbsolue(const TypeCours& c) const {
  if (c.Parente != PC_CoursFils) return std::min(c.Place, NonPlace);
  const std::uint64_t p = std::uint64_t{c.Place} + TCours::GetPlace(BaseTravail, c.CoursPere);
  return p < NonPlace ? static_cast<std::uint32_t>(p) : NonPlace;
}

// ---------------------------------------------------------------------------
// The entries of the course orders

void TPrimitivesPlacement::PlacerCoursDansBase(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus,
                                               std::uint8_t options, std::uint32_t duree,
                                               const TypeDomaineHebdomadaire& semaines, std::uint8_t periode) {
  primitivesViderRefus(refus);
  if (BaseTravail == nullptr || Evaluation == nullptr) {
    refus.Refuse = 1;
    return;
  }
  const TypeCours c = primitivesLire(BaseTravail, cours);
  // A child has no state of its own to go by here: its father's is taken.
  std::uint8_t etat = c.Parente == PC_CoursFils ? TCours::GetEtat(BaseTravail, c.CoursPere) : c.Etat;
  // On a real place the course becomes EC_Pose, unless the caller asks to keep the lock and the
  // course is already placed: only then does a locked state survive the move.
  if (place < NonPlace && ((options & OPB_GarderVerrou) == 0 || !primitivesPlace(etat))) etat = EC_Pose;
  const bool extrait = (options & OPB_Extrait) != 0 || c.EstExtrait != 0;
  std::uint8_t interne = (options & OPB_ALaMain) != 0 ? std::uint8_t{0} : std::uint8_t{OPP_Moteur};
  if ((options & OPB_FilsVolatiles) != 0) interne |= OPP_FilsVolatiles;
  if ((options & OPB_SansAnnulations) != 0) interne |= OPP_SansAnnulations;
  // The caller's week choice counts only when there is a new place to go to. AppliquerEtatCours
  // then leaves ChoixSemaine alone while it lifts the course from its former place.
  if ((options & OPB_ChoixSemaineDonne) != 0 && place < NonPlace) interne |= OPP_ChoixSemaineDonne;
  TJeuDeContraintesCours& jeu = Evaluation->JeuAnnuel();
  // The calculation mode belongs to the evaluation's constraint set, which outlives this call. It
  // is set for this placement alone and put back on the way out, also when a refused write raises
  // its error.
  const bool avant = jeu.ModeCalcul();
  jeu.ActiverModeCalcul((options & OPB_ALaMain) == 0);
  TALaSortie remettre([&] { jeu.ActiverModeCalcul(avant); });
  PlacerCoursSurDomaine(cours, etat, extrait, place, periode, MotDe(semaines), duree, interne, NonPlace, refus);
}

void TPrimitivesPlacement::PoserCoursFilsDansBase(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus,
                                                  std::uint8_t options, const TypeDomaineHebdomadaire& semaines,
                                                  std::uint32_t duree, std::uint8_t periode) {
  primitivesViderRefus(refus);
  if (BaseTravail == nullptr || Evaluation == nullptr) {
    refus.Refuse = 1;
    return;
  }
  const TypeCours c = primitivesLire(BaseTravail, cours);
  const std::uint8_t etat = TCours::GetEtat(BaseTravail, c.CoursPere);
  const bool extrait = (options & OPB_Extrait) != 0 || c.EstExtrait != 0;
  // Bit 0 of the options decides two things together, the internal engine option and the
  // calculation mode below; they have to stay in agreement. OPP_Alternance is set either way, so
  // that EcrireEtatCours works out the child's alternation again from its new place.
  const auto interne = static_cast<std::uint8_t>((options & 1) != 0 ? OPP_Alternance : OPP_Alternance | OPP_Moteur);
  TJeuDeContraintesCours& jeu = Evaluation->JeuAnnuel();
  const bool avant = jeu.ModeCalcul();
  jeu.ActiverModeCalcul((options & 1) == 0);
  TALaSortie remettre([&] { jeu.ActiverModeCalcul(avant); });
  PlacerCoursSurDomaine(cours, etat, extrait, place, periode, MotDe(semaines), duree, interne, NonPlace, refus);
}

// Takes a course off by placing it in state EC_NonPlace. The duration 0 stands for the course's
// own, and a child keeps its place inside its father although NonPlace is passed, since
// AppliquerEtatCours puts the former one back. The refusal is local and dropped: nothing is
// reported to the caller. For a course that does not exist, the record is not looked at and
// PlacerCoursSurDomaine returns at once.
void TPrimitivesPlacement::DeposerCoursDansBase(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                bool sansAnnulations, bool extrait) {
  if (BaseTravail == nullptr || Evaluation == nullptr) return;
  TypeCours c;
  const bool existe = TCours::Lire(BaseTravail, cours, c);
  TypeRefusPlacement refus;
  PlacerCoursSurDomaine(cours, EC_NonPlace, extrait || (existe && c.EstExtrait != 0), NonPlace,
                        existe ? c.Periode : std::uint8_t{PS_SemaineAB}, MotDe(semaines), 0,
                        static_cast<std::uint8_t>(sansAnnulations ? OPP_SansAnnulations : 0), NonPlace, refus);
}

// ---------------------------------------------------------------------------
// Placing on a week set

void TPrimitivesPlacement::PlacerCoursSurDomaine(std::uint32_t cours, std::uint8_t etat, bool extrait,
                                                 std::uint32_t place, std::uint8_t periode, TMotSemaines semaines,
                                                 std::uint32_t duree, std::uint8_t options, std::uint32_t placePere,
                                                 TypeRefusPlacement& refus) {
  // The order of the steps matters: the asked values are made consistent, the weeks that change
  // are settled, the course is split, the locks are taken, the place is tested, the former place
  // is left, the new state is written, and only then are the stamps made. The record c is read
  // again after each step that may have changed it.
  TNetGenre* table = TCours::Table(BaseTravail);
  TypeCours c;
  if (table == nullptr || !TCours::Lire(BaseTravail, cours, c)) return;
  (void)table->AllerA(cours);
  if (duree == 0) duree = c.Duree;
  // Values read from the base are checked before use.
  if (c.Periode > PS_SemaineQ) c.Periode = PS_SemaineAB;
  if (c.Etat > EC_NonPlace) c.Etat = EC_NonPlace;
  if ((options & OPP_ValeursPropres) != 0) {
    extrait = c.EstExtrait != 0;
    place = c.Place;
    // A child moved with its father keeps its own period wherever the father's leaves room for it.
    // Father PS_SemaineAB and child PS_SemaineA give A; father PS_SemaineQ and child PS_SemaineAB
    // give A; father PS_SemaineA and child PS_SemaineB stay at A, the father's half winning.
    if (periode != c.Periode) {
      if (periode == PS_SemaineQ && c.Periode == PS_SemaineAB)
        periode = PS_SemaineA;
      else if (periode == PS_SemaineAB || periode == PS_SemaineQ)
        periode = c.Periode;
    }
  }
  if (periode > PS_SemaineQ) periode = PS_SemaineAB;
  const bool moteur = (options & OPP_Moteur) != 0;
  // A fortnight takes the other fortnight's weeks of its calendar where the course is not.
  if (periode == PS_SemaineA || periode == PS_SemaineB) {
    // The added weeks take part in the split and in the stamps, but a placement does not occupy
    // them. With A on weeks 1 and 3, B on 2 and 4, and a course now on week 2, asking A over 1 and
    // 3 adds week 4 only; AppliquerEtatCours then keeps 1 and 3 for the course.
    const TMotSemaines calendrier = MotDe(SemainesDansPeriodes(BaseTravail, DomaineDe(MotAnnee), c.Calendrier));
    semaines |= calendrier & SemainesDePeriode(periode == PS_SemaineA ? PS_SemaineB : PS_SemaineA) &
                ~MotDe(c.DomaineCours);
  }
  semaines = MotDe(SemainesDansPeriodes(BaseTravail, DomaineDe(semaines), c.Calendrier)) & MotAnnee;

  const bool cible = primitivesPlace(etat);
  // A removal works on the weeks the course occupies, a placement on those it may occupy. A child
  // sent off the grid counts as a removal even when its own state is not a placed one.
  const bool retrait = !cible && (primitivesPlace(c.Etat) || (c.Parente == PC_CoursFils && place >= NonPlace));
  TMotSemaines aFractionner = semaines;
  // The facade looked up by the split's check, for this base's context and number.
  TEmploiDuTemps* facadeVue = nullptr;
  bool direct = false;
  // A simple course that is unplaced before and after only has its state, duration or period to
  // change. If all three are the same, the return comes before any lock, session or stamp.
  // Otherwise the course's weeks do not limit the change, and an empty set of weeks does not stop
  // it.
  if (!cible && !primitivesPlace(c.Etat) && c.Parente == PC_CoursSimple) {
    if (etat == c.Etat && duree == c.Duree && periode == c.Periode) return;
    direct = true;
  }
  if (!direct) {
    // The split looks at the potential weeks even for a removal, whereas the change itself is
    // limited to the occupied ones: the two sets are kept apart from here on.
    aFractionner = semaines & MotDe(c.DomainePotentiel);
    semaines &= retrait ? MotDe(c.DomaineCours) : MotDe(c.DomainePotentiel);
    if (semaines == 0) return;
    // A placement by hand is tested before the split, so that a refused place leaves the course in
    // one piece. The engine's placement is tested later, after the split and under the locks. A
    // child placed by hand is not tested at all.
    if (cible && !moteur && c.Parente != PC_CoursFils &&
        !TesterPlacement(cours, place, duree, periode, semaines, options, refus))
      return;
  }
  // A child is not split on its own: the split is made on the father, which carries its children
  // along.
  if (c.Parente != PC_CoursFils && aFractionner != 0) {
    aFractionner = MotDe(SemainesDansPeriodes(BaseTravail, DomaineDe(aFractionner), c.Calendrier));
    (void)table->AllerA(cours);
    const TypeDomaineHebdomadaire domaine = DomaineDe(aFractionner);
    TEmploiDuTemps* vue = nullptr;
    if (primitivesFractionnementVide(BaseTravail, cours, domaine, vue)) {
      // The facade found by the check is reused only when the base's context and number are those
      // of these primitives; otherwise it is looked up again below.
      if (BaseTravail->Contexte() == &Contexte && BaseTravail->GetNumero() == Numero) facadeVue = vue;
      (void)table->AllerA(cours);
    } else if (!FractionnerCoursCourant(BaseTravail, domaine)) {
      refus.Refuse = 1;
      return;
    }
    (void)TCours::Lire(BaseTravail, cours, c);
    // The record just read may cover fewer weeks after the split, so the weeks to change are cut
    // again to what it now holds. If nothing is left, there is nothing to write.
    semaines &= retrait ? MotDe(c.DomaineCours) | (direct ? MotDe(c.DomainePotentiel) : 0) : MotDe(c.DomainePotentiel);
    if (semaines == 0 && !direct) return;
  }

  TEmploiDuTemps* facade = facadeVue != nullptr ? facadeVue : TEmploiDuTemps::Instance(Contexte, Numero);
  TEmploiDuTempsParSemaine& parSemaine = TEmploiDuTempsParSemaine::Instance(Contexte, Numero);
  // The exit actions declared below run in reverse order: the half-board counters are written
  // back, then the compaction lock is released, then the cancellations are checked again. This
  // copy is declared before them because the last one to run reads it by reference.
  const TMotSemaines changees = semaines;
  // The week-by-week layer checks its cancellations again on every path.
  TALaSortie revalider([&] { parSemaine.RevaliderAnnulationsTemporaires(DomaineDe(changees)); });
  if (Numero == 0 && parSemaine.Services().MarquerEmploiDuTempsModifie) parSemaine.Services().MarquerEmploiDuTempsModifie();
  if (facade != nullptr) primitivesVerrouCompactage(*facade, 1, {});
  // A child names no course to compact. For a father with children the level goes 1, 2, 1, 2, 1,
  // 0: the children's releases only lower it, and the one that reaches 0 compacts with the
  // father's number.
  const std::uint32_t aCompacter = c.Parente == PC_CoursFils ? 0 : cours;
  TALaSortie debloquer([&] {
    if (facade == nullptr) return;
    std::array<std::uint32_t, 1> liste{aCompacter};
    primitivesVerrouCompactage(*facade, -1,
                               aCompacter != 0 ? std::span<const std::uint32_t>(liste) : std::span<const std::uint32_t>{});
  });
  const bool comptage = ComptageDemiPension();
  // The counters of the four services are read by the outermost call and written back by the same
  // one. For a father with two children the depth goes 1, 2, 1, 2, 1, 0, which makes a single read
  // and a single write; the children's changes add up in Moteur in between.
  if (comptage && Moteur.ProfondeurDemiPension++ == 0)
    for (std::uint32_t s = 0; s < 4; ++s) Moteur.DemiPension->LireService(s, Moteur.CompteursDemiPension[s]);
  TALaSortie ecrireComptes([&] {
    if (!comptage || --Moteur.ProfondeurDemiPension != 0) return;
    for (std::uint32_t s = 0; s < 4; ++s) Moteur.DemiPension->EcrireService(s, Moteur.CompteursDemiPension[s]);
  });

  if (cible) {
    // A child that follows its father with its own values is not tested, the father having been
    // tested for the whole block. The test may take other courses off and lift this one, hence the
    // new reading of the record after it.
    if (moteur && (options & OPP_ValeursPropres) == 0 &&
        !TesterPlacement(cours, place, duree, periode, semaines, options, refus))
      return;
    (void)TCours::Lire(BaseTravail, cours, c);
    // A move is made as a removal followed by a placement. Written in one go, from placed to
    // placed, it would leave the former weeks in the weekly occupancy, because SuivreVoisins
    // counts only a change between placed and not placed.
    if (primitivesPlace(c.Etat) && (semaines & MotDe(c.DomaineCours)) != 0)
      AppliquerEtatCours(cours, EC_NonPlace, extrait, NonPlace, c.Periode <= PS_SemaineQ ? c.Periode : std::uint8_t{PS_SemaineAB},
                         semaines & MotDe(c.DomaineCours), duree, options, placePere, refus);
    // The volatile children are settled before the father is written: the father's branch of
    // AppliquerEtatCours places each child from the place found in its own record at that moment.
    if ((options & OPP_FilsVolatiles) != 0) ReposerFilsVolatils(cours, periode, place, semaines);
  }
  AppliquerEtatCours(cours, etat, extrait, place, periode, semaines, duree, options, placePere, refus);

  // A simple course's moved flag was set by the write of its state: the record is written
  // again only when its flag is not what its place gives (a father's always, after its children).
  if (c.Parente != PC_CoursFils) {
    const TypeCours* lu = c.Parente == PC_CoursSimple ? CoursEnPlace(BaseTravail, cours) : nullptr;
    if (lu == nullptr || !primitivesDeplacementAJour(*lu))
      (void)primitivesEcrire(BaseTravail, cours, primitivesMarquerDeplacement);
  }
  TracerModificationCours(cours, semaines);
  // The father itself is left out, since each of its children comes through this method and
  // reaches this line on its own.
  if (cible && c.Parente != PC_CoursPere && !moteur)
    if (IAbsencesParSemaine* absences = parSemaine.Services().Absences) absences->AnnulerCoursPourAbsences(cours);
  (void)table->AllerA(cours);
}

void TPrimitivesPlacement::AppliquerEtatCours(std::uint32_t cours, std::uint8_t etat, bool extrait,
                                              std::uint32_t place, std::uint8_t periode, TMotSemaines semaines,
                                              std::uint32_t duree, std::uint8_t options, std::uint32_t placePere,
                                              TypeRefusPlacement& refus) {
  const TypeCours avant = primitivesLire(BaseTravail, cours);
  // A child taken off keeps its place inside the father, so that the block holds its shape. A
  // child at 2 lifted with NonPlace as the asked place is written with 2 again.
  if (avant.Parente == PC_CoursFils && place >= NonPlace) place = avant.Place;
  const bool placer = primitivesPlace(etat);
  if (avant.Parente != PC_CoursFils && !placer) {
    // The half the course leaves is its week choice, unless the caller set the choice for
    // the new place the course goes to.
    const bool retenirMoitie = (options & OPP_ChoixSemaineDonne) == 0;
    if (retenirMoitie && periode == PS_SemaineA) {
      (void)primitivesEcrire(BaseTravail, cours, [](TypeCours& a) { a.ChoixSemaine = 1; });
    } else if (retenirMoitie && periode == PS_SemaineB) {
      (void)primitivesEcrire(BaseTravail, cours, [](TypeCours& a) { a.ChoixSemaine = 2; });
    }
    // Once off the grid, a fortnight course no longer holds a half: its period becomes
    // PS_SemaineQ, and the half it left survives only in ChoixSemaine. A course lifted from
    // PS_SemaineA is thus written with ChoixSemaine 1 and period PS_SemaineQ.
    if (periode != PS_SemaineAB) periode = PS_SemaineQ;
  }
  // A removal writes an empty set of weeks, not the former set less semaines. It relies on the
  // split made earlier in PlacerCoursSurDomaine to have put the other weeks apart.
  const TMotSemaines places = placer ? semaines & SemainesDePeriode(periode) : 0;

  if (avant.Parente == PC_CoursPere) {
    // The father is written before its children when placing and after them when taking off. Each
    // lifted child works out its former place from the father's place still in the base: with the
    // father at 40 and the child at 3 it finds 43. Were the father lifted first, the child would
    // find NonPlace, and the midday counts of its former day would not be redone.
    if (placer) (void)EcrireEtatCours(cours, etat, extrait, place, duree, periode, places, options);
    const std::uint32_t pereAbsolu = placer ? place : NonPlace;
    for (std::uint32_t fils : TCours::GetCoursFils(BaseTravail, cours))
      PlacerCoursSurDomaine(fils, etat, extrait, place, periode, semaines, 0,
                            static_cast<std::uint8_t>(options | OPP_FilsVolatiles | OPP_ValeursPropres), pereAbsolu,
                            refus);
    if (!placer) (void)EcrireEtatCours(cours, etat, extrait, place, duree, periode, places, options);
    return;
  }

  // The days whose half-board counts the change touches: the former and the new occupation.
  TypeCours apres = avant;
  apres.Etat = etat;
  apres.Place = place;
  apres.Duree = duree;
  apres.DomaineCours = DomaineDe(places);
  std::uint32_t absoluNouveau = NonPlace;
  if (placer) {
    if (avant.Parente == PC_CoursFils) {
      // A child moved with its father uses the father's place handed down by the call; a child
      // placed alone reads it from the base.
      const std::uint64_t pere = (options & OPP_ValeursPropres) != 0 ? placePere : TCours::GetPlace(BaseTravail, avant.CoursPere);
      const std::uint64_t p = std::uint64_t{place} + pere;
      absoluNouveau = p < NonPlace ? static_cast<std::uint32_t>(p) : NonPlace;
    } else {
      absoluNouveau = std::min(place, NonPlace);
    }
  }
  // Worked out before the write, while the base still gives the former place. The violation
  // manager is given this place at the end as well.
  const std::uint32_t absoluAncien = primitivesPlace(avant.Etat) ? PlaceAbsolue(avant) : NonPlace;
  std::uint8_t jours = 0;
  if (ComptageDemiPension()) {
    const std::uint32_t debut = Moteur.DemiPension->DebutPauseMeridienne();
    const std::uint32_t fin = Moteur.DemiPension->FinPauseMeridienne();
    const auto touche = [&](std::uint32_t p, std::uint32_t d) {
      if (p >= NonPlace || d == 0) return;
      const std::uint32_t pas = p % PasJour, jour = p / PasJour;
      // Any overlap with the midday window changes where the class can eat.
      if (jour < 8 && pas < fin && pas + d > debut) jours = static_cast<std::uint8_t>(jours | (1u << jour));
    };
    touche(absoluAncien, avant.Duree);
    touche(absoluNouveau, duree);
  }
  // The two passes frame the write: the one with false sees the former record, the one with true
  // the new record. Both cover the same days, those of the former and the new place together;
  // otherwise a day the course leaves or reaches would be counted on one side only.
  if (jours != 0) PasseDemiPensionJours(cours, semaines, jours, false);
  (void)EcrireEtatCours(cours, etat, extrait, place, duree, periode, places, options, avant.Parente == PC_CoursSimple);
  if (jours != 0) PasseDemiPensionJours(cours, semaines, jours, true);
  // The record is read again so that the neighbours are followed from what the base now holds.
  apres = primitivesLire(BaseTravail, cours);
  SuivreVoisins(cours, avant, apres, semaines);
  if (Evaluation != nullptr)
    if (TGestionViolationsBase* gestion = Evaluation->GestionViolations(); gestion != nullptr && gestion->EstActif()) {
      TValeursPlacesAssouplies valeurs(Evaluation->Etat(), Evaluation->Parametres().Dimensions,
                                       Evaluation->Assouplissements(), gestion);
      gestion->EvaluerCours(cours, semaines, valeurs, absoluAncien);
    }
}

// Writes the whole placement in one record change. With deplacement the moved flag goes into the
// same write, which lets PlacerCoursSurDomaine skip a second one for a simple course; fathers get
// their flag at the end, after their children.
bool TPrimitivesPlacement::EcrireEtatCours(std::uint32_t cours, std::uint8_t etat, bool extrait, std::uint32_t place,
                                           std::uint32_t duree, std::uint8_t periode, TMotSemaines domaine,
                                           std::uint8_t options, bool deplacement) {
  TNetBase* base = BaseTravail;
  // The modification date is the access's own: it dates every record it writes.
  return primitivesEcrire(BaseTravail, cours, [&](TypeCours& a) {
    a.EstExtrait = extrait ? 1 : 0;
    a.Etat = etat;
    a.Place = place;
    a.Duree = duree;
    a.Periode = periode;
    a.DomaineCours = DomaineDe(domaine);
    // A new state makes the former reason for failure obsolete.
    a.RaisonEchec = 0;
    // The choices add up here: bit 0 for PS_SemaineA, bit 1 for PS_SemaineB, both for
    // PS_SemaineAB. A course holding 1 and placed in B ends with 3. A removal in
    // AppliquerEtatCours, by contrast, replaces the value with the half just left.
    if (periode == PS_SemaineA) a.ChoixSemaine = static_cast<std::uint8_t>(a.ChoixSemaine | 1);
    if (periode == PS_SemaineB) a.ChoixSemaine = static_cast<std::uint8_t>(a.ChoixSemaine | 2);
    if (periode == PS_SemaineAB) a.ChoixSemaine = static_cast<std::uint8_t>(a.ChoixSemaine | 3);
    if (a.Parente == PC_CoursFils && (options & OPP_Alternance) != 0)
      a.Alternance = TCours::CalculerAlternance(base, a, {});
    if (deplacement) primitivesMarquerDeplacement(a);
  });
}

// The weekly occupancy of classes and class parts, and the failed neighbours whose reason is
// cleared.
void TPrimitivesPlacement::SuivreVoisins(std::uint32_t cours, const TypeCours& avant, const TypeCours& apres,
                                         TMotSemaines semaines) {
  if (Evaluation == nullptr) return;
  ISourceCours& source = Evaluation->Source();
  const bool etaitPlace = primitivesPlace(avant.Etat), estPlace = primitivesPlace(apres.Etat);
  // The thread's spare list of neighbours, held while this call lives (a call made meanwhile
  // finds it taken and uses its own).
  thread_local std::vector<std::uint32_t> voisinsReserve;
  thread_local bool voisinsReservePrise = false;
  std::vector<std::uint32_t> voisins;
  // Only the call that takes the spare list gives it back. The swap at the exit returns the list
  // with whatever room it has gained, so later calls seldom allocate.
  const bool reserveTenue = !voisinsReservePrise;
  if (reserveTenue) {
    voisinsReservePrise = true;
    voisins.swap(voisinsReserve);
    voisins.clear();
  }
  TALaSortie rendreReserve([&] {
    if (!reserveTenue) return;
    voisins.swap(voisinsReserve);
    voisinsReservePrise = false;
  });
  // The neighbours are gathered for their free-place counts, then outside the strategies for
  // their failure reasons: in the strategies, with no count kept, there is nothing to gather.
  const bool voisinsUtiles = Moteur.ContexteCalcul != CalculPlacementStrategie || !Moteur.NombresPlaces.EstVide();
  for (std::uint32_t numero : source.RelationsDuCours(cours)) {
    TRelationMoteur r;
    if (!source.LireRelation(numero, r) || (r.Domaine & semaines) == 0) continue;
    if (IOccupationHebdomadaire* occupation = Moteur.OccupationHebdomadaire;
        occupation != nullptr && (r.Genre == GenreMoteurClasse || r.Genre == GenreMoteurPartie) &&
        !occupation->ARafraichir(r.Genre, r.Ressource)) {
      // A removal subtracts the former weeks and duration, a placement adds the new ones. From
      // placed to placed neither line applies, which is why a move goes through a removal first.
      if (etaitPlace && !estPlace) occupation->Ajouter(r.Genre, r.Ressource, avant.DomaineCours, avant.Duree, true);
      if (!etaitPlace && estPlace) occupation->Ajouter(r.Genre, r.Ressource, apres.DomaineCours, apres.Duree, false);
    }
    if (r.Genre == GenreMoteurGroupe || !voisinsUtiles) continue;
    ParcourirRessourcesLiees(source, r.Genre, r.Ressource, LiensMembres | LiensClasse | LiensGroupes,
                             [&](const TRessourceLiee& l) {
                               if (l.Genre >= NombreGenresMoteur) return false;
                               for (std::uint32_t rel : source.RelationsDeRessource(l.Genre, l.Numero)) {
                                 TRelationMoteur v;
                                 // The same neighbour may be gathered several times, through
                                 // several resources. That does no harm to the counts forgotten
                                 // below; the duplicates are dropped only before the records are
                                 // read.
                                 if (source.LireRelation(rel, v) && v.Cours != cours && (v.Domaine & semaines) != 0)
                                   voisins.push_back(v.Cours);
                               }
                               return false;
                             });
  }
  // The free-place counts of the course and of the courses around it are out of date.
  Moteur.NombresPlaces.Oublier(cours);
  // A father's count depends on where its children are, so a child's change makes it out of date
  // as well.
  if (avant.Parente == PC_CoursFils) Moteur.NombresPlaces.Oublier(avant.CoursPere);
  for (std::uint32_t v : voisins) Moteur.NombresPlaces.Oublier(v);
  // During the strategies the work ends with the counts: the failure reasons of the neighbours
  // stay as they are, and the sort is spared.
  if (Moteur.ContexteCalcul == CalculPlacementStrategie) return;
  // Sorted, then made unique: 7, 3, 7 becomes 3, 7, and each neighbour is read and written at most
  // once.
  std::sort(voisins.begin(), voisins.end());
  voisins.erase(std::unique(voisins.begin(), voisins.end()), voisins.end());
  for (std::uint32_t v : voisins) {
    TCoursMoteur m;
    if (!source.LireCours(v, m) || m.StatutCours != StatutEnseignement || m.Parente == ParenteFils ||
        m.Etat != EtatEnEchec)
      continue;
    // The record is looked at in place first: a neighbour whose reason is already 0 is not
    // written, which also spares it a new modification date.
    const TypeCours* lu = CoursEnPlace(BaseTravail, v);
    if (lu != nullptr && lu->RaisonEchec != 0)
      (void)primitivesEcrire(BaseTravail, v, [](TypeCours& a) { a.RaisonEchec = 0; });
  }
  (void)TCours::Table(BaseTravail)->AllerA(cours);
}

// ---------------------------------------------------------------------------
// Un-placing and the place test

void TPrimitivesPlacement::DeposerCours(std::uint32_t cours, TMotSemaines semaines, bool extrait) {
  TypeCours c;
  if (!TCours::Lire(BaseTravail, cours, c)) return;
  // A child goes through PlacerCoursSurDomaine with its own place, which it keeps inside the
  // father. Any other course goes to the function of the same namespace that takes courses off
  // over a set of weeks.
  if (c.Parente == PC_CoursFils) {
    TypeRefusPlacement refus;
    PlacerCoursSurDomaine(cours, EC_NonPlace, extrait || c.EstExtrait != 0, c.Place, c.Periode, semaines, 0, 0,
                          NonPlace, refus);
    return;
  }
  ::brevanor::DeposerCoursSurDomaine(BaseTravail, cours, DomaineDe(semaines), extrait);
}

void TPrimitivesPlacement::DeposerCoursCourantSurDomaine(std::uint32_t cours, TMotSemaines semaines, bool moteur) {
  TypeCours c;
  if (!TCours::Lire(BaseTravail, cours, c)) return;
  // A child in the way is not taken out of its block: the father is taken off instead, with all
  // its children.
  if (c.Parente == PC_CoursFils) {
    cours = c.CoursPere;
    if (!TCours::Lire(BaseTravail, cours, c)) return;
  }
  if (!primitivesPlace(c.Etat)) return;
  if (moteur) {
    semaines = MotDe(TCours::SemainesDansDomaineDe(BaseTravail, c, DomaineDe(semaines), true, false));
  } else {
    (void)primitivesEcrire(BaseTravail, cours,
                           [](TypeCours& a) { a.DrapeauxDeplacement = static_cast<std::uint8_t>(a.DrapeauxDeplacement | 1); });
    semaines = MotDe(SemainesDansPeriodes(BaseTravail, DomaineDe(semaines), c.Calendrier));
  }
  // The engine flag is passed on as the extracted mark: a course the engine pushes aside is marked
  // as extracted, one displaced by hand is not.
  DeposerCours(cours, semaines, moteur);
}

// More than a test: when the place is accepted, the courses in the way are taken off before the
// method returns. Call it only when the placement is to follow. The answer false comes with the
// reasons gathered in refus.Raison; refus.Refuse is not set here.
bool TPrimitivesPlacement::TesterPlacement(std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                                           std::uint8_t periode, TMotSemaines semaines, std::uint8_t options,
                                           TypeRefusPlacement& refus) {
  TypeCours c;
  if (Evaluation == nullptr || !TCours::Lire(BaseTravail, cours, c)) return false;
  // PS_SemaineQ names no half to test, so it is accepted without an analysis: no course is taken
  // off and the refusal is left untouched.
  if (periode == PS_SemaineQ) return true;
  const bool moteur = (options & OPP_Moteur) != 0;
  if (!moteur) semaines = MotDe(SemainesDansPeriodes(BaseTravail, DomaineDe(semaines), c.Calendrier));
  semaines &= SemainesDePeriode(periode);
  // The no-place these primitives read of the base when made (the grid does not change while
  // they live): the analyser need not ask the grid for it again.
  TAnalyseurSuperposition analyseur(Evaluation->Source(), BaseTravail, Evaluation->Parametres(), moteur ? 1 : 29,
                                    NonPlace);
  // Made at the first test and then kept by the engine context, so that successive analysers share
  // it. The analyser only borrows the pointer.
  if (Moteur.OccupationsGardees == nullptr) Moteur.OccupationsGardees = std::make_shared<TOccupationsGardees>();
  analyseur.OccupationsGardees = Moteur.OccupationsGardees.get();
  std::uint32_t teste = place;
  if (c.Parente == PC_CoursFils) {
    analyseur.CoursPereIgnore = c.CoursPere;
    const std::uint32_t pere = TCours::GetPlace(BaseTravail, c.CoursPere);
    // The analysis works on grid places, so a child's place is moved by its father's: 3 in a
    // father at 40 is tested at 43. When the father is not placed, or the sum would leave the
    // grid, the child's own number is tested as it is.
    if (pere < NonPlace && std::uint64_t{teste} + pere < NonPlace) teste += pere;
  }
  if ((options & OPP_FilsVolatiles) != 0 && c.Parente == PC_CoursPere && c.CoursFilsVolatiles != 0) {
    // A father already placed is lifted before its volatile children are settled for the new
    // place, so that the analysis below meets the arrangement that would be written and not the
    // former one.
    if (primitivesPlace(c.Etat)) DeposerCours(cours, semaines, c.EstExtrait != 0);
    ReposerFilsVolatils(cours, periode, place, semaines);
  }
  TypeOccupation occupation{teste, duree, periode, DomaineDe(semaines)};
  // The engine always uses the mask that takes locks into account; by hand it applies only when
  // the setting forbids displacing locked courses.
  const std::uint16_t masque = moteur || Moteur.NePasDepositionnerCoursVerrouilles ? MasqueBloquantVerrous : MasqueBloquant;
  const TypeGenes resultat = analyseur.Analyser(cours, occupation, masque);
  const bool accepte = (resultat & masque) == 0;
  // The analyser's own list: nothing below runs it again.
  const std::span<const std::uint32_t> genants =
      accepte ? std::span<const std::uint32_t>(analyseur.Collision()) : std::span<const std::uint32_t>{};
  // The list of courses in the way is replaced only while no refusal has been recorded, so the
  // list of a first refusal survives later tests. The reasons add up from one test to the next,
  // including those outside the mask, which are reported without refusing the place.
  if (!TEmploiDuTemps::EstRefuse(refus)) refus.CoursGenants.assign(genants.begin(), genants.end());
  refus.Raison = static_cast<std::uint16_t>(refus.Raison | resultat);
  if (accepte) {
    TEmploiDuTempsParSemaine& parSemaine = TEmploiDuTempsParSemaine::Instance(Contexte, Numero);
    for (std::uint32_t g : genants) {
      TypeCours m;
      if (!TCours::Lire(BaseTravail, g, m)) continue;
      if (m.StatutCours == SC_EnseignementNormal) {
        DeposerCoursCourantSurDomaine(g, semaines, moteur);
      } else if (m.StatutCours >= SC_Remplacement && m.StatutCours <= SC_Permanence) {
        if (moteur) {
          TypeDomaineHebdomadaire annulees;
          parSemaine.AnnulerCoursSurDomaine(cours, DomaineDe(semaines & MotDe(m.DomaineCours)), annulees, false,
                                            CauseAnnulationTemporaire);
        } else if (ISubstitutsParSemaine* substituts = parSemaine.Services().Substituts) {
          substituts->DeposerSubstitut(g, DomaineDe(semaines));
        }
      }
    }
  }
  (void)TCours::Table(BaseTravail)->AllerA(cours);
  return accepte;
}

// ---------------------------------------------------------------------------
// Modification stamps

bool TPrimitivesPlacement::DebuterTraceModifications() {
  // The answer tells whether this call opened the collection. A nested caller gets false and hands
  // it to TerminerTraceModifications, which then does nothing: only the outermost caller closes
  // the collection and makes the stamps.
  if (Moteur.Collecte) return false;
  Moteur.Collecte = true;
  Moteur.Collectes.clear();
  return true;
}

void TPrimitivesPlacement::ReposerFilsVolatils(std::uint32_t cours, std::uint8_t periode, std::uint32_t place,
                                               TMotSemaines semaines) {
  TypeCours c;
  if (!TCours::Lire(BaseTravail, cours, c) || c.Parente != PC_CoursPere || c.CoursFilsVolatiles == 0) return;
  ReposerCoursFilsVolatils(EvaluationCours(Contexte, Numero), cours, periode, place, semaines);
  (void)TCours::Table(BaseTravail)->AllerA(cours);
}

void TPrimitivesPlacement::TracerModificationCours(std::uint32_t cours, TMotSemaines semaines) {
  // Skipped while stamps are being collected: the replay in TerminerTraceModifications comes back
  // here with the collection closed, and forgets the statistics once per course instead of once
  // per change.
  if (!Moteur.Collecte && Evaluation != nullptr && EtatCalculExistant(Contexte, Numero) != nullptr) {
    // The statistics of every resource of the course on the weeks are out of date.
    ISourceCours& source = Evaluation->Source();
    for (std::uint32_t numero : source.RelationsDuCours(cours)) {
      TRelationMoteur r;
      if (source.LireRelation(numero, r) && (r.Domaine & semaines) != 0)
        OublierStatistiquesRessource(Contexte, Numero, r.Genre, r.Ressource);
    }
  }
  if (Moteur.Collecte) {
    auto& collectes = Moteur.Collectes;
    // A course is found at its number; the numbers past the index's reach are searched.
    if (cours < primitivesRangsMaximum) {
      std::vector<std::uint32_t>& rangs = Moteur.RangsCollectes;
      if (cours >= rangs.size()) rangs.resize(std::size_t{cours} + 1, 0);
      const std::uint32_t r = rangs[cours];
      // A rank is the position in the list plus one, 0 meaning none. The ranks are not cleared
      // between collections, so each one is checked against the list. If an earlier collection
      // left 3 for course 12 and the list now holds one entry, 3 is past the end: the course is
      // appended and its rank becomes 2.
      if (r != 0 && r <= collectes.size() && collectes[r - 1].first == cours) {
        collectes[r - 1].second = collectes[r - 1].second | DomaineDe(semaines);
        return;
      }
      collectes.emplace_back(cours, DomaineDe(semaines));
      rangs[cours] = static_cast<std::uint32_t>(collectes.size());
      return;
    }
    // Numbers from 1048576 up have no rank, which keeps the index within 4 MiB; they are searched
    // one by one and their weeks merged in the same way.
    for (auto& [c, w] : collectes)
      if (c == cours) {
        w = w | DomaineDe(semaines);
        return;
      }
    collectes.emplace_back(cours, DomaineDe(semaines));
    return;
  }
  // When the engine context carries its own way of marking, it takes the place of the stamping on
  // the resources below.
  if (Moteur.MarquerModifications) {
    Moteur.MarquerModifications(cours, DomaineDe(semaines));
    return;
  }
  (void)MarquerModificationRessourcesCours(BaseTravail, cours, ModificationsZokEtActualise, DomaineDe(semaines));
}

void TPrimitivesPlacement::TerminerTraceModifications(bool ouverte) {
  if (!ouverte) return;
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> collectes;
  collectes.swap(Moteur.Collectes);
  // The collection has to be closed before the replay, or TracerModificationCours would put each
  // course back in the list instead of stamping it. The list is moved to a local one first, so
  // nothing done during the replay can change what is being walked through.
  Moteur.Collecte = false;
  for (const auto& [c, w] : collectes) TracerModificationCours(c, MotDe(w));
}

// ---------------------------------------------------------------------------
// Engine services

TServicesMoteurBase::TServicesMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase)
    : Contexte(contexte), Numero(numeroBase) {}

// Looked up at each call, so that no pointer to the base is kept between two calls.
TNetBase* TServicesMoteurBase::BaseMoteur() const { return Contexte.BaseExistante(Numero); }

void TServicesMoteurBase::RetirerRessourceDesStatistiques(std::uint8_t genre, std::uint32_t ressource) {
  // The namespace has to be written out: inside the class, the method of the same name hides the
  // free function.
  brevanor::RetirerRessourceDesStatistiques(Contexte, Numero, genre, ressource);
}

bool TServicesMoteurBase::CliqueExiste(std::uint32_t clique) { return brevanor::CliqueExiste(Contexte, Numero, clique); }

// Primitives are made for each order and dropped after it, so the no-place and the places per day
// are read afresh each time. Whatever has to last from one order to the next lives in the engine
// context.
void TServicesMoteurBase::PlacerCoursDansGrille(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus,
                                                std::uint8_t options, std::uint32_t duree,
                                                const TypeDomaineHebdomadaire& semaines, std::uint8_t periode) {
  TPrimitivesPlacement(Contexte, Numero).PlacerCoursDansBase(cours, place, refus, options, duree, semaines, periode);
}

void TServicesMoteurBase::PlacerCoursFilsDansPere(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus,
                                                  std::uint8_t options, const TypeDomaineHebdomadaire& semaines,
                                                  std::uint32_t duree, std::uint8_t periode) {
  TPrimitivesPlacement(Contexte, Numero).PoserCoursFilsDansBase(cours, place, refus, options, semaines, duree, periode);
}

void TServicesMoteurBase::DeposerCoursDeGrille(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                               bool drapeau4, bool drapeau2) {
  // drapeau4 goes in as the "no cancellations" argument and drapeau2 as the extracted mark;
  // swapping them would compile without a word, both being booleans.
  TPrimitivesPlacement(Contexte, Numero).DeposerCoursDansBase(cours, semaines, drapeau4, drapeau2);
}

}  // namespace brevanor
