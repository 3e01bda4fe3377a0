#pragma once
// Arrays of stored durations, equal within the tolerance of durations. Only the number of
// days travels: an element read back has no reference.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "containers/LectureElements.h"
#include "core/objets/Duree.h"

namespace brevanor {

class TArrayOfDuree;

struct TMethodesDuree : TMethodesDonnees<TypeDureeStockee, TArrayOfDuree> {
  static std::int8_t Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b, std::int32_t, TObject*) {
    return static_cast<std::int8_t>(TDuree::Comparer(TDuree(a.Valeur), TDuree(b.Valeur)));
  }
  static void Ecrire(const TypeDureeStockee& e, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireDouble(e.Valeur);
  }
  static TypeDureeStockee Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    return {detail::LireDoubleEntier(f), nullptr};
  }
  // The debugging text of a duration: "1.5 soit 1 jour 12 heures".
  static std::string EnTexte(const TypeDureeStockee& e);
  static std::string Tracer(const TypeDureeStockee& e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "TypeDureeStockee", EnTexte(e));
  }
};

BV_DECLARER_TABLEAUX(Duree, TMethodesDuree)

// Registers the module's array classes by name.
void InitialiserArrayOfDuree();

}  // namespace brevanor
