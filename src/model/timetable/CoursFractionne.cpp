/*
 * Tells whether a normal course has possible weeks both inside the given set and outside it,
 * holiday weeks outside not counting; a null base or unreadable course gives false.
 */
#include "model/timetable/CoursFractionne.h"

#include "model/courses/Cours.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

bool SeraitFractionne(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TypeCours article;
  if (base == nullptr || !TCours::Lire(base, cours, article) || article.StatutCours != SC_EnseignementNormal)
    return false;
  if ((article.DomainePotentiel & semaines).EstVide()) return false;
  const TypeDomaineHebdomadaire dehors = article.DomainePotentiel - semaines;
  return !(dehors - GrilleDeBase(base).SemainesFeriees).EstVide();
}

}  // namespace brevanor
