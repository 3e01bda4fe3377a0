/*
 * Keeps the strategies object of a base in its engine context and runs two level loops on top of
 * it. Each loop opens a calculation environment, asks the strategies for a search, then repeats
 * attempts at rising levels. The budget flag links loop and search: the loop clears it before an
 * attempt or a pass and reads it afterwards to decide whether to go on. Displaced courses are
 * copied out before the search is destroyed.
 */
#include "engine/search/StrategiesPlacement.h"

#include <string>
#include <utility>

#include "core/objects/Traduction.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/EnvironnementCalcul.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/InterfacesCalcul.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_StrategiesAbsentes{"StrategiesPlacement_RS_Absentes",
                                                   "Aucune stratégie de placement n'est installée pour la base."};

}  // namespace

EStrategiesAbsentes::EStrategiesAbsentes() : std::runtime_error(TexteRessource(RS_StrategiesAbsentes)) {}

void InstallerStrategiesPlacement(TContexteApplication& contexte, std::int32_t numeroBase,
                                  std::shared_ptr<IStrategiesPlacement> strategies) {
  // Passing null empties the slot, after which StrategiesPlacement raises for this base.
  ContexteMoteur(contexte, numeroBase).Strategies = std::move(strategies);
}

IStrategiesPlacement& StrategiesPlacement(TContexteApplication& contexte, std::int32_t numeroBase) {
  TContexteMoteur* moteur = ContexteMoteurExistant(contexte, numeroBase);
  // A missing context and an empty slot are treated alike. The reference returned shares no
  // ownership, so a caller must not keep it across a new installation.
  if (moteur == nullptr || moteur->Strategies == nullptr) throw EStrategiesAbsentes();
  return *moteur->Strategies;
}

namespace {

// The strategy 6 level and the search stop at this level.
constexpr std::uint32_t amenagerNiveauMaximum = 10;

std::string amenagerTexteNiveau(std::uint32_t niveau) {
  std::string texte;
  TraduireCle("WinOptimEmeNiveauDeRecherche", texte);
  return std::to_string(niveau) + texte;
}

}  // namespace

bool PasserNiveauxPlacerEtAmenager(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                   std::uint32_t place, std::uint8_t periode, TMotSemaines semaines,
                                   IProgressionOptimiseur* fenetre, bool limiterALaPeriode,
                                   std::vector<std::uint32_t>& deplaces) {
  TEnvironnementCalcul environnement(contexte, numeroBase);
  environnement.CollecterEstampilles();
  TNiveauDeResolutionOptimisation& niveaux = environnement.Niveaux();
  environnement.TerminerNiveauxALaFin();
  (void)niveaux.ChoisirStrategie(6, true);  // the passes start one level above the lowered one
  environnement.ActiverContraintes();
  environnement.BloquerCompactage();
  environnement.DefinirContexteCalcul(CalculPlacementStrategie);

  std::unique_ptr<IRechercheStrategie> recherche =
      StrategiesPlacement(contexte, numeroBase).CreerRecherche(fenetre, semaines, 6);
  recherche->DefinirProgression(fenetre);
  recherche->DefinirOptions(1);
  recherche->DefinirLimiterALaPeriode(limiterALaPeriode);

  bool reussi = false;
  bool epuise = true;
  // The level is tested before it is raised: from 9 one more attempt runs at 10, from 10 none
  // does. epuise starts true so that it does not block the first attempt.
  while (niveaux.NiveauCourant() < amenagerNiveauMaximum && epuise && !reussi && !EstInterrompu(fenetre)) {
    niveaux.MonterNiveau();
    recherche->DefinirProfondeurMax(niveaux.NiveauCourant());
    recherche->DefinirBudgetEpuise(false);
    if (fenetre != nullptr) {
      fenetre->PositionnerJauge(0);
      fenetre->AfficherEtape(amenagerTexteNiveau(niveaux.NiveauCourant()));
    }
    // The place comes last here but before the week kind in this function's own parameters; both
    // are integers, so a swap would still compile.
    reussi = recherche->PlacerEtAmenager(cours, semaines, periode, place);
    if (reussi && fenetre != nullptr) fenetre->SignalerAmelioration();
    epuise = recherche->BudgetEpuise();
  }
  if (reussi) {
    deplaces = recherche->CoursDeplaces();
    environnement.CoursDebloques = deplaces;
  }
  // The search is destroyed before the course table is moved to the course, so its destruction
  // cannot disturb that position. The move is made on failure too.
  recherche.reset();
  if (TNetBase* base = environnement.Base(); base != nullptr) (void)TCours::Table(base)->AllerA(cours);
  return reussi;
}

namespace {

// The percentage the minimiser's follow-up shows after `faits` courses of `total`.
std::uint32_t minimiseurPourcentage(std::uint32_t faits, std::uint32_t total) {
  if (total == 0 || faits >= total) return 100;
  // With 8 courses, 0 done gives 12 and 7 done gives 100, because the course in hand is counted.
  // The product is made in 64 bits since a large count times 100 would overflow 32.
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(faits) + 1) * 100 / total);
}

}  // namespace

void ExecuterMinimiseurPermanences(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IMinimiseurPermanences& minimiseur, bool deplacerPlus, bool limiterALaPeriode,
                                   std::vector<std::uint32_t>& deplaces) {
  const std::uint32_t nombre = minimiseur.NombreCoursATraiter();
  if (nombre == 0) return;
  TEnvironnementCalcul environnement(contexte, numeroBase);
  environnement.DefinirContexteCalcul(CalculOptimisation);
  IInterruptible* interruption = minimiseur.Interruption();
  std::unique_ptr<IRechercheStrategie> recherche =
      StrategiesPlacement(contexte, numeroBase).CreerRecherche(interruption, minimiseur.Semaines(), 14);
  recherche->DefinirAcceptation(minimiseur.Acceptation());
  recherche->DefinirLimiterALaPeriode(limiterALaPeriode);
  // 15 is 1 + 2 + 4 + 8 and 3 is 1 + 2: deplacerPlus adds the two options that allow one more
  // displacement.
  recherche->DefinirOptions(deplacerPlus ? 15 : 3);
  environnement.TolererCauses({});
  environnement.BloquerCompactage();
  environnement.DesactiverAssouplissements();
  environnement.DemarrerViolations(minimiseur.Semaines());

  TNetBase* base = environnement.Base();
  // The current course comes back once compaction is unblocked, before the violation manager
  // stops.
  TPositionGardee position(base != nullptr ? TCours::Table(base) : nullptr);

  TNiveauDeResolutionOptimisation& niveaux = environnement.Niveaux();
  environnement.TerminerNiveauxALaFin();
  std::uint32_t passe = niveaux.ChoisirStrategie(14, false);
  recherche->DefinirProfondeurMax(niveaux.NiveauCourant());
  // The loop increments passe before using it, so this is the number of the first pass;
  // premierAppel therefore starts true from the second pass on.
  const std::uint32_t premierePasse = passe + 1;
  std::uint32_t essayes = 1;
  recherche->DefinirBudgetEpuise(true);
  TContexteMoteur& moteur = environnement.Moteur();
  std::vector<std::uint32_t> deplacesRun;

  while (!EstInterrompu(interruption) && recherche->BudgetEpuise() && essayes != 0) {
    ++passe;
    std::uint32_t faits = 0;
    essayes = 0;
    minimiseur.Progresser(minimiseurPourcentage(faits, nombre), passe);
    std::uint32_t ameliores = 0;
    recherche->DefinirBudgetEpuise(false);
    recherche->ViderCoursFiges();
    bool premierAppel = passe > premierePasse;
    for (;;) {
      if (EstInterrompu(interruption)) break;
      const std::uint32_t cours = minimiseur.CoursSuivant(premierAppel);
      premierAppel = false;
      if (cours == 0) break;
      TraiterMessagesMoteur(moteur);
      TypeCours c;
      if (TCours::Lire(base, cours, c) && c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils &&
          c.DansDomaine != 0 && (c.Etat == EC_ToujoursPose || c.Etat == EC_Pose)) {
        ++essayes;
        const TMotSemaines semaines = minimiseur.Semaines();
        const bool reussi = EssayerDansEssai(base, [&] { return recherche->DeposerEtPlacer(cours, semaines); });
        if (reussi) {
          minimiseur.EnregistrerAmelioration(cours);
          ReunirCours(deplacesRun, recherche->CoursDeplaces());
          ++ameliores;
          // A success asks for another pass even if no budget ran out, since the timetable has
          // changed. For the same reason the courses frozen after their own failure may be
          // displaced again.
          recherche->DefinirBudgetEpuise(true);
          recherche->ViderCoursFiges();
        } else {
          recherche->AjouterCoursFige(cours);
        }
      }
      // Courses skipped by the test above count too, so the percentage follows what the minimiser
      // hands out, not what was searched.
      ++faits;
      RafraichirApplicationMoteur(moteur);
      minimiseur.Progresser(minimiseurPourcentage(faits, nombre), passe);
    }
    if (!EstInterrompu(interruption) && recherche->BudgetEpuise() && essayes != 0) {
      // With 100 courses a pass needs 5 improvements to repeat its level. With 15 the quotient is
      // 0, and the first test keeps a pass without improvement from repeating the level.
      if (ameliores != 0 && ameliores >= nombre / 20) continue;  // the same level again
      niveaux.MonterNiveau();
      recherche->DefinirProfondeurMax(niveaux.NiveauCourant());
    }
  }
  recherche.reset();
  ReunirCours(deplaces, deplacesRun);
  // Set before the compaction lock is released below, and limited to this run's courses, whereas
  // deplaces may already hold others.
  environnement.CoursDebloques = deplacesRun;
  environnement.RestaurerCauses();
  environnement.DebloquerCompactage();
}

}  // namespace brevanor
