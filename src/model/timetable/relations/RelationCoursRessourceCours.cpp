// What the relations read of the courses, through the course accessors.
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

bool LireInfosCoursRelation(TNetBase* base, std::uint32_t cours, TInfosCoursRelation& infos) {
  // Cleared before any test, so a failed read leaves default values and not those of a previous
  // course.
  infos = TInfosCoursRelation{};
  TypeCours c;
  if (cours == 0 || !TCours::Lire(base, cours, c)) return false;
  infos.StatutCours = c.StatutCours;
  infos.Parente = c.Parente;
  infos.CoursPere = c.CoursPere;
  infos.DomainePotentiel = c.DomainePotentiel;
  return true;
}

std::vector<std::uint32_t> CoursFilsRelation(TNetBase* base, std::uint32_t pere) {
  std::vector<std::uint32_t> fils;
  // A course that is not a father gives an empty list, the same as a father without children.
  if (pere == 0 || TCours::GetParente(base, pere) != PC_CoursPere) return fils;
  for (std::uint32_t f : TCours::GetCoursFils(base, pere))
    if (TCours::GetStatut(base, f) == SC_EnseignementNormal) fils.push_back(f);
  return fils;
}

}  // namespace brevanor
