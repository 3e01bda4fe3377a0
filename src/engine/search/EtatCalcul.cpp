/*
 * Keeps the calculation state of a base in the Calcul slot of its engine context and offers two
 * ways to it: EtatCalcul fills the slot on first use, EtatCalculExistant only looks. Dropping a
 * resource's statistics or testing a clique goes through the second, so on a base without a state
 * these do nothing or answer false. The statistics reset goes through the first and makes the
 * state if needed.
 */
#include "engine/search/EtatCalcul.h"

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/placement/ContexteMoteur.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

TEtatCalcul::TEtatCalcul(TContexteApplication& contexte)
    : HorlogeCourante(std::make_unique<THorlogeContexte>(contexte)), Niveaux(*HorlogeCourante) {}

// The levels are pointed at the new clock before the assignment destroys the old one, so they
// never refer to a dead clock. A null clock is ignored and the current one stays.
void TEtatCalcul::DefinirHorloge(std::unique_ptr<IHorlogeCalcul> horloge) {
  if (horloge == nullptr) return;
  Niveaux.DefinirHorloge(*horloge);
  HorlogeCourante = std::move(horloge);
}

// The bound is applied before the narrowing to one byte, so that a number such as 256 cannot wrap
// round to strategy 0.
void TNiveauxConseilsMoteur::SelectionnerStrategie(std::uint32_t strategie, bool unEnDessous) {
  (void)Etat.NiveauxDeResolution().ChoisirStrategie(
      static_cast<std::uint8_t>(strategie < NombreStrategies ? strategie : NombreStrategies), unEnDessous);
}

TEtatCalcul& EtatCalcul(TContexteApplication& contexte, std::int32_t numeroBase) {
  // A reference to the slot itself: the state made below stays owned by the engine context.
  std::unique_ptr<TEtatCalcul>& etat = ContexteMoteur(contexte, numeroBase).Calcul;
  if (etat == nullptr) etat = std::make_unique<TEtatCalcul>(contexte);
  return *etat;
}

TEtatCalcul* EtatCalculExistant(TContexteApplication& contexte, std::int32_t numeroBase) {
  TContexteMoteur* moteur = ContexteMoteurExistant(contexte, numeroBase);
  return moteur != nullptr ? moteur->Calcul.get() : nullptr;
}

void RetirerRessourceDesStatistiques(TContexteApplication& contexte, std::int32_t numeroBase, std::uint8_t genre,
                                     std::uint32_t ressource) {
  if (TEtatCalcul* etat = EtatCalculExistant(contexte, numeroBase)) etat->Statistiques.RetirerRessource(genre, ressource);
}

void OublierStatistiquesRessource(TContexteApplication& contexte, std::int32_t numeroBase, std::uint8_t genre,
                                  std::uint32_t ressource) {
  TEtatCalcul* etat = EtatCalculExistant(contexte, numeroBase);
  TContexteEvaluation* evaluation = ContexteEvaluation(contexte, numeroBase);
  if (etat != nullptr && evaluation != nullptr)
    etat->Statistiques.OublierStatistiquesRessource(evaluation->Source(), genre, ressource);
}

bool CliqueExiste(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t clique) {
  const TEtatCalcul* etat = EtatCalculExistant(contexte, numeroBase);
  return etat != nullptr && etat->Statistiques.CliqueExiste(clique);
}

void ReinitialiserStatistiques(TContexteApplication& contexte, std::int32_t numeroBase) {
  TEtatCalcul& etat = EtatCalcul(contexte, numeroBase);
  etat.Statistiques.ReinitialiserStatistiques(etat.Affichage);
}

}  // namespace brevanor
