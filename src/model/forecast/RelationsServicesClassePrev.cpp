// The father-child links of forecast class services, declared as a link kind.
#include "model/forecast/RelationsServicesClassePrev.h"

#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

constexpr TDescriptionLien rscpDescription{
    .Genre = &GenreRelationServicesClassePrev,
    .Nom = "RELATIONSERVICESCLASSEPREV",
    .ClasseTable = "TNetRelationServicesClassePrev",
    .Module = ModuleRelationServicesClassePrev,
    .Feminin = true,
    .Premier = {"NumeroServicePere", "SERVICECLASSEPREV", "ServiceClassePrev inexistant", 21, "ServicePere = %d;",
                "NumeroServicePere incorrect pour la RelationServicesClassePrev ", true},
    .Second = {"NumeroServiceFils", "SERVICECLASSEPREV", "ServiceClassePrev inexistant", 21, "ServiceFils = %d;",
               "NumeroServiceFils incorrect pour la RelationServicesClassePrev ", true},
    .SecondSeulEnIndex4 = true,
    .TexteSuppression = "Suppression de la RelationServicesClassePrev",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationServicesClassePrev",
    .OrdreParDefaut = "TOrdreCreerRelationsServicesClassePrevParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationServicesClassePrevSurModele",
    .OrdreCreer = "TOrdreCreerRelationServicesClassePrev",
    .OrdreSupprimer = "TOrdreSupprimerRelationServicesClassePrev",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsServicesClassePrev",
};

}  // namespace

constinit const TGenreTable GenreRelationServicesClassePrev = TDeclarationLien<rscpDescription>::Genre();

void InitialiserRelationsServicesClassePrev() { (void)EnregistrerGenre(GenreRelationServicesClassePrev); }

std::uint32_t PereDuServiceClassePrev(TNetBase* base, std::uint32_t service) {
  const std::vector<std::uint32_t> peres =
      AutresBoutsDe(GenreRelationServicesClassePrev, base, CoteLien::Second, service);
  TNetGenre* services = TableDuGenre(base, "SERVICECLASSEPREV");
  for (std::uint32_t p : peres)
    if (services == nullptr || services->Existe(p)) return p;
  return 0;
}

std::vector<std::uint32_t> ServicesClassePrevFils(TNetBase* base, std::uint32_t pere) {
  return AutresBoutsDe(GenreRelationServicesClassePrev, base, CoteLien::Premier, pere);
}

}  // namespace brevanor
