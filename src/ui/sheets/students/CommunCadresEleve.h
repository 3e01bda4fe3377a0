#pragma once
// What the student frames' forms share: a reference row (a skinned combo box filled from a
// list of texts with their numbers, with its "Btn3Points" button opening the kind's reference
// editor, the kind's table position kept around it), the date edits that show an empty text
// for no date while opening their calendar on today, and the Delete key of a date edit.
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "model/orders/Genres.h"

class QWidget;

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinDateEdit;
class TBVLabel;
class TNetGenre;

// A translated key or a resource text, for a caption.
QString TexteCadreEleve(const std::string& texte);

// The combo box refilled with the texts (their numbers as item data) and the item selected
// (-1: none, the text empty), without firing its change handler.
void RemplirComboEleve(TBVbsSkinComboBox* combo, const TListeGenre& liste, int item);
void SelectionnerComboEleve(TBVbsSkinComboBox* combo, int item);
// The date edit shows the stored date, or today with its text emptied for none, without
// firing its change handler.
void AfficherDateEleve(TBVbsSkinDateEdit* edit, double stockee, double aujourdhui);
// surSuppr runs when Delete is pressed in the edit (the key then goes on as usual).
void SurSupprDateEleve(TBVbsSkinDateEdit* edit, std::function<void()> surSuppr);
// surSortie runs when the widget loses the focus.
void SurSortieFocusEleve(QWidget* controle, std::function<void()> surSortie);
// The button of a reference row: flat, "Btn3Points".
TBVbsSkinButton* BoutonReferenceEleve(QWidget* parent, const char* nom);
// The reference editor of the services opened on the list of that title key, the table's
// position kept around it: true when it was closed by validating with a record chosen.
bool EditerReferenceEleve(TNetGenre* table, const std::string& cleTitre, std::uint32_t& numero);

}  // namespace brevanor

namespace brevanor {
// The dialog that holds the frame fitted around the frame's present size.
void AjusterDialogueAuCadreEleve(QWidget* cadre);
}  // namespace brevanor
