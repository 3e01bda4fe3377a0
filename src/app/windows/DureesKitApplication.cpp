/*
 * Turns counts of grid steps into text by letting the duration toolbox fill a local string,
 * converted from UTF-8 to QString, and stores the chosen display mode through the shared context.
 */
#include "app/windows/DureesKitApplication.h"

#include <string>

#include "model/reference/OutilDuree.h"

namespace brevanor {

QString TDureesKitApplication::FormaterNombreDePas(int pas) const {
  std::string texte;
  TOutilDuree::FormaterNombreDePas(Contexte, pas, texte);
  return QString::fromStdString(texte);
}

QString TDureesKitApplication::FormaterPasEnHeures(int pas) const {
  std::string texte;
  // The steps become a duration first, because the hours formatter is given no context to convert
  // them with.
  TOutilDuree::FormaterEnHeuresEtMinutes(TOutilDuree::PasVersDuree(Contexte, pas), texte);
  return QString::fromStdString(texte);
}

// Mode 0 shows hours and minutes, mode 1 hours and hundredths.
void TDureesKitApplication::SetModeAffichage(bool heuresMinutes) {
  ChoisirModeAffichageDurees(Contexte, heuresMinutes ? 0 : 1);
}

}  // namespace brevanor
