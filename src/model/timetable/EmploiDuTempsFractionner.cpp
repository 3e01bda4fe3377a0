// The facade operations that change one field of courses on a week set and split courses,
// and the facade's answers to the record orders that need those changes.
#include <functional>
#include <vector>

#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresFractionnerCours.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Publieur.h"
#include "netbase/ReserveOrdres.h"

namespace brevanor {

namespace {

// Runs the field change announced as a modification of the courses: the order's refusals,
// the default refusal when it failed; succes tells which. The announcement copies the order's
// courses before the order runs.
TypeRefusMultiple fractionnerExecuter(TEmploiDuTemps& facade, TOrdreModifierCoursSurDomaine* ordre,
                                      bool* succes = nullptr) {
  // Starts as the failure answer, so the callback has to act only on success. Callers that test
  // the result with empty() rely on this default holding at least one refusal.
  TypeRefusMultiple refus = TEmploiDuTemps::RefusParDefaut();
  // The callback writes to locals by reference, so it has to run before ExecuterAnnonce returns. A
  // successful order can still carry refusals, which is why success and the refusal list are kept
  // apart.
  const bool ok = facade.ExecuterAnnonce(ordre, ordre->Cours, ES_AvantModification, ES_ApresModification, [&](bool s) {
    if (s) refus = ordre->Refus;
  });
  // Callers that judge by the refusals alone leave succes null.
  if (succes != nullptr) *succes = ok;
  return refus;
}

// Shared path of the fields that hold a number: the span is copied into a vector the order can
// own, and champ tells the order which field to write on the given weeks.
TypeRefusMultiple fractionnerValeur(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                    ChampValeurCours champ, std::uint32_t valeur,
                                    const TypeDomaineHebdomadaire& semaines, bool* succes = nullptr) {
  return fractionnerExecuter(facade,
                             CreerOrdre<TOrdreModifierCoursSurDomaine>(
                                 ReserveOrdres(facade.Contexte()), facade.Contexte(), facade.NumeroDeBase(),
                                 std::vector<std::uint32_t>(cours.begin(), cours.end()), semaines, champ, valeur),
                             succes);
}

// Twin of fractionnerValeur for yes/no fields. ChampDrapeauCours and ChampValeurCours are separate
// enum types, so a flag field cannot be passed to the numeric path by mistake, nor the reverse.
TypeRefusMultiple fractionnerDrapeau(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                     ChampDrapeauCours champ, bool valeur, const TypeDomaineHebdomadaire& semaines,
                                     bool* succes = nullptr) {
  return fractionnerExecuter(facade,
                             CreerOrdre<TOrdreModifierCoursSurDomaine>(
                                 ReserveOrdres(facade.Contexte()), facade.Contexte(), facade.NumeroDeBase(),
                                 std::vector<std::uint32_t>(cours.begin(), cours.end()), semaines, champ, valeur),
                             succes);
}

// The change run by a facade of the second form opened with a record order's mode (1: checks
// only, rolled back when the facade is freed).
TypeRefusMultiple fractionnerSelonMode(TEmploiDuTemps& facade, std::uint8_t mode,
                                       const std::function<TypeRefusMultiple(TEmploiDuTemps&)>& changer) {
  // Must come before the second facade, whose constructor gets a context and a mode but no base
  // number and so depends on the current base. Locals are destroyed in reverse order, so the
  // facade is freed, with any rollback, while this base is still current.
  TBaseCouranteTemporaire courante(facade.Contexte(), static_cast<std::int32_t>(facade.NumeroDeBase()));
  TPossede<TEmploiDuTemps> seconde = CreerPossede<TEmploiDuTemps>(facade.Contexte(), mode);
  // The returned refusals are built before the locals are destroyed, so they survive the rollback
  // of a check-only run. The lambda must work on the facade it receives; using the outer one would
  // bypass the mode.
  return changer(*seconde);
}

}  // namespace

// ---------------------------------------------------------------------------
// Operations

TypeRefusMultiple ModifierDisciplineCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                          std::uint32_t discipline, const TypeDomaineHebdomadaire& semaines) {
  // Like the other field operations below, this only picks the field constant; semaines limits the
  // change to those weeks, and an empty result means nothing was refused.
  return fractionnerValeur(facade, cours, CVC_Discipline, discipline, semaines);
}

TypeRefusMultiple ModifierLibelleCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                       std::uint32_t libelle, const TypeDomaineHebdomadaire& semaines) {
  return fractionnerValeur(facade, cours, CVC_LibelleCours, libelle, semaines);
}

TypeRefusMultiple ModifierSiteCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours, std::uint32_t site,
                                    const TypeDomaineHebdomadaire& semaines) {
  return fractionnerValeur(facade, cours, CVC_Site, site, semaines);
}

TypeRefusMultiple ModifierPonderationCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                           std::uint32_t ponderation, const TypeDomaineHebdomadaire& semaines) {
  return fractionnerValeur(facade, cours, CVC_Ponderation, ponderation, semaines);
}

TypeRefusMultiple ModifierAlternanceCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                          std::uint32_t alternance, const TypeDomaineHebdomadaire& semaines) {
  return fractionnerValeur(facade, cours, CVC_Alternance, alternance, semaines);
}

TypeRefusMultiple ModifierModaliteCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                        std::uint32_t modalite, const TypeDomaineHebdomadaire& semaines) {
  return fractionnerValeur(facade, cours, CVC_Modalite, modalite, semaines);
}

TypeRefusMultiple ModifierCoEnseignementCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours, bool valeur,
                                              const TypeDomaineHebdomadaire& semaines) {
  // Goes through the flag path, as valeur is a bool rather than a record number.
  return fractionnerDrapeau(facade, cours, CDC_CoEnseignement, valeur, semaines);
}

TypeRefusMultiple ModifierAvecInterClasseCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                               bool valeur, const TypeDomaineHebdomadaire& semaines) {
  return fractionnerDrapeau(facade, cours, CDC_AvecInterClasse, valeur, semaines);
}

// Single-course form: the refusal list is folded into one set of reasons, so the caller learns why
// the change was refused but loses the separate entries.
TypeEnsembleRaisonsRefus ModifierPonderationUnCours(TEmploiDuTemps& facade, std::uint32_t cours,
                                                    std::uint32_t ponderation, const TypeDomaineHebdomadaire& semaines) {
  // The batch operation takes a span, and a one-element array gives it one without a heap
  // allocation.
  const std::uint32_t un[1] = {cours};
  return TEmploiDuTemps::EnsembleRaisons(ModifierPonderationCours(facade, un, ponderation, semaines));
}

TypeEnsembleRaisonsRefus ModifierAlternanceUnCours(TEmploiDuTemps& facade, std::uint32_t cours,
                                                   std::uint32_t alternance, const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t un[1] = {cours};
  return TEmploiDuTemps::EnsembleRaisons(ModifierAlternanceCours(facade, un, alternance, semaines));
}

TypeEnsembleRaisonsRefus ModifierCoEnseignementUnCours(TEmploiDuTemps& facade, std::uint32_t cours, bool valeur,
                                                       const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t un[1] = {cours};
  return TEmploiDuTemps::EnsembleRaisons(ModifierCoEnseignementCours(facade, un, valeur, semaines));
}

// Runs its own order type instead of a field change: no value is written, only a course and the
// weeks to split on are given. The answer is the single code the order leaves.
TypeEnsembleRaisonsRefus FractionnerCours(TEmploiDuTemps& facade, std::uint32_t cours,
                                          const TypeDomaineHebdomadaire& semaines) {
  auto* ordre = CreerOrdre<TOrdreFractionnerCours>(ReserveOrdres(facade.Contexte()), facade.Contexte(),
                                                   facade.NumeroDeBase(), cours, semaines);
  // Failure answer with only bit 30 set, so it is never zero; it stays in place unless the order
  // succeeds and its own code replaces it.
  TypeEnsembleRaisonsRefus code = 1u << 30;
  const std::uint32_t un[1] = {cours};
  (void)facade.ExecuterAnnonce(ordre, un, ES_AvantModification, ES_ApresModification, [&](bool succes) {
    if (succes) code = ordre->Code;
  });
  return code;
}

// ---------------------------------------------------------------------------
// What the record orders ask

bool TEmploiDuTemps::ModifierAlternanceUnCours(std::uint8_t mode, std::uint32_t cours, std::uint32_t alternance,
                                               const TypeDomaineHebdomadaire& semaines) {
  // True only when no refusal at all came back: a failed order yields the default refusal, and an
  // order that succeeded with some refusals also gives false.
  return fractionnerSelonMode(*this, mode, [&](TEmploiDuTemps& f) {
           const std::uint32_t un[1] = {cours};
           return ::brevanor::ModifierAlternanceCours(f, un, alternance, semaines);
         }).empty();
}

// Unlike its neighbours it returns a reason number instead of a bool, so 0 stands for success and
// callers must not read it as false.
std::uint32_t TEmploiDuTemps::ModifierPonderationCours(std::uint8_t mode, std::uint32_t cours,
                                                       std::uint32_t ponderation,
                                                       const TypeDomaineHebdomadaire& semaines) {
  const TypeRefusMultiple refus = fractionnerSelonMode(*this, mode, [&](TEmploiDuTemps& f) {
    const std::uint32_t un[1] = {cours};
    return ::brevanor::ModifierPonderationCours(f, un, ponderation, semaines);
  });
  // Only the first refusal counts; if two come back with reasons 5 and 9, the caller sees 5. The
  // empty test must come first, as front() on an empty list is undefined.
  return refus.empty() ? 0 : refus.front().Raison;
}

bool TEmploiDuTemps::ModifierDisciplineCours(std::uint8_t mode, const std::vector<std::uint32_t>& cours,
                                             std::uint32_t discipline, const TypeDomaineHebdomadaire& semaines) {
  return fractionnerSelonMode(*this, mode, [&](TEmploiDuTemps& f) {
           // The :: qualification is needed: inside this member the plain name would find the
           // member of the same name, which hides the free function. The vector converts to the
           // span the free function expects.
           return ::brevanor::ModifierDisciplineCours(f, cours, discipline, semaines);
         }).empty();
}

bool TEmploiDuTemps::ModifierLibelleCoursSelonMode(std::uint8_t mode, const std::vector<std::uint32_t>& cours,
                                                   std::uint32_t libelle, const TypeDomaineHebdomadaire& semaines) {
  // Takes a whole list of courses and gives one answer for it, so a refusal on a single course
  // makes the result false for all.
  return fractionnerSelonMode(*this, mode, [&](TEmploiDuTemps& f) {
           return ::brevanor::ModifierLibelleCours(f, cours, libelle, semaines);
         }).empty();
}

bool TEmploiDuTemps::ModifierSiteUnCours(std::uint8_t mode, std::uint32_t cours, std::uint32_t site,
                                         const TypeDomaineHebdomadaire& semaines) {
  // The captures by reference hold because the lambda runs before fractionnerSelonMode returns.
  return fractionnerSelonMode(*this, mode, [&](TEmploiDuTemps& f) {
           const std::uint32_t un[1] = {cours};
           return ::brevanor::ModifierSiteCours(f, un, site, semaines);
         }).empty();
}

// Works directly on this facade, with no mode and no second facade. It returns the order's own
// success, so it can be true while refus has gained entries, unlike
// ModifierModaliteCoursSelonMode, which is false as soon as there is one refusal.
bool TEmploiDuTemps::ModifierModaliteCours(const std::vector<std::uint32_t>& cours, std::uint32_t modalite,
                                           const TypeDomaineHebdomadaire& semaines, TypeRefusMultiple& refus) {
  bool succes = false;
  // The new refusals are merged into refus instead of replacing it, so a caller can gather several
  // changes in one list. On failure the default refusal is merged too.
  FusionnerRefus(refus, fractionnerValeur(*this, cours, CVC_Modalite, modalite, semaines, &succes));
  return succes;
}

bool TEmploiDuTemps::ModifierModaliteCoursSelonMode(std::uint8_t mode, const std::vector<std::uint32_t>& cours,
                                                    std::uint32_t modalite, const TypeDomaineHebdomadaire& semaines) {
  // Calls the free function on the second facade; the member overload would run outside the
  // requested mode.
  return fractionnerSelonMode(*this, mode, [&](TEmploiDuTemps& f) {
           return ::brevanor::ModifierModaliteCours(f, cours, modalite, semaines);
         }).empty();
}

bool TEmploiDuTemps::ModifierCoEnseignementCours(const std::vector<std::uint32_t>& cours, bool valeur,
                                                 const TypeDomaineHebdomadaire& semaines, TypeRefusMultiple& refus) {
  bool succes = false;
  // Same contract as ModifierModaliteCours above, through the flag path: the refusals are merged
  // into the caller's list and succes reports the order itself.
  FusionnerRefus(refus, fractionnerDrapeau(*this, cours, CDC_CoEnseignement, valeur, semaines, &succes));
  return succes;
}

}  // namespace brevanor
