/*
 * The rule here accepts the menu model and changes nothing.
 */
#include "app/application/MenusRegles.h"

namespace brevanor {

void TContexteMiseAJourMenus::ReglesExtraction(TModeleMenus& m) { (void)m; }

}  // namespace brevanor
