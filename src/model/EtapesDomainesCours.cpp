#include "model/EtapesDomainesCours.h"

#include "model/EmploiDuTemps.h"

namespace brevanor::etapesdomaines {

TypeEnsembleRaisonsRefus SupprimerUnCours(TEmploiDuTemps& facade, std::uint32_t cours, std::uint8_t options) {
  return ::brevanor::SupprimerUnCours(facade, cours, options);
}

TypeRefusMultiple SupprimerCours(TEmploiDuTemps& facade, const std::vector<std::uint32_t>& cours,
                                 std::uint8_t options) {
  return ::brevanor::SupprimerCours(facade, cours, options);
}

TypeEnsembleRaisonsRefus SetDomaineRelation(TEmploiDuTemps& facade, std::uint32_t relation,
                                            const TypeDomaineHebdomadaire& semaines, std::uint8_t options) {
  return SetDomaineRelationCoursRessource(facade, relation, semaines, {}, options);
}

TypeEnsembleRaisonsRefus VerrouillerUnCours(TEmploiDuTemps& facade, std::uint32_t cours, std::uint8_t mode) {
  return ::brevanor::VerrouillerUnCours(facade, cours, mode);
}

}  // namespace brevanor::etapesdomaines
