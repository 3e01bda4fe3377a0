// The service to subject-MEF relation links of the forecast, declared as a link kind whose
// two ends may each be pointed elsewhere.
#include "model/forecast/RelationsServiceMatiereMEF.h"

namespace brevanor {

namespace {

constexpr TDescriptionLien rsmDescription{
    .Genre = &GenreRelationServiceMatiereMEF,
    .Nom = "RELATIONSERVICEMATIEREMEF",
    .ClasseTable = "TNetRelationServiceMatiereMEF",
    .Module = ModuleRelationServiceMatiereMEF,
    .Premier = {"NumeroServicePrev", "SERVICEPREVISIONNEL", "Service prévisionnel inexistant", 22,
                "ServicePrevisionnel = %d;", "NumeroServicePrev incorrect pour le RelationServiceMatiereMEF ", false,
                nullptr, true},
    .Second = {"NumeroRelationMatiereMef", "RELATIONMATIEREMEF", "RelationMatiereMef inexistante", 31,
               "RelationMatiereMEF = %d;", "NumeroRelationMatiereMef incorrect pour le RelationServiceMatiereMEF ",
               true, nullptr, true},
    .TexteSuppression = "Suppression du RelationServiceMatiereMEF",
    .TexteSuppressionImpossible = "Suppression impossible pour le RelationServiceMatiereMEF",
    .OrdreParDefaut = "TOrdreCreerRelationsServiceMatiereMEFParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationServiceMatiereMEFSurModele",
    .OrdreCreer = "TOrdreCreerRelationServiceMatiereMEF",
    .OrdreSupprimer = "TOrdreSupprimerRelationServiceMatiereMEF",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsServiceMatiereMEF",
    .ChangerPremier = {"TOrdreModifierServicePrevRelationServiceMatiereMEF", "NumeroService", 22},
    .ChangerSecond = {"TOrdreModifierRelationMatiereMEFRelationServiceMatiereMEF", "NumeroRelationMatiereMef", 11},
};

}  // namespace

constinit const TGenreTable GenreRelationServiceMatiereMEF = TDeclarationLien<rsmDescription>::Genre();

void InitialiserRelationsServiceMatiereMEF() { (void)EnregistrerGenre(GenreRelationServiceMatiereMEF); }

std::vector<std::uint32_t> RelationsServiceMatiereMEFDuService(TNetBase* base, std::uint32_t service) {
  return LiensDe(GenreRelationServiceMatiereMEF, base, CoteLien::Premier, service);
}

std::vector<std::uint32_t> ServicesPrevisionnelsDeRelationMatiereMEF(TNetBase* base, std::uint32_t relation) {
  return AutresBoutsDe(GenreRelationServiceMatiereMEF, base, CoteLien::Second, relation);
}

}  // namespace brevanor
