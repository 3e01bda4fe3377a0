/*
 * Both rule methods here accept the menu model and leave it unchanged.
 */
#include "app/application/MenusRegles.h"

namespace brevanor {

void TContexteMiseAJourMenus::MettreAJourMenuEditer(TModeleMenus& m) { (void)m; }

void TContexteMiseAJourMenus::ReglesFermetureEditer(TModeleMenus& m) { (void)m; }

}  // namespace brevanor
