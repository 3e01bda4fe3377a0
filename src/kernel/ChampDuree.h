#pragma once
// Columns of stored durations, equal within the tolerance of durations.
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "core/Duree.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

// Element hooks of the value arrays of duration columns.
struct TMethodesChampDuree : TMethodesDonnees<TypeDureeStockee, TPlainArrayOf<TMethodesChampDuree>> {
  static std::int8_t Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b, std::int32_t, TObject*) {
    return static_cast<std::int8_t>(TDuree::Comparer(TDuree(a.Valeur), TDuree(b.Valeur)));
  }
  static void Ecrire(const TypeDureeStockee& e, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireDouble(e.Valeur);
  }
  static TypeDureeStockee Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    double v = 0;
    f->LireDouble(v);
    return TypeDureeStockee::VersStockee(TDuree(v));
  }
  static std::string Tracer(const TypeDureeStockee& e, bool, TCustomTraceur* traceur);
};

struct TTraitsChampDuree {
  using TMethodes = TMethodesChampDuree;
  using TParametre = TParametreDuree;
  static constexpr std::array Mots{"TypeDureeStockee"};
  static std::string Texte(const TypeDureeStockee& v);
};

BV_DECLARER_CHAMP(TChampDuree, TTraitsChampDuree)

}  // namespace brevanor
