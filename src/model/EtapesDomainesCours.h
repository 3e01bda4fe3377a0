#pragma once
// The facade steps the week-set orders run that belong to other course orders: deleting the
// courses left without weeks, giving a course-resource relation its weeks, locking a course
// again after it was put back. Gathered here so that the week-set orders call each through
// one door.
#include <cstdint>
#include <vector>

#include "core/objets/DomaineHebdomadaire.h"
#include "model/ServicesEmploiDuTemps.h"

namespace brevanor {

class TEmploiDuTemps;

namespace etapesdomaines {

// The one-course deletion with the deletion options: its folded refusal set.
[[nodiscard]] TypeEnsembleRaisonsRefus SupprimerUnCours(TEmploiDuTemps& facade, std::uint32_t cours,
                                                        std::uint8_t options);
// The deletion of a list of courses: its refusals.
TypeRefusMultiple SupprimerCours(TEmploiDuTemps& facade, const std::vector<std::uint32_t>& cours,
                                 std::uint8_t options);
// The relation's weeks become those given (options of the relation order): its refusal set.
[[nodiscard]] TypeEnsembleRaisonsRefus SetDomaineRelation(TEmploiDuTemps& facade, std::uint32_t relation,
                                                          const TypeDomaineHebdomadaire& semaines,
                                                          std::uint8_t options);
// Locks the placed course again (1 imposed, 2 always placed): its folded refusal set.
[[nodiscard]] TypeEnsembleRaisonsRefus VerrouillerUnCours(TEmploiDuTemps& facade, std::uint32_t cours,
                                                          std::uint8_t mode);

}  // namespace etapesdomaines
}  // namespace brevanor
