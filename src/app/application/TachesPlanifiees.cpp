/*
 * Runs work on a schedule made of a start and a period, both counted in days. Timer ticks and
 * service passes meet in ExecuterSiEcheance, which decides whether the task is due, calls the
 * virtual Executer, then moves the next run forward or switches the task off. SurMinuterie rearms
 * the timer after that, while Travailler goes on to the next listed task. The timer callbacks and
 * the service's list hold bare pointers to the task, so AvantDestruction must cut both links
 * before the object goes.
 */
#include "app/application/TachesPlanifiees.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/Horloge.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCustomTachePlanifiee, TObjetInterfacable, ITachePlanifiee)
BV_DEFINIR_CLASSE(TTacheSauvegarde, TCustomTachePlanifiee)
BV_DEFINIR_CLASSE(TStockageTachesPlanifieesParThread, TStockageObjetsParThread)
BV_DEFINIR_CLASSE(TServiceTachesPlanifiees, TServiceObjets)
BV_DEFINIR_CLASSE_META(TSingletonTachesPlanifiees, TSingletonServiceObjets, TSingletonTachesPlanifiees::TMeta)

namespace {

constexpr double millisecondesParJour = 86400000.0;
// How far past its run time a task counts as due (about 86 ms).
constexpr double toleranceEcheance = 1e-6;

// Null for a null object as well as for one that does not offer the interface, so callers need a
// single test.
ITachePlanifiee* tacheDe(TObject* objet) {
  auto* o = dynamic_cast<TObjetInterfacable*>(objet);
  return o != nullptr ? o->Comme<ITachePlanifiee>() : nullptr;
}

// The number of whole periods from the date to now, plus one: the step to the first
// occurrence after now. Counted in whole milliseconds, so that a date lying a whole number of
// periods back is not one short by the rounding of a real division; kept within what a double
// counts exactly.
double pasJusquApres(double depuis, double periode, double maintenant) {
  constexpr double plusGrand = 9.0e15;
  const double ecart = std::round((maintenant - depuis) * millisecondesParJour);
  const double pas = std::round(periode * millisecondesParJour);
  // Stepping by one period is the fallback, because converting a NaN or an infinity to an integer
  // is undefined.
  if (!std::isfinite(ecart) || !std::isfinite(pas)) return 1.0;
  const auto e = static_cast<std::int64_t>(std::clamp(ecart, 0.0, plusGrand));
  // At least 1 ms, so that a period that rounds to zero cannot cause a division by zero.
  const auto p = static_cast<std::int64_t>(std::clamp(pas, 1.0, plusGrand));
  // With a daily period and a date 2.5 days back, 216000000 / 86400000 gives 2, so the step is 3
  // and lands half a day ahead. Exactly 2 days back also gives 3, which keeps the result strictly
  // after now.
  return static_cast<double>(std::min<std::int64_t>(e / p + 1, static_cast<std::int64_t>(plusGrand)));
}

}  // namespace

double TEnvironnementTaches::Maintenant() const { return Horloge ? Horloge() : platform::MaintenantDateHeure(); }

std::unique_ptr<IMinuterie> TEnvironnementTaches::NouvelleMinuterie() const {
  if (FabriqueMinuterie) return FabriqueMinuterie();
  return std::make_unique<TMinuterieManuelle>();
}

std::uint32_t IntervalleAvecMarge(double attente) {
  constexpr double plusLongue = std::numeric_limits<std::uint32_t>::max();
  const double w = std::isfinite(attente) ? std::max(0.0, std::round(attente * millisecondesParJour)) : plusLongue;
  // A wait of one second becomes 1000 + 50 = 1050 ms. The margin reaches its 60 s ceiling at a
  // wait of 20 minutes.
  const double marge = std::min(5.0 * std::floor(w / 100.0), 60000.0);
  return static_cast<std::uint32_t>(std::min(w + marge, plusLongue));
}

double PremiereOccurrenceApres(double debut, double periode, double maintenant) {
  if (!std::isfinite(debut)) return maintenant;
  // The negated comparison also catches a NaN period. Without a usable period there is nothing to
  // step by, so a past start comes back unchanged.
  if (debut >= maintenant || !(periode > 0)) return debut;
  // Start 10.0, period 0.5 and now 11.2 give a step of 3, hence 11.5.
  return debut + pasJusquApres(debut, periode, maintenant) * periode;
}

// ---------------------------------------------------------------------------
// TCustomTachePlanifiee

TCustomTachePlanifiee::TCustomTachePlanifiee(bool parService, TEnvironnementTaches environnement)
    : EnService(parService), Environnement(std::move(environnement)) {
  if (EnService) {
    (void)TSingletonTachesPlanifiees::ClasseStatique().Ajouter(this);
  } else {
    FMinuterie = Environnement.NouvelleMinuterie();
    FMinuterie->Arreter();
    // The callback captures this without owning it; AvantDestruction empties it again.
    FMinuterie->SetSurTop([this] { SurMinuterie(); });
  }
}

void TCustomTachePlanifiee::AvantDestruction() {
  if (EnService) {
    // The service may not exist, and then there is no list to leave.
    if (TServiceTachesPlanifiees* service = TSingletonTachesPlanifiees::ServiceExistant()) (void)service->Retirer(this);
  } else if (FMinuterie) {
    FMinuterie->Arreter();
    FMinuterie->SetSurTop({});
  }
  TObjetInterfacable::AvantDestruction();
}

TCustomTachePlanifiee::~TCustomTachePlanifiee() = default;

void TCustomTachePlanifiee::SetActive(bool active) {
  Active = active;
  if (active)
    ArmerMinuterie();
  else if (FMinuterie)
    FMinuterie->Arreter();
}

// False clears this flag alone: the activation, the one-shot flag and the zero period left by an
// earlier true all stay.
void TCustomTachePlanifiee::SetImmediate(bool immediate) {
  Immediate = immediate;
  if (!immediate) return;
  SetActive(true);
  SetUneSeuleFois(true);
  SetDebut(Maintenant());
}

void TCustomTachePlanifiee::SetUneSeuleFois(bool uneSeuleFois) {
  UneSeuleFois = uneSeuleFois;
  if (!uneSeuleFois) return;
  // Zeroed before activation because arming reads the period; a zero period is also what makes
  // ExecuterSiEcheance switch the task off after its run.
  Periode = 0;
  SetActive(true);
}

void TCustomTachePlanifiee::ArmerMinuterie() {
  if (EnService || !Active || !(Debut > 0) || !FMinuterie) return;
  // Without a period the timer ticks about once a second, and each tick checks whether the start
  // has been reached.
  double attente = UneSeconde;
  if (Periode > 0 && Prochaine != 0) {
    const double maintenant = Maintenant();
    attente = PremiereOccurrenceApres(Debut, Periode, maintenant) - maintenant;
    if (attente == 0) attente = 1.0;  // due exactly now: the next day
  }
  FMinuterie->Arreter();
  FMinuterie->SetIntervalle(IntervalleAvecMarge(attente));
  FMinuterie->Demarrer();
}

void TCustomTachePlanifiee::SurMinuterie() {
  TErreur* erreur = ExecuterSiEcheance();
  // Rearmed after the run, since the run may have changed the schedule or deactivated the task;
  // for an inactive task this call does nothing.
  ArmerMinuterie();
  if (erreur == nullptr) return;
  TSingletonTachesPlanifiees::Service()->Notifier(EvenementTraitement, erreur);
  // The error belongs to this method once the run returns it, so it is released after the
  // subscribers have been notified.
  Liberer(erreur);
}

TErreur* TCustomTachePlanifiee::ExecuterSiEcheance() {
  if (!Active) return nullptr;
  // Brings the next run back to the start when it is not later than it, which also replaces a NaN.
  if (!(Prochaine > Debut)) Prochaine = Debut;
  // Read once, before the run: if the work outlasts the following occurrence, the task is due
  // again at the next check.
  const double maintenant = Maintenant();
  // A next run time that is no finite date counts as now.
  if (!std::isfinite(Prochaine)) Prochaine = maintenant;
  if (!(maintenant - Prochaine > toleranceEcheance)) return nullptr;
  TErreur* erreur = Executer();
  // Occurrences missed meanwhile are run once, not caught up one by one: next run 10.0, period 1
  // and now 12.5 lead to 13.0. Adding whole periods keeps the time of day of a daily task.
  if (!(Periode > 0))
    SetActive(false);
  else
    Prochaine += pasJusquApres(Prochaine, Periode, maintenant) * Periode;
  return erreur;
}

// ---------------------------------------------------------------------------
// TTacheSauvegarde

TTacheSauvegarde::TTacheSauvegarde(bool parService, TEnvironnementTaches environnement)
    : TCustomTachePlanifiee(parService, std::move(environnement)) {
  // No retry timer exists in service mode, which is why later uses of FReessai test it for null.
  if (ParService()) return;
  FReessai = GetEnvironnement().NouvelleMinuterie();
  FReessai->Arreter();
  FReessai->SetIntervalle(IntervalleReessai);
  FReessai->SetSurTop([this] { Lancer(); });
}

void TTacheSauvegarde::AvantDestruction() {
  if (FReessai) {
    FReessai->Arreter();
    FReessai->SetSurTop({});
  }
  Actions.clear();
  TCustomTachePlanifiee::AvantDestruction();
}

TTacheSauvegarde::~TTacheSauvegarde() = default;

bool TTacheSauvegarde::AjouterAction(IActionSauvegarde* action) {
  if (action == nullptr) return false;
  // Duplicates are recognised by pointer identity, not by what the action does.
  for (const auto& a : Actions)
    if (a.Get() == action) return false;
  Actions.emplace_back(action);
  return true;
}

void TTacheSauvegarde::SetActive(bool active) {
  TCustomTachePlanifiee::SetActive(active);
  if (FReessai && !GetActive()) FReessai->Arreter();
}

TErreur* TTacheSauvegarde::Executer() {
  // Lancer releases the actions' errors itself, so the scheduler sees none from this task.
  Lancer();
  return nullptr;
}

void TTacheSauvegarde::ExecuterEnAttente() {
  if (ParService()) {
    if (TErreur* erreur = ExecuterSiEcheance()) Liberer(erreur);
  } else if (FReessai && FReessai->EstActive()) {
    Lancer();
  }
}

void TTacheSauvegarde::Lancer() {
  if (!Autorisee()) {
    // A retry already counting down is left alone, so repeated refusals do not postpone it.
    if (FReessai && !FReessai->EstActive()) FReessai->Demarrer();
    return;
  }
  if (FReessai) FReessai->Arreter();
  // Counts permitted runs, including those with an empty list or failing actions.
  ++NombreExecutions;
  // A copy: an action may change the list while it runs.
  const std::vector<TRef<IActionSauvegarde>> actions = Actions;
  for (const auto& a : actions)
    if (TErreur* erreur = a->Executer()) Liberer(erreur);
}

// ---------------------------------------------------------------------------
// The service

bool TServiceTachesPlanifiees::Ajouter(TObject* objet) {
  return tacheDe(objet) != nullptr && TServiceObjets::Ajouter(objet);
}

bool TServiceTachesPlanifiees::Retirer(TObject* objet) {
  return tacheDe(objet) != nullptr && TServiceObjets::Retirer(objet);
}

TErreur* TServiceTachesPlanifiees::Travailler() {
  TResultat* collecte = nullptr;
  TListeObjetsInterfacable* liste = ListeObjets();
  // A copy: a task's run may add or remove tasks.
  std::vector<TObject*> objets;
  for (int i = 0; i < liste->Nombre(); ++i) objets.push_back(liste->Element(i));
  for (TObject* o : objets) {
    // An earlier task in this pass may have removed this one, and its pointer may then be
    // dangling; looking it up by address avoids touching it. Tasks added during the pass wait for
    // the next one.
    if (ListeObjets()->Indice(o) < 0) continue;
    TErreur* erreur = nullptr;
    if (ITachePlanifiee* tache = tacheDe(o))
      erreur = tache->ExecuterSiEcheance();
    else
      erreur = Creer<TErreur>("Tâche n'implémentant pas ITachePlanifiee");
    TErreur::AjouterA(erreur, collecte, "Erreur de TServiceTachesPlanifiees");
  }
  return static_cast<TErreur*>(collecte);
}

}  // namespace brevanor
