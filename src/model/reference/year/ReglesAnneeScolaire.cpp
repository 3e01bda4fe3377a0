/*
 * Carries a base's data through a change of school-year dates or a move to a new year, and keeps
 * the alternation of fortnights in step with the holiday weeks. The alternation is worked out as a
 * table of 52 values kept per base, turned into three sets of weeks and then stored in a
 * transaction that can also place courses again. A date change is confirmed first, then applied
 * with every week still numbered from the old start, and the new dates are stored last. The steps
 * return a bool, and the first false ends the sequence. The step results handled here are turned
 * into messages by a few small helpers.
 */
#include "model/reference/year/ReglesAnneeScolaire.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "kernel/Traduire.h"
#include "containers/ArraysValeurs.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/LiensPersonnes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/establishment/AdaptationAnnee.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Responsables.h"
#include "model/reference/year/ChangementDatesAnnee.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/DonneesDateesAnneeScolaire.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/SemaineScolaire.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OperationsCours.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;
using TFrequences = std::array<TDH, 3>;

// The button values are bits that combine: the confirmation asks with rasOui | rasNon, that is 3,
// and goes on only when the answer is rasReponseOui.
constexpr std::uint8_t rasGenreQuestion = 1, rasGenreAvertissement = 3;
constexpr std::uint8_t rasOui = 1, rasNon = 2, rasOk = 8;
constexpr std::int32_t rasReponseOui = 6;
constexpr const char* rasPatientez = "WinParametreEtablissementAnneeScolairePatientez";

// Only the addresses of these two serve, as distinct keys of the state kept per base; their value
// plays no part.
const char rasTableCle = 0;
const char rasServicesCle = 0;

// Null for a null base, or for one without a context; the entry points test this first and stop
// before they dereference the context.
TypeInfosBase* rasInfos(TNetBase* base) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  return contexte != nullptr ? InfosBases(*contexte, base->GetNumero()) : nullptr;
}

// The dated records installed for the base, else the base's own.
IDonneesDateesAnneeScolaire* rasDonnees(TNetBase* base) {
  // The base and its context must exist here, unlike in rasInfos.
  IDonneesDateesAnneeScolaire* d = ServicesAnneeScolaire(*base->Contexte(), base->GetNumero()).Donnees;
  return d != nullptr ? d : &DonneesDateesDeBase(*base->Contexte(), base->GetNumero());
}

// A refusal shown (the text given, or the refused step's own); false.
bool rasRefus(TNetBase* base, const std::string& texte) {
  // The title doubles as the text when the step gave none. The constant false lets callers write
  // "done || rasRefus(...)" as their return value.
  const std::string titre = TraduireOuCle("WinParametreEtablissementAnneeScolaireModificationImpossible");
  (void)AfficherMessageDonnees(base->Contexte(), texte.empty() ? titre : texte, rasGenreAvertissement, rasOk, titre);
  return false;
}

// The result of an order procedure: true on success, else its refusal shown.
bool rasResultat(TNetBase* base, bool reussi, TResultatParCode* r) {
  // The message is copied out before the result is released, because it is read from that object.
  // The result is released on success too, so the caller must not use it afterwards.
  const std::string texte = !reussi && r != nullptr ? r->Message() : std::string();
  Liberer(r);
  return reussi || rasRefus(base, texte);
}

// Any value other than Faite counts as a refusal. The enumeration carries no text, so the general
// title is shown.
bool rasAdaptation(TNetBase* base, ResultatAdaptation a) {
  return a == ResultatAdaptation::Faite || rasRefus(base, {});
}

// The numbers as an array for an array order.
TPossede<TArrayOfNumero> rasTableau(const std::vector<std::uint32_t>& numeros) {
  // The holder returned owns the array, so callers keep it in a local for as long as the order
  // runs.
  TPossede<TArrayOfNumero> t(Creer<TArrayOfNumero>());
  for (std::uint32_t n : numeros) (void)t->Ajouter(n);
  return t;
}

// The students carried into the new year: one by one when the base keeps them so, otherwise
// the delegates follow the student switch; then the delegate guardians do the same.
bool rasEleves(TNetBase* base, const TypeChangementAnneeScolaire& r) {
  TResultatParCode* rp = nullptr;
  // This mode picks the order to run. In the second branch it is false, so the student delegates
  // get false for both switches, whereas the guardians further down get its real value in either
  // mode.
  const bool gestion = GestionParEleveDeBase(base);
  if (gestion) {
    if (TEleve::Nombre(base) > 0 &&
        !rasResultat(base,
                     TEleve::TraiterChangementAnneeScolaire(base, r.GarderEleves, r.GarderSeulementHistorique,
                                                            r.SupprimerElevesPartis, &rp),
                     rp))
      return false;
  } else if (TNetGenre* table = TEleve::Table(base)) {
    // The delegates are gathered before the order changes their status, so the table is not
    // modified while it is being walked; without delegates no order is run.
    std::vector<std::uint32_t> delegues;
    for (std::uint32_t n : NumerosSelonIndex(table, 0)) {
      TypeEleve e;
      if (TEleve::LireArticle(base, n, e) && e.EstDelegue == 1) delegues.push_back(n);
    }
    if (!delegues.empty()) {
      TPossede<TArrayOfNumero> eleves = rasTableau(delegues);
      if (!rasResultat(base, TEleve::ChangerStatutDelegueTableau(base, eleves.get(), gestion, gestion, false, &rp), rp))
        return false;
    }
  }
  const std::vector<std::uint32_t> delegues = TAccesResponsables::ListerDelegues(base);
  if (delegues.empty()) return true;
  TPossede<TArrayOfNumero> responsables = rasTableau(delegues);
  return rasResultat(
      base, ChangerStatutDelegueTableauResponsables(base, responsables.get(), gestion, gestion, false, &rp), rp);
}

// The subject constraints of the classes reset to each subject's own (the engine's kind,
// reached by its name: a base without it has nothing to reset).
bool rasContraintesMatieres(TNetBase* base) {
  const TGenreTable* genre = GenreParNom("CONTRAINTEMATIERECLASSE");
  TNetGenre* table = TableDuGenre(base, "CONTRAINTEMATIERECLASSE");
  if (genre == nullptr || table == nullptr) return true;
  TOrdreDBReseauModal* o = CreerOrdreGenre(*genre, "TOrdreReinitialiserContraintesMatiereClasse", table, 0);
  if (o == nullptr) return rasRefus(base, {});
  TResultatParCode* rp = nullptr;
  return rasResultat(base, ExecuterOrdreGenre(o, &rp), rp);
}

// The three sets stored with the pairing recomputed; a refusal shown.
bool rasEcrireFrequences(TNetBase* base, const TFrequences& f) {
  // Same handling as rasResultat, written out because this call yields a TResultat and not a
  // TResultatParCode.
  TResultat* r = nullptr;
  const bool fait = ModifierDomainesFrequencesEtEvaluer(base, f, &r);
  const std::string texte = !fait && r != nullptr ? r->Message() : std::string();
  Liberer(r);
  return fait || rasRefus(base, texte);
}

bool rasReglage(TNetBase* base, const TResultatReglage& r) {
  return ReglageReussi(r) || rasRefus(base, r != nullptr ? r->Message() : std::string());
}

// The week data moved or the year changed under the waiting window, in one transaction;
// an exception passes once the window is gone and the transaction rolled back.
bool rasEnTransaction(TNetBase* base, const std::function<bool()>& travail) {
  bool fait = false;
  std::exception_ptr erreur;
  ExecuterAvecPatienceDonnees(base->Contexte(), TraduireOuCle(rasPatientez), [&] {
    try {
      fait = EssayerDansTransaction(base, travail);
    } catch (...) {
      // Held here so that the waiting call can return normally; it is thrown again below, in the
      // caller's own flow.
      erreur = std::current_exception();
    }
  });
  if (erreur) std::rethrow_exception(erreur);
  return fait;
}

// The number of periods of the calendars of rank 1 and 2 (0 without one).
std::array<std::size_t, 2> rasPeriodesParCalendrier(TNetBase* base) {
  // Both entries start at 0, so a missing calendar compares equal before and after.
  std::array<std::size_t, 2> n{};
  for (std::uint32_t rang = 1; rang <= 2; ++rang)
    if (const std::uint32_t c = TCalendrier::NumeroDeRang(base, rang); c != 0)
      n[rang - 1] = TPeriode::PeriodesDuCalendrier(base, c, true).size();
  return n;
}

// The course alternations follow when a calendar's periods changed in number.
void rasAlternancesSiPeriodesChangees(TNetBase* base, const std::array<std::size_t, 2>& avant, bool toujours) {
  // Only the counts are compared: {3, 2} turning into {2, 2} triggers the recomputation, while
  // periods that merely changed weeks do not. With toujours set, the counts are not read at all.
  if (toujours || rasPeriodesParCalendrier(base) != avant)
    (void)RecalculerAlternancesAutomatiques(*base->Contexte(), base->GetNumero());
}

// The compaction lock of the base's timetable for a scope, released over every course the
// base holds when the scope ends, whatever happens (the list filled first, then the lock let go).
class TVerrouCompactageAnnee {
 public:
  // Remplir refers to Cours, which is declared before it and so already exists when the reference
  // is bound.
  explicit TVerrouCompactageAnnee(TNetBase* base) : Remplir{base, Cours} {
    if (TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())) Bloque.emplace(*edt, Cours);
  }

 private:
  // Does its work in the destructor: that fills the list on a normal end, on an early return and
  // on an exception alike.
  struct TRemplir {
    TNetBase* Base;
    std::vector<std::uint32_t>& Cours;
    ~TRemplir() {
      (void)TCours::PourChaqueSelon(
          Base, [](const TypeCours&) { return true; },
          [&](std::uint32_t n) {
            // Returning false lets the walk go on to the next course, so the whole base is listed;
            // the other walks in this code do the same.
            Cours.push_back(n);
            return false;
          });
    }
  };
  // The order of these three members matters, since they are destroyed in reverse: Remplir fills
  // the list, then the lock that was built with it goes, then the list itself.
  std::vector<std::uint32_t> Cours;
  // Stays empty when the base has no timetable instance.
  std::optional<TCompactageBloque> Bloque;
  TRemplir Remplir;  // destroyed first
};

// The displays suspended for a scope, resumed whatever happens.
class TAffichagesSuspendus {
 public:
  // The hooks are optional, and one that is not set is skipped.
  explicit TAffichagesSuspendus(TServicesAnneeScolaire& s) : Services(s) {
    if (Services.SuspendreAffichages) Services.SuspendreAffichages();
  }
  ~TAffichagesSuspendus() {
    if (Services.ReprendreAffichages) Services.ReprendreAffichages();
  }
  // A copy would call the resume hook a second time at the end of its own life.
  TAffichagesSuspendus(const TAffichagesSuspendus&) = delete;
  TAffichagesSuspendus& operator=(const TAffichagesSuspendus&) = delete;

 private:
  TServicesAnneeScolaire& Services;
};

std::string rasDate(double date) { return platform::FormaterDate("ddddd", date); }

// The rules installed for one base.
class TReglesAnneeBase : public IChangementDatesAnnee, public IChangementSemainesFeriees {
 public:
  TReglesAnneeBase(TContexteApplication* contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  // The order of the dates differs between the two interfaces: here both old dates come first,
  // then both new ones, while the functions called take old start, new start, old end, new end.
  // All are doubles, so the compiler would not catch a swap.
  bool ChangerDatesAnnee(double ancienDebut, double ancienFin, double nouveauDebut, double nouveauFin) override {
    TNetBase* base = Contexte->BaseExistante(Numero);
    return base != nullptr && ConfirmerChangementDates(base, ancienDebut, nouveauDebut, ancienFin, nouveauFin) &&
           AppliquerChangementDates(base, ancienDebut, nouveauDebut, ancienFin, nouveauFin);
  }
  // The flag appliquer is handed on as decaler: true shifts the alternation of the later weeks,
  // false inverts only inside the old holiday blocks. The resulting table is applied in both
  // cases.
  void AppliquerChangementSemainesFeriees(const TDH& anciennes, const TDH& nouvelles, bool appliquer,
                                          std::uint8_t) override {
    if (TNetBase* base = Contexte->BaseExistante(Numero))
      (void)AjusterQuinzainesSurSemainesFeriees(base, anciennes, nouvelles, appliquer, true, false);
  }

 private:
  // The number is kept instead of a pointer to the base: the base is looked up at each call, and
  // one that no longer exists makes the call do nothing or return false.
  TContexteApplication* Contexte;
  std::int32_t Numero;
};

using TReglesEtat = TEtatsParBase<std::unique_ptr<TReglesAnneeBase>>;
const char rasReglesCle = 0;

// Created at the first request and reused afterwards. The object sits behind a unique_ptr, so the
// address given to the installers stays the same even if the state that owns it is moved.
TReglesAnneeBase& rasRegles(TContexteApplication& contexte, std::int32_t numero) {
  auto& r = TReglesEtat::Obtenir(contexte, &rasReglesCle, numero);
  if (!r) r = std::make_unique<TReglesAnneeBase>(&contexte, numero);
  return *r;
}

IChangementDatesAnnee* rasFournirChangementDates(TContexteApplication& contexte, std::int32_t numero) {
  return &rasRegles(contexte, numero);
}

}  // namespace

// Weeks count from 1, and the times of day are dropped first. Days 0 to 6 after premier give 1 and
// day 7 gives 2. Because of floor, the day before premier gives 0, where a plain integer cast
// would give 1. The result is not limited to 1..52: callers that need a real week clamp it
// themselves.
std::int32_t NumeroSemaineAnnee(double date, double premier) {
  return static_cast<std::int32_t>(std::floor((std::trunc(date) - std::trunc(premier)) / 7.0)) + 1;
}

// ---------------------------------------------------------------------------
// Fortnights

TTableQuinzaines& TableQuinzaines(TNetBase* base) {
  // The table is returned by reference and shared: a function that computes into it changes what
  // the next reader of the same base sees, even if nothing has been stored.
  return TEtatsParBase<TTableQuinzaines>::Obtenir(*base->Contexte(), &rasTableCle, base->GetNumero());
}

// Rebuilds the table from the two stored sets. A week in neither set, such as a holiday, gets the
// opposite of the last week found in one, and dernier does not move, so a run of such weeks shares
// one value. With weeks 1 and 4 in q1 and week 5 in q2, weeks 1 to 6 read 1, 2, 2, 1, 2, 1. A week
// in both sets counts as 1.
TTableQuinzaines LireTableQuinzaines(const TDH& q1, const TDH& q2) {
  TTableQuinzaines t{};
  // Starting from 2 gives the value 1 to weeks that come before the first one found in a set.
  std::int32_t dernier = 2;
  for (std::int32_t n = 1; n <= 52; ++n) {
    if (q1.Contient(n))
      t[n - 1] = dernier = 1;
    else if (q2.Contient(n))
      t[n - 1] = dernier = 2;
    else
      t[n - 1] = (dernier & 1) + 1;
  }
  return t;
}

// Replaces the shared table with what the stored sets say, dropping any computed values that were
// not applied; without settings it leaves the table as it is.
void ChargerTableQuinzaines(TNetBase* base) {
  if (const TypeInfosBase* infos = rasInfos(base))
    TableQuinzaines(base) = LireTableQuinzaines(DomaineFrequence(*infos, 1), DomaineFrequence(*infos, 2));
}

// With a cycle of 2 and weeks 2 and 3 on holiday, weeks 1 to 5 read 1, 2, 2, 2, 1: both holiday
// weeks announce the value of week 4. A cycle below 1 is taken as 1, which fills the table with 1
// and avoids a modulo by zero.
TTableQuinzaines CalculerAlternance(std::int32_t cycle, const TDH& vacances) {
  TTableQuinzaines t{};
  const std::int32_t l = std::max(cycle, 1);
  std::int32_t v = 1;
  // A holiday week takes the value of the next working week: the value moves on only after a
  // working week, so the holiday weeks before it share its value.
  for (std::int32_t n = 1; n <= 52; ++n) {
    t[n - 1] = v;
    if (!vacances.Contient(n)) v = v % l + 1;
  }
  return t;
}

// The shared table is overwritten even when appliquer is false; in that case nothing is stored and
// the caller finds the result in TableQuinzaines.
bool CalculerAlternance(TNetBase* base, std::int32_t cycle, bool appliquer, bool verifier) {
  const TypeInfosBase* infos = rasInfos(base);
  if (infos == nullptr) return false;
  TTableQuinzaines& t = TableQuinzaines(base);
  t = CalculerAlternance(cycle, infos->SemainesVacances);
  return !appliquer || AppliquerTableQuinzaines(base, t, verifier, false);
}

// Adds decalage to the values of the weeks after apres up to and including jusqua, wrapping within
// the cycle. Week apres itself is left alone, and the bounds are cut to 1..52, so an empty range
// changes nothing.
void InverserQuinzaines(TTableQuinzaines& table, std::int32_t apres, std::int32_t jusqua, std::int32_t cycle,
                        std::int32_t decalage) {
  const std::int32_t l = std::max(cycle, 1);
  for (std::int32_t n = std::max(apres + 1, 1); n <= std::min(jusqua, 52); ++n) {
    // The values start at 1, so they are brought to base 0 for the modulo and back. With a cycle
    // of 2 and a shift of 1, value 1 becomes 2 and 2 becomes 1. C++ keeps the sign of a negative
    // operand: a shift of -1 on value 1 in a cycle of 3 gives -1, which the next line brings to 2
    // and stores as 3.
    const std::int32_t r = (decalage + table[n - 1] - 1) % l;
    table[n - 1] = (r < 0 ? r + l : r) + 1;
  }
}

// Set 0 holds all the working weeks, sets 1 and 2 those of each fortnight, and a holiday week is
// in none of them. In a cycle longer than 2, a week of value 3 or more appears in set 0 only.
TFrequences ConstruireDomainesFrequences(const TTableQuinzaines& table, const TDH& vacances) {
  TFrequences f{TDH::AnneeEntiere() - vacances, TDH{}, TDH{}};
  for (std::int32_t n = 1; n <= 52; ++n) {
    if (vacances.Contient(n)) continue;
    if (table[n - 1] == 1) f[1].Inclure(n);
    if (table[n - 1] == 2) f[2].Inclure(n);
  }
  return f;
}

// A period is changed as soon as one of its weeks has a value in the table that the matching old
// set does not confirm. With week 2 in q2 and the table now giving it 1, a period holding week 2
// is listed. A week that was in neither old set counts as changed when the table gives it 1 or 2.
std::vector<std::uint32_t> ChercherPeriodesModifiees(const TTableQuinzaines& table,
                                                     const std::vector<std::pair<std::uint32_t, TDH>>& periodes,
                                                     const TDH& q1, const TDH& q2) {
  std::vector<std::uint32_t> modifiees;
  for (const auto& [numero, semaines] : periodes)
    for (std::int32_t n = 1; n <= 52; ++n)
      if (semaines.Contient(n) && ((table[n - 1] == 1 && !q1.Contient(n)) || (table[n - 1] == 2 && !q2.Contient(n)))) {
        // Leaving at the first such week keeps each entry from being listed twice.
        modifiees.push_back(numero);
        break;
      }
  return modifiees;
}

// Two filters: the course itself must pass the tests on status, parent, state, period and
// potential weeks, then one of the periods must lie wholly inside its potential weeks and be tied
// to its calendar. A course that cannot be read does not match.
bool CoursSurPeriodeModifiee(TNetBase* base, std::uint32_t cours, const std::vector<std::uint32_t>& periodes) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return false;
  if (c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursFils || c.Etat == EC_EnEchec ||
      c.Etat == EC_NonPlace || c.Periode != PS_SemaineAB || c.DomainePotentiel == TDH::AnneeEntiere())
    return false;
  for (const std::uint32_t p : periodes) {
    const TDH semaines = TPeriode::GetDomaine(base, p);
    // The test for an empty set is needed: an empty set minus anything is empty, so a period
    // without weeks would otherwise match every course.
    if (!semaines.EstVide() && (semaines - c.DomainePotentiel).EstVide() &&
        TPeriode::ExisteRelation(base, p, c.Calendrier))
      return true;
  }
  return false;
}

std::vector<std::uint32_t> ChercherCoursDesPeriodesModifiees(TNetBase* base,
                                                              const std::vector<std::uint32_t>& periodes) {
  std::vector<std::uint32_t> cours;
  // Spares a walk through all the courses when no period changed, which is also the case when the
  // caller asked for no check.
  if (periodes.empty()) return cours;
  (void)TCours::PourChaqueSelon(
      base, [](const TypeCours&) { return true; },
      [&](std::uint32_t n) {
        if (CoursSurPeriodeModifiee(base, n, periodes)) cours.push_back(n);
        return false;
      });
  return cours;
}

// Takes each course off and puts it back at the same place, so that it follows the new weeks.
// Returns the courses that could not be fully restored; without a timetable that is the whole list
// given.
std::vector<std::uint32_t> ReplacerCours(TNetBase* base, const std::vector<std::uint32_t>& cours) {
  std::vector<std::uint32_t> nonPlaces;
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  if (edt == nullptr) return cours;
  for (const std::uint32_t n : cours) {
    // Read before the course is taken off: this copy is what gives back the place, period, weeks,
    // duration and lock. Courses outside the states handled are passed over and not reported.
    TypeCours c;
    if (!TCours::Lire(base, n, c) || c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursFils ||
        c.Etat == EC_EnEchec || c.Etat == EC_NonPlace)
      continue;
    // Its lock is put back after: taken off without the lock check.
    if (DeposerUnCours(*edt, n, c.DomaineCours, 1) != 0 ||
        PlacerCours(*edt, n, c.Place, c.Periode, c.DomaineCours, c.Duree, 0).Refuse != 0) {
      nonPlaces.push_back(n);
      continue;
    }
    // The lock follows the state read at the start: level 1 for EC_Impose, 2 for EC_ToujoursPose.
    // A course placed again whose lock fails is reported as well.
    if ((c.Etat == EC_Impose || c.Etat == EC_ToujoursPose) &&
        VerrouillerUnCours(*edt, n, c.Etat == EC_Impose ? 1 : 2) != 0)
      nonPlaces.push_back(n);
  }
  return nonPlaces;
}

bool AppliquerTableQuinzaines(TNetBase* base, const TTableQuinzaines& table, bool verifier, bool garderAnnulations) {
  const TypeInfosBase* infos = rasInfos(base);
  if (infos == nullptr) return false;
  // The holiday weeks are read from the settings at this point, so callers that recompute them
  // must do so before the call.
  const TFrequences s = ConstruireDomainesFrequences(table, infos->SemainesVacances);
  TContexteApplication& contexte = *base->Contexte();
  // The fortnight periods that the new table changes, read before the sets are written.
  std::vector<std::uint32_t> modifiees;
  if (verifier) {
    std::vector<std::pair<std::uint32_t, TDH>> periodes;
    for (const std::uint32_t p : PeriodesDUneQuinzaine(base)) periodes.emplace_back(p, TPeriode::GetDomaine(base, p));
    modifiees = ChercherPeriodesModifiees(table, periodes, DomaineFrequence(*infos, 1), DomaineFrequence(*infos, 2));
  }
  // The checks, the three sets and the moved courses share one transaction, and each refused step
  // returns false from it.
  return EssayerDansTransaction(base, [&] {
    if (verifier) {
      TResultatParCode* r = nullptr;
      if (!rasResultat(base, AjusterDisponibilitesQuinzaines(base, s[0], s[1], s[2], &r), r)) return false;
    }
    if (!rasEcrireFrequences(base, s)) return false;
    // The sets are written before any course is moved, so the courses are placed on the new weeks.
    // Without verifier the list of periods is empty and no course is touched.
    if (const std::vector<std::uint32_t> cours = ChercherCoursDesPeriodesModifiees(base, modifiees); !cours.empty()) {
      std::vector<std::uint32_t> nonPlaces;
      ExecuterAvecPatienceDonnees(&contexte, TraduireOuCle("FicAffFrequenceTraitementEnCours"),
                                  [&] { nonPlaces = ReplacerCours(base, cours); });
      // Courses that could not be put back are only announced: the change still goes through.
      if (!nonPlaces.empty())
        (void)AfficherMessageDonnees(&contexte, TraduireOuCle("FicAffFrequenceDesCoursDepositionnes"), 0, rasOk);
    }
    if (verifier && !garderAnnulations) {
      // The cancellations that the absences give the courses, made again on the new weeks.
      TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(contexte, base->GetNumero());
      if (IAbsencesParSemaine* absences = edt.Services().Absences) {
        // The numbers are collected first and treated afterwards, so that the courses are not
        // altered while they are being walked.
        std::vector<std::uint32_t> cours;
        (void)TCours::PourChaqueSelon(
            base, [](const TypeCours& c) { return c.StatutCours == 0; },
            [&](std::uint32_t n) {
              cours.push_back(n);
              return false;
            });
        for (const std::uint32_t n : cours) absences->AnnulerCoursPourAbsences(n);
      }
    }
    return true;
  });
}

// Compares the holiday weeks before and after, and corrects the table in one of two ways. Both
// start from the stored sets, reloaded just below, so calling this twice does not depend on what
// the shared table held.
bool AjusterQuinzainesSurSemainesFeriees(TNetBase* base, const TDH& anciennes, const TDH& nouvelles, bool decaler,
                                         bool verifier, bool garderAnnulations) {
  if (rasInfos(base) == nullptr) return false;
  ChargerTableQuinzaines(base);
  TTableQuinzaines& t = TableQuinzaines(base);
  for (std::int32_t n = 1; n <= 52; ++n) {
    const bool avant = anciennes.Contient(n), apres = nouvelles.Contient(n);
    if (decaler) {
      // Each week whose holiday state changed inverts all the weeks after it. If week 10 becomes a
      // holiday, a run of 2, 1, 2 from week 10 becomes 2, 2, 1: it now shares the value of week
      // 11, the rule of CalculerAlternance. Two changes cancel out beyond the second.
      if (avant != apres) InverserQuinzaines(t, n, 52, 2, 1);
    } else if (avant && !apres) {
      // A freed week inverts the rest of its old holiday block and nothing beyond. If weeks 10 to
      // 12 all held 1 and all are freed, week 10 inverts 11 and 12, then week 11 inverts 12, which
      // leaves 1, 2, 1.
      std::int32_t g = n;
      while (g < 52 && anciennes.Contient(g + 1)) ++g;
      InverserQuinzaines(t, n, g, 2, 1);
    }
  }
  return AppliquerTableQuinzaines(base, t, verifier, garderAnnulations);
}

bool ReinitialiserQuinzaines(TNetBase* base, bool verifier) {
  TypeInfosBase* infos = rasInfos(base);
  if (infos == nullptr) return false;
  // The holiday weeks are not stored settings: written in place, as their recomputation does.
  infos->SemainesVacances = SemainesFeriees(base);
  TTableQuinzaines& t = TableQuinzaines(base);
  t = CalculerAlternance(2, infos->SemainesVacances);
  return AppliquerTableQuinzaines(base, t, verifier, false);
}

// ---------------------------------------------------------------------------
// Dates of the year

std::string TexteAvertissementChangementDates(const THorsDates& hors, double o1, double n1, double o2, double n2) {
  // Days are lost at the start when the year begins later, and at the end when it finishes
  // earlier. An extended year sets neither flag, and no range of dates is then written.
  const bool debut = o1 < n1, fin = o2 > n2;
  const auto cle = [](const char* c) { return TraduireOuCle(c); };
  std::string t;
  if (hors.JoursFeries || hors.Absences) {
    t = cle(hors.JoursFeries && hors.Absences ? "WinParametreEtablissementAnneeScolaireAbsencesEtJrFeries"
            : hors.JoursFeries                ? "WinParametreEtablissementAnneeScolaireJrFeries"
                                              : "WinParametreEtablissementAnneeScolaireAbsences");
    const std::string du = " " + cle("WinParametreEtablissementAnneeScolaireDu") + " ";
    const std::string au = " " + cle("FicEtatAu") + " ";
    if (debut && fin)
      t += du + rasDate(o1) + au + rasDate(n1) + " " + cle("WinParametreEtablissementAnneeScolaireEtDu") + " " +
           rasDate(n2) + au + rasDate(o2) + ".";
    else if (debut)
      t += du + rasDate(o1) + au + rasDate(n1) + ".";
    else if (fin)
      t += du + rasDate(n2) + au + rasDate(o2) + ".";
  }
  if (hors.Periodes || hors.Conseils) {
    // The first group present opens the message with its full wording; a later group uses the
    // short wording on a new line.
    const bool deux = hors.Periodes && hors.Conseils;
    if (!t.empty())
      t += "\r\n" + cle(deux             ? "WinParametreEtablissementAnneeScolaireLesPeriodesEtConseils"
                        : hors.Periodes ? "WinParametreEtablissementAnneeScolaireLesPeriodes"
                                        : "WinParametreEtablissementAnneeScolaireLesConseils");
    else
      t = cle(deux             ? "WinParametreEtablissementAnneeScolaireAttentionPeriodesEtConseils"
              : hors.Periodes ? "WinParametreEtablissementAnneeScolaireAttentionPeriodes"
                              : "WinParametreEtablissementAnneeScolaireAttentionConseils");
    const std::string avant = " " + cle("WinParametreEtablissementAnneeScolaireFinissantAvant") + " " + rasDate(n1);
    if (debut && fin)
      t += avant + " " + cle("WinParametreEtablissementAnneeScolaireOuCommencantApres") + " " + rasDate(n2) + ".";
    else if (debut)
      t += avant + ".";
    else if (fin)
      t += " " + cle("WinParametreEtablissementAnneeScolaireCommencantApres") + " " + rasDate(n2) + ".";
  }
  if (hors.Sessions) {
    if (!t.empty())
      t += "\r\n" + cle("WinParametreEtablissementAnneeScolaireDePlusSessionsPartielles");
    else
      t = cle("WinParametreEtablissementAnneeScolaireAttentionSessions");
  }
  // The question is added only if something was reported, so an empty text means that there is
  // nothing to confirm; ConfirmerChangementDates relies on this.
  if (!t.empty()) t += "\r\n" + cle("WinParametreEtablissementAnneeScolaireVoulezVousContinuer");
  return t;
}

// True as soon as a closed period loses even one day, which is stricter than PeriodesHorsSemaines,
// where the period must lie wholly outside.
bool PeriodeClotureeHorsDates(TNetBase* base, double n1, double n2) {
  const TypeInfosBase* infos = rasInfos(base);
  if (infos == nullptr) return false;
  const double o1 = std::trunc(infos->DebutAnnee()), o2 = std::trunc(infos->FinAnnee());
  for (const auto& [numero, p] : TPeriode::Periodes(base)) {
    (void)numero;
    // An empty period has no first or last week to turn into a date.
    if (p.EstCloturee == 0 || p.DomainePeriode.EstVide()) continue;
    const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(p.DomainePeriode);
    const std::int32_t derniere = TMethodesDomaine::DerniereSemaine(p.DomainePeriode);
    const double premierJour = o1 + 7.0 * (premiere - 1);
    // Weeks are turned back into days from the old start: with a start at day 1000, weeks 3 to 5
    // run from 1014 to 1034. The last day is cut to the end of the year, which may fall inside its
    // last week.
    const double dernierJour = std::min(o1 + 7.0 * (derniere - 1) + 6, o2);
    if (std::trunc(n1) > premierJour || std::trunc(n2) < dernierJour) return true;
  }
  return false;
}

// Counts the periods that have no week left between w1 and w2. For weeks 3 to 40, a period of
// weeks 1 to 2 counts and one of weeks 2 to 10 does not. A base with fewer than two periods gives
// 0, and whole-year periods are ignored.
std::uint32_t PeriodesHorsSemaines(TNetBase* base, std::int32_t w1, std::int32_t w2) {
  const auto periodes = TPeriode::Periodes(base);
  if (periodes.size() < 2) return 0;
  std::uint32_t n = 0;
  for (const auto& [numero, p] : periodes) {
    (void)numero;
    if (p.DomainePeriode == TDH::AnneeEntiere() || p.DomainePeriode.EstVide()) continue;
    if (TMethodesDomaine::DerniereSemaine(p.DomainePeriode) < w1 ||
        TMethodesDomaine::PremiereSemaine(p.DomainePeriode) > w2)
      ++n;
  }
  return n;
}

bool ConfirmerChangementDates(TNetBase* base, double o1, double n1, double o2, double n2) {
  if (base == nullptr || base->Contexte() == nullptr) return false;
  TContexteApplication* contexte = base->Contexte();
  // A closed period rules the change out without a question; everything found further down can be
  // accepted by the user.
  if (PeriodeClotureeHorsDates(base, n1, n2)) {
    (void)AfficherMessageDonnees(
        contexte, TraduireOuCle("WinParametreEtablissementAnneeScolairePresencePeriodeCloturee"), rasGenreAvertissement,
        rasOk, TraduireOuCle("WinParametreEtablissementAnneeScolaireModificationImpossible"));
    return false;
  }
  // The new dates are numbered from the old start, because the stored weeks still are: a year
  // starting 14 days later gives w1 = 3. A year starting earlier gives 0 or less.
  const std::int32_t w1 = NumeroSemaineAnnee(n1, o1), w2 = NumeroSemaineAnnee(n2, o1);
  THorsDates hors;
  hors.JoursFeries = ExisteJourFerieHorsAnnee(base, n1, n2);
  hors.Periodes = PeriodesHorsSemaines(base, w1, w2) > 0;
  if (IDonneesDateesAnneeScolaire* d = rasDonnees(base)) {
    hors.Absences = d->AbsencesHorsSemaines(w1, w2) > 0;
    hors.Conseils = d->ConseilsHorsDates(n1, n2) > 0;
    hors.Sessions = d->SessionsPartiellementHorsDates(n1, n2) > 0;
  }
  const std::string t = TexteAvertissementChangementDates(hors, o1, n1, o2, n2);
  return t.empty() || AfficherMessageDonnees(contexte, t, rasGenreQuestion, rasOui | rasNon) == rasReponseOui;
}

// Moves the dated data to the new weeks without storing the new dates. It writes through many
// orders and stops at the first failure, so it is meant to run inside a transaction, as
// AppliquerChangementDates does.
bool DecalerDonneesSurChangementDates(TNetBase* base, double o1, double n1, double o2, double n2) {
  TypeInfosBase* infos = rasInfos(base);
  if (infos == nullptr) return false;
  const std::int32_t w1 = NumeroSemaineAnnee(n1, o1), w2 = NumeroSemaineAnnee(n2, o1), w3 = NumeroSemaineAnnee(o2, o1);
  TResultatParCode* r = nullptr;
  if (!rasResultat(base, AjusterJoursFeriesAnneeScolaire(base, n1, n2, &r), r)) return false;
  // The holiday weeks of the new dates (not stored settings: written in place).
  TAnneeFeriee annee = AnneeFerieeDeBase(base);
  // The new dates are put in by hand, because the settings keep the old ones until the end of
  // AppliquerChangementDates.
  annee.Premier = n1;
  annee.Dernier = n2;
  infos->SemainesVacances = SemainesFeriees(base, annee);
  // Needs the old fortnights, so it has to run before the last line of this function replaces
  // them.
  const TQuinzaines f = DecalerQuinzaines(w1, w2, w3, infos->SemainesVacances, DomaineFrequence(*infos, 1),
                                          DomaineFrequence(*infos, 2));
  if (!rasAdaptation(base, AdapterPeriodesALaNouvelleAnnee(base, w1, w2, w3))) return false;
  if (IDonneesDateesAnneeScolaire* d = rasDonnees(base))
    if (!d->DecalerSurChangementDates(n1, n2, w1, w2, w3)) return false;
  const auto periodes = rasPeriodesParCalendrier(base);
  if (!rasAdaptation(base, AdapterCoursALaNouvelleAnnee(base, w1, w2, w3, f))) return false;
  if (!rasAdaptation(base, AdapterSubstitutsALaNouvelleAnnee(base, w1, w2, w3))) return false;
  if (!rasResultat(base, DecalerDisponibilites(base, w1, w2, w3, &r), r)) return false;
  rasAlternancesSiPeriodesChangees(base, periodes, false);
  return rasEcrireFrequences(base, {f.Semaines, f.Q1, f.Q2});
}

// The data are moved first and the two dates stored after, in the same transaction. The old dates
// come in as arguments, so the week numbers do not depend on when the settings change.
bool AppliquerChangementDates(TNetBase* base, double o1, double n1, double o2, double n2) {
  TypeInfosBase* infos = rasInfos(base);
  if (infos == nullptr) return false;
  TContexteApplication& contexte = *base->Contexte();
  const bool fait = rasEnTransaction(base, [&] {
    return DecalerDonneesSurChangementDates(base, o1, n1, o2, n2) &&
           rasReglage(base, SetDateDebutAnnee(contexte, *infos, n1)) &&
           rasReglage(base, SetDateFinAnnee(contexte, *infos, n2));
  });
  // Runs outside the transaction, and only once it has succeeded.
  if (fait) ApresChangementDates(base);
  return fait;
}

void ApresChangementDates(TNetBase* base) {
  CalculerSemainesAnnee(base);
  if (TPeriode::Nombre(base) == 1) (void)TPeriode::ChercherAnneeComplete(base);
  TServicesAnneeScolaire& s = ServicesAnneeScolaire(*base->Contexte(), base->GetNumero());
  // Called last, so that the displays it refreshes find the weeks already recomputed.
  if (s.ActualiserApresChangementCalendrier) s.ActualiserApresChangementCalendrier();
}

// ---------------------------------------------------------------------------
// Change of school year

void InitialiserChangementAnneeScolaire(TNetBase* base, TypeChangementAnneeScolaire& r) {
  // Reset before the test, so a base without settings still leaves the caller with default values
  // and not old ones.
  r = TypeChangementAnneeScolaire{};
  const TypeInfosBase* infos = rasInfos(base);
  if (infos == nullptr) return;
  const auto premier = static_cast<std::int32_t>(infos->PremierJourSemaine());
  // The proposal starts from the current dates, brought to week limits with the base's own first
  // day of the week.
  r.NouveauPremier = DebutDeSemaine(std::trunc(infos->DebutAnnee()), premier);
  r.NouveauDernier = FinDeSemaine(infos->FinAnnee() - 2, premier);
  r.NombreCalendriers = TCalendrier::Nombre(base);
}

// The order of the steps matters: some read the old fortnights and others the new ones, and the
// sets are switched in the middle. A failure leaves the earlier steps done, so the caller has to
// provide the transaction, as ExecuterChangementAnneeScolaire does.
bool ChangerAnneeScolaire(TNetBase* base, const TypeChangementAnneeScolaire& r, double o1, double o2) {
  TypeInfosBase* infos = rasInfos(base);
  if (infos == nullptr) return false;
  // Limited because the week tables stop at 52: a last day 364 days after the first gives 53,
  // brought back to 52.
  const std::int32_t wn = std::clamp(NumeroSemaineAnnee(r.NouveauDernier, r.NouveauPremier), 1, 52);
  const std::int32_t wo = std::clamp(NumeroSemaineAnnee(o2, o1), 1, 52);
  TResultatParCode* rp = nullptr;
  if (NombreJoursFeries(base) > 0 &&
      !rasResultat(base, ExecuterOrdreGenre(OrdreJourFerie(base, "TOrdreSupprimerTousLesJoursFeries", 0), &rp), rp))
    return false;
  // The new fortnights computed, the old ones stored back for the steps that read them.
  const TFrequences anciennes = infos->DomainesFrequences;
  // Used here as a calculator: it stores its result, which is read back from the settings before
  // the old sets are restored. With verifier false, it neither compares periods nor moves courses.
  if (!ReinitialiserQuinzaines(base, false)) return false;
  const TFrequences nouvelles = infos->DomainesFrequences;
  if (!rasEcrireFrequences(base, anciennes)) return false;
  if (IDonneesDateesAnneeScolaire* d = rasDonnees(base))
    if (!d->ChangerAnnee(r, o1)) return false;
  if (!rasEleves(base, r)) return false;
  // Held until the function returns, through each of the early exits below.
  TVerrouCompactageAnnee verrou(base);
  // Counted before anything adapts the courses or the periods, to be compared once both are done.
  const auto periodes = rasPeriodesParCalendrier(base);
  // Several choices are worded the other way round: the user says what to keep, the options say
  // what to remove, hence the negations.
  TOptionsAdaptationParametres options;
  options.SupprimerTout = !r.GarderCours;
  options.SupprimerPeres = r.GarderSeulementCoursSimples;
  options.Deposer = r.DeplacerCours;
  options.Depersonnaliser = r.SupprimerModeRepartition;
  options.ParCalendrier = !r.GarderCalendriers;
  options.SemainesA = r.SemainesGardeesCalendrier1;
  options.SemainesB = r.SemainesGardeesCalendrier2;
  const TQuinzaines q{nouvelles[0], nouvelles[1], nouvelles[2]};
  if (!rasAdaptation(base, AdapterCoursAuxParametres(base, options, wn, wo, q))) return false;
  if (!rasResultat(base, AjusterDisponibilitesQuinzaines(base, nouvelles[0], nouvelles[1], nouvelles[2], &rp), rp))
    return false;
  // From here on the stored sets are the new ones; the steps above that need them receive them as
  // arguments.
  if (!rasEcrireFrequences(base, nouvelles)) return false;
  if (!rasResultat(base,
                   AjusterDisponibilitesNombreSemaines(base, static_cast<std::uint32_t>(wo),
                                                       static_cast<std::uint32_t>(wn), &rp),
                   rp))
    return false;
  if (!rasAdaptation(base, AdapterPeriodesAuxParametres(base, r.GarderCalendriers, wn, wo))) return false;
  // When the calendars are not kept, the alternations are recomputed even if the number of periods
  // happens to be the same.
  rasAlternancesSiPeriodesChangees(base, periodes, !r.GarderCalendriers);
  if (!r.GarderContraintesMatieres && !rasContraintesMatieres(base)) return false;
  // Choice 1 assigns the standard availabilities, choice 2 removes them, and any other value
  // leaves them alone. The two orders identify the resource with different codes, which is why
  // each row carries both.
  for (const auto& [choix, genreArticle, genreRessource] :
       {std::tuple{r.IndisponibilitesProfesseurs, GA_Professeur, std::uint8_t{0}},
        std::tuple{r.IndisponibilitesClasses, GA_Classe, std::uint8_t{2}}}) {
    if (choix == 1 && !rasResultat(base, AffecterDisponibilitesStandards(base, genreArticle, &rp), rp)) return false;
    if (choix == 2 && !rasResultat(base, SupprimerDisponibilitesDesRessources(base, genreRessource, &rp), rp))
      return false;
  }
  if (!r.GarderIndisponibilitesSalles &&
      !rasResultat(base, SupprimerDisponibilitesDesRessources(base, std::uint8_t{4}, &rp), rp))
    return false;
  if (!r.GarderContraintesProfesseurs && !rasResultat(base, ReInitialiserContraintesProfesseurs(base, &rp), rp))
    return false;
  if (!r.GarderContraintesClasses &&
      !rasResultat(base, ReinitialiserContraintesClasses(TAccesClasses::Table(base), &rp), rp))
    return false;
  return true;
}

bool ExecuterChangementAnneeScolaire(TNetBase* base, const TypeChangementAnneeScolaire& r, double o1, double o2) {
  if (rasInfos(base) == nullptr) return false;
  bool fait = false;
  {
    // The inner block ends before the follow-up step, so the displays are already resumed when
    // that step refreshes them. They are resumed as well if an exception passes through.
    TAffichagesSuspendus suspendus(ServicesAnneeScolaire(*base->Contexte(), base->GetNumero()));
    fait = rasEnTransaction(base, [&] { return ChangerAnneeScolaire(base, r, o1, o2); });
  }
  if (fait) ApresChangementAnneeScolaire(base);
  return fait;
}

void ApresChangementAnneeScolaire(TNetBase* base) { ApresChangementDates(base); }

// Cuts an interval to a window and counts it from the start of that window, from 0. The interval 5
// to 12 in the window 8 to 20 gives 0 to 4. Without overlap the interval comes back unchanged,
// with the last field set to true, so callers must read that field before using the bounds.
TIntervalleRecadre RecadrerIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t debutFenetre,
                                      std::int32_t finFenetre) {
  if (debutFenetre > fin || finFenetre < debut) return {debut, fin, true};
  return {std::max(debut, debutFenetre) - debutFenetre, std::min(fin, finFenetre) - debutFenetre, false};
}

// ---------------------------------------------------------------------------
// Installation

TServicesAnneeScolaire& ServicesAnneeScolaire(TContexteApplication& contexte, std::int32_t numeroBase) {
  // Returned by reference, so hooks set on it are seen by the later operations on the same base.
  return TEtatsParBase<TServicesAnneeScolaire>::Obtenir(contexte, &rasServicesCle, numeroBase);
}

// One object serves both interfaces, so date changes and holiday-week changes of a base reach the
// same rules. Calling this again installs the same object.
void InstallerReglesAnneeScolaire(TContexteApplication& contexte, std::int32_t numeroBase) {
  TReglesAnneeBase& r = rasRegles(contexte, numeroBase);
  InstallerChangementDatesAnnee(contexte, numeroBase, &r);
  InstallerChangementSemainesFeriees(contexte, numeroBase, &r);
}

// Registers a function and not an object: the rules of a base are then created when that function
// is first called for it.
void InitialiserReglesAnneeScolaire() { InstallerChangementDatesAnneeParDefaut(&rasFournirChangementDates); }

// Withdraws the function registered by InitialiserReglesAnneeScolaire; rules already created stay
// with their context.
void FinaliserReglesAnneeScolaire() { InstallerChangementDatesAnneeParDefaut(nullptr); }

}  // namespace brevanor
