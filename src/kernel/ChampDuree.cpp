#include "kernel/ChampDuree.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampDuree)

std::string TMethodesChampDuree::Tracer(const TypeDureeStockee& e, bool, TCustomTraceur* traceur) {
  return TracerValeurElement(traceur, "Duree", TTraitsChampDuree::Texte(e));
}

// The length in days, as the duration parameters show it.
std::string TTraitsChampDuree::Texte(const TypeDureeStockee& v) {
  std::string t;
  parametres::Duree::Texte(v, t);
  return t;
}

}  // namespace brevanor
