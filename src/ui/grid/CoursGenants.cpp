/*
 * Builds a table of the courses that stand in the way of one course at a given place, with one bit
 * per cause. CalculerCoursGenants merges two sources into it: a direct scan of the shared
 * resources for occupation, then the search engine's accomplices, whose bits are or-ed onto the
 * same entries. Children of the course are not filtered out on the way, so RetirerCoursPrisEtFils
 * is a separate step to run on the finished table.
 */
#include "ui/grid/CoursGenants.h"

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/search/RechercheComplices.h"
#include "engine/search/RechercheMeilleurePlace.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Two halves miss each other only when both are below 2 and differ: (0, 1) gives false, (0, 0) and
// (1, 2) give true.
bool genantsQuinzainesCompatibles(std::uint8_t a, std::uint8_t b) { return a >= 2 || b >= 2 || a == b; }

// The placed courses of the course's resources whose steps meet the course put at the place
// in the half, on common weeks: in the way under the occupation cause.
void genantsOccupation(ISourceCours& source, const TCoursMoteur& pris, TMotSemaines semaines, std::uint32_t place,
                       std::uint8_t quinzaine, TTableCoursGenants& table) {
  // A length of 0 counts as one step, here and for the other course, so that no interval is empty.
  const std::uint32_t duree = pris.Duree == 0 ? 1 : pris.Duree;
  for (std::uint32_t r : source.RelationsDuCours(pris.Numero)) {
    TRelationMoteur relation;
    if (!source.LireRelation(r, relation)) continue;
    for (std::uint32_t autre : source.RelationsDeRessource(relation.Genre, relation.Ressource)) {
      TRelationMoteur lien;
      TCoursMoteur c;
      // The weeks must be common to both relations and to the asked weeks; two courses using one
      // resource on different weeks do not meet.
      if (!source.LireRelation(autre, lien) || lien.Cours == pris.Numero || !source.LireCours(lien.Cours, c) ||
          !c.EstPlace() || (lien.Domaine & relation.Domaine & semaines) == 0)
        continue;
      const std::uint32_t fin = c.Place + (c.Duree == 0 ? 1 : c.Duree);
      // Intervals are half open: a course put at 10 for 2 steps covers 10 and 11, so one starting
      // at 12 is not in the way. A course met again through a second shared resource sets the same
      // bit.
      if (c.Place < place + duree && place < fin && genantsQuinzainesCompatibles(c.Periode, quinzaine))
        table[c.Numero] |= std::uint64_t{1} << DiagOccupe;
    }
  }
}

}  // namespace

TTableCoursGenants CalculerCoursGenants(TNetBase& base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                        std::uint32_t place, std::uint8_t quinzaine) {
  TTableCoursGenants table;
  TContexteApplication* contexte = base.Contexte();
  // Each early return gives an empty table, so an empty result can also mean that nothing could be
  // evaluated.
  if (contexte == nullptr || cours == 0) return table;
  TContexteEvaluation* evaluation = ContexteEvaluation(*contexte, base.GetNumero());
  if (evaluation == nullptr) return table;
  TCoursMoteur pris;
  if (!evaluation->Source().LireCours(cours, pris)) return table;
  const TMotSemaines mot = MotDe(semaines);
  genantsOccupation(evaluation->Source(), pris, mot, place, quinzaine, table);
  // The other causes: the engine's accomplices cause by cause.
  TComplicesParCause parCause;
  const TypeDiagnostics toutes = TypeDiagnostics::Intervalle(0, NombreDiagnostics - 1);
  TRechercheMeilleurePlace recherche(*contexte, base.GetNumero(), nullptr, mot, 8);
  // The search takes 2 as its highest half, hence the cap. Bit numbers are cause numbers, so
  // NombreDiagnostics must not exceed 64.
  if (recherche.ComplicesParCause(cours, mot, toutes, parCause, quinzaine > 2 ? 2 : quinzaine, place))
    for (std::uint32_t cause = 0; cause < NombreDiagnostics; ++cause)
      for (std::uint32_t genant : parCause[cause]) table[genant] |= std::uint64_t{1} << cause;
  return table;
}

void RetirerCoursPrisEtFils(TTableCoursGenants& table, std::uint32_t pris,
                            const std::function<std::uint32_t(std::uint32_t)>& pereDe) {
  // The picked course is matched first, so pereDe is called only for the other entries.
  std::erase_if(table, [&](const auto& entree) { return entree.first == pris || pereDe(entree.first) == pris; });
}

}  // namespace brevanor
