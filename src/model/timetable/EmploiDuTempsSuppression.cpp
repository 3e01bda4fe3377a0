// The facade operations that delete courses and change the father/child structure.
#include <vector>

#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresSuppressionCours.h"
#include "netbase/Publieur.h"
#include "netbase/ReserveOrdres.h"

namespace brevanor {

// Deletes the listed courses through one order run as a batch between the before and after
// deletion announcements. The refusals are returned by value, so they do not depend on the order's
// lifetime once the call ends.
TypeRefusMultiple SupprimerCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours, std::uint8_t options) {
  // The order and ExecuterLot both get this one list, so the courses announced are those the order
  // was built with.
  const std::vector<std::uint32_t> liste(cours.begin(), cours.end());
  auto* ordre = CreerOrdre<TOrdreSupprimerCours>(ReserveOrdres(facade.Contexte()), facade.Contexte(),
                                                 facade.NumeroDeBase(), liste, options);
  // ordre is captured as a plain pointer and its Refus is read only when ExecuterLot calls the
  // lambda, not while the arguments are built.
  return facade.ExecuterLot(ordre, liste, ES_AvantSuppression, ES_ApresSuppression,
                            [ordre]() -> const TypeRefusMultiple& { return ordre->Refus; });
}

TypeEnsembleRaisonsRefus SupprimerUnCours(TEmploiDuTemps& facade, std::uint32_t cours, std::uint8_t options) {
  const std::uint32_t un[1] = {cours};
  // The single course goes through the list form, then its refusals are folded into a set of
  // reasons.
  return TEmploiDuTemps::EnsembleRaisons(SupprimerCours(facade, un, options));
}

TypeRefusMultiple CoursPereEnSimple(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours, bool deposerSiBesoin) {
  const std::vector<std::uint32_t> liste(cours.begin(), cours.end());
  auto* ordre = CreerOrdre<TOrdreCoursPereEnSimple>(ReserveOrdres(facade.Contexte()), facade.Contexte(),
                                                    facade.NumeroDeBase(), liste, deposerSiBesoin);
  // Announced as a modification, unlike SupprimerCours, which announces a deletion.
  return facade.ExecuterLot(ordre, liste, ES_AvantModification, ES_ApresModification,
                            [ordre]() -> const TypeRefusMultiple& { return ordre->Refus; });
}

TypeEnsembleRaisonsRefus CoursPereEnSimpleUnCours(TEmploiDuTemps& facade, std::uint32_t cours, bool deposerSiBesoin) {
  const std::uint32_t un[1] = {cours};
  return TEmploiDuTemps::EnsembleRaisons(CoursPereEnSimple(facade, un, deposerSiBesoin));
}

TypeRefusMultiple CoursFilsEnSimples(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                     std::vector<std::uint32_t>& coursSimples) {
  // Emptied before anything can fail, so a failed call never leaves the caller's earlier numbers
  // in the list.
  coursSimples.clear();
  const std::vector<std::uint32_t> liste(cours.begin(), cours.end());
  auto* ordre = CreerOrdre<TOrdreCoursFilsEnSimples>(ReserveOrdres(facade.Contexte()), facade.Contexte(),
                                                     facade.NumeroDeBase(), liste);
  // The default refusal is the answer unless the callback below runs with success.
  TypeRefusMultiple sortie = TEmploiDuTemps::RefusParDefaut();
  (void)facade.ExecuterAnnonce(ordre, liste, SansAnnonce, SansAnnonce, [&](bool succes) {
    if (!succes) return;
    // Both results are copied out inside the callback, while the order is at hand.
    sortie = ordre->Refus;
    coursSimples = ordre->CoursSimples;
  });
  return sortie;
}

}  // namespace brevanor
