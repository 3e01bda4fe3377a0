/*
 * Runs one automatic placement for each combination of criteria values and writes the figures of
 * each as a record. LancerMultiCalcul lists the combinations, takes an image of the base, starts
 * the result file, then runs everything on copies made from that image. With one worker the runs
 * follow each other in the caller's thread; with more, each thread owns a copy and hands its
 * results to the caller, which alone writes the file and talks to the window. A copy must memorise
 * its state before the first run and restore it between runs, so that each combination starts from
 * the same timetable.
 */
#include "engine/search/MultiCalcul.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "containers/AssociationStringObject.h"
#include "core/services/Qo.h"
#include "core/services/RamasseMiettes.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "engine/placement/StatistiquesRessourcesBase.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/PiloteCalcul.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetQo.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// The driver's follow-up inside a worker: it only says whether the series is stopping.
class TSuiviTravailleurMultiCalcul : public TObjetInterfacable, public ISuiviCalculPlacement {
  BV_CLASSE(TSuiviTravailleurMultiCalcul)

 public:
  // Without a flag the follow-up never reports a stop. The flag is only pointed to, so it must
  // outlive this object.
  explicit TSuiviTravailleurMultiCalcul(const std::atomic<bool>* arret = nullptr)
      : TObjetInterfacable(nullptr, false), Arret(arret) {}
  // Relaxed order is enough because the flag carries no other data with it; results pass between
  // threads under a mutex.
  bool EstInterrompu() override { return Arret != nullptr && Arret->load(std::memory_order_relaxed); }
  void MontrerCoursPlace(std::uint32_t, std::int32_t) override {}
  void ChangerPhase(std::uint8_t, bool) override {}
  void ActualiserAvancement() override {}
  void AfficherReste(std::uint32_t) override {}
  void AvancerJauge(std::int32_t) override {}

 private:
  const std::atomic<bool>* Arret;
};

// Each level of the recursion loops over one criterion, numbered from 1, so the last criterion
// varies fastest. Past the last one the combination is complete and goes to the visitor. The order
// of the visits is also the order of the records in the file.
void multiCalculParcourir(const TCriteresMultiCalcul& criteres, std::size_t numero, TCombinaisonCriteres& courant,
                          const std::function<bool(const TCombinaisonCriteres&)>& visiter, bool& continuer) {
  if (numero > NombreCriteresMultiCalcul) {
    // The flag is shared by all levels through the reference, so one false from the visitor ends
    // every loop still open.
    continuer = visiter(courant);
    return;
  }
  const TCritereMultiCalcul& c = criteres.Critere(numero);
  const std::int64_t nombre = c.NombreValeurs();
  const std::int64_t pas = c.Pas > 0 ? c.Pas : 0;
  const std::int64_t sens = c.Fin < c.Debut ? -1 : 1;
  for (std::int64_t i = 0; i < nombre && continuer; ++i) {
    // The values go down when Fin is below Debut: with Debut 10, Fin 4, Pas 3 and three values
    // they are 10, 7 and 4. A step of zero or less counts as 0 and repeats Debut. The product is
    // computed in 64 bits before the cast.
    courant[numero - 1] = static_cast<std::int32_t>(c.Debut + sens * i * pas);
    multiCalculParcourir(criteres, numero + 1, courant, visiter, continuer);
  }
}

// The base's state kept in memory, the calculation options with it; the stamps collected and
// dropped.
class TEspaceSurBaseMultiCalcul : public IEspaceMultiCalcul {
 public:
  TEspaceSurBaseMultiCalcul(TContexteApplication& contexte, std::int32_t numero) : ContexteEspace(contexte), NumeroEspace(numero) {}
  ~TEspaceSurBaseMultiCalcul() override {
    if (Memorise) (void)Restaurer(false);  // the base as it was, whatever stopped the series
  }
  TContexteApplication& Contexte() override { return ContexteEspace; }
  std::int32_t Numero() const override { return NumeroEspace; }

  bool Memoriser() override {
    auto* base = dynamic_cast<TNetBaseZoK*>(ContexteEspace.BaseExistante(NumeroEspace));
    // A second call is refused while a state is kept, so the saved options and tables cannot be
    // replaced by those a run has changed.
    if (base == nullptr || Memorise) return false;
    OptionsBase = base->Infos().OptionsCalculs;
    // The collection opens before the tables are saved and is closed again if the save fails,
    // which leaves nothing for the destructor to undo.
    CollecteOuverte = TPrimitivesPlacement(ContexteEspace, NumeroEspace).DebuterTraceModifications();
    TPossede<TErreur> erreur(base->SauverTables());
    if (erreur != nullptr) {
      FermerCollecte();
      return false;
    }
    Memorise = true;
    return true;
  }

  // With garder true the saved state remains for another run and the collection stays open; with
  // false this is the last return to it, and Memoriser may be called again.
  bool Restaurer(bool garder) override {
    auto* base = dynamic_cast<TNetBaseZoK*>(ContexteEspace.BaseExistante(NumeroEspace));
    if (base == nullptr || !Memorise) return false;
    TPossede<TErreur> erreur(base->RestaurerTables(garder));
    // The options are put back separately because each run writes its own combination over them.
    base->Infos().OptionsCalculs = OptionsBase;
    if (!garder) {
      // Cleared even when the tables report an error, so that the destructor does not restore a
      // second time.
      Memorise = false;
      FermerCollecte();
    }
    return erreur == nullptr;
  }

 private:
  // The stamps the runs collected are dropped: every course they moved is back in place.
  void FermerCollecte() {
    // Only a collection opened by this object is dropped; the flag also makes a repeated call
    // harmless.
    if (!CollecteOuverte) return;
    TContexteMoteur& moteur = ContexteMoteur(ContexteEspace, NumeroEspace);
    moteur.Collectes.clear();
    moteur.Collecte = false;
    CollecteOuverte = false;
  }

  TContexteApplication& ContexteEspace;
  std::int32_t NumeroEspace;
  bool Memorise = false;
  bool CollecteOuverte = false;
  TOptionsCalcul OptionsBase{};
};

// A copy of a base in a context of its own, its engine installed: freed in the thread that
// made it, the state put back first.
class TCopieMemoireMultiCalcul : public IEspaceMultiCalcul {
 public:
  ~TCopieMemoireMultiCalcul() override {
    // The order matters: the restore needs the base and its context, the engine is released while
    // its base still exists, and the context goes last because the base was built on it. The tests
    // also let a copy abandoned halfway by Copier be freed.
    SurLaBase.reset();
    if (ContexteCopie != nullptr) {
      if (MoteurInstalle) LibererMoteurBase(*ContexteCopie, NumeroCopie);
      Base.reset();
      ContexteCopie.reset();
    }
  }
  TContexteApplication& Contexte() override { return *ContexteCopie; }
  std::int32_t Numero() const override { return NumeroCopie; }
  // SurLaBase is set as the last step of Copier, so only a copy it returned may be asked to
  // memorise or restore.
  bool Memoriser() override { return SurLaBase->Memoriser(); }
  bool Restaurer(bool garder) override { return SurLaBase->Restaurer(garder); }

  std::unique_ptr<TContexteApplication> ContexteCopie;
  std::int32_t NumeroCopie = 0;
  TPossede<TNetBaseZoK> Base;
  bool MoteurInstalle = false;
  std::unique_ptr<IEspaceMultiCalcul> SurLaBase;
};

// What a run must not inherit from the former one: levels, cached evaluations and free-place
// counts, arrangements of volatile children, search scratch, statistics, the random source.
void multiCalculMoteurNeuf(TContexteMoteur& moteur) {
  moteur.ContexteCalcul = CalculAucun;
  // The same seed before each run starts the same random sequence, whichever worker takes the
  // combination and whatever it ran before.
  moteur.Aleatoire.seed(5489u);
  moteur.ClassesTraitees.clear();
  moteur.ProfondeurDemiPension = 0;
  moteur.NombresPlaces.Vider();
  // Cached evaluations were computed with the weights of the former combination and would be wrong
  // under the new ones.
  moteur.Evaluateur.reset();
  moteur.MeilleuresDispositions = TMeilleuresDispositions{};
  moteur.CoursAReclasser.clear();
  moteur.Recherche.reset();
  moteur.Permutables.reset();
  moteur.Calcul.reset();
}

std::uint32_t multiCalculLimite(TContexteApplication& contexte, std::int32_t numero) {
  // The limit comes from the base's evaluation context when it has one, else from the default
  // options.
  if (TContexteEvaluation* evaluation = ContexteEvaluation(contexte, numero))
    return evaluation->Etat().OptionsDebug.LimiteCalculs;
  return TOptionsDebug{}.LimiteCalculs;
}

std::size_t multiCalculTravailleurs(TContexteApplication& contexte, std::int32_t numero,
                                    const TParametresMultiCalcul& parametres, std::uint32_t prevus) {
  std::size_t n = parametres.Travailleurs;
  if (n == 0) {
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1. The
    // ceiling of the options applies only to this automatic choice: a number given by the caller
    // is not reduced by it.
    n = std::max(1u, std::thread::hardware_concurrency());
    if (TContexteEvaluation* evaluation = ContexteEvaluation(contexte, numero))
      if (const std::uint32_t plafond = evaluation->Etat().OptionsDebug.TravailleursMultiCalcul; plafond > 0)
        n = std::min<std::size_t>(n, plafond);
  }
  // There are never more workers than runs and never fewer than one: 16 threads with a ceiling of
  // 6 and 4 runs give 4 workers.
  return std::max<std::size_t>(1, std::min<std::size_t>(n, prevus));
}

// The follow-up after record `ecrits` of the series.
void multiCalculApresEnregistrement(ISuiviMultiCalcul* suivi, TContexteApplication& contexte, std::uint64_t debut,
                                    std::uint32_t prevus, std::uint32_t ecrits) {
  if (suivi == nullptr) return;
  const std::uint64_t maintenant = contexte.MillisecondesStables();
  // Milliseconds become hundredths of a second, the unit of TexteTempsRestant; a clock reading
  // before the start counts as 0 instead of wrapping.
  const auto centiemes = static_cast<std::int64_t>((maintenant >= debut ? maintenant - debut : 0) / 10);
  const std::string texte = TexteTempsRestant(centiemes, prevus, ecrits);
  if (!texte.empty()) suivi->AfficherTempsRestant(texte);
}

void multiCalculAnnoncer(ISuiviMultiCalcul* suivi, TCriteresMultiCalcul& criteres,
                         const std::vector<TCombinaisonCriteres>& combinaisons, std::uint32_t numero) {
  // Numbers start at 1. The parallel path announces the run after the last record too, and that
  // number past the end is ignored here.
  if (suivi == nullptr || numero == 0 || numero > combinaisons.size()) return;
  for (std::size_t i = 0; i < NombreCriteresMultiCalcul; ++i)
    criteres.Critere(i + 1).Courant = combinaisons[numero - 1][i];
  suivi->AfficherNumeroCalcul(numero);
  suivi->ActualiserCriteres();
}

}  // namespace

BV_DEFINIR_CLASSE(TSuiviTravailleurMultiCalcul, TObjetInterfacable, ISuiviCalculPlacement, IInterruptible)

void ParcourirCombinaisons(const TCriteresMultiCalcul& criteres,
                           const std::function<bool(const TCombinaisonCriteres&)>& visiter) {
  TCombinaisonCriteres courant{};
  bool continuer = true;
  multiCalculParcourir(criteres, 1, courant, visiter, continuer);
}

// The estimate is the mean time per run so far, times the runs left. With 60,000 hundredths (10
// minutes) for 2 runs of 20, 60,000 x 18 / 2 = 540,000 hundredths, shown as "1h30mn" when the
// translations are empty.
std::string TexteTempsRestant(std::int64_t centiemesEcoules, std::uint32_t prevus, std::uint32_t commences) {
  if (commences == 0 || centiemesEcoules < 0 || prevus < commences) return {};
  // The product fits in 64 bits for any elapsed time below a century and 65,535 runs.
  const std::int64_t restants = prevus - commences;
  const std::int64_t produit = centiemesEcoules * restants;
  // Adding half the divisor rounds to the nearest hundredth: 7 over 2 gives 4, not 3.
  const std::int64_t reste = (produit + commences / 2) / commences;
  const std::int64_t heures = reste / 360000;
  const std::int64_t minutes = (reste % 360000) / 6000;
  // Less than one full minute gives an empty text, which the caller does not display.
  if (heures == 0 && minutes == 0) return {};
  std::string texte;
  if (heures != 0) {
    std::string h;
    TraduireCle("WinConstAbreviationHeure", h);
    texte = std::to_string(heures) + (h.empty() ? std::string("h") : platform::PremiersCaracteres(h, 1));
  }
  // Minutes take two digits even without hours, so five minutes read "05mn" with the default
  // abbreviation.
  if (minutes < 10) texte += "0";
  std::string mn;
  TraduireCle("WinConstAbreviationMinute", mn);
  texte += std::to_string(minutes) + (mn.empty() ? std::string("mn") : mn);
  return texte;
}

std::unique_ptr<IEspaceMultiCalcul> EspaceSurLaBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  return std::make_unique<TEspaceSurBaseMultiCalcul>(contexte, numeroBase);
}

namespace {

// Performs one run on a space whose state has just been memorised or restored. False means a
// missing base or engine, or an interruption; resultat is then left as it was.
bool multiCalculExecuter(IEspaceMultiCalcul& espace, const TCriteresMultiCalcul& criteres,
                         const TCombinaisonCriteres& combinaison, ISuiviCalculPlacement* suivi, TMotSemaines semaines,
                         TResultatCalcul& resultat) {
  TContexteApplication& contexte = espace.Contexte();
  const std::int32_t numero = espace.Numero();
  auto* base = dynamic_cast<TNetBaseZoK*>(contexte.BaseExistante(numero));
  TContexteEvaluation* evaluation = ContexteEvaluation(contexte, numero);
  if (base == nullptr || evaluation == nullptr) return false;
  TBaseCouranteTemporaire courante(&contexte, numero);

  // The criteria are shared by all workers, so the current values are set in a copy of this run's
  // own.
  TCriteresMultiCalcul run = criteres;
  for (std::size_t i = 0; i < NombreCriteresMultiCalcul; ++i) run.Critere(i + 1).Courant = combinaison[i];
  TOptionsCalcul options = base->Infos().OptionsCalculs;
  run.AppliquerCombinaison(options);
  base->Infos().OptionsCalculs = options;  // the run's weights are the base's, read by every evaluation
  // The engine is reset after the new weights are in the base and before the placement, so nothing
  // computed under the old ones is reused.
  multiCalculMoteurNeuf(ContexteMoteur(contexte, numero));

  std::vector<std::uint32_t> fixes;
  RetirerCoursFixesDeLExtraction(base, fixes);
  TPiloteCalcul(contexte, numero).PlacerCoursAutomatiquement(suivi, 1);
  // An interrupted placement leaves a partial timetable, which must not become a record.
  if (EstInterrompu(suivi)) return false;

  TSourceStatistiquesBase source(*evaluation, base);
  TStatistiquesMoteur statistiques;
  // The figures are read from the timetable in the base, so they must be taken before the space is
  // restored.
  resultat = MesurerResultatCalcul(source, statistiques, run, semaines);
  return true;
}

}  // namespace

bool ExecuterCalculDeSerie(IEspaceMultiCalcul& espace, const TCriteresMultiCalcul& criteres,
                           const TCombinaisonCriteres& combinaison, ISuiviCalculPlacement* suivi, TMotSemaines semaines,
                           TResultatCalcul& resultat) {
  // A series runs calculation after calculation with no idle time between them: the temporary
  // objects of each one (the refusals of the orders it tried, above all) are freed when it ends,
  // or the collector's list would grow through the series.
  TPorteeTemporaires temporaires;
  const bool fait = multiCalculExecuter(espace, criteres, combinaison, suivi, semaines, resultat);
  // The result holds plain numbers only, so freeing the temporary objects cannot affect it.
  temporaires.Liberer();
  return fait;
}

TBilanMultiCalcul LancerMultiCalcul(TContexteApplication& contexte, std::int32_t numeroBase,
                                    const TEmplacementResultats& ou, TCriteresMultiCalcul& criteres,
                                    ISuiviMultiCalcul* suivi, const TParametresMultiCalcul& parametres) {
  TBilanMultiCalcul bilan;
  TNetBase* base = contexte.BaseExistante(numeroBase);
  const std::int64_t nombre = criteres.NombreCombinaisonsCriteres();
  const std::uint32_t limite = multiCalculLimite(contexte, numeroBase);
  // This refusal comes before the list is built and the file is touched, so limite bounds the
  // memory reserved below and a refused series leaves the former results in place.
  if (base == nullptr || nombre < 1 || nombre > limite) {
    bilan.Issue = TIssueMultiCalcul::TropDeCalculs;
    return bilan;
  }
  std::vector<TCombinaisonCriteres> combinaisons;
  combinaisons.reserve(static_cast<std::size_t>(nombre));
  ParcourirCombinaisons(criteres, [&](const TCombinaisonCriteres& c) {
    combinaisons.push_back(c);
    return true;
  });
  bilan.Prevus = static_cast<std::uint32_t>(combinaisons.size());
  bilan.Travailleurs = multiCalculTravailleurs(contexte, numeroBase, parametres, bilan.Prevus);

  TImageBaseMultiCalcul image(contexte, numeroBase, parametres.Preparer);
  // The image is taken before the file is started, so a failure here does not turn the former file
  // into ".OLD".
  if (!image.Prise()) {
    bilan.Issue = TIssueMultiCalcul::EchecEspace;
    return bilan;
  }
  TEcritureResultatsSerie fichier(ou, EnteteResultatsDeBase(base, criteres));
  if (!fichier.Commencer()) {
    bilan.Issue = TIssueMultiCalcul::EchecFichier;
    return bilan;
  }
  if (suivi != nullptr) suivi->Rafraichir();
  const std::uint64_t debut = contexte.MillisecondesStables();
  // The announcements rewrite the current values in the caller's criteria while workers may be
  // reading; the runs therefore use this unchanging copy.
  const TCriteresMultiCalcul modele = criteres;

  // A single worker also runs on a copy, and the window's own follow-up goes straight to the
  // placement.
  if (bilan.Travailleurs == 1) {
    // In the caller's thread, which polls the user's request itself.
    std::unique_ptr<IEspaceMultiCalcul> espace = image.Copier(0);
    if (espace == nullptr || !espace->Memoriser()) {
      bilan.Issue = TIssueMultiCalcul::EchecEspace;
      return bilan;
    }
    for (std::uint32_t i = 0; i < bilan.Prevus; ++i) {
      if (EstInterrompu(suivi)) {
        bilan.Issue = TIssueMultiCalcul::Interrompu;
        break;
      }
      multiCalculAnnoncer(suivi, criteres, combinaisons, i + 1);
      // The state is restored before each run but the first, which starts from the state just
      // memorised.
      if (i > 0 && !espace->Restaurer(true)) {
        bilan.Issue = TIssueMultiCalcul::EchecEspace;
        break;
      }
      TResultatCalcul resultat;
      if (!ExecuterCalculDeSerie(*espace, modele, combinaisons[i], suivi, parametres.Semaines, resultat)) {
        // A false result has two causes, and asking the window again tells a stop by the user from
        // a real failure.
        bilan.Issue = EstInterrompu(suivi) ? TIssueMultiCalcul::Interrompu : TIssueMultiCalcul::EchecEspace;
        break;
      }
      if (!fichier.Ajouter(resultat)) {
        bilan.Issue = TIssueMultiCalcul::EchecFichier;
        break;
      }
      bilan.Ecrits = i + 1;
      multiCalculApresEnregistrement(suivi, contexte, debut, bilan.Prevus, bilan.Ecrits);
    }
    // A failed last restore is reported only when nothing went wrong earlier, so the first reason
    // is kept. The records already written stay in the file.
    if (!espace->Restaurer(false) && bilan.Issue == TIssueMultiCalcul::Termine)
      bilan.Issue = TIssueMultiCalcul::EchecEspace;
    return bilan;
  }

  // Workers, each on its own copy; the records written here in the order of the walk.
  std::mutex verrou;
  std::condition_variable signal;
  // Results finished ahead of their turn wait here under the index of their combination. This map,
  // actifs, echecEspace and exception are shared with the workers and touched under verrou while
  // they run.
  std::map<std::uint32_t, TResultatCalcul> termines;
  std::atomic<std::uint32_t> suivant{0};
  std::atomic<bool> arret{false};
  std::size_t actifs = bilan.Travailleurs;
  bool echecEspace = false;
  std::exception_ptr exception;

  // The body of one thread: it makes its own copy, takes combinations until none is left or a stop
  // is asked, then puts the copy back. The copy is built and destroyed in this same thread.
  auto travailler = [&](std::size_t numeroTravailleur) {
    bool echec = false;
    try {
      std::unique_ptr<IEspaceMultiCalcul> espace = image.Copier(numeroTravailleur);
      if (espace == nullptr || !espace->Memoriser()) {
        echec = true;
      } else {
        TSuiviTravailleurMultiCalcul suiviTravailleur(&arret);
        bool premier = true;
        while (!arret.load()) {
          // The atomic increment gives each index to a single worker; an index past the last run
          // tells the worker that nothing is left.
          const std::uint32_t i = suivant.fetch_add(1);
          if (i >= bilan.Prevus) break;
          if (!premier && !espace->Restaurer(true)) {
            echec = true;
            break;
          }
          premier = false;
          TResultatCalcul resultat;
          if (!ExecuterCalculDeSerie(*espace, modele, combinaisons[i], &suiviTravailleur, parametres.Semaines,
                                     resultat)) {
            // A run that ends because of the stop flag is not a failure of the space.
            echec = !arret.load();
            break;
          }
          std::lock_guard garde(verrou);
          termines.emplace(i, resultat);
          signal.notify_all();
        }
        if (!espace->Restaurer(false)) echec = true;
      }
    } catch (...) {
      std::lock_guard garde(verrou);
      if (!exception) exception = std::current_exception();
      echec = true;
    }
    // One failing worker stops the others, since the records must follow each other without a gap.
    if (echec) arret.store(true);
    std::lock_guard garde(verrou);
    echecEspace = echecEspace || echec;
    // The count drops after the worker's last result is in the map, so zero means that no further
    // result can arrive.
    --actifs;
    signal.notify_all();
  };

  {
    // The threads join when this block ends, before the shared variables they refer to go out of
    // scope.
    std::vector<std::jthread> travailleurs;
    travailleurs.reserve(bilan.Travailleurs);
    for (std::size_t t = 0; t < bilan.Travailleurs; ++t) travailleurs.emplace_back(travailler, t);

    multiCalculAnnoncer(suivi, criteres, combinaisons, 1);
    std::unique_lock attente(verrou);
    // Ecrits is both the number of records written and the index awaited next. If run 2 ends
    // before runs 0 and 1, it stays in the map until both are written.
    while (bilan.Ecrits < bilan.Prevus) {
      // The user's request is read here only, in the caller's thread, between two waits.
      if (EstInterrompu(suivi)) {
        arret.store(true);
        bilan.Issue = TIssueMultiCalcul::Interrompu;
        break;
      }
      const auto it = termines.find(bilan.Ecrits);
      if (it != termines.end()) {
        // The result is copied out and the lock released, so that workers can deposit theirs
        // during the disk write and the window's update.
        const TResultatCalcul resultat = it->second;
        termines.erase(it);
        attente.unlock();
        const bool ecrit = fichier.Ajouter(resultat);
        if (ecrit) {
          ++bilan.Ecrits;
          multiCalculApresEnregistrement(suivi, contexte, debut, bilan.Prevus, bilan.Ecrits);
          multiCalculAnnoncer(suivi, criteres, combinaisons, bilan.Ecrits + 1);
        }
        attente.lock();
        if (!ecrit) {
          arret.store(true);
          bilan.Issue = TIssueMultiCalcul::EchecFichier;
          break;
        }
        // The next result may already be waiting, so the map is searched again without a pause.
        continue;
      }
      // Tested only after the search in the map, so results left by finished workers are still
      // written. If the awaited one is missing and nobody is active, it will never come.
      if (actifs == 0) {
        bilan.Issue = TIssueMultiCalcul::EchecEspace;
        break;
      }
      // The wait is bounded so that the user's request is polled at least about every 50 ms even
      // when no run ends.
      signal.wait_for(attente, std::chrono::milliseconds(50));
    }
    arret.store(true);
    // The lock must be free before the join: a worker needs it to deposit its result and to sign
    // off.
    attente.unlock();
  }  // the workers joined: each put its copy back and freed it
  if (exception) std::rethrow_exception(exception);
  // No lock is needed once the threads have joined. A worker whose last restore failed changes the
  // outcome even if every record was written.
  if (bilan.Issue == TIssueMultiCalcul::Termine && echecEspace) bilan.Issue = TIssueMultiCalcul::EchecEspace;
  return bilan;
}

// ---------------------------------------------------------------------------
// The image of a base and its copies

// The number of a copy of the main base in its own context.
constexpr std::int32_t NumeroCopieMultiCalcul = 1;

// Everything needed to rebuild the base elsewhere, held as copies. The workers only read it, so
// several can build from it at once.
struct TImageBaseMultiCalcul::TDonnees {
  struct TTable {
    std::string Nom;
    // TTable does not free this pointer itself; the destructor of TDonnees does. Moving an entry
    // into the list therefore cannot free the records twice.
    void* Enregistrements = nullptr;  // a record table of its own
    TPossede<TAssociationStringObject> Infos;
  };
  std::vector<TTable> Tables;
  std::int32_t Numero = 0;
  std::string Chemin;
  TypeInfosBase Infos;
  TDomaineAffiche Domaine;
  // These initial values serve when the base has no engine or evaluation context to copy them
  // from.
  bool NePasDepositionnerCoursVerrouilles = false;
  bool PlacerAutourDeMidi = true;
  TOptionsDebug OptionsDebug;
  TPreparationCopieMultiCalcul Preparer;
  bool Prise = false;

  ~TDonnees() {
    for (TTable& t : Tables)
      if (t.Enregistrements != nullptr) TypeQo::DetruireTable(t.Enregistrements);
  }
};

TImageBaseMultiCalcul::TImageBaseMultiCalcul(TContexteApplication& contexte, std::int32_t numeroBase,
                                             TPreparationCopieMultiCalcul preparer)
    : Donnees(std::make_unique<TDonnees>()) {
  TDonnees& d = *Donnees;
  d.Numero = numeroBase;
  d.Preparer = std::move(preparer);
  auto* base = dynamic_cast<TNetBaseZoK*>(contexte.BaseExistante(numeroBase));
  // Prise is still false here, and Copier then refuses to work.
  if (base == nullptr) return;
  d.Chemin = base->GetChemin();
  d.Infos = base->Infos();
  d.Domaine = DomaineAffiche(contexte, numeroBase);
  if (TContexteMoteur* moteur = ContexteMoteurExistant(contexte, numeroBase)) {
    d.NePasDepositionnerCoursVerrouilles = moteur->NePasDepositionnerCoursVerrouilles;
    d.PlacerAutourDeMidi = moteur->PlacerAutourDeMidi;
  }
  if (TContexteEvaluation* evaluation = ContexteEvaluation(contexte, numeroBase))
    d.OptionsDebug = evaluation->Etat().OptionsDebug;
  for (std::int32_t i = 0; i < base->NombreTables(); ++i) {
    auto* table = dynamic_cast<TNetQo*>(base->Table(i));
    // An entry that is not a TNetQo or has no record table is left out of the image.
    if (table == nullptr || table->Curseur() == nullptr) continue;
    TDonnees::TTable copie;
    copie.Nom = table->GetNom();
    TypeQo::CopierTable(table->Curseur(), copie.Enregistrements);
    copie.Infos = CreerPossede<TAssociationStringObject>(true);
    table->SauverInfosDans(copie.Infos.get());
    d.Tables.push_back(std::move(copie));
  }
  // Set last, once every table has been copied.
  d.Prise = true;
}

// Defined here because the unique_ptr needs the complete TDonnees to destroy it, and the type is
// completed only in this source.
TImageBaseMultiCalcul::~TImageBaseMultiCalcul() = default;

bool TImageBaseMultiCalcul::Prise() const { return Donnees->Prise; }

// Builds an independent base in a fresh context: tables first, then the base's information and
// domain, the caller's preparation, and finally the engine. Any failure returns null, with the
// reason in erreur when it is given, and the part already built is freed by the copy's destructor.
std::unique_ptr<IEspaceMultiCalcul> TImageBaseMultiCalcul::Copier(std::size_t travailleur, std::string* erreur) const {
  const TDonnees& d = *Donnees;
  auto echec = [&](const std::string& texte) {
    if (erreur != nullptr) *erreur = texte;
    return std::unique_ptr<IEspaceMultiCalcul>();
  };
  if (!d.Prise) return echec("no image of the base");
  auto copie = std::make_unique<TCopieMemoireMultiCalcul>();
  // Never the number of the main base: the copy is a local base, whose orders run locally and
  // are neither journaled nor published.
  const std::int32_t numero = d.Numero != 0 ? d.Numero : NumeroCopieMultiCalcul;
  // An image of base 0 gives a copy numbered 1, while base 3 keeps its number 3.
  copie->NumeroCopie = numero;
  copie->ContexteCopie = std::make_unique<TContexteApplication>();
  TContexteApplication& contexte = *copie->ContexteCopie;
  contexte.DefinirNumeroBaseCourante(numero);
  // The path is the base's, but the copy never reads nor writes a file.
  copie->Base = CreerPossede<TNetBaseZoK>(&contexte, numero, d.Chemin);
  TNetBaseZoK* base = copie->Base.get();
  base->DeclarerTablesDe(RegistreGenresTables());
  for (const TDonnees::TTable& t : d.Tables) {
    auto* table = dynamic_cast<TNetQo*>(base->TableParNom(t.Nom));
    // A missing table fails the whole copy, since runs on incomplete data would give figures that
    // cannot be compared.
    if (table == nullptr || table->CelluleCurseur() == nullptr) return echec("table " + t.Nom + " missing in the copy");
    void*& cellule = *table->CelluleCurseur();
    // The declaration may already have given the table its own records; they are destroyed first,
    // or the pointer to them would be lost.
    if (cellule != nullptr) TypeQo::DetruireTable(cellule);
    // The records are duplicated once more, so that runs on one copy change neither the image nor
    // another worker's copy.
    TypeQo::CopierTable(t.Enregistrements, cellule);
    table->RestaurerInfosDepuis(t.Infos.get());
  }
  base->Infos() = d.Infos;
  DomaineAffiche(contexte, numero) = d.Domaine;
  // The preparation sees the tables and information already in place, but runs before the engine
  // is installed.
  if (d.Preparer && !d.Preparer(contexte, numero, travailleur)) return echec("the copy could not be prepared");
  std::string raison;
  TContexteEvaluation* evaluation = InstallerMoteurBase(contexte, numero, &raison);
  if (evaluation == nullptr) return echec(raison);
  // Set only after a successful installation, because the destructor uses it to decide whether
  // there is an engine to release.
  copie->MoteurInstalle = true;
  // These settings live in the evaluation and engine contexts, so they are carried over once the
  // engine is installed.
  evaluation->Etat().OptionsDebug = d.OptionsDebug;
  TContexteMoteur& moteur = ContexteMoteur(contexte, numero);
  moteur.NePasDepositionnerCoursVerrouilles = d.NePasDepositionnerCoursVerrouilles;
  moteur.PlacerAutourDeMidi = d.PlacerAutourDeMidi;
  copie->SurLaBase = EspaceSurLaBase(contexte, numero);
  return copie;
}

}  // namespace brevanor
