// The facade operations that change the weeks of courses.
#include <vector>

#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresDomainesCours.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/ReserveOrdres.h"

namespace brevanor {

// Changes the weeks courses may take by building an order in the context's order reserve and
// handing it to the facade to run. The batch form announces a modification of the listed courses
// and returns the order's refusals. The single-course form works out its differences and goes
// through the batch form, while the calendar-wide update runs its own order unannounced.
TypeRefusMultiple ModifierDomainesCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                        const TypeDomaineHebdomadaire& retirer,
                                        const TypeDomaineHebdomadaire& ajouter, std::uint32_t calendrier) {
  const std::vector<std::uint32_t> liste(cours.begin(), cours.end());
  // The order takes ajouter before retirer, the reverse of this function's parameters; both have
  // the same type, so a swap would still compile.
  auto* ordre = CreerOrdre<TOrdreModifierDomaineCours>(ReserveOrdres(facade.Contexte()), facade.Contexte(),
                                                       facade.NumeroDeBase(), liste, ajouter, retirer, calendrier);
  return facade.ExecuterLot(ordre, liste, ES_AvantModification, ES_ApresModification,
                            [ordre]() -> const TypeRefusMultiple& { return ordre->Refus; });
}

TypeEnsembleRaisonsRefus ModifierDomaineUnCours(TEmploiDuTemps& facade, std::uint32_t cours,
                                                const TypeDomaineHebdomadaire& semaines) {
  const TypeDomaineHebdomadaire potentiel = TCours::GetDomainePotentiel(facade.NetBase(), cours);
  const std::uint32_t un[1] = {cours};
  // The wanted set becomes two differences: with potential weeks {1,2,3} and semaines {2,3,4},
  // week 1 is removed and week 4 added.
  return TEmploiDuTemps::EnsembleRaisons(ModifierDomainesCours(facade, un, potentiel - semaines, semaines - potentiel));
}

bool MajDomainesCours(TEmploiDuTemps& facade, std::uint32_t calendrier, const TypeDomaineHebdomadaire& a,
                      const TypeDomaineHebdomadaire& aNouveau, const TypeDomaineHebdomadaire& b,
                      const TypeDomaineHebdomadaire& bNouveau) {
  // No course list is given and both announcements are SansAnnonce, so the caller gets only the
  // success flag.
  return facade.ExecuterAnnonce(
      CreerOrdre<TOrdreMajDomainesCours>(ReserveOrdres(facade.Contexte()), facade.Contexte(), facade.NumeroDeBase(),
                                         calendrier, a, aNouveau, b, bNouveau),
      {}, SansAnnonce, SansAnnonce);
}

}  // namespace brevanor
