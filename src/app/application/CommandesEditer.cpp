#include "app/application/CommandesMenus.h"

namespace brevanor {

void DeclarerCommandesEditer(TGestionnairesMenus& gestionnaires, IContexteCommandes& contexte) {
  (void)gestionnaires, (void)contexte;
}

}  // namespace brevanor
