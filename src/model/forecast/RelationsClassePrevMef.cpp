// The class-MEF links of the forecast, declared as a link kind with a headcount whose change
// brings along the class's services that follow it.
#include "model/forecast/RelationsClassePrevMef.h"

#include "model/forecast/EffectifsClassePrev.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

// The headcount of a link: the link must exist (3); nothing more when checking only. The
// class's services whose headcount followed the computed one before the change are noted, the
// headcount written (4), then those services recompute theirs (-101), the typed ones keeping
// theirs; a refusal of that step under 4, the link.
TResultat* rcpmModifierEffectif(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleRelationClassePrevMef, 4, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    TNetBase* base = o->Base();
    auto* lien = reinterpret_cast<TypeLienPrevision*>(o->Tampon());
    std::vector<std::uint32_t> suivent;
    for (std::uint32_t s : ServicesClassePrevDeClassePrev(base, lien->Premier))
      if (EffectifSuitCalculServiceClassePrev(base, s)) suivent.push_back(s);
    lien->Effectif = static_cast<std::int32_t>(o->GetEntier(0));
    o->EcrireModification(n);
    ExecuterSurReferencants(o, "SERVICECLASSEPREV", "TOrdreModifierEffectifTableauServicesClassePrev", suivent,
                            [](TOrdreDBReseauModal* m) { DefinirNombreOrdre(m, 0, static_cast<std::uint32_t>(-101)); },
                            4, n);
  });
}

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
    .TraiterModifierEffectif = &rcpmModifierEffectif,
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
