/*
 * Moves the records of a base to another school year or another number of weeks: courses with
 * their resource relations, substitution courses and links, cancellations, periods, alternations
 * and calendars. The Adapter entry points run their work inside adaptationEnTransaction, where an
 * exception undoes everything, while an order refused on a single course leaves that course and
 * the run goes on. Numbers are collected before records are changed, and each course is read again
 * when its turn comes. A Change mark gathered on the way decides whether durations are
 * recalculated and a session is opened. The remaining functions renew the closed weeks, clear the
 * week-by-week changes and generate the public holidays.
 */
#include "model/establishment/AdaptationAnnee.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/ProceduresAlternances.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/DureeCours.h"
#include "model/courses/ServicesClasses.h"
#include "model/establishment/RepartitionCours.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TDHAdaptation = TypeDomaineHebdomadaire;

// Un-placing and deleting during an adaptation: locked courses and closed weeks do not stop a
// change of the school year.
constexpr std::uint8_t adaptationOptionsDepose = 1 | 8;
constexpr std::uint8_t adaptationOptionsSuppression = 1 | 2;

constexpr std::uint8_t adaptationGenreQuestion = 1;
// Two separate scales: these three are bits joined with | to say which answers the message box
// offers, while the two constants below are the values it returns. A reply compared with
// adaptationOui would never match.
constexpr std::uint8_t adaptationOui = 1, adaptationNon = 2, adaptationAnnuler = 4;
constexpr std::int32_t adaptationReponseOui = 6, adaptationReponseNon = 7;

// A step an order refused: the transaction is rolled back and the adaptation answers Refusee.
struct EAdaptationRefusee {};

// A range test, so it depends on the order of the state enumeration: whatever lies from EC_Impose
// to EC_Pose counts as placed, and a state inserted between them would count too.
bool adaptationPlace(std::uint8_t etat) { return etat >= EC_Impose && etat <= EC_Pose; }

// The weeks a course may occupy given its period: the Q1 set for fortnight 1, the Q2 set for
// fortnight 2, and the full Semaines set for a weekly course or any other value.
TDHAdaptation adaptationFrequence(const TQuinzaines& q, std::uint8_t periode) {
  switch (FrequenceDeQuinzaine(periode)) {
    case 1:
      return q.Q1;
    case 2:
      return q.Q2;
    default:
      return q.Semaines;
  }
}

// One adaptation run over a base: its facade, access and the shift.
struct TAdaptationCours {
  // The base, facade and access are borrowed. The facade carries out whole operations (unplace,
  // delete, empty a relation) and answers 0 on success; the access writes the record under a
  // table's cursor and answers null on success, otherwise a result that has to be released.
  TNetBase* Base;
  TEmploiDuTemps& Facade;
  TAccesEmploiDuTemps& Acces;
  TDecalageAnnee Decalage;
  // Held by reference, so the table given at construction has to outlive the run.
  const TQuinzaines& Quinzaines;
  bool Prolonger = true;  // the extension at the year's ends (not for the week-by-week records)
  // Set once a write or an operation has been accepted, and left alone on a refusal. It becomes
  // the answer of the work given to adaptationEnTransaction.
  bool Change = false;

  // The possible weeks of the course once shifted (empty when none are left).
  TDHAdaptation PotentielDecale(const TypeCours& c) const {
    // Works on a copy, so AdapterPere can ask what the shift would leave before anything is
    // written.
    TDHAdaptation d = c.DomainePotentiel;
    if (!DecalerSemainesAnnee(d, Decalage, Prolonger)) return {};
    return d;
  }

  // The course's weeks and its relations written back; false when its possible weeks vanish.
  bool Adapter(std::uint32_t cours) {
    // False has one meaning here, no possible week left, and callers answer it by deleting the
    // course. A course already gone or a refused order therefore answers true, or it would be
    // deleted for the wrong reason.
    TypeCours c;
    if (!TCours::Lire(Base, cours, c)) return true;
    const TDHAdaptation potentiel = PotentielDecale(c);
    if (potentiel.EstVide()) return false;
    // Placed weeks are rebuilt from the shifted possible weeks and the new fortnights, not shifted
    // themselves. With possible weeks 1 to 6 and a Q1 set of 1, 3, 5, a placed course of fortnight
    // 1 gets 1, 3, 5; an unplaced course gets none.
    TDHAdaptation places =
        adaptationPlace(c.Etat) ? potentiel & adaptationFrequence(Quinzaines, c.Periode) : TDHAdaptation{};
    // Only a simple course is unplaced here. For a father and its children AdapterPere has already
    // decided, since there the unplacing is ordered on the father.
    if (c.Parente == PC_CoursSimple && places.EstVide() && !c.DomaineCours.EstVide()) {
      if (DeposerUnCours(Facade, cours, TDHAdaptation::AnneeEntiere(), adaptationOptionsDepose) != 0)
        return true;  // refused: the course stays as it was
      Change = true;
      places = {};
    }
    TNetGenre* t = TCours::Table(Base);
    // The record is reached again after the possible unplacing, and the comparison is made with
    // it, not with the copy read at the start, which may be out of date by now.
    if (t->AllerA(cours)) {
      auto* article = reinterpret_cast<TypeCours*>(t->Article());
      if (article->DomainePotentiel != potentiel || article->DomaineCours != places) {
        article->DomainePotentiel = potentiel;
        article->DomaineCours = places;
        // Leaving here also skips the relations, so that they do not move to new weeks while the
        // course keeps its old ones.
        if (TResultat* r = Acces.EnregistrerCoursCourant()) {
          Liberer(r);  // the access refused: the record stays as it was
          return true;
        }
        Change = true;
      }
    }
    AdapterRelations(cours);
    return true;
  }

  // Each relation of the course shifted and written back; set to no week when none is left.
  void AdapterRelations(std::uint32_t cours) {
    // Prolonger is passed twice: it governs both the extension at the year's ends and the turning
    // of a full set into the whole year. Week-by-week records, run with it false, get neither.
    AdapterRelations(cours, [this](TDHAdaptation& semaines) {
      return DecalerSemainesAnnee(semaines, Decalage, Prolonger, Prolonger);
    });
  }

  // Each relation of the course given its new weeks by the rule (false: none left) and written
  // back; set to no week through the facade when none is left.
  void AdapterRelations(std::uint32_t cours, const std::function<bool(TDHAdaptation&)>& regle) {
    TNetGenre* relations = TRelationCoursRessource::Table(Base);
    for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(Base, cours)) {
      TDHAdaptation semaines = TRelationCoursRessource::GetDomaine(Base, relation);
      const TDHAdaptation avant = semaines;
      // An emptied relation goes through the facade operation, not through the direct record write
      // used below for a mere change of weeks.
      if (!regle(semaines) || semaines.EstVide()) {
        if (SetDomaineRelationCoursRessource(Facade, relation, {}, {}) == 0) Change = true;
        continue;
      }
      // The unchanged test comes first to spare a write. AllerA must succeed before Article() is
      // used, because the pointer designates the record under the cursor.
      if (semaines == avant || !relations->AllerA(relation)) continue;
      reinterpret_cast<TypeRelationCoursRessource*>(relations->Article())->DomaineRelation = semaines;
      if (TResultat* r = Acces.EnregistrerRelationCourante())
        Liberer(r);
      else
        Change = true;
    }
  }

  // A substitution course: its placed weeks shifted become its placed and possible weeks, its
  // relations follow; one left without weeks is taken off them by the week-by-week layer.
  void AdapterSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours) {
    TypeCours c;
    if (!TCours::Lire(Base, cours, c)) return;
    TDHAdaptation semaines = c.DomaineCours;
    // Neither extended nor widened to the whole year: a substitution holds for precise weeks, and
    // adding some would create substitutions nobody entered.
    if (!DecalerSemainesAnnee(semaines, Decalage, false, false)) {
      TDHAdaptation restant;
      // The weeks handed over are the old ones, before the shift, because those are what the
      // course still holds in the base.
      if (TSubstituts::DeposerSubstitut(edt, cours, c.DomaineCours, restant, 0)) Change = true;
      return;
    }
    TNetGenre* t = TCours::Table(Base);
    // Both sets are compared, since possible weeks that differ from the placed ones also have to
    // be brought back to them.
    if (semaines != c.DomaineCours || semaines != c.DomainePotentiel) {
      if (!t->AllerA(cours)) return;
      auto* article = reinterpret_cast<TypeCours*>(t->Article());
      article->DomaineCours = semaines;
      article->DomainePotentiel = semaines;
      if (TResultat* r = Acces.EnregistrerCoursCourant()) {
        Liberer(r);
        return;
      }
      Change = true;
    }
    AdapterRelations(cours);
  }

  // A refused deletion leaves the course in place and does not count as a change.
  void Supprimer(std::uint32_t cours) {
    if (SupprimerUnCours(Facade, cours, adaptationOptionsSuppression) == 0) Change = true;
  }

  // Treats a father and its children as one family. The children are examined before anything is
  // written: if one placed child would lose its placed weeks, the father is unplaced first, and a
  // refusal of that leaves the whole family as it was.
  void AdapterPere(std::uint32_t pere) {
    const std::vector<std::uint32_t> fils = TCours::GetCoursFils(Base, pere);
    bool deposer = false;
    for (std::uint32_t f : fils) {
      TypeCours c;
      if (TCours::Lire(Base, f, c) && adaptationPlace(c.Etat) &&
          (PotentielDecale(c) & adaptationFrequence(Quinzaines, c.Periode)).EstVide())
        deposer = true;
    }
    if (deposer) {
      if (DeposerUnCours(Facade, pere, TDHAdaptation::AnneeEntiere(), adaptationOptionsDepose) != 0) return;
      Change = true;
    }
    // Adapter reads each child again, so it sees the state left by the unplacing above. One child
    // without possible weeks is enough to delete the father, and the remaining children are then
    // not visited.
    for (std::uint32_t f : fils)
      if (!Adapter(f)) {
        Supprimer(pere);
        return;
      }
    // The father comes last, once its children have their new weeks, and is itself deleted when
    // its own possible weeks vanish.
    if (!Adapter(pere)) Supprimer(pere);
  }
};

// Runs the work in one base transaction: kept when it answers, rolled back whole (the base's
// modified mark as it was) when an exception passes.
ResultatAdaptation adaptationEnTransaction(TNetBase* base, const std::function<bool()>& travail) {
  // The cast gives null for a null base as well, so base->Contexte() is not reached in that case.
  // A read-only base is turned away before any transaction starts.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr || base->Contexte() == nullptr) return ResultatAdaptation::SansBase;
  if (zok->EstEnLectureSeule()) return ResultatAdaptation::LectureSeule;
  // Noted before the work starts, because afterwards nothing tells a base that was already
  // modified from one that the failed work modified.
  const bool modifieeAvant = zok->GetModifiee();
  bool change = false;
  {
    // The inner block ends the guard's life before the session is opened below.
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    try {
      change = travail();
    } catch (...) {
      transaction.Annuler();
      // The session is closed only when the work itself made the base modified; changes that were
      // waiting before it keep their session and their mark.
      if (!modifieeAvant && zok->GetModifiee()) zok->Session()->Fermer();
      // The exception goes on to the caller, so work that throws EAdaptationRefusee has to be
      // started under a matching catch, as both period adaptations do.
      throw;
    }
    // A journal that could not be written leaves the change in memory and the base modified:
    // its next save writes everything.
    if (TErreur* e = transaction.Valider()) Liberer(e);
  }
  // Work answering false is still validated, but opens no session.
  if (change) zok->OuvrirSession();
  return ResultatAdaptation::Faite;
}

// A number of weeks of a school year: 1 to 52. Any other would delete every course or period.
bool adaptationNombreSemainesValide(std::int32_t semaines) { return semaines >= 1 && semaines <= 52; }

// The calendars of the base in rank order.
std::vector<std::uint32_t> adaptationCalendriers(TNetBase* base) {
  // Pairs sort by rank, then by number, so two calendars of equal rank still come in a steady
  // order. The numbers are returned as a list because callers delete calendars or detach periods
  // while going through it.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> parRang;
  TNetGenre* t = TCalendrier::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return {};
  const std::uint32_t nombre = t->NombreArticles();
  TypeCalendrier k;
  // Positions start at 1, and a position that reads as number 0 is left out.
  for (std::uint32_t p = 1; p <= nombre; ++p)
    if (const std::uint32_t numero = TypeQo::LireALaPosition(t->Curseur(), 0, p, &k); numero != 0)
      parRang.emplace_back(k.Rang, numero);
  std::sort(parRang.begin(), parRang.end());
  std::vector<std::uint32_t> calendriers;
  for (const auto& [rang, numero] : parRang) calendriers.push_back(numero);
  return calendriers;
}

// Every calendar with fewer than three periods loses the periods, the whole year excepted, that
// the empty alternation ties to it; a refusal raises.
void adaptationNettoyerCalendriers(TNetBase* base) {
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  const std::uint32_t vide = TAlternance::NumeroVide(base);
  for (std::uint32_t k : adaptationCalendriers(base)) {
    if (TPeriode::PeriodesDuCalendrier(base, k, true).size() >= 3) continue;
    // Collected in full before the first removal, since removing a period changes the very
    // relations being read. A period tied to the calendar by several relations is listed once, or
    // its second removal would be asked for when it is already gone.
    std::vector<std::uint32_t> periodes;
    for (const auto& [numero, r] : RelationsAlternancePeriodeCalendrier(base))
      if (r.NumeroCalendrier == k && r.NumeroAlternance == vide && r.NumeroPeriode != annee &&
          std::find(periodes.begin(), periodes.end(), r.NumeroPeriode) == periodes.end())
        periodes.push_back(r.NumeroPeriode);
    for (std::uint32_t p : periodes) {
      TResultatParCode* r = nullptr;
      const bool fait = RetirerPeriodeDuCalendrier(base, p, k, 0, &r);
      // The result is released before the test, so that it is not lost when the refusal throws.
      Liberer(r);
      if (!fait) throw EAdaptationRefusee{};
    }
  }
}

// The weeks of a set once the year holds N weeks (O before): cut to week N when N is below its
// last week, extended with weeks O + 1 to N when it ended at week O; weeks 1 to N become the
// whole year. With per-calendar weeks, the whole year.
TDHAdaptation adaptationSemainesParametres(const TDHAdaptation& semaines, std::int32_t n, std::int32_t o,
                                           bool parCalendrier) {
  // Tested before the empty set, so with per-calendar weeks even an empty set becomes the whole
  // year.
  if (parCalendrier) return TDHAdaptation::AnneeEntiere();
  // Examples with O = 40: for N = 36, weeks 5 to 40 become 5 to 36; for N = 44 they become 5 to
  // 44, while weeks 5 to 30 stay, as they did not end with the old year. A set lying wholly after
  // week N comes back empty.
  const std::int32_t derniere = TMethodesDomaine::DerniereSemaine(semaines);
  if (derniere == 0 || n < 1) return {};
  const std::int32_t fin = std::min(n, 52);
  TDHAdaptation r = semaines;
  if (fin < derniere)
    r = r & TDHAdaptation::Intervalle(1, fin);
  else if (derniere == o && fin > o)
    r = r | TDHAdaptation::Intervalle(o + 1, fin);
  // Done after the cut or the extension, so that weeks 1 to 40 extended to 44 are recognised as
  // the whole new year.
  if (r == TDHAdaptation::Intervalle(1, fin)) r = TDHAdaptation::AnneeEntiere();
  return r;
}

// The grid's fortnight table replaced for the life of the guard, put back afterwards.
class TQuinzainesGrilleGardees {
 public:
  // Needed because PlacerCours is not handed the fortnights, while the base's own table may still
  // hold the former ones. A null base makes the guard do nothing at either end.
  TQuinzainesGrilleGardees(TNetBaseZoK* base, const TQuinzaines& q) : Base(base) {
    if (Base == nullptr) return;
    Avant = Base->Infos().DomainesFrequences;
    Base->Infos().DomainesFrequences = {q.Semaines, q.Q1, q.Q2};
  }
  ~TQuinzainesGrilleGardees() {
    if (Base != nullptr) Base->Infos().DomainesFrequences = Avant;
  }
  // Copying is forbidden because each copy would put the old table back at its own end, possibly
  // while another guard is still at work.
  TQuinzainesGrilleGardees(const TQuinzainesGrilleGardees&) = delete;
  TQuinzainesGrilleGardees& operator=(const TQuinzainesGrilleGardees&) = delete;

 private:
  TNetBaseZoK* Base;
  std::array<TDHAdaptation, 3> Avant{};
};

// One adaptation of the courses to new school-year parameters.
struct TAdaptationParametres {
  // Shared with the caller: this run uses its facade, access, deletion, relation writing and
  // Change mark, but not its shift, which stays at its default value.
  TAdaptationCours& Cours;
  const TOptionsAdaptationParametres& Options;
  // N is the new number of weeks and O the former one.
  std::int32_t N = 0;
  std::int32_t O = 0;
  bool AvecCalendriers = false;  // per-calendar weeks in a base that has calendars
  // Set when at least one father became a simple course; the caller then removes the unused
  // generic elements once, after the last course.
  bool Depersonnalises = false;

  TDHAdaptation Semaines(const TDHAdaptation& s) const {
    return adaptationSemainesParametres(s, N, O, Options.ParCalendrier);
  }
  TDHAdaptation Frequence(std::uint8_t periode) const { return adaptationFrequence(Cours.Quinzaines, periode); }

  // The two deletion options win over the weeks. Otherwise a course goes when none of its possible
  // weeks remain: with N = 36, one possible in weeks 37 to 40 is deleted, one possible in weeks 30
  // to 40 is kept and cut later.
  bool ASupprimer(const TypeCours& c) const {
    if (Options.SupprimerTout || (Options.SupprimerPeres && c.Parente == PC_CoursPere)) return true;
    if (Options.ParCalendrier) {
      // Rank 2 is measured against SemainesB, every other rank against SemainesA. The count is
      // tested first, so a base without calendars uses SemainesA without looking up a rank.
      const bool rangDeux = TCalendrier::Nombre(Cours.Base) > 0 && TCalendrier::GetRang(Cours.Base, c.Calendrier) == 2;
      return (c.DomainePotentiel & (rangDeux ? Options.SemainesB : Options.SemainesA)).EstVide();
    }
    return N < 1 || (c.DomainePotentiel & TDHAdaptation::Intervalle(1, std::min(N, 52))).EstVide();
  }

  // True when the facade accepted; callers must give up the course on false, before writing weeks
  // that contradict its placement.
  bool Deposer(std::uint32_t cours) {
    if (DeposerUnCours(Cours.Facade, cours, TDHAdaptation::AnneeEntiere(), adaptationOptionsDepose) != 0) return false;
    Cours.Change = true;
    return true;
  }

  // The course's new weeks and its relations written back.
  void Adapter(std::uint32_t cours) {
    TypeCours c;
    if (!TCours::Lire(Cours.Base, cours, c)) return;
    const TDHAdaptation potentiel = Semaines(c.DomainePotentiel);
    TDHAdaptation places = adaptationPlace(c.Etat) ? potentiel & Frequence(c.Periode) : TDHAdaptation{};
    // A simple course is unplaced when the options ask for it or when no placed week remains. If
    // it had no placed week there is nothing to order, and only the empty set is written below.
    if (c.Parente == PC_CoursSimple && (places.EstVide() || Options.Deposer)) {
      if (!c.DomaineCours.EstVide() && !Deposer(cours)) return;  // refused: the course stays as it was
      places = {};
    }
    TNetGenre* t = TCours::Table(Cours.Base);
    if (t->AllerA(cours)) {
      auto* article = reinterpret_cast<TypeCours*>(t->Article());
      if (article->DomainePotentiel != potentiel || article->DomaineCours != places) {
        article->DomainePotentiel = potentiel;
        article->DomaineCours = places;
        if (TResultat* r = Cours.Acces.EnregistrerCoursCourant()) {
          Liberer(r);
          return;
        }
        Cours.Change = true;
      }
    }
    // Relations follow the same rule as the course itself. Answering false for an empty set makes
    // the shared routine clear the relation through the facade.
    Cours.AdapterRelations(cours, [this](TDHAdaptation& s) {
      s = Semaines(s);
      return !s.EstVide();
    });
  }

  // A kept course placed again at its place and frequency, its lock restored, when the new
  // weeks of that frequency meet its possible weeks and the place still holds its duration.
  void Replacer(std::uint32_t cours, const TypeCours& avant) {
    // The possible weeks come from a fresh reading, after Adapter has written them; place, period
    // and lock come from avant, the copy taken before the unplacing that erased them.
    TypeCours c;
    if (!TCours::Lire(Cours.Base, cours, c)) return;
    const TDHAdaptation semaines = c.DomainePotentiel & Frequence(avant.Periode);
    const TGrilleSemaine grille = GrilleDeBase(Cours.Base);
    // The zero test has to precede the remainder. The last test keeps the course within its day:
    // with 10 steps a day, place 27 is step 7, so a duration of 3 fits exactly and a duration of 4
    // is not placed again.
    if (semaines.EstVide() || grille.PasParJour == 0 || avant.Place >= TCours::NonPlace(Cours.Base) ||
        avant.Place % grille.PasParJour + c.Duree > grille.PasParJour)
      return;
    // In force until the method returns, so both the placing and the locking see the new
    // fortnights.
    TQuinzainesGrilleGardees quinzaines(dynamic_cast<TNetBaseZoK*>(Cours.Base), Cours.Quinzaines);
    // A refused placement leaves the course unplaced with its new weeks already written.
    if (TEmploiDuTemps::EstRefuse(PlacerCours(Cours.Facade, cours, avant.Place, avant.Periode, semaines, 0, 0))) return;
    Cours.Change = true;
    if (avant.Etat == EC_Impose || avant.Etat == EC_ToujoursPose)
      (void)VerrouillerUnCours(Cours.Facade, cours, avant.Etat == EC_Impose ? 1 : 2);  // a refusal keeps it placed
  }

  // The order matters: decide on deletion, unplace, turn a father into a simple course, adapt the
  // children, then the course, and place it again last. The copy c is kept throughout as the
  // memory of the former state.
  void Traiter(std::uint32_t cours) {
    TypeCours c;
    if (!TCours::Lire(Cours.Base, cours, c)) return;  // gone with an earlier one
    if (ASupprimer(c)) {
      Cours.Supprimer(cours);
      return;
    }
    std::vector<std::uint32_t> fils =
        c.Parente == PC_CoursPere ? TCours::GetCoursFils(Cours.Base, cours) : std::vector<std::uint32_t>{};
    // Becomes true when a placed child has to lose its place, by option or because no week of its
    // fortnight remains. The father is then unplaced before the children are written.
    bool filsNote = false;
    for (std::uint32_t f : fils) {
      TypeCours cf;
      if (TCours::Lire(Cours.Base, f, cf) && adaptationPlace(cf.Etat) &&
          (Options.Deposer || (Semaines(cf.DomainePotentiel) & Frequence(cf.Periode)).EstVide()))
        filsNote = true;
    }
    // Worked out before Deposer, which takes away the placed weeks; Replacer relies on this answer
    // at the end.
    const bool etaitPlace = adaptationPlace(c.Etat) && !c.DomaineCours.EstVide();
    // With calendars, a placed course is taken off the grid even if its weeks would still suit,
    // then placed again under the new ones. A refusal leaves the course and its children
    // untouched.
    if (((AvecCalendriers && etaitPlace) || filsNote) && !Deposer(cours)) return;
    // The conversion is the last operand, so it is attempted only when the conditions before it
    // hold. If it is refused, the course stays a father and its children are adapted as usual.
    if (Options.Depersonnaliser && c.Parente == PC_CoursPere && c.ModeRepartitionReel == MR_Simple &&
        CoursPereEnSimpleUnCours(Cours.Facade, cours, false) == 0) {
      Cours.Change = true;
      Depersonnalises = true;
      // Once the father has become a simple course, the numbers collected above no longer
      // designate children to adapt.
      fils.clear();
    }
    for (std::uint32_t f : fils) Adapter(f);
    Adapter(cours);
    if (AvecCalendriers && etaitPlace && !Options.Deposer) Replacer(cours, c);
  }
};

}  // namespace

// On false the set is always left empty, even if the shift itself failed midway, so callers may
// test either the answer or the set.
bool DecalerSemainesAnnee(TypeDomaineHebdomadaire& semaines, const TDecalageAnnee& decalage, bool prolonger,
                          bool anneeEntiere) {
  if (!DecalerDomaine(semaines, decalage.S, decalage.E, prolonger, decalage.W) || semaines.EstVide()) {
    semaines = {};
    return false;
  }
  // The length of the shifted year. With S = 3 and E = 50 it is 47: a set covering weeks 1 to 47
  // becomes the whole year, a set missing one of them stays as it is. The length is capped at 52
  // and ignored below 1.
  const std::int32_t derniere = decalage.E - decalage.S;
  if (anneeEntiere && derniere >= 1 && (TDHAdaptation::Intervalle(1, std::min(derniere, 52)) - semaines).EstVide())
    semaines = TDHAdaptation::AnneeEntiere();
  return true;
}

// Adapts the normal courses to a year starting at another week. Null base, context, facade, access
// or course table is answered with SansBase before anything is touched.
ResultatAdaptation AdapterCoursALaNouvelleAnnee(TNetBase* base, std::int32_t sPlus1, std::int32_t e, std::int32_t w,
                                                const TQuinzaines& quinzaines) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  TEmploiDuTemps* facade = contexte != nullptr ? TEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  TAccesEmploiDuTemps* acces = contexte != nullptr ? TAccesEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  if (facade == nullptr || acces == nullptr || TCours::Table(base) == nullptr) return ResultatAdaptation::SansBase;
  TAdaptationCours adaptation{base, *facade, *acces, TDecalageAnnee::DepuisPremiereSemaine(sPlus1, e, w), quinzaines};
  const ResultatAdaptation resultat = adaptationEnTransaction(base, [&] {
    // The numbers are gathered first because the loop deletes courses. Children are left out, as
    // AdapterPere reaches them through their father; taken alone they would be treated twice.
    std::vector<std::uint32_t> cours;
    (void)TCours::PourChaqueSelon(
        base, [](const TypeCours& c) { return c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils; },
        [&](std::uint32_t n) {
          cours.push_back(n);
          return false;
        });
    for (std::uint32_t n : cours) {
      TraiterMessagesEnAttenteDonnees(contexte);
      TypeCours c;
      if (!TCours::Lire(base, n, c)) continue;  // gone with an earlier one
      if (c.Parente == PC_CoursPere) {
        adaptation.AdapterPere(n);
      } else if (!adaptation.Adapter(n)) {
        adaptation.Supprimer(n);
      }
    }
    // Still inside the transaction, so an exception raised here undoes the adaptation as well.
    if (adaptation.Change) MarquerDureesCoursARecalculer(base);
    return adaptation.Change;
  });
  // Placement values and resources are refreshed after the transaction has ended, and not at all
  // when the base was refused. The service is optional.
  if (resultat == ResultatAdaptation::Faite) {
    if (IServicesRepartition* s = ServicesRepartition(*contexte, base->GetNumero())) {
      s->RecalculerValeursPlaces();
      s->ActualiserToutesRessources();
    }
  }
  return resultat;
}

// Shifts the week-by-week records in three stages: the substitution links, the substitution
// courses, then the cancellations. In each of them a record with no week left is taken off or
// deleted.
ResultatAdaptation AdapterSubstitutsALaNouvelleAnnee(TNetBase* base, std::int32_t sPlus1, std::int32_t e,
                                                    std::int32_t w) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  TEmploiDuTemps* facade = contexte != nullptr ? TEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  TAccesEmploiDuTemps* acces = contexte != nullptr ? TAccesEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  if (facade == nullptr || acces == nullptr || TCours::Table(base) == nullptr) return ResultatAdaptation::SansBase;
  // A named object because the run keeps a reference to it. It can stay at its default: the
  // methods called for substitutions do not read the fortnights.
  const TQuinzaines sansQuinzaines;
  TAdaptationCours adaptation{base, *facade, *acces, TDecalageAnnee::DepuisPremiereSemaine(sPlus1, e, w),
                              sansQuinzaines};
  // AdapterSubstitut passes false itself; this setting is for AdapterRelations, which takes both
  // of its switches from here.
  adaptation.Prolonger = false;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*contexte, base->GetNumero());
  return adaptationEnTransaction(base, [&] {
    // The substitution links.
    if (ILiensSubstitut* liens = ServicesSubstituts(*contexte, base->GetNumero()).Liens) {
      for (std::uint32_t s : liens->TousLesSubstituts()) {
        // A link may name a course that has left the table; there is then nothing to shift or
        // unplace.
        if (!TCours::Existe(base, s)) continue;
        const TDHAdaptation avant = liens->DomaineDuLien(s);
        TDHAdaptation semaines = avant;
        if (DecalerSemainesAnnee(semaines, adaptation.Decalage, false, false)) {
          if (semaines == avant) continue;
          if (TResultat* r = liens->ModifierDomaineLien(s, semaines))
            Liberer(r);  // a refused link keeps its weeks
          else
            adaptation.Change = true;
        } else {
          // The substitution is taken off the weeks its link held before the shift, as semaines
          // has been emptied by then.
          TDHAdaptation restant;
          if (TSubstituts::DeposerSubstitut(edt, s, avant, restant, 0)) adaptation.Change = true;
        }
      }
    }
    // The substitution courses.
    std::vector<std::uint32_t> substituts;
    (void)TCours::PourChaqueSelon(
        base, [](const TypeCours& c) { return TSubstituts::EstSubstitut(c.StatutCours); },
        [&](std::uint32_t n) {
          substituts.push_back(n);
          return false;
        });
    for (std::uint32_t n : substituts) {
      TraiterMessagesEnAttenteDonnees(contexte);
      adaptation.AdapterSubstitut(edt, n);
    }
    // The cancellations.
    if (IAbsencesParSemaine* absences = edt.Services().Absences) {
      // Cancellations left without weeks are only noted in the loop and deleted together after it,
      // so that the deletion does not disturb the list being read.
      std::vector<std::uint32_t> vides;
      for (const TAnnulationCours& a : absences->Annulations(0)) {
        TDHAdaptation semaines = a.Domaine;
        if (!DecalerSemainesAnnee(semaines, adaptation.Decalage, false, false)) {
          vides.push_back(a.Numero);
        } else if (semaines != a.Domaine) {
          absences->ModifierDomaineAnnulation(a.Numero, semaines);
          adaptation.Change = true;
        }
      }
      if (!vides.empty()) {
        absences->SupprimerAnnulations(vides);
        adaptation.Change = true;
      }
    }
    if (adaptation.Change) MarquerDureesCoursARecalculer(base);
    return adaptation.Change;
  });
}

ResultatAdaptation AdapterPeriodesALaNouvelleAnnee(TNetBase* base, std::int32_t sPlus1, std::int32_t e,
                                                   std::int32_t w) {
  // A null base or a single period answers Faite at once, with no transaction.
  if (base == nullptr || TPeriode::Nombre(base) <= 1) return ResultatAdaptation::Faite;
  const TDecalageAnnee d = TDecalageAnnee::DepuisPremiereSemaine(sPlus1, e, w);
  try {
    return adaptationEnTransaction(base, [&] {
    const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
    bool change = false;
    for (const auto& [periode, article] : TPeriode::Periodes(base)) {
      // The whole-year period keeps its weeks whatever the shift.
      if (periode == annee) continue;
      TDHAdaptation semaines = article.DomainePeriode;
      const bool reste = DecalerSemainesAnnee(semaines, d, true);
      if (reste && semaines == article.DomainePeriode) continue;
      // A period with weeks left receives its new set through the modification order, one without
      // is deleted. Unlike the courses, a single refusal here abandons the whole adaptation.
      const bool fait =
          reste ? ExecuterSurArticleGenre(GenrePeriode, base, "TOrdreModifierDomainePeriode", periode, nullptr, 0,
                                          [&semaines](TOrdreDBReseauModal* o) {
                                            // The order takes the week set packed into one 64-bit
                                            // integer, as parameter 0.
                                            o->SetInt64(0, TMethodesDomaine::VersInt64(semaines));
                                          })
                : ExecuterSurArticleGenre(GenrePeriode, base, "TOrdreSupprimerPeriode", periode, nullptr, 0);
      if (!fait) throw EAdaptationRefusee{};
      change = true;
    }
    if (!DecalerDomainesAlternances(base, d.S, d.E, d.W)) throw EAdaptationRefusee{};
    // The cleaning answers nothing, so the number of relations before and after tells whether it
    // removed some.
    const std::size_t relations = RelationsAlternancePeriodeCalendrier(base).size();
    adaptationNettoyerCalendriers(base);
    return change || RelationsAlternancePeriodeCalendrier(base).size() != relations;
    });
  } catch (const EAdaptationRefusee&) {
    return ResultatAdaptation::Refusee;
  }
}

ResultatAdaptation AdapterCoursAuxParametres(TNetBase* base, const TOptionsAdaptationParametres& options,
                                             std::int32_t n, std::int32_t o, const TQuinzaines& quinzaines) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  TEmploiDuTemps* facade = contexte != nullptr ? TEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  TAccesEmploiDuTemps* acces = contexte != nullptr ? TAccesEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  if (facade == nullptr || acces == nullptr || TCours::Table(base) == nullptr) return ResultatAdaptation::SansBase;
  // Both numbers are checked before the transaction, so an out-of-range value such as 0 or 53
  // changes nothing.
  if (!adaptationNombreSemainesValide(n) || !adaptationNombreSemainesValide(o)) return ResultatAdaptation::Refusee;
  // The shift is left at its default because the weeks follow adaptationSemainesParametres
  // instead. TAdaptationCours::Adapter and AdapterPere, which do shift, must not be called on this
  // object.
  TAdaptationCours cours{base, *facade, *acces, {}, quinzaines};
  TAdaptationParametres adaptation{cours, options, n, o, options.ParCalendrier && TCalendrier::Nombre(base) > 0};
  const ResultatAdaptation resultat = adaptationEnTransaction(base, [&] {
    std::vector<std::uint32_t> liste;
    (void)TCours::PourChaqueSelon(
        base, [](const TypeCours& c) { return c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils; },
        [&](std::uint32_t numero) {
          liste.push_back(numero);
          return false;
        });
    for (std::uint32_t numero : liste) {
      TraiterMessagesEnAttenteDonnees(contexte);
      adaptation.Traiter(numero);
    }
    if (adaptation.Depersonnalises) SupprimerElementsGeneresInutilises(base);
    if (cours.Change) MarquerDureesCoursARecalculer(base);
    return cours.Change;
  });
  if (resultat == ResultatAdaptation::Faite) {
    if (IServicesRepartition* s = ServicesRepartition(*contexte, base->GetNumero())) {
      s->RecalculerValeursPlaces();
      s->ActualiserToutesRessources();
    }
  }
  return resultat;
}

// Two separate jobs. Without per-calendar weeks it removes the calendars, freeing courses and
// classes first or afterwards, and stops there; with them it fits the periods to the new number of
// weeks and then cleans the calendars.
ResultatAdaptation AdapterPeriodesAuxParametres(TNetBase* base, bool parCalendrier, std::int32_t n, std::int32_t o) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  TEmploiDuTemps* facade = contexte != nullptr ? TEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  if (facade == nullptr || TablePeriodes(base) == nullptr) return ResultatAdaptation::SansBase;
  if (!adaptationNombreSemainesValide(n) || !adaptationNombreSemainesValide(o)) return ResultatAdaptation::Refusee;
  try {
    return adaptationEnTransaction(base, [&] {
      bool change = false;
      if (!parCalendrier) {
        std::vector<std::uint32_t> avecCalendrier;
        (void)TCours::PourChaqueSelon(
            base, [](const TypeCours& c) { return c.Calendrier != TCalendrier::NumeroVide(); },
            [&](std::uint32_t numero) {
              avecCalendrier.push_back(numero);
              return false;
            });
        // The courses leave their calendars first, so that the deletions find none of them.
        if (!avecCalendrier.empty()) {
          // A course the facade refuses keeps its calendar.
          (void)facade->CalendrierCours(avecCalendrier, TCalendrier::NumeroVide());
          change = true;
        }
        IRessourcesClasses* classes = RessourcesClasses(base);
        for (std::uint32_t k : adaptationCalendriers(base)) {
          // The classes of the calendar are noted before its deletion, because afterwards their
          // former calendar can no longer be used to find them.
          std::vector<std::uint32_t> siennes;
          if (classes != nullptr)
            for (std::uint32_t c : classes->ListeRessources(2))
              if (classes->Calendrier(2, c) == k) siennes.push_back(c);
          TResultatParCode* r = nullptr;
          const bool fait = SupprimerCalendrierNumero(base, k, 0, &r);
          Liberer(r);
          if (!fait) throw EAdaptationRefusee{};
          change = true;
          // Only the classes that still carry a calendar after the deletion are reset, so none is
          // modified needlessly.
          std::vector<std::uint32_t> restantes;
          for (std::uint32_t c : siennes)
            if (classes->Calendrier(2, c) != TCalendrier::NumeroVide()) restantes.push_back(c);
          if (!restantes.empty()) {
            // A returned result is not necessarily an error: it is asked, then released, and only
            // an error abandons the work.
            if (TResultat* e = classes->ModifierCalendrierClasses(restantes, TCalendrier::NumeroVide(), 0)) {
              const bool erreur = e->EstErreur();
              Liberer(e);
              if (erreur) throw EAdaptationRefusee{};
            }
          }
        }
        return change;
      }
      if (TPeriode::Nombre(base) <= 1) return false;
      const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
      const std::int32_t fin = std::min(n, 52);
      for (const auto& [periode, article] : TPeriode::Periodes(base)) {
        if (periode == annee) continue;
        const TDHAdaptation& semaines = article.DomainePeriode;
        const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
        const std::int32_t derniere = TMethodesDomaine::DerniereSemaine(semaines);
        // A period without weeks has no first week to compare, and is left as it is.
        if (premiere == 0) continue;
        // With N = 36, a period of weeks 37 to 40 is deleted, while one of weeks 30 to 40 goes on
        // to be cut to 30 to 36.
        if (fin < premiere) {
          if (!ExecuterSurArticleGenre(GenrePeriode, base, "TOrdreSupprimerPeriode", periode, nullptr, 0))
            throw EAdaptationRefusee{};
          change = true;
          continue;
        }
        // A closed period that is kept is reopened, before its weeks are changed and even if they
        // turn out to stay the same.
        if (article.EstCloturee != 0) {
          if (!ExecuterSurArticleGenre(GenrePeriode, base, "TOrdreModifierEstClotureePeriode", periode, nullptr, 0,
                                       [](TOrdreDBReseauModal* m) { m->SetCardinal(0, 0); }))
            throw EAdaptationRefusee{};
          change = true;
        }
        TDHAdaptation nouvelles = semaines;
        if (fin < derniere) nouvelles = nouvelles & TDHAdaptation::Intervalle(1, fin);
        // With O = 36 and N = 40, a period of weeks 30 to 36 becomes 30 to 40, but one ending at
        // week 35 is not extended. This and the cut above exclude each other, as one needs N below
        // the last week and the other N above it.
        if (derniere == o && fin > o) nouvelles = nouvelles | TDHAdaptation::Intervalle(o + 1, fin);
        if (nouvelles == semaines) continue;
        TResultatParCode* r = nullptr;
        const bool fait = ModifierDomainePeriodeEtAlternances(base, periode, nouvelles, 0, &r);
        Liberer(r);
        if (!fait) throw EAdaptationRefusee{};
        change = true;
      }
      const std::size_t relations = RelationsAlternancePeriodeCalendrier(base).size();
      adaptationNettoyerCalendriers(base);
      return change || RelationsAlternancePeriodeCalendrier(base).size() != relations;
    });
  } catch (const EAdaptationRefusee&) {
    return ResultatAdaptation::Refusee;
  }
}

namespace {
using TChangementFerieesEtat = TEtatsParBase<IChangementSemainesFeriees*>;
// Its address, not its value, is the key under which the per-base state is kept, so it must remain
// a distinct object.
const char changementFerieesCle = 0;
}  // namespace

// Replaces the service installed before for this base; null removes it. Only the pointer is kept,
// so the service has to live until it is replaced or removed.
void InstallerChangementSemainesFeriees(TContexteApplication& contexte, std::int32_t numeroBase,
                                        IChangementSemainesFeriees* service) {
  TChangementFerieesEtat::Obtenir(contexte, &changementFerieesCle, numeroBase) = service;
}

// Null both when nothing was ever installed for the base and when null was installed; callers need
// not tell the two apart.
IChangementSemainesFeriees* ChangementSemainesFeriees(TContexteApplication& contexte, std::int32_t numeroBase) {
  IChangementSemainesFeriees** s = TChangementFerieesEtat::Trouver(contexte, &changementFerieesCle, numeroBase);
  return s != nullptr ? *s : nullptr;
}

// Compares the closed weeks computed now with those stored in the base, and on a difference stores
// the new ones and lets the installed service carry the change on.
ResultatSemainesFeriees MettreAJourSemainesFeriees(TNetBase* base, bool demander, bool coursAussi,
                                                   std::uint8_t option) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  if (zok == nullptr || contexte == nullptr) return ResultatSemainesFeriees::SansBase;
  const TDHAdaptation nouvelles = SemainesFeriees(base);
  // A copy, not a reference: the stored set is overwritten below, and the service still needs the
  // former weeks.
  const TDHAdaptation anciennes = zok->Infos().SemainesVacances;
  if (nouvelles == anciennes) return ResultatSemainesFeriees::Inchangees;
  IChangementSemainesFeriees* service = ChangementSemainesFeriees(*contexte, base->GetNumero());
  // Without the school parameters the timetable cannot follow: nothing is changed, and said so.
  if (service == nullptr) return ResultatSemainesFeriees::SansService;
  // Stays false unless the user is asked and answers yes. The new weeks are stored in either case;
  // the answer is only passed on to the service.
  bool appliquer = false;
  if (demander)
    appliquer = AfficherMessageDonnees(contexte, TraduireOuCle("FicEtatModifSemainesFeriees"), adaptationGenreQuestion,
                                       adaptationOui | adaptationNon) == adaptationReponseOui;
  // Stored before the service is called, so that code reading the base from there on finds the new
  // weeks.
  zok->Infos().SemainesVacances = nouvelles;
  service->AppliquerChangementSemainesFeriees(anciennes, nouvelles, appliquer, option);
  if (coursAussi) RecalculerDansDomaineDesCours(*contexte, base->GetNumero());
  return ResultatSemainesFeriees::Modifiees;
}

// Takes the replacement, cancelled and permanence courses off all their weeks, then empties the
// cancellations, within one operation of the week-by-week layer.
ResultatAdaptation SupprimerModificationsHebdomadaires(TNetBase* base) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (contexte == nullptr || zok == nullptr || TCours::Table(base) == nullptr) return ResultatAdaptation::SansBase;
  if (zok->EstEnLectureSeule()) return ResultatAdaptation::LectureSeule;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*contexte, base->GetNumero());
  (void)edt.ExecuterOperation([&] {
    for (std::uint8_t statut : {SC_Remplacement, SC_Annule, SC_Permanence}) {
      // A fresh list for each status, filled before the first unplacing, since that may change the
      // courses being searched.
      std::vector<std::uint32_t> cours;
      (void)TCours::PourChaqueSelon(
          base, [statut](const TypeCours& c) { return c.StatutCours == statut; },
          [&](std::uint32_t n) {
            cours.push_back(n);
            return false;
          });
      for (std::uint32_t n : cours) {
        TDHAdaptation restant;
        (void)TSubstituts::DeposerSubstitut(edt, n, TDHAdaptation::AnneeEntiere(), restant, 0);  // a refusal keeps it
      }
    }
    if (IAbsencesParSemaine* absences = edt.Services().Absences)
      for (const TAnnulationCours& a : absences->Annulations(0))
        absences->ModifierDomaineAnnulation(a.Numero, TDHAdaptation{});
    return true;
  });
  return ResultatAdaptation::Faite;
}

// False when there is no base or the user declines; otherwise the answer is that of the generation
// itself.
bool ProposerCalculJoursFeries(TNetBase* base, bool demander, bool remplacer) {
  if (base == nullptr) return false;
  if (demander) {
    std::string texte = TraduireOuCle("WinAffJourFerie/VacancesNonDisponibles") + "\r\n";
    // With holidays already present the question has three answers: yes replaces them, no
    // generates without replacing, and anything else gives up. The caller's remplacer is then
    // overridden by the reply.
    if (NombreJoursFeries(base) > 0) {
      texte += TraduireOuCle("WinAffJourFerie/ZoKRecalculeLesJoursFeries");
      const std::int32_t r = AfficherMessageDonnees(base->Contexte(), texte, adaptationGenreQuestion,
                                                    adaptationOui | adaptationNon | adaptationAnnuler);
      if (r != adaptationReponseOui && r != adaptationReponseNon) return false;
      remplacer = r == adaptationReponseOui;
    } else {
      // With no holiday recorded there is nothing to replace, so a plain yes or no is enough and
      // remplacer keeps the value received.
      texte += TraduireOuCle("WinAffJourFerie/VoulezVousCalculerJoursFeries");
      if (AfficherMessageDonnees(base->Contexte(), texte, adaptationGenreQuestion, adaptationOui | adaptationNon) !=
          adaptationReponseOui)
        return false;
    }
  }
  return GenererJoursFeriesDeLAnneeScolaire(base, remplacer);
}

}  // namespace brevanor
