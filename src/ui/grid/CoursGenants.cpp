#include "ui/grid/CoursGenants.h"

#include "engine/constraints/SemainesMoteur.h"
#include "engine/search/RechercheComplices.h"
#include "engine/search/RechercheMeilleurePlace.h"
#include "netbase/NetBase.h"

namespace brevanor {

TTableCoursGenants CalculerCoursGenants(TNetBase& base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                        std::uint32_t place, std::uint8_t quinzaine) {
  TTableCoursGenants table;
  TContexteApplication* contexte = base.Contexte();
  if (contexte == nullptr || cours == 0) return table;
  TComplicesParCause parCause;
  const TypeDiagnostics toutes = TypeDiagnostics::Intervalle(0, NombreDiagnostics - 1);
  TRechercheMeilleurePlace recherche(*contexte, base.GetNumero(), nullptr, MotDe(semaines), 8);
  if (!recherche.ComplicesParCause(cours, MotDe(semaines), toutes, parCause, quinzaine, place)) return table;
  for (std::uint32_t cause = 0; cause < NombreDiagnostics; ++cause)
    for (std::uint32_t genant : parCause[cause]) table[genant] |= std::uint64_t{1} << (cause % 64);
  return table;
}

}  // namespace brevanor
