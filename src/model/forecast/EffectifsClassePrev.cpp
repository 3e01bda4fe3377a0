// The computed headcounts of forecast class services.
#include "model/forecast/EffectifsClassePrev.h"

#include "core/services/Qo.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsServiceClassePrevMatiereMef.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

TNetGenre* ecpServices(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, "SERVICECLASSEPREV") : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

}  // namespace

std::vector<std::uint32_t> ServicesClassePrevDeClassePrev(TNetBase* base, std::uint32_t classe) {
  TNetGenre* t = ecpServices(base);
  return t != nullptr && classe != 0 ? ArticlesReferencant(t, "ClassePrev", classe) : std::vector<std::uint32_t>{};
}

std::int32_t EffectifCalculeServiceClassePrev(TNetBase* base, std::uint32_t service) {
  TNetGenre* services = ecpServices(base);
  TNetGenre* relations = TableDuGenre(base, GenreRelationMatiereMEF);
  std::uint32_t classe = 0;
  if (services == nullptr || relations == nullptr || relations->Curseur() == nullptr ||
      !LireNombreChampGenre(services, service, "ClassePrev", classe))
    return 0;
  std::int32_t total = 0;
  for (std::uint32_t r : RelationsMatiereMefDuServiceClassePrev(base, service)) {
    TypeRelationMatiereMEF relation;
    if (!TypeQo::LireArticle(relations->Curseur(), r, &relation)) return 0;
    total += EffectifDeClassePrevEtMef(base, classe, relation.MEF);
  }
  return total;
}

bool EffectifSuitCalculServiceClassePrev(TNetBase* base, std::uint32_t service) {
  std::uint32_t stocke = 0;
  TNetGenre* services = ecpServices(base);
  return services != nullptr && LireNombreChampGenre(services, service, "Effectif", stocke) &&
         static_cast<std::int32_t>(stocke) == EffectifCalculeServiceClassePrev(base, service);
}

}  // namespace brevanor
