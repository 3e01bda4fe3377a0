// The course-service links of the forecast, declared as a link kind with two flags, created
// from a model only.
#include "model/forecast/RelationsCoursServicePrevisionnel.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

constexpr std::array<std::uint8_t, 1> rcpCle5{ChampLienDrapeau2};
constexpr std::array<std::uint8_t, 2> rcpCle6{ChampLienPremier, ChampLienDrapeau1};
constexpr std::array<std::uint8_t, 2> rcpCle7{ChampLienSecond, ChampLienDrapeau1};
constexpr std::array rcpIndex{TIndexGenre{5, rcpCle5}, TIndexGenre{6, rcpCle6}, TIndexGenre{7, rcpCle7}};

constexpr TDescriptionLien rcpDescription{
    .Genre = &GenreRelationCoursServicePrevisionnel,
    .Nom = "RELATIONCOURSSERVICEPREVISIONNEL",
    .ClasseTable = "TNetRelationCoursServicePrevisionnel",
    .Module = ModuleRelationCoursServicePrevisionnel,
    .Premier = {"NumeroCours", "COURS", "Cours référencé inexistant", 30, "Cours = %d;",
                "NumeroCours incorrect pour le RelationCoursServicePrevisionnel ", false, nullptr, true},
    .Second = {"NumeroServicePrev", "SERVICEPREVISIONNEL", "Service prévisionnel inexistant", 22,
               "ServicePrevisionnel = %d;", "NumeroServicePrev incorrect pour le RelationCoursServicePrevisionnel ",
               false, nullptr, true},
    .Drapeau1 = "LienImpossible",
    .Drapeau2 = "CreationManuelle",
    .DumpDrapeau1 = "LienImpossible = %s;",
    .DumpDrapeau2 = "CreationManuelle = %s;",
    .AutresIndex = rcpIndex,
    .TexteSuppression = "Suppression de la RelationCoursServicePrevisionnel",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationCoursServicePrevisionnel",
    .OrdreParDefaut = "TOrdreCreerRelationsCoursServicePrevisionnelParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationCoursServicePrevisionnelSurModele",
    .OrdreSupprimer = "TOrdreSupprimerRelationCoursServicePrevisionnel",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsCoursServicePrevisionnel",
};

std::vector<std::uint32_t> rcpLiables(TNetBase* base, std::vector<std::uint32_t> liens, bool liablesSeulement) {
  TNetGenre* t = TableLien(GenreRelationCoursServicePrevisionnel, base);
  if (!liablesSeulement || t == nullptr) return liens;
  std::erase_if(liens, [&](std::uint32_t n) {
    TypeLienPrevision l;
    return !TypeQo::LireArticle(t->Curseur(), n, &l) || l.Drapeau1 != 0;
  });
  return liens;
}

}  // namespace

constinit const TGenreTable GenreRelationCoursServicePrevisionnel = TDeclarationLien<rcpDescription>::Genre();

void InitialiserRelationsCoursServicePrevisionnel() { (void)EnregistrerGenre(GenreRelationCoursServicePrevisionnel); }

std::vector<std::uint32_t> RelationsDuCoursPrevision(TNetBase* base, std::uint32_t cours, bool liablesSeulement) {
  return rcpLiables(base, LiensDe(GenreRelationCoursServicePrevisionnel, base, CoteLien::Premier, cours),
                    liablesSeulement);
}

std::vector<std::uint32_t> RelationsDuServicePrevisionnel(TNetBase* base, std::uint32_t service,
                                                          bool liablesSeulement) {
  return rcpLiables(base, LiensDe(GenreRelationCoursServicePrevisionnel, base, CoteLien::Second, service),
                    liablesSeulement);
}

}  // namespace brevanor
