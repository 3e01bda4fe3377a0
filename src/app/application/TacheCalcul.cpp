/*
 * Runs the automatic placement on a base without any window, then the teachers' optimisation if
 * asked, and prints the figures as text. ExecuterTacheCalcul opens the base, installs the engine,
 * leaves the work to tacheCalculPlacer, releases the engine and saves, in that order. The searches
 * get follow-up objects that they ask whether to stop, and these measure time on the context's
 * steady clock. Base number 0 is used throughout.
 */
#include "app/application/TacheCalcul.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <utility>

#include "core/objects/ObjetInterfacable.h"
#include "core/services/Resultat.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/constraints/softenings/Violations.h"
#include "engine/models/ModeleCalculPlacement.h"
#include "engine/models/ModeleOptimisation.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/StatistiquesRessourcesBase.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/InterfacesCalcul.h"
#include "engine/search/JournalRecherche.h"
#include "engine/search/Optimiseur.h"
#include "engine/search/PiloteCalcul.h"
#include "engine/search/RaisonsEchec.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// A run's time limit on the context's steady clock (0: none), reached once for good.
struct TLimiteTempsSansFenetre {
  TLimiteTempsSansFenetre() = default;
  TLimiteTempsSansFenetre(TContexteApplication* contexte, std::uint64_t limite)
      : Contexte(contexte), Debut(contexte->MillisecondesStables()), Limite(limite) {}
  // Compares the time since construction with the limit: started at 5000 with a limit of 2000, it
  // answers true from 7000 on. Interrompu then stays set without reading the clock again, and the
  // reports print it. A run that ends before anyone asks past the limit is not marked as
  // interrupted.
  bool Atteinte() {
    if (!Interrompu && Contexte != nullptr && Limite != 0)
      Interrompu = Contexte->MillisecondesStables() - Debut >= Limite;
    return Interrompu;
  }
  bool Interrompu = false;
  TContexteApplication* Contexte = nullptr;
  std::uint64_t Debut = 0;
  std::uint64_t Limite = 0;
};

// The follow-up of a run without window: it stops the run once the time limit is reached on
// the context's steady clock (no limit: never). As the calculation window, it gives each
// resolver phase (one course's search by the integrated resolver) the time gauge of the option
// "placementauto.timeout_resoluteur": once the gauge is expired, or filled by the end of the
// course's resolution, the search is interrupted until the phase ends, and the run goes on.
// Every other call does nothing.
class TSuiviCalculSansFenetre : public TObjetInterfacable, public ISuiviCalculPlacement, public IProgressionPlacement {
  BV_CLASSE(TSuiviCalculSansFenetre)

 public:
  TSuiviCalculSansFenetre() : TObjetInterfacable(nullptr, false) {}
  TSuiviCalculSansFenetre(TContexteApplication* contexte, std::uint64_t limite)
      : TObjetInterfacable(nullptr, false), Temps(contexte, limite), Contexte(contexte) {}
  // Two reasons to stop share one answer. The run's limit comes first and is final; the resolver's
  // gauge is looked at during a resolver phase alone, and its verdict is dropped at the next
  // change of that phase.
  bool EstInterrompu() override {
    if (Temps.Atteinte()) return true;
    if (EnResolution && !ResolutionInterrompue) {
      // Contexte cannot be null here: EnResolution is set by ChangerPhase, which has returned
      // before that without a context.
      JaugeResolution.Avancer(Contexte->MillisecondesStables());
      ResolutionInterrompue = JaugeResolution.Expiree();
    }
    return ResolutionInterrompue;
  }
  void MontrerCoursPlace(std::uint32_t, std::int32_t) override {}
  void ChangerPhase(std::uint8_t phase, bool active) override {
    if (phase != phaseResoluteur || Contexte == nullptr) return;
    EnResolution = active;
    // Cleared on entry and on exit alike, so a course whose search ran out of time does not cut
    // short the next one.
    ResolutionInterrompue = false;
    if (!active) return;
    TOptionsDebugCalcul lues;
    // Without an evaluation context the delay keeps its default value; either way it passes
    // through OptionsDebugCalculBornees before the gauge starts.
    if (TContexteEvaluation* evaluation = ContexteEvaluation(*Contexte, 0))
      lues.DelaiResoluteur = evaluation->Etat().OptionsDebug.TimeoutResoluteur;
    JaugeResolution.Demarrer(Contexte->MillisecondesStables(),
                             static_cast<std::uint64_t>(OptionsDebugCalculBornees(lues).DelaiResoluteur));
  }
  void ActualiserAvancement() override {}
  void AfficherReste(std::uint32_t) override {}
  void AvancerJauge(std::int32_t) override {}
  void SignalerTentative(std::uint32_t numero, std::uint32_t) override {
    // Attempt number 0 fills the gauge; the interruption itself shows at the next EstInterrompu,
    // which reads the gauge.
    if (EnResolution && numero == 0) JaugeResolution.Remplir();
  }
  void SignalerCompteurs(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override {}
  void SignalerCoursTraite() override {}

  TLimiteTempsSansFenetre Temps;

 private:
  static constexpr std::uint8_t phaseResoluteur = 4;
  TContexteApplication* Contexte = nullptr;
  TJaugeTemps JaugeResolution;
  bool EnResolution = false;
  bool ResolutionInterrompue = false;
};

// The optimiser's follow-up without window: it stops the run once its time limit is reached on
// the context's steady clock (no limit: never) and counts the improvements.
class TSuiviOptimisationSansFenetre : public TObjetInterfacable, public IProgressionOptimiseur {
  BV_CLASSE(TSuiviOptimisationSansFenetre)

 public:
  TSuiviOptimisationSansFenetre() : TObjetInterfacable(nullptr, false) {}
  TSuiviOptimisationSansFenetre(TContexteApplication* contexte, std::uint64_t limite)
      : TObjetInterfacable(nullptr, false), Temps(contexte, limite) {}
  bool EstInterrompu() override { return Temps.Atteinte(); }
  void AfficherEtape(const std::string&) override {}
  void PositionnerJauge(std::int32_t) override {}
  void FixerMinimumJauge(std::int32_t) override {}
  void FixerMaximumJauge(std::int32_t) override {}
  void AvancerJauge(std::int32_t) override {}
  void SignalerAmelioration() override { ++Ameliorations; }

  TLimiteTempsSansFenetre Temps;
  std::uint32_t Ameliorations = 0;
};

// Prints a tree of results depth first, two spaces per level. A result without a message prints
// nothing, yet its children still go one level deeper; a null result is skipped.
void tacheCalculParcourir(TResultat* r, std::ostream& o, int profondeur) {
  if (r == nullptr) return;
  const std::string m = r->Message();
  if (!m.empty()) o << std::string(static_cast<std::size_t>(profondeur) * 2, ' ') << m << '\n';
  for (std::int32_t i = 0; i < r->NombreResultats(); ++i) tacheCalculParcourir(r->Resultat(i), o, profondeur + 1);
}

std::string tacheCalculSecondes(std::uint64_t millisecondes) {
  char secondes[32];
  // Three decimals keep the milliseconds: 1234 gives "1.234".
  std::snprintf(secondes, sizeof secondes, "%.3f", static_cast<double>(millisecondes) / 1000.0);
  return secondes;
}

// The optimiser of the teachers' timetables (strategy 1) on the weeks of the active period,
// with the optimisation window's start-up settings: the criteria weighed 6, 4 and 2 in their
// first order for teachers and classes, and that order as the global criteria.
void tacheCalculOptimiser(TContexteApplication& contexte, const TOptionsTacheCalcul& options, std::ostream& sortie) {
  // Declared before the optimiser that receives its address, so it is destroyed after it. Its
  // limit runs from here and so covers the preparation too, whereas the duration printed below
  // covers Optimiser alone.
  TSuiviOptimisationSansFenetre suivi(&contexte, options.LimiteOptimisationMillisecondes);
  TPossede<TOptimiseurZOK> optimiseur(Creer<TOptimiseurZOK>(contexte, 0, &suivi));
  TParametresOptimisation parametres = EtatCalcul(contexte, 0).Statistiques.LireCriteresOptimisation(false);
  AppliquerPrioritesAuxParametres(parametres, PrioritesCriteresInitiales);
  optimiseur->Parametres = parametres;
  const TOrdreCriteres& criteres = PrioritesCriteresInitiales[1];
  optimiseur->Critere1 = criteres[0];
  optimiseur->Critere2 = criteres[1];
  optimiseur->Critere3 = criteres[2];
  (void)optimiseur->PreparerOptimisation();
  // The values before are copied between the preparation and the run, because the same
  // StatsCourantes is read again afterwards for the values after.
  std::array<TFractionCritere, 3> avant{};
  for (std::uint8_t c = 0; c < 3; ++c) {
    const auto [n, d] = optimiseur->ValeurCritere(optimiseur->StatsCourantes(), c, 0);
    avant[c] = {n, d};
  }
  const std::uint64_t debut = contexte.MillisecondesStables();
  (void)optimiseur->Optimiser(MotDe(DomaineAffiche(contexte, 0).Domaine), 1, 0, false);
  const std::uint64_t duree = contexte.MillisecondesStables() - debut;
  sortie << "Optimisation des professeurs : " << suivi.Ameliorations << " amélioration"
         << (suivi.Ameliorations > 1 ? "s" : "") << '\n';
  for (std::uint8_t c = 0; c < 3; ++c) {
    const auto [n, d] = optimiseur->ValeurCritere(optimiseur->StatsCourantes(), c, 0);
    sortie << "  " << LibelleCritere(c, false) << " : " << FormaterPoint(avant[c]).Libelle << " -> "
           << FormaterPoint({n, d}).Libelle << '\n';
  }
  sortie << "Durée de l'optimisation : " << tacheCalculSecondes(duree) << " s"
         << (suivi.Temps.Interrompu ? " (limite atteinte)" : "") << '\n';
}

// Accepts a text that is a number from end to end. On a refusal valeur may already have changed
// ("12x" leaves 12 in it), so the answer must be tested before the value is used.
bool tacheCalculNombre(std::string_view texte, std::uint64_t& valeur) {
  const char* fin = texte.data() + texte.size();
  const auto [p, ec] = std::from_chars(texte.data(), fin, valeur);
  return ec == std::errc() && p == fin && !texte.empty();
}

// The statistics totals of the teachers and the classes (gaps, their duration in steps, isolated
// courses, free half-days) and the violations recorded (none counted while tracking is off).
void tacheCalculStatistiques(TContexteApplication& contexte, TNetBase* base, std::ostream& sortie) {
  TContexteEvaluation* evaluation = ContexteEvaluation(contexte, 0);
  // Without an evaluation context neither the statistics nor the violations are printed, and the
  // rest of the report goes on.
  if (evaluation == nullptr) return;
  TSourceStatistiquesBase source(*evaluation, base);
  const TTotauxParGenre totaux = EtatCalcul(contexte, 0).Statistiques.CalculerToutesStatistiques(source);
  for (const auto& [genre, nom] : {std::pair{GenreMoteurProfesseur, "professeurs"}, std::pair{GenreMoteurClasse, "classes"}}) {
    const TTotauxStatistiques& t = totaux[genre];
    sortie << "Statistiques des " << nom << " : " << t[TotalCompteur0] << " trous de " << t[TotalCompteur0 + 4] + t[TotalCompteur0 + 5]
           << " pas, " << t[TotalCoursIsoles] << " cours isolés, " << t[TotalMesureDemiJournees]
           << " demi-journées libres\n";
  }
  TGestionViolationsBase* gestion = evaluation->GestionViolations();
  if (gestion == nullptr || !gestion->EstActif()) {
    sortie << "Violations : suivi désactivé\n";
    return;
  }
  TNetGenre* violations = TableViolations(base);
  const std::uint32_t nombre = violations != nullptr ? violations->NombreArticles() : 0;
  // The test keeps a missing or empty table at 0, where the unsigned subtraction would wrap round
  // to a huge number. Five records give 4 violations.
  sortie << "Violations : " << (nombre > 0 ? nombre - 1 : 0) << '\n';  // the default one is not one
}

// Runs the placement on the whole base and prints its figures.
void tacheCalculPlacer(TContexteApplication& contexte, TNetBase* base, const TOptionsTacheCalcul& options,
                       std::ostream& sortie, std::ostream* fichierJournal) {
  // The extraction must be filled before the next call, which takes courses out of it.
  ExtraireTousLesCours(contexte, 0);
  // As the calculation window: the fathers whose children leave a resource of theirs unused
  // stay out of the run.
  std::vector<std::uint32_t> misDeCote;
  RetirerCoursFixesDeLExtraction(base, misDeCote);
  // The time limit starts with this object, which is why it is built after the extraction, just
  // before the run.
  TSuiviCalculSansFenetre suivi(&contexte, options.LimiteMillisecondes);
  TJournalRecherche local;
  // The caller's journal comes first, then the local one when a file is to be written, else none.
  // A file therefore implies a journal that is not null, which the writing further down relies on.
  TJournalRecherche* journal = options.Journal != nullptr ? options.Journal : fichierJournal != nullptr ? &local : nullptr;
  InstallerJournalRecherche(contexte, 0, journal);
  const std::uint64_t debut = contexte.MillisecondesStables();
  LancerPlacementAutomatique(contexte, 0, &suivi, options.Resoluteur ? OPA_ResoluteurIntegre : 0);
  const std::uint64_t duree = contexte.MillisecondesStables() - debut;
  // Taken out as soon as the run ends: the local journal dies with this function, and the engine
  // must not keep its address.
  InstallerJournalRecherche(contexte, 0, nullptr);

  TCompteursEtatsCours compteurs;
  CompterEtatsCours(base, compteurs);
  // Three states count as placed: 2 courses in EC_Impose, 1 in EC_ToujoursPose and 40 in EC_Pose
  // out of 50 print "43/50".
  const std::uint32_t places = compteurs.Tous[EC_Impose] + compteurs.Tous[EC_ToujoursPose] + compteurs.Tous[EC_Pose];
  sortie << "Cours placés : " << places << '/' << compteurs.Total << '\n';
  std::array<std::uint32_t, 11> raisons{};
  {
    TPiloteCalcul pilote(contexte, 0);
    // Failed courses are listed before those merely not placed; the second kind is given no reason
    // and adds nothing to the counts by reason.
    for (const std::uint8_t etat : {EC_EnEchec, EC_NonPlace})
      for (const std::uint32_t n : pilote.CoursDansLEtat(etat)) {
        TypeCours c;
        if (!TCours::Lire(base, n, c)) continue;
        // The bound protects the array, which has room for reasons 0 to 10. A course with a higher
        // one is still listed below but left out of the totals.
        if (etat == EC_EnEchec && c.RaisonEchec < raisons.size()) ++raisons[c.RaisonEchec];
        sortie << "  cours " << n << " : "
               << (etat == EC_EnEchec ? TexteRaisonEchec(c.RaisonEchec) : std::string("non placé")) << '\n';
      }
  }
  sortie << "Échecs par raison :";
  bool aucun = true;
  for (std::size_t r = 0; r < raisons.size(); ++r)
    if (raisons[r] != 0) {
      sortie << ' ' << TexteRaisonEchec(static_cast<std::uint8_t>(r)) << ' ' << raisons[r];
      aucun = false;
    }
  sortie << (aucun ? " aucun\n" : "\n");
  tacheCalculStatistiques(contexte, base, sortie);
  // The mention reflects the run's own limit; a search cut by the resolver's gauge does not cause
  // it.
  sortie << "Durée : " << tacheCalculSecondes(duree) << " s" << (suivi.Temps.Interrompu ? " (limite atteinte)" : "")
         << '\n';
  if (fichierJournal != nullptr) {
    EcrireJournalRecherche(*journal, base, static_cast<double>(duree) / 1000.0, *fichierJournal);
    EcrireCoursLesPlusCouteux(*journal, base, static_cast<double>(duree) / 1000.0, sortie);
  }
  // Last, so that the counts, statistics and duration above describe the placement alone.
  if (options.Optimiser) tacheCalculOptimiser(contexte, options, sortie);
}

}  // namespace

BV_DEFINIR_CLASSE(TSuiviCalculSansFenetre, TObjetInterfacable, ISuiviCalculPlacement, IProgressionPlacement,
                  IInterruptible)
BV_DEFINIR_CLASSE(TSuiviOptimisationSansFenetre, TObjetInterfacable, IProgressionOptimiseur, IInterruptible)

bool LireOptionsTacheCalcul(const std::vector<std::string>& options, TOptionsTacheCalcul& lues, std::string& erreur) {
  // Nothing survives from an earlier reading. After a refusal, lues holds the options accepted
  // before the refused one.
  lues = {};
  constexpr std::string_view limite = "--limite=";
  constexpr std::string_view optimiser = "--optimiser=";
  constexpr std::string_view journal = "--journal-recherche=";
  // A week at most, as for the optimiser's durations.
  constexpr std::uint64_t limiteMax = 7ull * 24 * 3600;
  for (const std::string& o : options) {
    std::uint64_t secondes = 0, minutes = 0;
    if (o == "--resoluteur") {
      lues.Resoluteur = true;
    } else if (o == "--optimiser") {
      // The bare form leaves the time limit as it stands, so it does not undo an earlier
      // "--optimiser=30".
      lues.Optimiser = true;
    } else if (o.rfind(optimiser, 0) == 0 &&
               tacheCalculNombre(std::string_view(o).substr(optimiser.size()), minutes) && minutes <= limiteMax / 60) {
      lues.Optimiser = true;
      // The number's reading is part of the condition: "--optimiser=30" gives 1,800,000 ms, while
      // "--optimiser=abc" or 10081 minutes, over a week, matches no branch and ends as a refused
      // option.
      lues.LimiteOptimisationMillisecondes = minutes * 60 * 1000;
    } else if (o == "--sans-enregistrer") {
      lues.Enregistrer = false;
    } else if (o.rfind(journal, 0) == 0 && o.size() > journal.size()) {
      // The size test above requires a path after the "=": the option with nothing behind it is
      // refused.
      lues.JournalRecherche = o.substr(journal.size());
    } else if (o.rfind(limite, 0) == 0 && tacheCalculNombre(std::string_view(o).substr(limite.size()), secondes) &&
               secondes <= limiteMax) {
      // "--limite=90" gives 90,000 ms, and "--limite=0" is accepted and means no limit.
      lues.LimiteMillisecondes = secondes * 1000;
    } else {
      erreur = o;
      return false;
    }
  }
  return true;
}

// Returns 0 on success and 1 on a failure it has written to erreurs. Each early return comes
// before the engine is installed, so there is nothing to release on those paths.
int ExecuterTacheCalcul(TContexteApplication& contexte, const std::string& fichier, const TOptionsTacheCalcul& options,
                        std::ostream& sortie, std::ostream& erreurs) {
  TNetBase* base = contexte.BaseParNumero(0);
  base->OuvrirBase(fichier, {GOF_LectureEcriture}, nullptr);
  // The mode obtained is read back instead of being assumed from the one asked for: the
  // calculation changes the base, so it needs write access, shared or exclusive.
  const std::uint8_t mode = base->GetModeOuverture();
  if (mode != GOF_LectureEcriture && mode != GOF_LectureEcritureExclusive) {
    erreurs << "Base ouverte en lecture seule : calcul impossible sur " << fichier << '\n';
    return 1;
  }
  contexte.DefinirNumeroBaseCourante(0);
  std::ofstream fichierJournal;
  if (!options.JournalRecherche.empty()) {
    // Opened before the engine starts, so that a path that cannot be written is reported at once
    // and not after a long run.
    fichierJournal.open(options.JournalRecherche);
    if (!fichierJournal) {
      erreurs << "Journal de recherche impossible à écrire : " << options.JournalRecherche << '\n';
      return 1;
    }
  }
  std::string erreur;
  if (InstallerMoteurBase(contexte, 0, &erreur) == nullptr) {
    erreurs << erreur << '\n';
    return 1;
  }
  {
    // The engine is taken back from the base on every path, before the save.
    const TALaSortie liberer([&] { LibererMoteurBase(contexte, 0); });
    tacheCalculPlacer(contexte, base, options, sortie, fichierJournal.is_open() ? &fichierJournal : nullptr);
  }
  // Without saving, the run still counts as a success; its figures have been printed.
  if (!options.Enregistrer) return 0;
  // A null answer means that the save succeeded; otherwise the result's whole tree of messages
  // goes to erreurs.
  if (TResultat* r = base->Enregistrer()) {
    tacheCalculParcourir(r, erreurs, 0);
    return 1;
  }
  return 0;
}

}  // namespace brevanor
