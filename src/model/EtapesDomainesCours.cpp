#include "model/EtapesDomainesCours.h"

#include "model/AccesEmploiDuTemps.h"
#include "model/Cours.h"
#include "model/EmploiDuTemps.h"
#include "model/PositionGardee.h"
#include "model/RelationCoursRessource.h"
#include "model/TableGenre.h"

namespace brevanor::etapesdomaines {

namespace {

constexpr TypeEnsembleRaisonsRefus etapesEchec = TypeEnsembleRaisonsRefus{1} << RaisonEchecOrdre;

}  // namespace

// The deletion order is not built yet: the step refuses, as the facade does for an order
// that failed, and the week change of that course is refused.
TypeEnsembleRaisonsRefus SupprimerUnCours(TEmploiDuTemps&, std::uint32_t, std::uint8_t) { return etapesEchec; }

TypeRefusMultiple SupprimerCours(TEmploiDuTemps&, const std::vector<std::uint32_t>&, std::uint8_t) {
  return TEmploiDuTemps::RefusParDefaut();
}

// Until the relation order is built, the weeks are written through the timetable access.
TypeEnsembleRaisonsRefus SetDomaineRelation(TEmploiDuTemps& facade, std::uint32_t relation,
                                            const TypeDomaineHebdomadaire& semaines, std::uint8_t) {
  TNetBase* base = facade.NetBase();
  TNetGenre* table = TRelationCoursRessource::Table(base);
  TAccesEmploiDuTemps* acces = facade.Contexte() != nullptr
                                   ? TAccesEmploiDuTemps::Instance(*facade.Contexte(),
                                                                   static_cast<std::int32_t>(facade.NumeroDeBase()))
                                   : nullptr;
  if (table == nullptr || acces == nullptr) return etapesEchec;
  TPositionGardee position(table);
  if (!table->AllerA(relation)) return etapesEchec;
  reinterpret_cast<TypeRelationCoursRessource*>(table->Article())->DomaineRelation = semaines;
  TResultat* erreur = acces->EnregistrerRelationCourante();
  if (erreur == nullptr) return 0;
  Liberer(erreur);
  return etapesEchec;
}

TypeEnsembleRaisonsRefus VerrouillerUnCours(TEmploiDuTemps& facade, std::uint32_t cours, std::uint8_t mode) {
  return ::brevanor::VerrouillerUnCours(facade, cours, mode);
}

}  // namespace brevanor::etapesdomaines
