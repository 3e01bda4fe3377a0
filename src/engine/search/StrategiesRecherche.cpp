/*
 * Implements the strategies on the best-place search, either wrapped for outside level loops or
 * driven directly here. A strategy run prepares the environment, clears old failure reasons, then
 * makes passes of growing depth over the failed courses. The failure reason steers the passes: a
 * course given one is left alone, a course without one is tried again. The failure count kept in
 * the calculation state passes from one run to the next and decides whether a run over all courses
 * starts at all. The step-by-step search works in a transaction that is rolled back, so it yields
 * solutions without changing the base.
 */
#include "engine/search/StrategiesRecherche.h"

#include <algorithm>
#include <utility>

#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/search/EnvironnementCalcul.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/InterfacesCalcul.h"
#include "engine/search/JournalRecherche.h"
#include "engine/search/RaisonsEchec.h"
#include "engine/search/RechercheMeilleurePlace.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The search of one run as the level loops and the optimiser drive it.
class TRechercheStrategieMoteur : public IRechercheStrategie {
 public:
  TRechercheStrategieMoteur(TContexteApplication& contexte, std::int32_t numeroBase, IInterruptible* interruption,
                            TMotSemaines semaines, std::uint8_t strategie)
      : Recherche(contexte, numeroBase, interruption, semaines, strategie) {}

  std::uint8_t Options() const override { return Recherche.Options; }
  void DefinirOptions(std::uint8_t options) override { Recherche.Options = options; }
  std::uint32_t ProfondeurMax() const override {
    // The search keeps a signed depth; a negative one is reported as 0 instead of wrapping to a
    // huge unsigned value.
    return Recherche.ProfondeurMax > 0 ? static_cast<std::uint32_t>(Recherche.ProfondeurMax) : 0;
  }
  void DefinirProfondeurMax(std::uint32_t profondeur) override {
    // Capped so that the conversion to signed cannot turn negative: 4294967295 is stored as
    // 2147483647.
    Recherche.ProfondeurMax = static_cast<std::int32_t>(std::min<std::uint32_t>(profondeur, 2147483647u));
  }
  bool BudgetEpuise() const override { return Recherche.BudgetEpuise; }
  void DefinirBudgetEpuise(bool epuise) override { Recherche.BudgetEpuise = epuise; }
  void ViderCoursFiges() override { Recherche.CoursFiges.clear(); }
  void AjouterCoursFige(std::uint32_t cours) override { InclureCours(Recherche.CoursFiges, cours); }
  // This refers to the search's own list, so a caller that needs it after another attempt or after
  // the search's destruction must copy it.
  const std::vector<std::uint32_t>& CoursDeplaces() const override { return Recherche.CoursDeplaces; }
  void DefinirAcceptation(IAmeliorationOptim* acceptation) override { Recherche.Acceptation = acceptation; }
  void DefinirProgression(IProgressionOptimiseur* progression) override { Recherche.Progression = progression; }
  void DefinirLimiterALaPeriode(bool limiter) override { Recherche.LimiterALaPeriode = limiter; }
  bool DeposerEtPlacer(std::uint32_t cours, TMotSemaines semaines) override {
    TypeCoursDepose entree;
    // The first call fills entree and the second consumes it; if the course cannot be taken off,
    // no search is made.
    return Recherche.DeposerPourRecherche(cours, semaines, entree) && Recherche.PlacerElement(entree);
  }
  bool PlacerEtAmenager(std::uint32_t cours, TMotSemaines semaines, std::uint8_t periode,
                        std::uint32_t place) override {
    return Recherche.PlacerEtAmenager(cours, semaines, periode, place);
  }

 private:
  TRechercheMeilleurePlace Recherche;
};

// The failed courses of the run's counts: eligible, failed; those with a reason.
struct TComptesEchecsStrategie {
  std::uint32_t Echecs = 0;
  // Counted among Echecs, so Echecs minus AvecRaison cannot fall below zero and gives the courses
  // still worth trying.
  std::uint32_t AvecRaison = 0;
};

TComptesEchecsStrategie strategiesComptesEchecs(TNetBase* base) {
  TComptesEchecsStrategie comptes;
  ParcourirCoursParNumero(base, [&](std::uint32_t, const TypeCours& c) {
    if (!CoursEligible(c) || c.Etat != EC_EnEchec) return;
    ++comptes.Echecs;
    if (c.RaisonEchec != 0) ++comptes.AvecRaison;
  });
  return comptes;
}

}  // namespace

TStrategiesPlacement::TStrategiesPlacement(TContexteApplication& contexte, std::int32_t numeroBase)
    : Contexte(contexte), Numero(numeroBase) {}

std::unique_ptr<IRechercheStrategie> TStrategiesPlacement::CreerRecherche(IInterruptible* interruption,
                                                                          TMotSemaines semaines,
                                                                          std::uint8_t strategie) {
  return std::make_unique<TRechercheStrategieMoteur>(Contexte, Numero, interruption, semaines, strategie);
}

bool TStrategiesPlacement::PlacerCoursSelonStrategie(std::uint8_t strategie, std::uint8_t options,
                                                     IProgressionPlacement* progression, std::uint32_t passesMax,
                                                     std::uint32_t cours, std::vector<std::uint32_t>& deplaces,
                                                     TypeDiagnostics causesToleres, TMotSemaines semaines) {
  TEnvironnementCalcul environnement(Contexte, Numero);
  environnement.ViderSelectionCours();
  environnement.CollecterEstampilles();
  environnement.ActiverContraintes();
  environnement.ConserverModeStatistiques();
  // Reported before ExecuterStrategie clears the reasons, so the count with a reason is still the
  // one left by earlier work. One-course runs send no counters.
  if (cours == 0 && progression != nullptr) {
    const std::uint32_t precedents = environnement.Etat().EchecsDuDernierCalcul;
    const TComptesEchecsStrategie comptes = strategiesComptesEchecs(environnement.Base());
    progression->SignalerCompteurs(precedents, comptes.Echecs, precedents, 0, comptes.AvecRaison);
  }
  environnement.TolererCauses(causesToleres);
  const bool resultat = ExecuterStrategie(strategie, options, progression, passesMax, cours, deplaces, semaines);
  environnement.Restaurer();
  ReinitialiserStatistiques(Contexte, Numero);
  return resultat;
}

bool TStrategiesPlacement::ExecuterStrategie(std::uint8_t strategie, std::uint8_t options,
                                             IProgressionPlacement* progression, std::uint32_t passesMax,
                                             std::uint32_t cours, std::vector<std::uint32_t>& deplaces,
                                             TMotSemaines semaines) {
  TEnvironnementCalcul environnement(Contexte, Numero);
  TNetBase* base = environnement.Base();
  TEtatCalcul& etat = environnement.Etat();
  std::vector<std::uint32_t> locaux;
  // This must come before the passes: visiter skips a course that carries a reason, so one left
  // from an earlier run would keep the course from being tried.
  ReinitialiserRaisonsEchec(cours);
  environnement.DefinirContexteCalcul(CalculPlacementStrategie);
  // The number of courses left to try, which drives the pass loop. A run over all courses starts
  // from the count saved by the last calculation, and 0 there means no pass.
  std::uint32_t compteur = cours != 0 ? 1 : etat.EchecsDuDernierCalcul;
  // A run over all courses with nothing to place has nothing failed.
  bool resultat = cours == 0;

  TPositionGardee position(base != nullptr ? TCours::Table(base) : nullptr);
  environnement.BloquerCompactage();
  environnement.DemarrerViolations(semaines);
  environnement.TerminerNiveauxALaFin();

  if (!EstInterrompu(progression)) {
    TNiveauDeResolutionOptimisation& niveaux = environnement.Niveaux();
    TEvaluationCours& evaluation = EvaluationCours(Contexte, Numero);
    TRechercheMeilleurePlace recherche(Contexte, Numero, progression, semaines, strategie);
    recherche.Options = options;
    recherche.LimiterALaPeriode = strategie == 3 && ChangementPlaceCoursFixes;
    // The pass number starts from the value returned here and is what passesMax is compared with:
    // a start of 2 and a limit of 5 leave three passes.
    std::uint32_t passes = niveaux.ChoisirStrategie(strategie, true);
    recherche.ProfondeurMax = static_cast<std::int32_t>(niveaux.NiveauCourant());
    std::vector<std::uint32_t> essayes;
    TJournalRecherche* journal = environnement.Moteur().Journal;

    // One course of the pass; false when the visit stops there.
    const auto visiter = [&](std::uint32_t n, const TypeCours& c) {
      if (EstInterrompu(progression)) return false;
      // Cleared for each course so that the test after a failed search sees this course's budget
      // and not an earlier one's.
      recherche.BudgetEpuise = false;
      // A named course is tried whatever its placement state, while a run over all takes failed
      // ones. Returning true skips this course without stopping the visit.
      if (!CoursEligible(c) || c.RaisonEchec != 0 || (cours == 0 && c.Etat != EC_EnEchec)) return true;
      if (progression != nullptr) {
        if (cours != 0) {
          progression->SignalerTentative(passes, passesMax);
        } else {
          // Counted afresh for each course, because the courses handled earlier in the pass may
          // have been placed or given a reason.
          const TComptesEchecsStrategie comptes = strategiesComptesEchecs(base);
          progression->SignalerCompteurs(etat.EchecsDuDernierCalcul, comptes.Echecs, compteur,
                                         static_cast<std::uint32_t>(essayes.size()), comptes.AvecRaison);
        }
      }
      InclureCours(essayes, n);
      const TMotSemaines semainesCours = evaluation.SemainesDEvaluation(n, semaines);
      TMotSemaines semainesRecherche = semainesCours;
      // The analysis may narrow the weeks to search. When it returns false the search is skipped
      // and the pass counts as failed; a one-course run then ends, since compteur was set to 0
      // before the visit.
      if (!AnalyserEchecCours(evaluation, n, semainesCours, &semainesRecherche)) {
        if (progression != nullptr) progression->SignalerCoursTraite();
        resultat = false;
        if (journal != nullptr) journal->Noter(n, strategie, niveaux.NiveauCourant(), {}, {}, 0, false, false);
      } else {
        TypeCoursDepose entree = recherche.InitialiserCoursDepose(n, 1);
        entree.Semaines = semainesRecherche;
        // What the search counts, read around it for the journal alone.
        recherche.ProfondeurAtteinte = 0;
        recherche.ImbricationMax = 0;
        recherche.CandidatProfondeur1 = recherche.CandidatsProfondeur1 = 0;
        const TCompteursRecherche avant = recherche.Compteurs();
        const double debut = journal != nullptr ? journal->Maintenant() : 0.0;
        const bool place = recherche.PlacerElement(entree);
        if (journal != nullptr)
          journal->Noter(n, strategie, niveaux.NiveauCourant(), avant, recherche.Compteurs(),
                         journal->Maintenant() - debut, place, !place && EstInterrompu(progression));
        if (place) {
          // The placed course itself joins the list along with those moved to make room for it.
          InclureCours(locaux, n);
          ReunirCours(locaux, recherche.CoursDeplaces);
          if (progression != nullptr) progression->SignalerCoursTraite();
        } else {
          resultat = false;
          // A search cut short by its budget or by an interruption proves nothing, so the course
          // stays without a reason and can be tried again. A search that ended by itself records
          // that there is no solution, and later passes skip the course.
          const bool reprendre = recherche.BudgetEpuise || EstInterrompu(progression);
          // A one-course run tries again only a course left without a reason: the result
          // of the run stays that of the pass that failed.
          if (cours != 0) compteur = reprendre ? 1 : 0;
          if (TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, Numero))
            (void)EchecUnCours(*facade, n, reprendre ? RaisonIndeterminee : RaisonAucuneSolution);
        }
      }
      // The false return has no effect on a one-course run, whose caller ignores it; the refresh
      // below thus serves runs over all courses.
      if (cours != 0) return false;
      RafraichirApplicationMoteur(environnement.Moteur());
      return true;
    };

    while (compteur != 0 && !EstInterrompu(progression) && (passesMax == 0 || passes < passesMax)) {
      // Set again at each pass, so the run returns the outcome of its last pass: one course
      // failing there makes it false, while failures of earlier passes are forgotten.
      resultat = true;
      essayes.clear();
      // Depth and level rise together before the search: when the strategy starts at level 2, the
      // first pass works at 3. Raising one alone would make the journal's level differ from the
      // depth used.
      ++recherche.ProfondeurMax;
      niveaux.MonterNiveau();
      recherche.BudgetEpuise = false;
      ++passes;
      if (cours == 0 && progression != nullptr) progression->SignalerTentative(passes, 0);
      if (cours != 0) {
        // Tried again only when searched and left without a reason: a course placed, given up
        // or not eligible ends the run, whatever passesMax.
        compteur = 0;
        TypeCours c;
        if (TCours::Lire(base, cours, c)) (void)visiter(cours, c);
      } else {
        // The course table by index 0; the visit stops at an interruption.
        bool suite = true;
        ParcourirCoursIndex0(base, [&](std::uint32_t n, const TypeCours& c) {
          // The callback returns nothing and so cannot end the traversal; once suite is false the
          // remaining courses are passed over untouched.
          if (suite) suite = visiter(n, c);
        });
        const TComptesEchecsStrategie comptes = strategiesComptesEchecs(base);
        // With 12 failed courses of which 9 have a reason, 3 remain and another pass may run; when
        // all have one, the loop ends.
        compteur = comptes.Echecs - comptes.AvecRaison;
      }
    }
  }

  ReunirCours(deplaces, locaux);
  // The list is handed over before Restaurer, which releases the compaction lock over these
  // courses.
  environnement.CoursDebloques = locaux;
  const TComptesEchecsStrategie comptes = strategiesComptesEchecs(base);
  // The violation manager stopped, then the compaction lock released over the run's courses,
  // before the final report.
  environnement.ArreterViolations();
  environnement.Restaurer();
  if (progression != nullptr) {
    if (cours != 0)
      progression->SignalerTentative(0, 0);
    else
      progression->SignalerCompteurs(etat.EchecsDuDernierCalcul, comptes.Echecs, compteur, 0, comptes.AvecRaison);
  }
  // Saved after the final report, which still shows the previous count beside the new one.
  // One-course runs update it too, as the count covers the whole base.
  etat.EchecsDuDernierCalcul = comptes.Echecs;
  return resultat;
}

void TStrategiesPlacement::ReinitialiserRaisonsEchec(std::uint32_t cours) {
  TNetBase* base = Contexte.BaseExistante(Numero);
  std::vector<std::uint32_t> liste;
  // Courses are gathered first and changed after the traversal, so the table is not modified while
  // it is being read.
  const auto retenir = [&](std::uint32_t n, const TypeCours& c) {
    if (CoursEligible(c) && c.Etat == EC_EnEchec && c.RaisonEchec != 0) liste.push_back(n);
  };
  if (cours != 0) {
    TypeCours c;
    if (TCours::Lire(base, cours, c)) retenir(cours, c);
  } else {
    ParcourirCoursEnPlace(base, retenir);
  }
  // With nothing to clear, the timetable object is not even looked up.
  if (liste.empty()) return;
  if (TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, Numero))
    (void)EchecCours(*facade, liste, RaisonIndeterminee);
}

bool TStrategiesPlacement::ChercherSolutionsPasAPas(std::uint32_t cours, TMotSemaines semaines,
                                                    std::int32_t deplacementsMax, TypeSolutionsPasAPas& solutions,
                                                    const std::vector<std::uint32_t>& coursAPlacer,
                                                    const std::vector<std::uint32_t>& coursFiges) {
  TEnvironnementCalcul environnement(Contexte, Numero);
  environnement.DefinirContexteCalcul(CalculPasAPas);
  environnement.ActiverContraintes();
  environnement.TolererCauses(CausesToleresPasAPas);
  environnement.BloquerCompactage();

  TRechercheMeilleurePlace recherche(Contexte, Numero, nullptr, semaines, 13);
  recherche.ProfondeurMax = 0;
  // Frozen courses use up the allowance: a limit of 5 with 2 frozen courses gives 5 - 2 + 1 = 4.
  // The sum is made in 64 bits because adding 1 to the largest 32-bit limit would overflow; the
  // clamp then brings it back into range, and negative results are kept.
  const std::int64_t maximum =
      std::int64_t{deplacementsMax} - static_cast<std::int64_t>(coursFiges.size()) + 1;
  recherche.DeplacementsMax = static_cast<std::int32_t>(std::clamp<std::int64_t>(maximum, -2147483647, 2147483647));
  recherche.CoursEtudie = cours;
  recherche.LimiterALaPeriode = ChangementPlaceCoursFixes;
  for (std::uint32_t f : coursFiges) InclureCours(recherche.CoursFiges, f);

  TypeListeCoursDeposes liste;
  liste.reserve(coursAPlacer.size() + 1);
  const auto ajouter = [&](std::uint32_t c) {
    TypeCoursDepose e = recherche.InitialiserCoursDepose(c, 1);
    e.Semaines = recherche.SemainesDuCoursDepose(c, semaines);
    liste.push_back(e);
  };
  for (std::uint32_t c : coursAPlacer) ajouter(c);
  // The studied course goes last, after the courses to place with it; the reservation above counts
  // it as the extra entry.
  ajouter(cours);

  // Emptied first, so a failed search leaves the caller no solutions from an earlier call.
  solutions.clear();
  bool resultat = false;
  {
    // Always rolled back: the base is left as it was.
    auto* zok = dynamic_cast<TNetBaseZoK*>(environnement.Base());
    // A base of another type gives a null transaction to the guard. The block ends the transaction
    // before the environment is torn down.
    TTransactionGardee transaction(zok != nullptr ? zok->DebuterEssai(false) : nullptr);
    resultat = recherche.PlacerListe(liste);
    if (resultat) solutions = recherche.Solutions;
    transaction.Annuler();
  }
  return resultat;
}

bool TStrategiesPlacement::DeplacerVersPlaceLibre(std::uint32_t cours, TMotSemaines semaines) {
  TEnvironnementCalcul environnement(Contexte, Numero);
  environnement.TolererCauses({});
  TRechercheMeilleurePlace recherche(Contexte, Numero, nullptr, semaines, 10);
  recherche.LimiterALaPeriode = false;
  // There is no level loop here: one attempt at a fixed depth of 1, which is also the level
  // written to the journal.
  recherche.ProfondeurMax = 1;
  TJournalRecherche* journal = environnement.Moteur().Journal;
  // Without a journal the search runs directly and the clock is not read; the result is obtained
  // the same way in both branches.
  if (journal == nullptr) return recherche.AmeliorerPlace(cours, semaines);
  const double debut = journal->Maintenant();
  const bool deplace = recherche.AmeliorerPlace(cours, semaines);
  journal->Noter(cours, 10, 1, {}, recherche.Compteurs(), journal->Maintenant() - debut, deplace, false);
  return deplace;
}

bool TStrategiesPlacement::PlacerEtAmenagerCours(std::uint32_t place, std::uint8_t periode, TMotSemaines semaines,
                                                 IProgressionOptimiseur* fenetre) {
  TNetBase* base = Contexte.BaseExistante(Numero);
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr || table->Curseur() == nullptr) return false;
  // The course is taken from the table's cursor, so the caller must have positioned it. No base,
  // no cursor or a record number of 0 returns false before anything is prepared.
  const std::uint32_t cours = TypeQo::ArticleCourant(table->Curseur());
  if (cours == 0) return false;
  std::vector<std::uint32_t> deplaces;
  // The displaced courses are dropped here; the caller learns only whether the arrangement
  // succeeded.
  return PasserNiveauxPlacerEtAmenager(Contexte, Numero, cours, place, periode, semaines, fenetre,
                                       ChangementPlaceCoursFixesAmenager, deplaces);
}

bool TStrategiesPlacement::MinimiserPermanences(IMinimiseurPermanences& minimiseur, bool deplacerPlus) {
  TEnvironnementCalcul environnement(Contexte, Numero);
  environnement.ViderSelectionCours();
  environnement.CollecterEstampilles();
  environnement.ActiverContraintes();
  environnement.ConserverModeStatistiques();
  std::vector<std::uint32_t> deplaces;
  ExecuterMinimiseurPermanences(Contexte, Numero, minimiseur, deplacerPlus, false, deplaces);
  // The environment is restored and the statistics reset before the display hook runs, so that the
  // displays are refreshed from the final state.
  environnement.Restaurer();
  ReinitialiserStatistiques(Contexte, Numero);
  AppelerCrochetMoteur(environnement.Moteur().ActualiserAffichages);
  return true;
}

void TStrategiesPlacement::ListerCoursEnEchec(std::vector<std::uint32_t>& liste) {
  liste.clear();
  ParcourirCoursEnPlace(Contexte.BaseExistante(Numero), [&](std::uint32_t n, const TypeCours& c) {
    if (CoursEligible(c) && c.Etat == EC_EnEchec) liste.push_back(n);
  });
}

void TStrategiesPlacement::ListerCoursEnEchecLies(std::vector<std::uint32_t>& liste) {
  liste.clear();
  // Without a provider of linked courses the list stays empty, having been cleared first.
  if (CoursLies == nullptr) return;
  std::vector<std::uint32_t> lies;
  CoursLies->CoursLies(lies);
  TNetBase* base = Contexte.BaseExistante(Numero);
  for (std::uint32_t n : lies) {
    TypeCours c;
    // Unlike ListerCoursEnEchec, this tests the failed state without CoursEligible. A linked
    // number that cannot be read is left out, and the provider's order is kept.
    if (TCours::Lire(base, n, c) && c.Etat == EC_EnEchec) liste.push_back(n);
  }
}

void InstallerStrategiesMoteur(TContexteApplication& contexte, std::int32_t numeroBase) {
  TContexteMoteur& moteur = ContexteMoteur(contexte, numeroBase);
  // Strategies already present are kept, so calling this twice does not replace the object that
  // earlier callers may still refer to.
  if (moteur.Strategies == nullptr)
    InstallerStrategiesPlacement(contexte, numeroBase, std::make_shared<TStrategiesPlacement>(contexte, numeroBase));
}

}  // namespace brevanor
