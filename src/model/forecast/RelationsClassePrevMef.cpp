// The class-MEF links of the forecast, declared as a link kind with a headcount.
#include "model/forecast/RelationsClassePrevMef.h"

#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

constexpr TDescriptionLien rcpmDescription{
    .Genre = &GenreRelationClassePrevMef,
    .Nom = "RELATIONCLASSEPREVMEF",
    .ClasseTable = "TNetRelationClassePrevMef",
    .Module = ModuleRelationClassePrevMef,
    .Premier = {"NumeroClassePrev", "CLASSEPREV", "Classe prévisionnelle inexistante", 20, "ClassePrev = %d;",
                "ClassePrev incorrecte pour le RelationClassePrevMef ", true},
    .Second = {"NumeroMEF", "MEF", "MEF inexistant", 26, "Mef = %d;", "MEF incorrect pour le RelationClassePrevMef "},
    .AvecEffectif = true,
    .TexteSuppression = "Suppression du RelationClassePrevMef",
    .TexteSuppressionImpossible = "Suppression impossible pour le RelationClassePrevMef",
    .OrdreParDefaut = "TOrdreCreerRelationsClassePrevMefParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationClassePrevMefSurModele",
    .OrdreCreer = "TOrdreCreerRelationClassePrevMef",
    .OrdreSupprimer = "TOrdreSupprimerRelationClassePrevMef",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsClassePrevMef",
    .OrdreModifierEffectif = "TOrdreModifierEffectifRelationClassePrevMef",
    .OrdreModifierEffectifTableau = "TOrdreModifierEffectifTableauRelationsClassePrevMef",
};

}  // namespace

constinit const TGenreTable GenreRelationClassePrevMef = TDeclarationLien<rcpmDescription>::Genre();

void InitialiserRelationsClassePrevMef() { (void)EnregistrerGenre(GenreRelationClassePrevMef); }

std::int32_t EffectifDeClassePrevEtMef(TNetBase* base, std::uint32_t classe, std::uint32_t mef) {
  TNetGenre* t = TableLien(GenreRelationClassePrevMef, base);
  const TPositionGardee garde(t);
  if (!ChercherLien(GenreRelationClassePrevMef, base, classe, mef)) return 0;
  return reinterpret_cast<const TypeLienPrevision*>(t->Article())->Effectif;
}

}  // namespace brevanor
