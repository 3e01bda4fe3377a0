// The handlers of the File menu.
#include "app/fenetres/CommandesFichier.h"

namespace brevanor {

void DeclarerCommandesFichier(TGestionnairesMenus& gestionnaires, IHoteCommandes& hote) {
  (void)gestionnaires, (void)hote;
}

}  // namespace brevanor
