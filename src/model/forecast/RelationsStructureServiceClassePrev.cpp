// The structure-service links of forecast classes, declared as a link kind.
#include "model/forecast/RelationsStructureServiceClassePrev.h"

namespace brevanor {

namespace {

constexpr TDescriptionLien rssDescription{
    .Genre = &GenreRelationStructureServiceClassePrev,
    .Nom = "RELATIONSTRUCTURESERVICECLASSEPREV",
    .ClasseTable = "TNetRelationStructureServiceClassePrev",
    .Module = ModuleRelationStructureServiceClassePrev,
    .Premier = {"NumeroStructure", "STRUCTURECLASSEPREV", "Structure classe prev inexistante", 19,
                "StructureClassePrev = %d;", "NumeroStructure incorrect pour le RelationStructureServiceClassePrev ",
                true},
    .Second = {"NumeroService", "SERVICECLASSEPREV", "Service classe prev inexistante", 21, "ServiceClassePrev = %d;",
               "NumeroService incorrect pour le RelationStructureServiceClassePrev ", true},
    .TexteSuppression = "Suppression de la RelationStructureServiceClassePrev",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationStructureServiceClassePrev",
    .OrdreParDefaut = "TOrdreCreerRelationsStructureServiceClassePrevParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationStructureServiceClassePrevSurModele",
    .OrdreCreer = "TOrdreCreerRelationStructureServiceClassePrev",
    .OrdreSupprimer = "TOrdreSupprimerRelationStructureServiceClassePrev",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsStructureServiceClassePrev",
};

}  // namespace

constinit const TGenreTable GenreRelationStructureServiceClassePrev = TDeclarationLien<rssDescription>::Genre();

void InitialiserRelationsStructureServiceClassePrev() { (void)EnregistrerGenre(GenreRelationStructureServiceClassePrev); }

std::vector<std::uint32_t> ServicesDeStructureClassePrev(TNetBase* base, std::uint32_t structure) {
  return AutresBoutsDe(GenreRelationStructureServiceClassePrev, base, CoteLien::Premier, structure);
}

std::vector<std::uint32_t> StructuresDuServiceClassePrev(TNetBase* base, std::uint32_t service) {
  return AutresBoutsDe(GenreRelationStructureServiceClassePrev, base, CoteLien::Second, service);
}

}  // namespace brevanor
