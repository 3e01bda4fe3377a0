/*
 * Each rule method here takes the menu model by reference and returns with it untouched, whatever
 * the order of the calls.
 */
#include "app/application/MenusRegles.h"

namespace brevanor {

void TContexteMiseAJourMenus::ReglesVerrous(TModeleMenus& m) { (void)m; }

void TContexteMiseAJourMenus::RaccourcisVerrous(TModeleMenus& m) { (void)m; }

void TContexteMiseAJourMenus::ReglesCalcul(TModeleMenus& m) { (void)m; }

void TContexteMiseAJourMenus::MettreAJourMenuOptions(TModeleMenus& m) { (void)m; }

void TContexteMiseAJourMenus::ReglesConsultation(TModeleMenus& m) { (void)m; }

}  // namespace brevanor
