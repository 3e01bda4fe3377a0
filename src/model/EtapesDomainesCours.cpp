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

// Until the lock order is built, the state is written through the timetable access.
TypeEnsembleRaisonsRefus VerrouillerUnCours(TEmploiDuTemps& facade, std::uint32_t cours, std::uint8_t mode) {
  TNetBase* base = facade.NetBase();
  TNetGenre* table = TCours::Table(base);
  TAccesEmploiDuTemps* acces = facade.Contexte() != nullptr
                                   ? TAccesEmploiDuTemps::Instance(*facade.Contexte(),
                                                                   static_cast<std::int32_t>(facade.NumeroDeBase()))
                                   : nullptr;
  if (table == nullptr || acces == nullptr) return etapesEchec;
  TPositionGardee position(table);
  if (!table->AllerA(cours)) return TypeEnsembleRaisonsRefus{1} << 1;
  reinterpret_cast<TypeCours*>(table->Article())->Etat = mode == 1 ? EC_Impose : mode == 2 ? EC_ToujoursPose : EC_Pose;
  TResultat* erreur = acces->EnregistrerCoursCourant();
  if (erreur == nullptr) return 0;
  Liberer(erreur);
  return etapesEchec;
}

}  // namespace brevanor::etapesdomaines
