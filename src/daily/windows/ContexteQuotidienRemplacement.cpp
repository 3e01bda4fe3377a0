/*
 * Keeps the replacement choices in one property store for the run of the program and converts them
 * to and from the list's options structure.
 */
#include "daily/windows/ContexteQuotidienRemplacement.h"

#include "ui/kit/models/Proprietes.h"

namespace brevanor {

TProprietes& ProprietesRemplacement() {
  static TPossede<TProprietes> proprietes = CreerPossede<TProprietes>();
  return *proprietes;
}

TOptionsSelectionRemplacant LireOptionsRemplacement(const TProprietes& p) {
  TOptionsSelectionRemplacant o;
  TypeValeurProp v;
  o.Recherche = p.Trouver(CleOptionRechercheRemplacant, v) ? v.Entier() : 1;
  // Brings a stored value back into range, so callers can rely on a valid option.
  if (o.Recherche < 0 || o.Recherche >= NombreOptionsRechercheRemplacant) o.Recherche = 1;
  // A missing key reads as false; the value is examined only once found.
  o.MatiereSouhaitee = p.Trouver(CleOptionMatiereSouhaitee, v) && v.Booleen();
  o.EquipePedagogique = p.Trouver(CleOptionEquipePedagogique, v) && v.Booleen();
  return o;
}

void EcrireOptionsRemplacement(TProprietes& p, const TOptionsSelectionRemplacant& o) {
  p.Modifier(CleOptionRechercheRemplacant, ValeurPropEntier(o.Recherche));
  p.Modifier(CleOptionMatiereSouhaitee, ValeurPropBooleen(o.MatiereSouhaitee ? 1 : 0));
  p.Modifier(CleOptionEquipePedagogique, ValeurPropBooleen(o.EquipePedagogique ? 1 : 0));
}

}  // namespace brevanor
