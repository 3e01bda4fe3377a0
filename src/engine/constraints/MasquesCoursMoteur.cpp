/*
 * Answers, for one base, on which of the given weeks a step of a course is filled, by running the
 * engine's course mask over the base's evaluation context. One adapter per base lives in a
 * per-base state, which owns it, while the mask registry gets only a raw pointer. Installing
 * therefore creates before registering, and removal unregisters before dropping the state.
 */
#include "engine/constraints/MasquesCoursMoteur.h"

#include <memory>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/SemainesMoteur.h"
#include "model/timetable/OperationsCours.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

// Reads the base's engine at each question, so that an engine built again is the one read;
// without an engine every step reads as free.
class TMasquesCoursMoteur final : public IMasquesCours {
 public:
  TMasquesCoursMoteur(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {}
  TypeDomaineHebdomadaire SemainesDuPas(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                        std::uint32_t pas) override {
    TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, NumeroBase);
    if (evaluation == nullptr) return {};
    // Set again at each question, since Masque outlives the call and would otherwise keep the
    // frequencies of an earlier one.
    Masque.Frequences = evaluation->Parametres().Frequences;
    Masque.Construire(evaluation->Source(), cours, 0, 0, 0, 0, false, MotDe(semaines));
    return DomaineDe(Masque.SemainesDuDecalage(pas));
  }

 private:
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  TMasqueCours Masque;  // kept: a course asked step after step is described once
};

using TMasquesMoteurEtat = TEtatsParBase<std::unique_ptr<TMasquesCoursMoteur>>;
// Only the address serves, as the key of this state; the value is not read.
const char masquesMoteurCle = 0;

}  // namespace

void InstallerMasquesCoursMoteur(TContexteApplication& contexte, std::int32_t numeroBase) {
  std::unique_ptr<TMasquesCoursMoteur>& masques = TMasquesMoteurEtat::Obtenir(contexte, &masquesMoteurCle, numeroBase);
  if (!masques) masques = std::make_unique<TMasquesCoursMoteur>(contexte, numeroBase);
  // Masks already registered stay in place; the adapter is then kept but unregistered.
  if (MasquesCours(contexte, numeroBase) == nullptr) InstallerMasquesCours(contexte, numeroBase, masques.get());
}

void RetirerMasquesCoursMoteur(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* masques = TMasquesMoteurEtat::Trouver(contexte, &masquesMoteurCle, numeroBase);
  // Normal on a base's first installation, which runs the removal beforehand.
  if (masques == nullptr) return;
  // Compared by pointer, so that masks installed by a caller survive the engine's removal.
  if (*masques && MasquesCours(contexte, numeroBase) == masques->get())
    InstallerMasquesCours(contexte, numeroBase, nullptr);
  TMasquesMoteurEtat::Retirer(contexte, &masquesMoteurCle, numeroBase);
}

}  // namespace brevanor
