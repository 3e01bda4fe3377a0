/*
 * Connects the calculation windows to the engine of one base, found by context and base number.
 * The launcher's two extraction calls form a pair: taking the fixed courses out returns a set of
 * courses and notes a flag on the child courses, and the restoring call needs both, so the same
 * launcher object has to serve for both. The optimiser adapter owns one engine and hands
 * parameters, criteria and runs straight to it.
 */
#include "engine/models/MoteurFenetres.h"

#include <algorithm>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/EnvironnementCalcul.h"
#include "engine/search/Optimiseur.h"
#include "engine/search/PiloteCalcul.h"
#include "model/courses/Cours.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

TLanceurCalculBase::TLanceurCalculBase(TContexteApplication& contexte, std::int32_t numeroBase)
    : Contexte(contexte), Numero(numeroBase) {}

std::vector<std::uint32_t> TLanceurCalculBase::RetirerCoursFixesDeLExtraction() {
  AppelerCrochetMoteur(ContexteMoteur(Contexte, Numero).ViderSelectionGenre, std::uint8_t{7});
  TNetBase* base = Contexte.BaseExistante(Numero);
  // Cleared first so that a second run does not inherit the earlier answer; a single extracted
  // child course makes it true. Computed while the removal below has not yet touched the
  // extraction.
  ExtractionFils = false;
  ParcourirCoursIndex0(base, [&](std::uint32_t, const TypeCours& c) {
    if (c.Parente == PC_CoursFils && c.EstExtrait != 0) ExtractionFils = true;
  });
  std::vector<std::uint32_t> ensemble;
  // The namespace is needed: inside the class the bare name finds this method, which hides the
  // free function.
  brevanor::RetirerCoursFixesDeLExtraction(base, ensemble);
  return ensemble;
}

std::uint8_t ModeTriListeCoursApresCalcul(TContexteMoteur& moteur) {
  if (!moteur.ColonnesTriListeCours) return 0;
  // The first sort column wins: columns (7, 7) give 2, (3, 7) give 4 and (3, 5) give 0.
  const auto [premiere, seconde] = moteur.ColonnesTriListeCours();
  return premiere == 7 ? 2 : seconde == 7 ? 4 : 0;
}

void TLanceurCalculBase::RestaurerExtraction(std::span<const std::uint32_t> cours) {
  // The span is read-only, so the sorting is done on a copy and the caller may give the courses in
  // any order.
  std::vector<std::uint32_t> ensemble(cours.begin(), cours.end());
  std::sort(ensemble.begin(), ensemble.end());
  brevanor::RestaurerExtraction(Contexte.BaseExistante(Numero), ensemble, 0, ExtractionFils);
  // The course list sorted again and the current display refreshed.
  TContexteMoteur& moteur = ContexteMoteur(Contexte, Numero);
  AppelerCrochetMoteur(moteur.TrierListeCours, ModeTriListeCoursApresCalcul(moteur));
  AppelerCrochetMoteur(moteur.ActualiserAffichages);
}

TComptesEtats TLanceurCalculBase::CompterEtatsCours() {
  TComptesEtats comptes;
  brevanor::CompterEtatsCours(Contexte.BaseExistante(Numero), comptes);
  return comptes;
}

void TLanceurCalculBase::RemettreEchecsANonPlaces() { TPiloteCalcul(Contexte, Numero).RemettreEchecsANonPlaces(); }

void TLanceurCalculBase::LancerPlacementAutomatique(ISuiviCalculPlacement* suivi, std::uint8_t options) {
  brevanor::LancerPlacementAutomatique(Contexte, Numero, suivi, options);
}

TOptimiseurCalculBase::TOptimiseurCalculBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                             IProgressionOptimiseur* progression)
    : Moteur(Creer<TOptimiseurZOK>(contexte, numeroBase, progression)) {}

// Defined here because the header only declares the engine's class, while destroying the owned
// engine needs its full type.
TOptimiseurCalculBase::~TOptimiseurCalculBase() = default;

void TOptimiseurCalculBase::DefinirParametres(const TParametresOptimisation& parametres) {
  Moteur->Parametres = parametres;
}

void TOptimiseurCalculBase::DefinirCriteres(const TOrdreCriteres& criteres) {
  Moteur->Critere1 = criteres[0];
  Moteur->Critere2 = criteres[1];
  Moteur->Critere3 = criteres[2];
}

bool TOptimiseurCalculBase::PreparerOptimisation() { return Moteur->PreparerOptimisation(); }

bool TOptimiseurCalculBase::Optimiser(const TypeDomaineHebdomadaire& semaines, std::uint8_t strategie,
                                      std::uint32_t ressource, bool deplacerCoursFixes) {
  return Moteur->Optimiser(MotDe(semaines), strategie, ressource, deplacerCoursFixes);
}

// Reads the engine's statistics at the moment of the call, so the answer can change between two
// calls. Numerator and denominator come back undivided.
TFractionCritere TOptimiseurCalculBase::ValeurCritere(std::uint8_t critere, std::uint8_t principal) {
  const auto [numerateur, denominateur] = Moteur->ValeurCritere(Moteur->StatsCourantes(), critere, principal);
  return {numerateur, denominateur};
}

TFabriqueOptimiseur FabriqueOptimiseurBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  // The context is captured by reference and the number by value: the context must outlive the
  // factory and the optimisers it makes.
  return [&contexte, numeroBase](IProgressionOptimiseur& progression) -> std::unique_ptr<IOptimiseurCalcul> {
    return std::make_unique<TOptimiseurCalculBase>(contexte, numeroBase, &progression);
  };
}

}  // namespace brevanor
