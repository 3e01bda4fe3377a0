#pragma once
// Scheduled tasks: a task knows its start, its period and whether it is active, and runs its
// work when its time has come. A task is woken either by a timer of its own, armed for its
// next occurrence (timer mode), or by the scheduled-task service, an idle service of the
// application that offers every task of its list the chance to run (service mode).
// TTacheSauvegarde is a task whose work is a list of actions, which waits and retries every
// 10 seconds while it is not allowed to run.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/services/Resultat.h"
#include "core/services/Services.h"
#include "netbase/PeriodeBase.h"

namespace brevanor {

// What the tasks read the time from and make their timers with: the system's clock and the
// window kit's timer in the program, a fixed clock and manual timers in the tests.
struct TEnvironnementTaches {
  THorloge Horloge;  // empty: the system's clock
  std::function<std::unique_ptr<IMinuterie>()> FabriqueMinuterie;  // empty: manual timers
  double Maintenant() const;
  std::unique_ptr<IMinuterie> NouvelleMinuterie() const;
};

struct ITachePlanifiee : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F1DF3CB4-DF40-464E-8101-F9A0A39EEBBA}");
  // Runs the task when it is due; the run's error or nil.
  [[nodiscard]] virtual TErreur* ExecuterSiEcheance() = 0;
  virtual double GetDebut() const = 0;
  // Sets the start and the next run time to the same value.
  virtual void SetDebut(double debut) = 0;
  virtual bool GetActive() const = 0;
  virtual void SetActive(bool active) = 0;
  virtual bool GetImmediate() const = 0;
  // True also activates the task as a one-shot task starting now.
  virtual void SetImmediate(bool immediate) = 0;
  virtual bool GetUneSeuleFois() const = 0;
  // True also sets the period to zero and activates the task.
  virtual void SetUneSeuleFois(bool uneSeuleFois) = 0;
  virtual double GetPeriode() const = 0;
  virtual void SetPeriode(double periode) = 0;
};

struct IActionSauvegarde : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4387CE47-7CEF-4FB0-A376-91D92DF5A671}");
  [[nodiscard]] virtual TErreur* Executer() = 0;
};

// The interval of the timer for a wait (in days): the wait in milliseconds plus a margin of
// 5 ms per whole 100 ms, at most 60 s, so that the timer fires just after the occurrence. A
// wait beyond what a timer holds is cut to the longest interval.
std::uint32_t IntervalleAvecMarge(double attente);
// The first occurrence of the schedule (start, period) after now; the start itself when it
// is not before now. A start that is no finite date counts as now.
double PremiereOccurrenceApres(double debut, double periode, double maintenant);

class TCustomTachePlanifiee : public TObjetInterfacable, public ITachePlanifiee {
  BV_CLASSE(TCustomTachePlanifiee)

 public:
  static constexpr double UneSeconde = 1.0 / 86400.0;
  // Inactive, start and next run 0. In service mode the task joins the scheduled-task
  // service; in timer mode it makes its timer, off.
  explicit TCustomTachePlanifiee(bool parService, TEnvironnementTaches environnement = {});
  ~TCustomTachePlanifiee() override;
  void AvantDestruction() override;

  [[nodiscard]] TErreur* ExecuterSiEcheance() override;
  double GetDebut() const override { return Debut; }
  void SetDebut(double debut) override { Debut = Prochaine = debut; }
  bool GetActive() const override { return Active; }
  // Active takes the value; true arms the timer, false stops it.
  void SetActive(bool active) override;
  bool GetImmediate() const override { return Immediate; }
  void SetImmediate(bool immediate) override;
  bool GetUneSeuleFois() const override { return UneSeuleFois; }
  void SetUneSeuleFois(bool uneSeuleFois) override;
  double GetPeriode() const override { return Periode; }
  void SetPeriode(double periode) override { Periode = periode; }

  double GetProchaine() const { return Prochaine; }
  bool ParService() const { return EnService; }
  IMinuterie* Minuterie() const { return FMinuterie.get(); }
  double Maintenant() const { return Environnement.Maintenant(); }
  const TEnvironnementTaches& GetEnvironnement() const { return Environnement; }

  // Arms the timer for the next occurrence (timer mode, active, a start after 0).
  void ArmerMinuterie();
  // The timer's tick: the run when due, the timer armed again, an error published on the
  // scheduled-task service's event (EvenementTraitement).
  void SurMinuterie();

 protected:
  [[nodiscard]] virtual TErreur* Executer() = 0;
  double Debut = 0;
  double Prochaine = 0;
  bool Active = false;
  bool Immediate = false;
  bool UneSeuleFois = false;
  double Periode = 0;

 private:
  bool EnService;
  TEnvironnementTaches Environnement;
  std::unique_ptr<IMinuterie> FMinuterie;
};

// A task whose work is a list of actions. While it may not run, a run waits and is tried
// again every 10 seconds (timer mode).
class TTacheSauvegarde : public TCustomTachePlanifiee {
  BV_CLASSE(TTacheSauvegarde)

 public:
  static constexpr std::uint32_t IntervalleReessai = 10000;
  explicit TTacheSauvegarde(bool parService, TEnvironnementTaches environnement = {});
  ~TTacheSauvegarde() override;
  // The retry stopped and the actions released while the whole task still stands.
  void AvantDestruction() override;

  // Appends the action unless it is there; true when appended.
  bool AjouterAction(IActionSauvegarde* action);
  int NombreActions() const { return static_cast<int>(Actions.size()); }
  std::int32_t GetNombreExecutions() const { return NombreExecutions; }
  void SetNombreExecutions(std::int32_t n) { NombreExecutions = n; }
  IMinuterie* MinuterieReessai() const { return FReessai.get(); }

  void SetActive(bool active) override;
  // True in this class.
  virtual bool Autorisee() { return true; }
  // Runs a waiting run now: in service mode the task's own run when due; in timer mode the
  // run when its retry is on.
  virtual void ExecuterEnAttente();
  // When allowed: the retry stopped, the count raised, every action run in order (their
  // answers dropped: each action reports its own failures). Otherwise the retry is on.
  void Lancer();

 protected:
  [[nodiscard]] TErreur* Executer() override;

 private:
  std::vector<TRef<IActionSauvegarde>> Actions;  // released with the task
  std::int32_t NombreExecutions = 0;
  std::unique_ptr<IMinuterie> FReessai;
};

class TStockageTachesPlanifieesParThread : public TStockageObjetsParThread {
  BV_CLASSE(TStockageTachesPlanifieesParThread)

 public:
  using TStockageObjetsParThread::TStockageObjetsParThread;
};

// The service of the tasks in service mode; only objects answering ITachePlanifiee join.
class TServiceTachesPlanifiees : public TServiceObjets {
  BV_CLASSE(TServiceTachesPlanifiees)

 public:
  using TServiceObjets::TServiceObjets;
  bool Ajouter(TObject* objet) override;
  bool Retirer(TObject* objet) override;
  // Every task of the thread's list offered its run; the errors gathered under "Erreur de
  // TServiceTachesPlanifiees" (nil when none failed).
  [[nodiscard]] TErreur* Travailler();

 protected:
  TObject* Traiter() override { return Travailler(); }
};

// The scheduled-task service, made on first use and registered among the idle services of
// the application (group 0, priority 1, on).
class TSingletonTachesPlanifiees
    : public TSingletonServiceObjets,
      public TAccesServiceDeSingleton<TSingletonTachesPlanifiees, TServiceTachesPlanifiees,
                                      TStockageTachesPlanifieesParThread> {
  BV_CLASSE_SINGLETON(TSingletonTachesPlanifiees, TSingletonServiceObjetsMeta)

 public:
  static constexpr const char* Nom = "TSingletonTachesPlanifiees";
  static constexpr int Groupe = 0;
  static constexpr int Priorite = 1;
  static constexpr bool Actif = true;
};

}  // namespace brevanor
