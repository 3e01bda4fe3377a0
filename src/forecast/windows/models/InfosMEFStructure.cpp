// The MEF detail rows of a forecast structure.
#include "forecast/windows/models/InfosMEFStructure.h"

#include <algorithm>
#include <tuple>

#include "core/services/Qo.h"
#include "model/courses/Mef.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsStructureMatiereMEF.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {
constexpr std::int32_t imsIndexLibellesLongs = 5;
constexpr std::size_t imsLongueurLibelle = 50;

std::string imsMinuscules(std::string_view texte) {
  return platform::DepuisUtf32(platform::Minuscules(platform::VersUtf32(texte)));
}
}  // namespace

void TInfosMEFStructure::Remplir(TNetBase* base, std::uint32_t structure) {
  Table.clear();
  TNetGenre* mefs = TMEF::Table(base);
  if (mefs == nullptr || mefs->Curseur() == nullptr) return;
  for (const std::uint32_t r : RelationsMatiereMEFDeStructurePRV(base, structure)) {
    TypeRelationMatiereMEF rel;
    TypeMEF mef;
    if (!TRelationMatiereMEF::Lire(base, r, rel) || !TMEF::LireArticle(base, rel.MEF, mef)) continue;
    TInfoMEFStructure l;
    l.LibelleMEF = platform::PremiersCaracteres(imsMinuscules(TMEF::GetLibelleLong(base, rel.MEF)), imsLongueurLibelle);
    l.Effectif = rel.Effectif;
    l.EffectifParClasse = mef.EffectifParClasse;
    l.EffectifParGroupe = rel.EffectifParGroupe;
    l.RangMEF = TypeQo::PositionDeArticle(mefs->Curseur(), rel.MEF, imsIndexLibellesLongs);
    Table.push_back(std::move(l));
  }
  // By (place, headcount) as a pair: a headcount of 1,000 or more never passes to the next MEF.
  std::stable_sort(Table.begin(), Table.end(), [](const TInfoMEFStructure& a, const TInfoMEFStructure& b) {
    return std::tie(a.RangMEF, a.Effectif) < std::tie(b.RangMEF, b.Effectif);
  });
}

bool TInfosMEFStructure::EffectifParClasseUniforme() const {
  return std::all_of(Table.begin(), Table.end(),
                     [&](const TInfoMEFStructure& l) { return l.EffectifParClasse == Table.front().EffectifParClasse; });
}

bool TInfosMEFStructure::EffectifParGroupeUniforme() const {
  return std::all_of(Table.begin(), Table.end(),
                     [&](const TInfoMEFStructure& l) { return l.EffectifParGroupe == Table.front().EffectifParGroupe; });
}

}  // namespace brevanor
