// The service to subject-MEF relation links of the forecast, declared as a link kind.
#include "model/forecast/RelationsServiceClassePrevMatiereMef.h"

namespace brevanor {

namespace {

constexpr TDescriptionLien rsmmDescription{
    .Genre = &GenreRelationServiceClassePrevMatiereMef,
    .Nom = "RELATIONSERVICECLASSEPREVMATIEREMEF",
    .ClasseTable = "TNetRelationServiceClassePrevMatiereMef",
    .Module = ModuleRelationServiceClassePrevMatiereMef,
    .Premier = {"NumeroServiceClassePrev", "SERVICECLASSEPREV", "ServiceClassePrev inexistant", 21,
                "ServiceClassePrev = %d;", "ServiceClassePrev incorrect pour le RelationServiceClassePrevMatiereMef ",
                true},
    .Second = {"NumeroRelationMatiereMef", "RELATIONMATIEREMEF", "RelationMatiereMef inexistante", 31,
               "RelationMatiereMef = %d;",
               "RelationMatiereMef incorrecte pour le RelationServiceClassePrevMatiereMef ", true},
    .TexteSuppression = "Suppression du RelationServiceClassePrevMatiereMef",
    .TexteSuppressionImpossible = "Suppression impossible pour le RelationServiceClassePrevMatiereMef",
    .OrdreParDefaut = "TOrdreCreerRelationsServiceClassePrevMatiereMefParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationServiceClassePrevMatiereMefSurModele",
    .OrdreCreer = "TOrdreCreerRelationServiceClassePrevMatiereMef",
    .OrdreSupprimer = "TOrdreSupprimerRelationServiceClassePrevMatiereMef",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsServiceClassePrevMatiereMef",
};

}  // namespace

constinit const TGenreTable GenreRelationServiceClassePrevMatiereMef = TDeclarationLien<rsmmDescription>::Genre();

void InitialiserRelationsServiceClassePrevMatiereMef() {
  (void)EnregistrerGenre(GenreRelationServiceClassePrevMatiereMef);
}

std::vector<std::uint32_t> RelationsMatiereMefDuServiceClassePrev(TNetBase* base, std::uint32_t service) {
  return AutresBoutsDe(GenreRelationServiceClassePrevMatiereMef, base, CoteLien::Premier, service);
}

std::vector<std::uint32_t> ServicesClassePrevDeRelationMatiereMef(TNetBase* base, std::uint32_t relation) {
  return AutresBoutsDe(GenreRelationServiceClassePrevMatiereMef, base, CoteLien::Second, relation);
}

}  // namespace brevanor
