#pragma once
// The in-place number editor of the print dialogs opened over a value label: the label's
// text with "." for the decimal separator, the mask given ("###", "####", "##.##").
#include <QString>

class QLabel;

namespace brevanor {

// True when the entry was validated, with its text ("." as separator); suivant tells that the
// editor was left by moving on to the next field.
bool EditerChampImpression(QLabel* champ, const char* masque, QString& texte, bool& suivant);

}  // namespace brevanor
