/*
 * Files one service pointer per base in the context and finds it again, turning to a single
 * provider shared by all contexts only when nothing, not even null, was installed for that base.
 */
#include "model/reference/year/ChangementDatesAnnee.h"

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
using TChangementDatesEtat = TEtatsParBase<IChangementDatesAnnee*>;
// Serves by its address alone, as the key of the state.
const char changementDatesAnneeCle = 0;
TFournisseurChangementDatesAnnee changementDatesParDefaut = nullptr;
}  // namespace

void InstallerChangementDatesAnnee(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IChangementDatesAnnee* service) {
  // Nil is kept as the base's choice, so that the default does not stand in for it.
  TChangementDatesEtat::Obtenir(contexte, &changementDatesAnneeCle, numeroBase) = service;
}

IChangementDatesAnnee* ChangementDatesAnnee(TContexteApplication& contexte, std::int32_t numeroBase) {
  // Trouver gives the address of the slot: no slot leads to the default, while a slot holding null
  // is returned as null.
  if (IChangementDatesAnnee** installe = TChangementDatesEtat::Trouver(contexte, &changementDatesAnneeCle, numeroBase))
    return *installe;
  return changementDatesParDefaut != nullptr ? changementDatesParDefaut(contexte, numeroBase) : nullptr;
}

void InstallerChangementDatesAnneeParDefaut(TFournisseurChangementDatesAnnee fournisseur) {
  changementDatesParDefaut = fournisseur;
}

}  // namespace brevanor
