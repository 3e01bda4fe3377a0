#include "app/application/CommandesMenus.h"

namespace brevanor {

void DeclarerCommandesPlacement(TGestionnairesMenus& gestionnaires, IContexteCommandes& contexte) {
  (void)gestionnaires, (void)contexte;
}

}  // namespace brevanor
