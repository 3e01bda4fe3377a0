/*
 * Opens the number editor over a label and hands the typed text back, leaving the label itself for
 * the caller to update.
 */
#include "print/outputs/SaisieChampImpression.h"

#include <QLabel>

#include "ui/kit/lists/EditeursCellule.h"

namespace brevanor {

bool EditerChampImpression(QLabel* champ, const char* masque, QString& texte, bool& suivant) {
  texte = champ->text();
  texte.replace(SeparateurDecimalEditeurs, '.');
  TypeToucheDeValidation touche = tvAucune;
  suivant = false;
  if (!EditerNombreDansRectangle(champ->parentWidget(), 0, DepuisQRect(champ->geometry()), masque, false, true, false,
                                 ToucheRetour, touche, texte, false))
    return false;
  texte.replace(SeparateurDecimalEditeurs, '.');
  // Only Enter asks for the next field; another validating key leaves suivant false.
  suivant = touche == tvRetour;
  return true;
}

}  // namespace brevanor
